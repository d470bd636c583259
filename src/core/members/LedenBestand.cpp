/*
 * Reads and writes the members file as fixed-length records, opening a new RecordFile for each
 * call. Searches decode only the member number in the first four bytes of each record. The writes
 * the member form makes run under the program folder's lock. Each one checks again that the chosen
 * record still holds the expected number and that a new number is still free, and only then
 * writes. Removal copies the other records to a scratch file.
 */
#include "members/LedenBestand.h"

#include "records/RecordFile.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"

#include <limits>
#include <type_traits>
#include <unordered_set>

namespace sw {
namespace {

RecordFile membersFile() { return RecordFile(LedenBestand::path(), Lid::Length); }

// Member number of a record without decoding the rest of it.
qint32 numberOf(const QByteArray &bytes) { return field::i32(bytes, 0); }

} // namespace

bool NummerVrij(qint32 lNummer)
{
    const RecordFile file = membersFile();
    // touch() makes a missing file exist, empty, before the search, so the answer for it is
    // "free".
    file.touch();
    return !file.find([&](const QByteArray &b) { return numberOf(b) == lNummer; }).has_value();
}

qint32 ZoekVrijNummer()
{
    const RecordFile file = membersFile();
    file.touch();
    // One pass over the file gives the same answer as asking NummerVrij for 1, 2, 3, ... in turn.
    std::unordered_set<qint32> used;
    for (const QByteArray &b : file.readAll())
        used.insert(numberOf(b));
    qint32 n = 1;
    // With numbers {1, 2, 4} in use the loop stops at 3. The bound keeps ++n from overflowing
    // qint32.
    while (used.count(n) != 0 && n < std::numeric_limits<qint32>::max())
        ++n;
    return n;
}

namespace LedenBestand {

QString path() { return programmaPad(kLedenBestand); }
QString scratchPath() { return programmaPad(kHulpLedenBestand); }

std::optional<Found> findByNumber(qint32 nummer)
{
    const auto hit = membersFile().find([&](const QByteArray &b) { return numberOf(b) == nummer; });
    if (!hit)
        return std::nullopt;
    // hit->number is the record's position in the file, not the member number.
    return Found{hit->number, Lid::fromBytes(hit->bytes)};
}

std::optional<Lid> read(int recordNr)
{
    const auto bytes = membersFile().read(recordNr);
    if (!bytes)
        return std::nullopt;
    return Lid::fromBytes(*bytes);
}

QList<Lid> all()
{
    QList<Lid> out;
    for (const QByteArray &b : membersFile().readAll())
        out.append(Lid::fromBytes(b));
    return out;
}

int append(const Lid &lid) { return membersFile().append(lid.toBytes()); }

namespace {

// The members file under the program folder's lock: what is looked at stays so until the write.
template <class F> auto locked(F &&work)
{
    // result is default-constructed so the locked lambda can assign it, which means F's return
    // type must be default-constructible.
    std::invoke_result_t<F> result{};
    underFolderLockOf(LedenBestand::path(), [&] { result = work(); });
    return result;
}

bool nummerInGebruik(const RecordFile &file, qint32 nummer)
{
    return file.find([&](const QByteArray &b) { return numberOf(b) == nummer; }).has_value();
}

} // namespace

LidGeschreven appendNew(const Lid &lid)
{
    return locked([&] {
        const RecordFile file = membersFile();
        // The check and the append sit under one lock, so no other copy can add the same number in
        // between.
        if (nummerInGebruik(file, lid.Nummer))
            return LidGeschreven::NummerBezet;
        file.append(lid.toBytes());
        return LidGeschreven::Ja;
    });
}

LidGeschreven rewrite(int recordNr, qint32 nummer, const std::function<void(Lid &)> &change)
{
    return locked([&] {
        const RecordFile file = membersFile();
        const auto bytes = file.read(recordNr);
        // Comparing the stored number catches a record that was deleted, shifted by a deletion or
        // renumbered since it was picked.
        if (!bytes || numberOf(*bytes) != nummer)
            return LidGeschreven::LidWeg;
        Lid lid = Lid::fromBytes(*bytes);
        change(lid);
        // A member who keeps his own number skips this check, because his own record would
        // otherwise count as a clash.
        if (lid.Nummer != nummer && nummerInGebruik(file, lid.Nummer))
            return LidGeschreven::NummerBezet;
        file.write(recordNr, lid.toBytes());
        return LidGeschreven::Ja;
    });
}

bool remove(int recordNr, qint32 nummer)
{
    return locked([&] {
        const RecordFile file = membersFile();
        const auto bytes = file.read(recordNr);
        if (!bytes || numberOf(*bytes) != nummer)
            return false;
        int position = 0;
        // The counter numbers records from 1 as deleteByCopy visits them, so only the record at
        // recordNr is marked for dropping.
        file.deleteByCopy(scratchPath(), [&](const QByteArray &) { return ++position == recordNr; });
        return true;
    });
}

} // namespace LedenBestand
} // namespace sw
