/*
 * Makes zip backups of either the loaded competition's files or the members file, and restores
 * them. backupJob names the archive and the files to zip. runBackup writes the archive, refusing
 * to replace one another copy created meanwhile; automaticBackup zips the competition under a
 * fixed name. Restoring takes two steps. planRestore lists the archive, picks the settings file
 * with its players and results files, and records the other competitions of that number in the
 * target folder. runRestore checks that record again under the folder lock and extracts only the
 * entries fitsRestoredFile accepts. planRestore also sets sCompetitieMap.
 */
#include "shell/Backup.h"

#include "competitions/CompetitieBestand.h"
#include "competitions/CompetitieLaden.h"
#include "records/AppError.h"
#include "records/Lid.h"
#include "records/Speler.h"
#include "records/Uitslag.h"
#include "shell/FolderChange.h"
#include "shell/LaatsteCompetitie.h"
#include "shell/ModStootwerk.h"

#include <QDir>

namespace sw
{

namespace
{

const QString kCrLf = QStringLiteral("\r\n");

// The settings files of number nnn in the folder other than settingsFile, in name order.
QStringList otherSettingsFilesIn(const QString &folder, const QString &nnn, const QString &settingsFile)
{
    // Sorting gives a stable order, so runRestore can compare the list it took then with the one
    // it takes now.
    QStringList names = settingsFilesOfNumber(folder, nnn);
    names.removeAll(settingsFile);
    names.sort();
    return names;
}

// The name of another competition with number nnn in the folder, or empty.
QString otherCompetitionIn(const QString &folder, const QString &nnn, const QString &settingsFile)
{
    const QDir dir(folder);
    // Only the first other settings file decides. Its stored name is used when it reads, has the
    // mark and is not blank; otherwise the file name minus its last 10 characters.
    for (const QString &name : settingsFilesOfNumber(folder, nnn)) {
        if (name == settingsFile)
            continue;
        const auto c = leesInstellingen(dir.filePath(name));
        if (c && heeftKenmerk(*c) && !rtrim(c->Naam).isEmpty())
            return rtrim(c->Naam);
        return rtrim(name.left(name.size() - 10));
    }
    return QString();
}

} // namespace

bool fitsRestoredFile(const RestorePlan &plan, const QString &name, const QByteArray &bytes)
{
    const auto wholeRecords = [&](int length) {
        // The size must be a whole number of records and at most kMaxRestoredRecords. An empty
        // file passes with zero records.
        return bytes.size() % length == 0 && bytes.size() / length <= kMaxRestoredRecords;
    };
    // A members backup accepts only the members file, checked against the member record length.
    if (plan.kind != kBackupCompetitie)
        return name == kLedenBestand && wholeRecords(Lid::Length);
    if (name == plan.settingsFile)
        return isBruikbaarInstellingenBestand(bytes);
    if (name == plan.playersFile)
        return wholeRecords(Speler::Length);
    if (name == plan.resultsFile)
        return wholeRecords(Uitslag::Length);
    // Any entry that is not one of the planned three files is refused.
    return false;
}

QString backupSuffix(qint16 iBackupSoort)
{
    return iBackupSoort == kBackupCompetitie ? QStringLiteral("_SWcomp.zip") : QStringLiteral("_SWleden.zip");
}

QString backupFilePattern(qint16 iBackupSoort)
{
    return QStringLiteral("*") + backupSuffix(iBackupSoort);
}

QString backupNameFromFileName(const QString &fileName, qint16 iBackupSoort)
{
    // qMax stops a name shorter than the suffix from giving a negative length; such a name yields
    // an empty string.
    return fileName.left(qMax<qsizetype>(0, fileName.size() - backupSuffix(iBackupSoort).size()));
}

QString competitionNumber(const QString &settingsFileName)
{
    // Takes the three characters starting seven from the end. A name shorter than seven characters
    // starts at 0.
    return settingsFileName.mid(qMax<qsizetype>(0, settingsFileName.size() - 7), 3);
}

BackupJob backupJob(qint16 iBackupSoort, const QString &folder, const QString &name)
{
    BackupJob job;
    job.archive = folderWithSlash(folder) + rtrim(name) + backupSuffix(iBackupSoort);
    if (iBackupSoort == kBackupCompetitie) {
        job.source = competitiePad();
        // The pattern takes every file of the loaded competition's number in the competition
        // folder.
        job.files = sCompetitieMap + QStringLiteral("*_SW") + competitionNumber(sCompetitieBestand) +
                    QStringLiteral(".*");
    } else {
        job.source = programmaPad(kLedenBestand);
        job.files = job.source;
    }
    return job;
}

int runBackup(Zip &zip, const BackupJob &job)
{
    zip.setZipFilename(job.archive);
    zip.setFilesToProcess(job.files);
    // Checked under the archive folder's lock, right before the archive is written.
    zip.setBeforeWrite([&job] {
        if (!job.replaceAllowed && BestandBestaat(job.archive))
            throw ChoiceGone(QStringLiteral("Er is intussen door een ander exemplaar van Stootwerk een backup met "
                                            "deze naam gemaakt !") +
                             kCrLf + QStringLiteral("Er is niets overschreven; kies Zip nu ! opnieuw."));
    });
    struct ForgetCheck {
        Zip &zip;
        ~ForgetCheck() { zip.setBeforeWrite(nullptr); }
    } forget{zip};
    return zip.zip();
}

QString autoBackupFileName(const QString &nnn)
{
    return QStringLiteral("AutoBackup") + nnn + QStringLiteral("_SWcomp.zip");
}

std::optional<Notice> automaticBackup(Zip &zip)
{
    // Nothing happens, and no notice is given, when no competition is loaded or automatic backup
    // is off.
    if (!bCompetitieGeladen || rCompetitie.AutoBackup == 0)
        return std::nullopt;
    if (!BestandBestaat(competitiePad()))
        return Notice{Notice::Icon::Critical, sMeldingTitel,
                      QStringLiteral("Competitiebestanden niet gevonden !") + kCrLf +
                          QStringLiteral("Automatische Backup wordt afgebroken.")};
    const QString nnn = competitionNumber(sCompetitieBestand);
    // The name depends only on the competition number, and unlike runBackup there is no check
    // before writing.
    zip.setZipFilename(sCompetitieMap + autoBackupFileName(nnn));
    zip.setFilesToProcess(sCompetitieMap + QStringLiteral("*_SW") + nnn + QStringLiteral(".*"));
    const int r = zip.zip();
    if (r != ZipResult::Success)
        return Notice{Notice::Icon::None, QString(), zipFailureText(r)};
    return Notice{Notice::Icon::Information, QStringLiteral("Gereed"),
                  QStringLiteral("Automatische Backup met de naam:") + kCrLf + autoBackupFileName(nnn) +
                      kCrLf + QStringLiteral("is opgeslagen in uw competitie-map.")};
}

int planRestore(Zip &zip, qint16 iBackupSoort, const QString &archive, const QString &targetFolder,
                RestorePlan &plan)
{
    // Resetting the plan first means no field from an earlier plan survives a failed listing.
    plan = RestorePlan{};
    plan.kind = iBackupSoort;
    plan.archive = archive;
    if (iBackupSoort == kBackupCompetitie) {
        // The global competition folder changes here, before the archive is even listed, and it
        // stays changed if the listing fails.
        sCompetitieMap = folderWithSlash(targetFolder);
        plan.targetFolder = sCompetitieMap;
    } else {
        plan.targetFolder = sProgrammaMap;
    }

    zip.setZipFilename(archive);
    const int r = zip.listZipContents();
    // The entries are kept even when the listing fails, so the caller can still show them.
    plan.listed = zip.entries();
    if (r != ZipResult::Success)
        return r;

    if (iBackupSoort != kBackupCompetitie) {
        if (!plan.listed.contains(kLedenBestand))
            return ZipResult::NoMembersFile;
        plan.toExtract = {kLedenBestand};
        return ZipResult::Success;
    }

    // A later settings file replaces an earlier one, as the listing order gives them.
    for (const QString &name : plan.listed)
        if (!settingsFileNumber(name).isEmpty())
            plan.settingsFile = name;
    if (plan.settingsFile.isEmpty())
        return ZipResult::NoSettingsFile;
    // Written under a name the loader refuses (a hidden one, say), it could never be opened, yet it
    // would have replaced the players and results of its number.
    if (!isLoadableSettingsFileName(plan.settingsFile))
        return ZipResult::UnusableSettingsFileName;
    const QString nnn = settingsFileNumber(plan.settingsFile);
    // The players and results names follow from the settings file's number. Each is extracted only
    // if the archive holds it, while the settings file always is.
    plan.playersFile = playersFileName(nnn.toInt());
    plan.resultsFile = resultsFileName(nnn.toInt());
    plan.toExtract = {plan.settingsFile};
    for (const QString &name : {plan.playersFile, plan.resultsFile})
        if (plan.listed.contains(name))
            plan.toExtract << name;
    // otherCompetition is for the question to the user. otherSettingsFiles is the snapshot that
    // runRestore compares later.
    plan.otherCompetition = otherCompetitionIn(plan.targetFolder, nnn, plan.settingsFile);
    plan.otherSettingsFiles = otherSettingsFilesIn(plan.targetFolder, nnn, plan.settingsFile);
    return ZipResult::Success;
}

int runRestore(Zip &zip, const RestorePlan &plan)
{
    // An empty plan, whether reset or failed, reports the missing file without touching the zip.
    if (plan.toExtract.isEmpty())
        return plan.kind == kBackupCompetitie ? ZipResult::NoSettingsFile : ZipResult::NoMembersFile;
    zip.setZipFilename(plan.archive);
    zip.setUnzipToFolder(plan.targetFolder);
    zip.setEntriesToExtract(plan.toExtract);
    zip.setEntryCheck([&plan](const QString &name, const QByteArray &bytes) {
        return fitsRestoredFile(plan, name, bytes);
    });
    // The check refers to this plan: it goes again however the unzip ends (another copy of the
    // program holding the folder raises).
    struct ForgetCheck {
        Zip &zip;
        ~ForgetCheck() { zip.setEntryCheck(nullptr); }
    } forget{zip};
    // A members restore extracts directly, with no folder-lock check.
    if (plan.kind != kBackupCompetitie)
        return zip.unzip();
    // The user answered for the competitions of this number the folder held when the plan was
    // made: under the folder's lock, right before the files are replaced, they must still be those,
    // or the players and results of a competition he was never asked about would be overwritten.
    int result = ZipResult::ExtractWriteError;
    try {
        underFolderLock(plan.targetFolder, [&] {
            if (otherSettingsFilesIn(plan.targetFolder, settingsFileNumber(plan.settingsFile), plan.settingsFile) !=
                plan.otherSettingsFiles)
                throw ChoiceGone(QStringLiteral("De competities in de gekozen map zijn intussen door een ander "
                                                "exemplaar van Stootwerk gewijzigd !") +
                                 kCrLf + QStringLiteral("Er is niets teruggezet; probeer het opnieuw."));
            result = zip.unzip();
        });
    } catch (const AppError &) {
        // No lock to be had there: nothing can be written there either.
        return ZipResult::ExtractWriteError;
    }
    return result;
}

RestoreOpenResult openRestoredCompetition(const RestorePlan &plan)
{
    // With no settings file chosen there is nothing to open.
    if (plan.settingsFile.isEmpty())
        return RestoreOpenResult::FileNotFound;
    SettingsFileVerdict verdict = SettingsFileVerdict::NotSettingsFile;
    try {
        // Any AppError during loading is reported the same way as a file that is not a settings
        // file.
        verdict = loadCompetition(plan.targetFolder, plan.settingsFile);
    } catch (const AppError &) {
        return RestoreOpenResult::NotASettingsFile;
    }
    switch (verdict) {
    case SettingsFileVerdict::Ok:
        return RestoreOpenResult::Loaded;
    case SettingsFileVerdict::Missing:
        return RestoreOpenResult::FileNotFound;
    case SettingsFileVerdict::NotSettingsFile:
    // An unsafe name and a file that is not a settings file both end as NotASettingsFile.
    case SettingsFileVerdict::UnsafeName:
        break;
    }
    return RestoreOpenResult::NotASettingsFile;
}

} // namespace sw
