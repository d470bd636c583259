/*
 * Turns a settings file's name and contents into a loaded competition, or writes the settings file
 * of a new one. nameVerdict judges the file name alone. inspectSettingsFile adds the existence and
 * content checks without writing anything. loadCompetition sets the shared state only when that
 * inspection ends Ok. createCompetition builds a clean record from the wizard's fields and checks
 * it with the same rules. Only then does it write the record under a number found free in the
 * folder.
 */
#include "competitions/CompetitieLaden.h"

#include "competitions/CompetitieBestand.h"
#include "records/Fields.h"
#include "shell/FileOps.h"
#include "shell/ModStootwerk.h"

namespace sw {

namespace {

// Every global of the loaded competition is set here, after the inspection has passed, so a
// refused or failed load leaves all of them unchanged. iStandaardRonde is taken from the record
// read.
void setLoadedCompetition(const QString &folder, const QString &settingsFile, int nummer,
                          const Competitie &record)
{
    sCompetitieMap = folderWithSlash(folder);
    sCompetitieBestand = settingsFile;
    sSpelersBestand = playersFileName(nummer);
    sUitslagenBestand = resultsFileName(nummer);
    rCompetitie = record;
    iStandaardRonde = record.StandaardRonde;
    bCompetitieGeladen = true;
}

// The fields a new competition takes from the wizard's record; everything else starts at zero.
Competitie freshRecord(const Competitie &w)
{
    // A default-constructed record; only the fields listed below are copied. The marker and round
    // 1 are set here rather than taken from the wizard.
    Competitie c;
    c.Kenmerk = Competitie::KenmerkWaarde;
    c.StandaardRonde = 1;
    c.Naam = w.Naam;
    c.SubAanduiding = w.SubAanduiding;
    c.AutoBackup = w.AutoBackup;
    c.Discipline = w.Discipline;
    c.Decimalen = w.Decimalen;
    c.PuntenInMatrix = w.PuntenInMatrix;
    c.CarambolesMethode = w.CarambolesMethode;
    c.Factor = w.Factor;
    c.Opteller = w.Opteller;
    c.Afronding = w.Afronding;
    c.VastAantalCar = w.VastAantalCar;
    c.VolgordeMoyenne = w.VolgordeMoyenne;
    c.VolgordeSerie = w.VolgordeSerie;
    c.VolgordePercentage = w.VolgordePercentage;
    c.PuntenSysteem = w.PuntenSysteem;
    c.PuntenWinst = w.PuntenWinst;
    c.PuntenRemise = w.PuntenRemise;
    c.PuntenVerlies = w.PuntenVerlies;
    c.ExtraPuntWinst = w.ExtraPuntWinst;
    c.ExtraPuntRemise = w.ExtraPuntRemise;
    c.ExtraPuntVerlies = w.ExtraPuntVerlies;
    c.WrvOpCar = w.WrvOpCar;
    c.VastAantalBeurten = w.VastAantalBeurten;
    c.VastBeurtenPunten = w.VastBeurtenPunten;
    c.VariabelBeurtenPunten = w.VariabelBeurtenPunten;
    c.PlusBeurten = w.PlusBeurten;
    c.PlusGehaald = w.PlusGehaald;
    c.PlusGehaaldPer10 = w.PlusGehaaldPer10;
    c.PlusNietGehaald = w.PlusNietGehaald;
    c.PlusNietGehaaldPer10 = w.PlusNietGehaaldPer10;
    return c;
}

// What the name alone says: NotSettingsFile, UnsafeName, or Ok.
SettingsFileVerdict nameVerdict(const QString &fileName)
{
    // "<name>_SWnnn.swc": the last ten characters are "_SW", three digits and ".swc".
    if (numberFromSettingsFileName(fileName) < 0 || fileName.size() < 10 ||
        fileName.mid(fileName.size() - 10, 3).compare(QLatin1String("_SW"), Qt::CaseInsensitive) != 0)
        return SettingsFileVerdict::NotSettingsFile;
    // The name part is everything before the last ten characters: "Club_SW007.swc" (14 characters)
    // leaves "Club". The "_SW" test above ignores case, so "_sw" passes too.
    if (!isSafeFileNamePart(fileName.left(fileName.size() - 10)))
        return SettingsFileVerdict::UnsafeName;
    return SettingsFileVerdict::Ok;
}

} // namespace

bool isLoadableSettingsFileName(const QString &fileName)
{
    // A name that starts with a dot is a hidden file, which BestandBestaat counts as missing.
    return nameVerdict(fileName) == SettingsFileVerdict::Ok && !fileName.startsWith(QLatin1Char('.'));
}

ChosenSettingsFile inspectSettingsFile(const QString &folder, const QString &fileName)
{
    ChosenSettingsFile out;
    const SettingsFileVerdict byName = nameVerdict(fileName);
    // A name that fails is reported without touching the disk.
    if (byName != SettingsFileVerdict::Ok) {
        out.verdict = byName;
        return out;
    }
    const int nummer = numberFromSettingsFileName(fileName);
    const QString path = folderWithSlash(folder) + fileName;
    if (!BestandBestaat(path)) {
        out.verdict = SettingsFileVerdict::Missing;
        return out;
    }
    const auto record = leesInstellingen(path);
    // An unreadable record or one that fails the checks keeps the default NotSettingsFile, with
    // record and nummer left unset.
    if (!record || !isBruikbareInstellingen(*record))
        return out;
    out.verdict = SettingsFileVerdict::Ok;
    out.record = *record;
    out.nummer = nummer;
    return out;
}

SettingsFileVerdict loadCompetition(const QString &folder, const QString &fileName)
{
    const ChosenSettingsFile chosen = inspectSettingsFile(folder, fileName);
    // Inspection and the state change use the same file and record, so what was checked is exactly
    // what gets loaded.
    if (chosen.verdict == SettingsFileVerdict::Ok)
        setLoadedCompetition(folder, fileName, chosen.nummer, chosen.record);
    return chosen.verdict;
}

NewCompetition createCompetition(const QString &programFolder, const QString &folder, Competitie &record)
{
    NewCompetition out;
    const Competitie c = freshRecord(record);
    // The refusal comes before any number is drawn, so a bad record uses up no counter number.
    if (!isBruikbareInstellingen(c)) {
        out.refused = true;
        return out;
    }
    // The settings file takes its number in the same hold of the folder as the look that found
    // the number free.
    const int nummer = trekVrijCompetitieNummer(programFolder, folderWithSlash(folder), [&](int n) {
        // Runs under the competition folder's lock once the number proved free. The file name is
        // built from the clean record's name and the drawn number.
        schrijfInstellingen(folderWithSlash(folder) + settingsFileName(c.Naam, n), c);
    });
    // With every number taken, nummer stays -1, refused stays false and `record` is left
    // untouched.
    if (nummer < 0)
        return out;
    const QString name = settingsFileName(c.Naam, nummer);
    // `record` is overwritten only after the file was written.
    record = c;
    out.nummer = nummer;
    out.settingsFile = name;
    return out;
}

} // namespace sw
