/*
 * Reads, checks and writes a competition's settings record, which is record 1 of a settings file,
 * and hands out competition numbers. A number is drawn from the counter file in the program folder
 * under that folder's lock. trekVrijCompetitieNummer then looks for the number in the competition
 * folder under that folder's lock and lets the caller write its file in the same hold. The two
 * locks are taken one after the other and never nested. The validity checks accept only the values
 * listed per caramboles method and point system, with every range inclusive at both ends.
 */
#include "competitions/CompetitieBestand.h"

#include "records/Cp1252.h"
#include "records/RecordFile.h"
#include "records/SmallRecords.h"
#include "shell/FileOps.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"

#include <QDir>

#include <cerrno>

namespace sw {

std::optional<Competitie> leesInstellingen(const QString &path)
{
    // Existence is checked before any RecordFile is made for the path, and a file shorter than one
    // record yields no record from read(1), so both cases return nothing.
    if (!BestandBestaat(path))
        return std::nullopt;
    const auto bytes = RecordFile(path, Competitie::Length).read(1);
    if (!bytes)
        return std::nullopt;
    return Competitie::fromBytes(*bytes);
}

bool heeftKenmerk(const Competitie &c) { return c.Kenmerk == Competitie::KenmerkWaarde; }

namespace {

// Inclusive at both ends: in(v, 1, 4) accepts 1, 2, 3 and 4, and refuses 0 and 5.
bool in(qint16 v, int low, int high)
{
    return v >= low && v <= high;
}
// Stored yes/no fields use -1 for yes and 0 for no; any other value marks the record as unusable.
bool isFlag(qint16 v)
{
    return v == -1 || v == 0;
}

// Only the fields of the chosen method are checked. Method 4 with VastAantalCar 2 fails, while
// Factor is not looked at then. Method 3 passes with any numbers, and a method number outside 1 to
// 5 fails.
bool carambolesMethodeBruikbaar(const Competitie &c)
{
    switch (c.CarambolesMethode) {
    case 1:
        return in(c.Factor, 1, 99) && in(c.Opteller, 0, 99) && in(c.Afronding, 1, 3);
    case 2: // the table "Normaal" is offered for disciplines 1 to 3 only
        return c.Discipline <= 3;
    case 3:
        return true;
    case 4:
        return in(c.VastAantalCar, 3, 999);
    case 5: // the table "Recreanten" is offered for discipline 1 only
        return c.Discipline == 1;
    default:
        return false;
    }
}

// Works like the method check: system 4 needs no numbers, system 1 also requires its four flags to
// be -1 or 0, and an unknown system fails.
bool puntenSysteemBruikbaar(const Competitie &c)
{
    switch (c.PuntenSysteem) {
    case 1:
        return in(c.PuntenWinst, 0, 99) && in(c.PuntenRemise, 0, 99) && in(c.PuntenVerlies, 0, 99) &&
               isFlag(c.ExtraPuntWinst) && isFlag(c.ExtraPuntRemise) && isFlag(c.ExtraPuntVerlies) &&
               isFlag(c.WrvOpCar);
    case 2:
        return in(c.VastAantalBeurten, 3, 99) && in(c.VastBeurtenPunten, 1, 4);
    case 3:
        return in(c.VariabelBeurtenPunten, 1, 4);
    case 4:
        return true;
    case 5:
        return in(c.PlusBeurten, 3, 99) && in(c.PlusGehaald, 0, 99) && in(c.PlusGehaaldPer10, 0, 99) &&
               in(c.PlusNietGehaald, 0, 99) && in(c.PlusNietGehaaldPer10, 0, 99);
    default:
        return false;
    }
}

} // namespace

bool isBruikbareInstellingen(const Competitie &c)
{
    // The checks are joined with &&, so the first failing one ends the test. The name is checked
    // after rtrim because the stored field keeps its trailing padding.
    return heeftKenmerk(c) && in(c.StandaardRonde, 1, 4) && isGeldigeCompetitieNaam(rtrim(c.Naam)) &&
           in(c.Discipline, 1, 12) && in(c.Decimalen, 2, 3) && isFlag(c.AutoBackup) &&
           isFlag(c.PuntenInMatrix) && isFlag(c.VolgordeMoyenne) && isFlag(c.VolgordeSerie) &&
           in(c.VolgordePercentage, 1, 2) && carambolesMethodeBruikbaar(c) && puntenSysteemBruikbaar(c);
}

bool isBruikbaarInstellingenBestand(const QByteArray &bytes)
{
    // The size is compared before decoding, so fromBytes only ever gets exactly one record; a file
    // holding two records is refused as well.
    return bytes.size() == Competitie::Length && isBruikbareInstellingen(Competitie::fromBytes(bytes));
}

void schrijfInstellingen(const QString &path, const Competitie &c)
{
    RecordFile(path, Competitie::Length).write(1, c.toBytes());
}

Competitie schrijfStandaardRonde(const QString &path, qint16 ronde)
{
    const RecordFile file(path, Competitie::Length);
    Competitie c;
    // Read and written back under one lock: a change of another copy in between is never undone.
    underFolderLockOf(path, [&] {
        // The read, the change and the write all happen inside the lock. A missing record throws
        // before anything is written, so the file stays as it was.
        std::optional<QByteArray> record = file.read(1);
        if (!record)
            throw AppError(62, QStringLiteral("Input past end of file"));
        c = Competitie::fromBytes(*record);
        c.StandaardRonde = ronde;
        file.write(1, c.toBytes());
    });
    return c;
}

int trekCompetitieNummer(const QString &programFolder)
{
    const QString path = programFolder + kIndexBestand;
    RecordFile file(path, IndexRecordLength);
    int n = 0;
    // Counted and written under one lock: two copies making a competition at once never draw the
    // same number.
    underFolderLock(programFolder, [&] {
        // The count of whole records plus one: a counter holding 4 records gives 5, which is
        // written as record 5.
        n = file.count() + 1;
        // Drawing past 995 removes the counter file and restarts at 1, so the new file holds a
        // single record. A failed removal is reported as a permission error, and the counter is
        // not written.
        if (n > 995) {
            if (!QFile::remove(path))
                throw fileError(path, EACCES);
            n = 1;
        }
        // The record is zero-filled, and only its first two bytes carry the number.
        QByteArray b(IndexRecordLength, '\0');
        field::setI16(b, 0, static_cast<qint16>(n));
        file.write(n, b);
    });
    return n;
}

bool nummerInGebruik(const QString &competitionFolder, int nummer)
{
    const QDir dir(competitionFolder);
    const QString nnn = competitieNummerTekst(nummer);
    // The players and results files have fixed names per number. A settings file is found by
    // pattern, because its name part varies, and Hidden is included so that a hidden settings file
    // still counts as taken.
    if (dir.exists(playersFileName(nummer)) || dir.exists(resultsFileName(nummer)))
        return true;
    const QStringList settings =
        dir.entryList({QStringLiteral("*_SW") + nnn + QStringLiteral(".swc")}, QDir::Files | QDir::Hidden);
    return !settings.isEmpty();
}

int trekVrijCompetitieNummer(const QString &programFolder, const QString &competitionFolder,
                             const std::function<void(int nummer)> &neem)
{
    // At most 995 draws, one for each possible number. A folder that already holds every number
    // ends with -1 instead of looping forever.
    for (int tries = 0; tries < 995; ++tries) {
        // Drawn before the competition folder is locked: the counter's lock is never taken inside it.
        const int n = trekCompetitieNummer(programFolder);
        bool genomen = false;
        underFolderLock(competitionFolder, [&] {
            // neem runs only when the number is free, and it runs inside the same lock as this
            // look; genomen stays false when the number is taken, so the loop draws again.
            if (nummerInGebruik(competitionFolder, n))
                return;
            if (neem)
                neem(n);
            genomen = true;
        });
        if (genomen)
            return n;
    }
    return -1;
}

bool isGeldigeCompetitieNaam(const QString &naam)
{
    // The length is checked before trimming, so 41 characters fail even when the last ones are
    // blanks. A name of blanks only is refused.
    if (naam.size() > 40 || rtrim(naam).trimmed().isEmpty())
        return false;
    for (QChar c : naam) {
        const bool ok = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-');
        // Only characters the data files can hold, so the stored name and the file name agree.
        if (!ok || Cp1252::encodeChar(c) == '?')
            return false;
    }
    return isSafeFileNamePart(rtrim(naam));
}

bool laadInstellingenInGeheugen(const QString &path)
{
    // Only the marker is checked here, not the full isBruikbareInstellingen rules. On failure
    // rCompetitie keeps its earlier value.
    const auto c = leesInstellingen(path);
    if (!c || !heeftKenmerk(*c))
        return false;
    rCompetitie = *c;
    return true;
}

} // namespace sw
