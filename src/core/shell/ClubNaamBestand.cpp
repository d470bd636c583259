/*
 * Reads and writes the club-name file's single record through RecordFile. When record 1 cannot be
 * read whole, it falls back to a raw read of whatever bytes the file holds.
 */
#include "shell/ClubNaamBestand.h"

#include "records/RecordFile.h"
#include "shell/FileOps.h"

#include <QFile>

namespace sw {

ClubNaamRecord readClubNameRecord(const QString &path)
{
    const RecordFile file(path, ClubNaamRecord::Length);
    if (auto record = file.read(1))
        return ClubNaamRecord::fromBytes(*record);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw fileError(f);
    QByteArray bytes = f.read(ClubNaamRecord::Length);
    // A file shorter than the record, even an empty one, is padded with blanks, so fromBytes
    // always gets exactly Length bytes.
    bytes.append(QByteArray(ClubNaamRecord::Length - bytes.size(), ' '));
    return ClubNaamRecord::fromBytes(bytes);
}

ClubNaamRecord writeClubName(const QString &path, const QString &naam)
{
    ClubNaamRecord record;
    record.ClubNaam = naam.leftJustified(ClubNaamRecord::Length, QLatin1Char(' '));
    RecordFile(path, ClubNaamRecord::Length).write(1, record.toBytes());
    return record;
}

} // namespace sw
