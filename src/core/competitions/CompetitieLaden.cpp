#include "competitions/CompetitieLaden.h"

#include "competitions/CompetitieBestand.h"
#include "records/Fields.h"
#include "shell/FileOps.h"
#include "shell/ModStootwerk.h"

namespace sw {

ChosenSettingsFile inspectSettingsFile(const QString &folder, const QString &fileName)
{
    ChosenSettingsFile out;
    // "<name>_SWnnn.swc": the last ten characters are "_SW", three digits and ".swc".
    const int nummer = numberFromSettingsFileName(fileName);
    if (nummer < 0 || fileName.size() < 10 ||
        fileName.mid(fileName.size() - 10, 3).compare(QLatin1String("_SW"), Qt::CaseInsensitive) != 0)
        return out;
    if (!isSafeFileNamePart(fileName.left(fileName.size() - 10))) {
        out.verdict = SettingsFileVerdict::UnsafeName;
        return out;
    }
    const auto record = leesInstellingen(folderWithSlash(folder) + fileName);
    if (!record || !heeftKenmerk(*record))
        return out;
    if (!isSafeFileNamePart(rtrim(record->Naam))) {
        out.verdict = SettingsFileVerdict::UnsafeName;
        return out;
    }
    out.verdict = SettingsFileVerdict::Ok;
    out.record = *record;
    out.nummer = nummer;
    return out;
}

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

NewCompetition createCompetition(const QString &programFolder, const QString &folder, Competitie &record)
{
    NewCompetition out;
    const int nummer = trekVrijCompetitieNummer(programFolder, folderWithSlash(folder));
    if (nummer < 0)
        return out;
    Competitie c = record;
    c.Kenmerk = Competitie::KenmerkWaarde;
    c.StandaardRonde = 1;
    const QString name = settingsFileName(c.Naam, nummer);
    schrijfInstellingen(folderWithSlash(folder) + name, c);
    record = c;
    out.nummer = nummer;
    out.settingsFile = name;
    return out;
}

} // namespace sw
