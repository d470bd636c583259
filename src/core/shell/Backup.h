#pragma once

#include "shell/FileOps.h"

#include "shell/Zip.h"

#include <QString>
#include <QStringList>
#include <optional>

// Backup and restore of a competition or of the members file through zip archives, and the
// automatic backup at exit. The windows ask the questions and show the boxes; this is the rest.
namespace sw
{

// Values of iBackupSoort.
constexpr qint16 kBackupCompetitie = 1;
constexpr qint16 kBackupLeden = 2;

// "_SWcomp.zip" for a competition; any other kind is the members file, "_SWleden.zip".
QString backupSuffix(qint16 iBackupSoort);
// The file list's pattern: "*" followed by the suffix.
QString backupFilePattern(qint16 iBackupSoort);
// The name part of an archive picked in the file list: its name less the suffix's length.
QString backupNameFromFileName(const QString &fileName, qint16 iBackupSoort);
// The competition's number: the three characters before the last four of the settings file name.
QString competitionNumber(const QString &settingsFileName);

// What a backup reads and writes. source must exist before the backup runs.
struct BackupJob {
    QString source;  // the settings file, or the members file
    QString archive; // folder, the name without trailing blanks, the suffix
    QString files;   // what the zip adds: the competition's "*_SWnnn.*", or the members file
    // Whether an archive of that name may be replaced: the user was asked, or none was there when he
    // pressed. One that another copy made meanwhile is then never replaced unasked.
    bool replaceAllowed = true;
};

// For a competition: sCompetitieMap and sCompetitieBestand; for the members file: sProgrammaMap.
BackupJob backupJob(qint16 iBackupSoort, const QString &folder, const QString &name);

// Runs the zip for the job; an older archive of the same name is replaced only by a complete new
// one, and only where the job allows it (ChoiceGone, nothing written). Returns the zip's result
// code.
int runBackup(Zip &zip, const BackupJob &job);

// "AutoBackup", nnn, "_SWcomp.zip".
QString autoBackupFileName(const QString &nnn);

// A message box the caller shows: icon, title (empty: the program's own title), text.
struct Notice {
    enum class Icon { None, Critical, Information };
    Icon icon = Icon::None;
    QString title;
    QString text;
};

// The automatic backup at exit: nothing when no competition is loaded or its setting is off;
// otherwise the box to show (missing settings file, the zip's failure report, or the archive's
// name under "Gereed").
std::optional<Notice> automaticBackup(Zip &zip);

// What a restore will take from an archive, decided from its listing before anything is written.
struct RestorePlan {
    qint16 kind = 0;
    QString archive;
    QString targetFolder;  // ends in "/"
    QStringList listed;    // the archive's entries in listed order, from this run only
    QStringList toExtract; // bare names
    QString settingsFile;  // competition: the settings file and the players and results files
    QString playersFile;   // of its number, whether the archive holds them or not
    QString resultsFile;
    QString otherCompetition; // the name of a different competition of the same number that the
                              // target folder holds and whose players and results would be overwritten
    QStringList otherSettingsFiles; // the settings files of such competitions, as the plan found them
};

// Lists the archive and chooses its entries: the members file "LedenSW.dat", or one settings file
// ("..._SWnnn.swc", the last one listed) with the players and results files of its number.
// Everything else in the archive stays there. A competition restore first sets sCompetitieMap to
// the target folder. Returns the zip's result code, or NoMembersFile / NoSettingsFile, or
// UnusableSettingsFileName for a settings file whose name the loader would refuse (a hidden one).
int planRestore(Zip &zip, qint16 iBackupSoort, const QString &archive, const QString &targetFolder,
                RestorePlan &plan);

// Most records a restored members, players or results file may hold: record numbers are 16-bit
// and a copy that deletes a record needs one number more.
constexpr int kMaxRestoredRecords = 32766;

// Whether a file the plan chose may replace the one in the target folder: the members, players or
// results file a whole number of its records and at most kMaxRestoredRecords of them; the settings
// file exactly one record that is accepted as the settings of a competition.
bool fitsRestoredFile(const RestorePlan &plan, const QString &name, const QByteArray &bytes);

// Extracts what the plan chose, all or none, after every chosen file passed fitsRestoredFile
// (InvalidFileContents otherwise, nothing replaced); 0 only when every chosen file was replaced.
int runRestore(Zip &zip, const RestorePlan &plan);

enum class RestoreOpenResult { Loaded, FileNotFound, NotASettingsFile };

// Loads the restored competition through the one loader of competitions: exactly the settings
// file the plan chose, in the target folder. A refusal changes nothing. The caller then shows the
// loaded state.
RestoreOpenResult openRestoredCompetition(const RestorePlan &plan);

} // namespace sw
