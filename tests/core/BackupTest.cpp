/*
 * Tests the backup and restore functions against real files in a temporary folder. The fixture
 * sets the shared globals a loaded competition uses (folder, the three file names, the parsed
 * settings and the loaded flag), and backupJob, runBackup and automaticBackup read them. A restore
 * goes through planRestore, then runRestore only when planning succeeded, then
 * openRestoredCompetition, which sets those same globals again. Most cases check that a refused or
 * failing step leaves the target folder exactly as it was: no partial file, no temporary archive
 * and nothing of another competition replaced.
 */
#include "ShellFixture.h"

#include "competitions/CompetitieLaden.h"
#include "records/RecordFile.h"
#include "shell/Backup.h"
#include "shell/FolderChange.h"

#include <random>

using namespace sw;
using namespace shelltest;

namespace
{

// Fixture that adds a simulated loaded competition and an archive lister to the shell test base,
// whose comp and prog folders, path helper and file helpers the tests use throughout.
class BackupTest : public ShellTest
{
  protected:
    // A loaded competition number nnn named naam in the competition folder.
    void loadCompetition(const QString &naam, const QString &nnn, qint16 autoBackup = -1)
    {
        // Sets the globals a real load would set, all built from the number, e.g. Voorjaar and 042
        // give Voorjaar_SW042.swc, DataSpelers_SW042.sws and DataUitslag_SW042.swu in the comp
        // folder.
        sCompetitieMap = comp;
        sCompetitieBestand = naam + QStringLiteral("_SW") + nnn + QStringLiteral(".swc");
        sSpelersBestand = QStringLiteral("DataSpelers_SW") + nnn + QStringLiteral(".sws");
        sUitslagenBestand = QStringLiteral("DataUitslag_SW") + nnn + QStringLiteral(".swu");
        // The same settings bytes are written to disk and parsed into rCompetitie, so the file and
        // the memory agree; autoBackup goes into the settings, and the tests show 0 turns
        // automatic backup off while the default -1 leaves it on.
        writeBytes(competitiePad(), settingsBytes(naam, Competitie::KenmerkWaarde, 1, autoBackup));
        rCompetitie = Competitie::fromBytes(settingsBytes(naam, Competitie::KenmerkWaarde, 1, autoBackup));
        bCompetitieGeladen = true;
    }

    // Returns entry names sorted, so comparisons do not depend on the order the archive stores
    // them in; a failed listing records a failure but still returns whatever entries the Zip
    // holds.
    QStringList archiveEntries(const QString &archive)
    {
        Zip zip;
        zip.setZipFilename(archive);
        EXPECT_EQ(zip.listZipContents(), ZipResult::Success);
        QStringList names = zip.entries();
        names.sort();
        return names;
    }
};

} // namespace

TEST_F(BackupTest, NamesOfArchivesAndTheFilesTheyTake)
{
    loadCompetition(QStringLiteral("Voorjaar"), QStringLiteral("042"));
    struct Case {
        qint16 soort;
        const char *folder;
        const char *name;
        QString archive;
        QString source;
        QString files;
    };
    // Trailing blanks of the name are dropped and a folder with or without a final slash gives one
    // slash; an all-blank name gives just the suffix. A competition job takes every file of its
    // number through a wildcard, a members job the single members file in prog.
    const Case cases[] = {
        {kBackupCompetitie, "/media/stick", "Clubavond  ", "/media/stick/Clubavond_SWcomp.zip",
         comp + "Voorjaar_SW042.swc", comp + "*_SW042.*"},
        {kBackupCompetitie, "/media/stick/", "   ", "/media/stick/_SWcomp.zip", comp + "Voorjaar_SW042.swc",
         comp + "*_SW042.*"},
        {kBackupLeden, "/tmp", "Leden-2", "/tmp/Leden-2_SWleden.zip", prog + "LedenSW.dat",
         prog + "LedenSW.dat"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BackupJob job = backupJob(c.soort, QString::fromUtf8(c.folder), QString::fromUtf8(c.name));
        EXPECT_EQ(job.archive, c.archive);
        EXPECT_EQ(job.source, c.source);
        EXPECT_EQ(job.files, c.files);
    }
    // The reverse mapping strips the suffix that belongs to the kind of backup.
    EXPECT_EQ(backupNameFromFileName(QStringLiteral("Clubavond_SWcomp.zip"), kBackupCompetitie),
              QStringLiteral("Clubavond"));
    EXPECT_EQ(backupNameFromFileName(QStringLiteral("Leden2_SWleden.zip"), kBackupLeden),
              QStringLiteral("Leden2"));
    EXPECT_EQ(backupFilePattern(kBackupLeden), QStringLiteral("*_SWleden.zip"));
}

TEST_F(BackupTest, CompetitionBackupHoldsTheFilesThatExist)
{
    loadCompetition(QStringLiteral("Voorjaar"), QStringLiteral("007"));
    // Only the players file is added, so the archive must hold exactly the two files present and
    // no results file.
    writeBytes(spelersPad(), QByteArray(112, 'S'));
    Zip zip;
    const BackupJob job = backupJob(kBackupCompetitie, dir.path(), QStringLiteral("Clubavond"));
    ASSERT_EQ(runBackup(zip, job), ZipResult::Success);
    EXPECT_EQ(archiveEntries(job.archive), QStringList({"DataSpelers_SW007.sws", "Voorjaar_SW007.swc"}));
}

// The user was not asked about replacing an archive because none was there when he pressed: one
// that another copy made meanwhile stays as it is.
TEST_F(BackupTest, AnArchiveMadeMeanwhileIsNeverReplacedUnasked)
{
    loadCompetition(QStringLiteral("Voorjaar"), QStringLiteral("007"));
    BackupJob job = backupJob(kBackupCompetitie, dir.path(), QStringLiteral("Clubavond"));
    // Stands for a user who saw no existing archive and so was never asked about replacing one.
    job.replaceAllowed = false;
    Zip zip;
    ASSERT_EQ(runBackup(zip, job), ZipResult::Success);
    const QByteArray made = fileBytes(job.archive);
    // The second run finds the archive made by the first and must throw ChoiceGone rather than
    // return a code.
    try {
        runBackup(zip, job);
        ADD_FAILURE() << "replaced unasked";
    } catch (const ChoiceGone &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Er is intussen door een ander exemplaar van Stootwerk een "
                                                  "backup met deze naam gemaakt !\r\nEr is niets overschreven; "
                                                  "kies Zip nu ! opnieuw."));
    }
    // The refused run leaves the archive byte for byte as made, and no second or temporary archive
    // is left in the folder.
    EXPECT_EQ(fileBytes(job.archive), made);
    EXPECT_EQ(folderContents(dir.path()).filter(QStringLiteral(".zip")), QStringList({"Clubavond_SWcomp.zip"}));
    // Once replacing is allowed, the same job succeeds over the existing archive.
    job.replaceAllowed = true;
    EXPECT_EQ(runBackup(zip, job), ZipResult::Success);
}

TEST_F(BackupTest, AutomaticBackupOnlyWhenLoadedAndAskedFor)
{
    Zip zip;
    // Nothing is loaded yet, so no backup and no notice.
    EXPECT_FALSE(automaticBackup(zip).has_value());
    loadCompetition(QStringLiteral("Voorjaar"), QStringLiteral("012"), 0);
    // Loaded with automatic backup set to 0: no notice, and the folder shows no archive was
    // written.
    EXPECT_FALSE(automaticBackup(zip).has_value());
    EXPECT_EQ(folderContents(comp), QStringList({"Voorjaar_SW012.swc"}));
}

TEST_F(BackupTest, AutomaticBackupReplacesTheOldArchiveWithoutAsking)
{
    loadCompetition(QStringLiteral("Voorjaar"), QStringLiteral("012"));
    writeBytes(spelersPad(), QByteArray(112, 'S'));
    Zip zip;
    auto notice = automaticBackup(zip);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->icon, Notice::Icon::Information);
    EXPECT_EQ(notice->title, QStringLiteral("Gereed"));
    EXPECT_EQ(notice->text,
              QStringLiteral("Automatische Backup met de naam:\r\nAutoBackup012_SWcomp.zip\r\nis "
                             "opgeslagen in uw competitie-map."));
    // The automatic archive is named AutoBackup plus the competition number and is kept in the
    // competition folder itself.
    const QString archive = comp + QStringLiteral("AutoBackup012_SWcomp.zip");
    EXPECT_EQ(archiveEntries(archive), QStringList({"DataSpelers_SW012.sws", "Voorjaar_SW012.swc"}));

    // A second exit after the first result was stored.
    writeBytes(uitslagenPad(), QByteArray(116, 'U'));
    notice = automaticBackup(zip);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->icon, Notice::Icon::Information);
    // The second run replaces the archive without asking and now also takes the results file
    // written in between.
    EXPECT_EQ(archiveEntries(archive),
              QStringList({"DataSpelers_SW012.sws", "DataUitslag_SW012.swu", "Voorjaar_SW012.swc"}));
    // Only the archive and the three competition files remain, so no temporary file is left
    // behind.
    EXPECT_EQ(folderContents(comp), QStringList({"AutoBackup012_SWcomp.zip", "DataSpelers_SW012.sws",
                                                 "DataUitslag_SW012.swu", "Voorjaar_SW012.swc"}));
}

TEST_F(BackupTest, AutomaticBackupThatFailsKeepsTheOldArchive)
{
    loadCompetition(QStringLiteral("Voorjaar"), QStringLiteral("012"));
    Zip zip;
    ASSERT_TRUE(automaticBackup(zip).has_value());
    const QString archive = comp + QStringLiteral("AutoBackup012_SWcomp.zip");
    const QByteArray before = fileBytes(archive);

    // A fixed seed makes the 300000 random bytes the same on every run; such noise barely
    // compresses, so the new archive cannot fit under the limit below.
    std::mt19937 random(3);
    QByteArray noise(300000, '\0');
    for (char &c : noise)
        c = char(random() & 0xff);
    writeBytes(spelersPad(), noise);
    std::optional<Notice> notice;
    {
        // The limit allows the old archive size plus 4096 bytes, so writing the new archive fails;
        // the block ends the limit before anything is checked.
        FileSizeLimit limit(before.size() + 4096);
        notice = automaticBackup(zip);
    }
    ASSERT_TRUE(notice.has_value());
    // A write failure is reported with no icon and no title, only the error text.
    EXPECT_EQ(notice->icon, Notice::Icon::None);
    EXPECT_TRUE(notice->title.isEmpty());
    EXPECT_TRUE(notice->text.startsWith(QStringLiteral("Unsuccessful. Error #  5 occurred. Description: ")))
        << notice->text.toStdString();
    // The old archive survives the failed run unchanged.
    EXPECT_EQ(fileBytes(archive), before);

    // Without the settings file the backup is refused with a critical notice, and the earlier
    // archive still stays as it was.
    QFile::remove(competitiePad());
    notice = automaticBackup(zip);
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->icon, Notice::Icon::Critical);
    EXPECT_EQ(notice->title, QStringLiteral("Let op!"));
    EXPECT_EQ(notice->text,
              QStringLiteral("Competitiebestanden niet gevonden !\r\nAutomatische Backup wordt afgebroken."));
    EXPECT_EQ(fileBytes(archive), before);
}

TEST_F(BackupTest, MembersRestoreSucceedsOnlyWithAWholeMembersFile)
{
    const QByteArray oldFile(314, 'o');
    const QByteArray newFile(2 * 314, 'n');
    struct Case {
        const char *what;
        QList<ArchiveEntry> entries;
        int code;
        QByteArray after;
    };
    // Records are 314 bytes: 32766 records are accepted and 32767 refused, and 627 or 629 bytes
    // are not a whole number of records. The entry name must match exactly in case, a stranger
    // entry is ignored, and one unsafe entry name refuses the whole archive.
    const Case cases[] = {
        {"members file and a stranger",
         {{"autorun.sh", "rm"}, {"LedenSW.dat", newFile}},
         ZipResult::Success,
         newFile},
        {"empty members file", {{"LedenSW.dat", ""}}, ZipResult::Success, ""},
        {"largest members file",
         {{"LedenSW.dat", QByteArray(32766 * 314, 'n')}},
         ZipResult::Success,
         QByteArray(32766 * 314, 'n')},
        {"one record too many",
         {{"LedenSW.dat", QByteArray(32767 * 314, 'n')}},
         ZipResult::InvalidFileContents,
         oldFile},
        {"truncated", {{"LedenSW.dat", newFile.left(627)}}, ZipResult::InvalidFileContents, oldFile},
        {"a byte too many", {{"LedenSW.dat", newFile + 'x'}}, ZipResult::InvalidFileContents, oldFile},
        {"other case", {{"ledensw.dat", newFile}}, ZipResult::NoMembersFile, oldFile},
        {"no members file", {{"Voorjaar_SW001.swc", "x"}}, ZipResult::NoMembersFile, oldFile},
        {"hostile",
         {{"LedenSW.dat", newFile}, {"../LedenSW.dat", "evil"}},
         ZipResult::UnsafeEntryName,
         oldFile},
        {"two of one name",
         {{"LedenSW.dat", newFile}, {"LedenSW.daX", newFile}},
         ZipResult::DuplicateEntry,
         oldFile},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(prog + QStringLiteral("LedenSW.dat"), oldFile);
        makeArchive(path("a_SWleden.zip"), c.entries);
        // Run for every case, but only the last case holds an entry of that name; renaming it
        // gives that archive two entries of one name.
        renameInArchive(path("a_SWleden.zip"), "LedenSW.daX", "LedenSW.dat");
        Zip zip;
        RestorePlan plan;
        int r = planRestore(zip, kBackupLeden, path("a_SWleden.zip"), QString(), plan);
        // Restore runs only after a successful plan, as the program does.
        if (r == ZipResult::Success)
            r = runRestore(zip, plan);
        EXPECT_EQ(r, c.code);
        EXPECT_EQ(fileBytes(prog + QStringLiteral("LedenSW.dat")), c.after);
        // The prog folder still holds the members file alone, so neither stranger entries nor
        // leftovers get written.
        EXPECT_EQ(folderContents(prog), QStringList({"LedenSW.dat"}));
    }
}

TEST_F(BackupTest, CompetitionRestoreTakesOneSettingsFileAndItsNumberedFiles)
{
    const QString target = path("doel");
    QDir().mkpath(target);
    Zip zip;
    QStringList signalled;
    // Collects every name the Zip signals while listing, to compare with what the plan records.
    QObject::connect(&zip, &Zip::entryListed, [&](const QString &n) { signalled << n; });
    RestorePlan plan;

    // A first run on another archive must not leave its entries behind for the second.
    makeArchive(path("eerste_SWcomp.zip"), {{"Najaar_SW008.swc", settingsBytes("Najaar")}});
    ASSERT_EQ(planRestore(zip, kBackupCompetitie, path("eerste_SWcomp.zip"), target, plan),
              ZipResult::Success);

    makeArchive(path("club_SWcomp.zip"),
                {{"DataSpelers_SW007.sws", QByteArray(2 * 112, 's')},
                 {"Voorjaar_SW007.swc", settingsBytes("Voorjaar", Competitie::KenmerkWaarde, 3)},
                 {"DataUitslag_SW007.swu", QByteArray(116, 'u')},
                 {"DataSpelers_SW008.sws", "other number"},
                 {"Voorjaar_SW007.SWC", "capitals"},
                 {"leesmij.txt", "stranger"}});
    // Cleared so only the second listing is counted.
    signalled.clear();
    ASSERT_EQ(planRestore(zip, kBackupCompetitie, path("club_SWcomp.zip"), target, plan), ZipResult::Success);
    // Planning already points the competition folder global at the target, adding a final slash.
    EXPECT_EQ(sCompetitieMap, target + QStringLiteral("/"));
    EXPECT_EQ(plan.listed, signalled);
    // All six entries are listed, yet only the three of the settings file's number with lowercase
    // extensions are chosen; the 008 file, the capital .SWC and the text file are ignored.
    EXPECT_EQ(plan.listed.size(), 6);
    EXPECT_EQ(plan.settingsFile, QStringLiteral("Voorjaar_SW007.swc"));
    EXPECT_EQ(plan.playersFile, QStringLiteral("DataSpelers_SW007.sws"));
    EXPECT_EQ(plan.resultsFile, QStringLiteral("DataUitslag_SW007.swu"));
    EXPECT_TRUE(plan.otherCompetition.isEmpty());
    ASSERT_EQ(runRestore(zip, plan), ZipResult::Success);
    EXPECT_EQ(folderContents(target),
              QStringList({"DataSpelers_SW007.sws", "DataUitslag_SW007.swu", "Voorjaar_SW007.swc"}));
    EXPECT_EQ(fileBytes(target + QStringLiteral("/DataSpelers_SW007.sws")), QByteArray(2 * 112, 's'));

    // Opening sets the global file names and parses the restored settings; round 3 is the value
    // passed when the settings bytes were made.
    ASSERT_EQ(openRestoredCompetition(plan), RestoreOpenResult::Loaded);
    EXPECT_EQ(sCompetitieBestand, QStringLiteral("Voorjaar_SW007.swc"));
    EXPECT_EQ(sSpelersBestand, QStringLiteral("DataSpelers_SW007.sws"));
    EXPECT_EQ(sUitslagenBestand, QStringLiteral("DataUitslag_SW007.swu"));
    EXPECT_EQ(rtrim(rCompetitie.Naam), QStringLiteral("Voorjaar"));
    EXPECT_EQ(rCompetitie.StandaardRonde, 3);
}

TEST_F(BackupTest, CompetitionRestoreOfASettingsFileAlone)
{
    // Unlike the previous test, the target here ends in a slash.
    const QString target = path("doel/");
    QDir().mkpath(target);
    makeArchive(path("a_SWcomp.zip"), {{"Voorjaar_SW042.swc", settingsBytes("Voorjaar")}});
    Zip zip;
    RestorePlan plan;
    ASSERT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan), ZipResult::Success);
    // Only the settings file is planned for extraction, since the archive holds nothing else.
    EXPECT_EQ(plan.toExtract, QStringList({"Voorjaar_SW042.swc"}));
    ASSERT_EQ(runRestore(zip, plan), ZipResult::Success);
    ASSERT_EQ(openRestoredCompetition(plan), RestoreOpenResult::Loaded);
    // Players and results names come from the number even though neither file exists, and the
    // folder shows neither is created.
    EXPECT_EQ(sSpelersBestand, QStringLiteral("DataSpelers_SW042.sws"));
    EXPECT_EQ(sUitslagenBestand, QStringLiteral("DataUitslag_SW042.swu"));
    EXPECT_EQ(folderContents(target), QStringList({"Voorjaar_SW042.swc"}));
}

TEST_F(BackupTest, CompetitionArchivesThatAreRefused)
{
    const QString target = path("doel/");
    QDir().mkpath(target);
    struct Case {
        const char *what;
        QList<ArchiveEntry> entries;
        int code;
    };
    // Capitals in the extension, a missing number and a settings file inside a folder each refuse
    // the archive, as does a link entry beside a good settings file.
    const Case cases[] = {
        {"no settings file", {{"DataSpelers_SW007.sws", "x"}}, ZipResult::NoSettingsFile},
        {"extension in capitals", {{"Voorjaar_SW007.SWC", "x"}}, ZipResult::NoSettingsFile},
        {"no number", {{"Voorjaar.swc", "x"}}, ZipResult::NoSettingsFile},
        {"settings file in a folder", {{"sub/Voorjaar_SW007.swc", "x"}}, ZipResult::UnsafeEntryName},
        {"link beside it",
         {{"Voorjaar_SW007.swc", "x"}, {"DataSpelers_SW007.sws", "/etc", true}},
         ZipResult::LinkEntry},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeArchive(path("a_SWcomp.zip"), c.entries);
        Zip zip;
        RestorePlan plan;
        EXPECT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan), c.code);
        // A plan that was refused must also make a later runRestore fail, so a caller that ignores
        // the planning result still writes nothing.
        EXPECT_NE(runRestore(zip, plan), ZipResult::Success);
        EXPECT_TRUE(folderContents(target).isEmpty());
    }
}

// A settings file under a name the loader refuses could never be opened once written, yet it
// would take the players and results of its number with it: refused before anything is written.
TEST_F(BackupTest, SettingsFileNamesTheLoaderRefusesReplaceNothing)
{
    const QString target = path("doel/");
    QDir().mkpath(target);
    const QMap<QString, QByteArray> before = {
        {QStringLiteral("Club_SW001.swc"), settingsBytes("Club")},
        {QStringLiteral("DataSpelers_SW001.sws"), QByteArray(112, 'p')},
        {QStringLiteral("DataUitslag_SW001.swu"), QByteArray(116, 'r')},
    };
    // The target already holds a whole competition of number 001, which every refused case must
    // leave untouched.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        writeBytes(target + it.key(), it.value());
    struct Case {
        const char *what;
        QList<QByteArray> settingsNames; // in archive order; the last one is the one chosen
    };
    const Case cases[] = {
        {"hidden", {".Club_SW001.swc"}},
        {"hidden, listed after a good one", {"Club_SW001.swc", ".Club_SW001.swc"}},
        {"blank name", {" _SW001.swc"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<ArchiveEntry> entries;
        for (const QByteArray &name : c.settingsNames)
            entries.append({name, settingsBytes("Club")});
        entries.append({"DataSpelers_SW001.sws", QByteArray(2 * 112, 'P')});
        entries.append({"DataUitslag_SW001.swu", QByteArray(2 * 116, 'R')});
        makeArchive(path("a_SWcomp.zip"), entries);
        Zip zip;
        RestorePlan plan;
        EXPECT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan),
                  ZipResult::UnusableSettingsFileName);
        EXPECT_NE(runRestore(zip, plan), ZipResult::Success);
        // Folder contents are compared with the QMap keys, which are in sorted order.
        EXPECT_EQ(folderContents(target), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_EQ(fileBytes(target + it.key()), it.value()) << it.key().toStdString();

        // The same rule as the loader's: written there, the file would not open.
        const QString chosen = QString::fromLatin1(c.settingsNames.last());
        writeBytes(path(chosen), settingsBytes("Club"));
        // The library's loadCompetition, not the fixture's helper of the same name.
        EXPECT_NE(sw::loadCompetition(dir.path(), chosen), SettingsFileVerdict::Ok);
        EXPECT_FALSE(bCompetitieGeladen);
    }
}

TEST_F(BackupTest, DamagedCompetitionArchivesReplaceNothing)
{
    const QString target = path("doel/");
    QDir().mkpath(target);
    const QByteArray good = settingsBytes("Voorjaar");
    // Builds usable settings, changes one field through the given function, and serialises the
    // result.
    const auto with = [](void (*change)(Competitie &)) {
        Competitie c = usableSettings(QStringLiteral("Voorjaar"));
        change(c);
        return c.toBytes();
    };
    QByteArray longer = good;
    longer.append('\0');
    struct Case {
        const char *what;
        QByteArray settings;
        QByteArray players;
        QByteArray results;
        int code;
    };
    const QByteArray players(112, 's');
    const QByteArray results(116, 'u');
    // Settings must have their exact size and marker; discipline 13, round 5 and a stored name
    // leading out of the folder are out of range. Players must be whole 112-byte records below
    // 32767, results whole 116-byte records.
    const Case cases[] = {
        {"settings wrong marker", settingsBytes("Voorjaar", 4711), players, results,
         ZipResult::InvalidFileContents},
        {"settings truncated", good.left(153), players, results, ZipResult::InvalidFileContents},
        {"settings a byte too long", longer, players, results, ZipResult::InvalidFileContents},
        {"settings empty", QByteArray(), players, results, ZipResult::InvalidFileContents},
        {"discipline 13", with([](Competitie &c) { c.Discipline = 13; }), players, results,
         ZipResult::InvalidFileContents},
        {"round 5", with([](Competitie &c) { c.StandaardRonde = 5; }), players, results,
         ZipResult::InvalidFileContents},
        {"stored name leads elsewhere", with([](Competitie &c) { c.Naam = QStringLiteral("../x"); }), players,
         results, ZipResult::InvalidFileContents},
        {"players truncated", good, players.left(111), results, ZipResult::InvalidFileContents},
        {"players over the limit", good, QByteArray(32767 * 112, 's'), results,
         ZipResult::InvalidFileContents},
        {"results a byte too long", good, players, results + 'u', ZipResult::InvalidFileContents},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &f : folderContents(target))
            QFile::remove(target + f);
        writeBytes(target + QStringLiteral("Voorjaar_SW007.swc"), settingsBytes("Oud"));
        writeBytes(target + QStringLiteral("DataSpelers_SW007.sws"), "old players");
        makeArchive(path("a_SWcomp.zip"), {{"Voorjaar_SW007.swc", c.settings},
                                           {"DataSpelers_SW007.sws", c.players},
                                           {"DataUitslag_SW007.swu", c.results}});
        Zip zip;
        RestorePlan plan;
        // Planning only looks at names, so every case passes it; the damage is found by runRestore
        // checking contents.
        ASSERT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan),
                  ZipResult::Success);
        EXPECT_EQ(runRestore(zip, plan), c.code);
        // The old settings and players files stay as they were and no results file appears.
        EXPECT_EQ(folderContents(target), QStringList({"DataSpelers_SW007.sws", "Voorjaar_SW007.swc"}));
        EXPECT_EQ(fileBytes(target + QStringLiteral("Voorjaar_SW007.swc")), settingsBytes("Oud"));
        EXPECT_EQ(fileBytes(target + QStringLiteral("DataSpelers_SW007.sws")), QByteArray("old players"));
    }

    // Two settings files of one name: which one is meant cannot be told.
    makeArchive(path("a_SWcomp.zip"), {{"Voorjaar_SW007.swc", good}, {"Voorjaar_SW007.swX", good}});
    // Renaming the second entry gives the archive two settings entries of the same name.
    renameInArchive(path("a_SWcomp.zip"), "Voorjaar_SW007.swX", "Voorjaar_SW007.swc");
    Zip zip;
    RestorePlan plan;
    EXPECT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan),
              ZipResult::DuplicateEntry);
    EXPECT_NE(runRestore(zip, plan), ZipResult::Success);
    EXPECT_EQ(fileBytes(target + QStringLiteral("Voorjaar_SW007.swc")), settingsBytes("Oud"));
}

TEST_F(BackupTest, ARenameThatFailsPutsBackWhatWasReplaced)
{
    const QString target = path("doel/");
    QDir().mkpath(target);
    writeBytes(target + QStringLiteral("Voorjaar_SW007.swc"), settingsBytes("Oud"));
    writeBytes(target + QStringLiteral("DataSpelers_SW007.sws"), "old players");
    // A folder where the results file would go: its rename is the one that fails.
    QDir().mkpath(target + QStringLiteral("DataUitslag_SW007.swu"));
    makeArchive(path("a_SWcomp.zip"), {{"Voorjaar_SW007.swc", settingsBytes("Voorjaar")},
                                       {"DataSpelers_SW007.sws", QByteArray(112, 's')},
                                       {"DataUitslag_SW007.swu", QByteArray(116, 'u')}});
    Zip zip;
    RestorePlan plan;
    ASSERT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan), ZipResult::Success);
    // All three files are planned, so the third rename is reached after the first two have
    // replaced files.
    ASSERT_EQ(plan.toExtract.size(), 3);
    // The failure is reported as a write error and the settings and players files already replaced
    // are put back.
    EXPECT_EQ(runRestore(zip, plan), ZipResult::ExtractWriteError);
    EXPECT_EQ(folderContents(target),
              QStringList({"DataSpelers_SW007.sws", "DataUitslag_SW007.swu", "Voorjaar_SW007.swc"}));
    EXPECT_EQ(fileBytes(target + QStringLiteral("Voorjaar_SW007.swc")), settingsBytes("Oud"));
    EXPECT_EQ(fileBytes(target + QStringLiteral("DataSpelers_SW007.sws")), QByteArray("old players"));

    // A file that was not there before is removed again.
    QFile::remove(target + QStringLiteral("DataSpelers_SW007.sws"));
    EXPECT_EQ(runRestore(zip, plan), ZipResult::ExtractWriteError);
    // A players file that did not exist before the restore is not left behind.
    EXPECT_EQ(folderContents(target), QStringList({"DataUitslag_SW007.swu", "Voorjaar_SW007.swc"}));
    EXPECT_EQ(fileBytes(target + QStringLiteral("Voorjaar_SW007.swc")), settingsBytes("Oud"));
}

// A process that dies between the renames of a restore leaves the new settings file beside the
// old players or results only until the folder is next used. A backup made meanwhile is such a use:
// it holds the competition as the restore left it whole, never one file new and another old, and
// the note it finished is in no backup.
TEST_F(BackupTest, AKilledRestoreIsCompletedWhenTheFolderIsNextUsed)
{
    const QString target = path("doel/");
    makeArchive(path("a_SWcomp.zip"), {{"Voorjaar_SW007.swc", settingsBytes("Voorjaar")},
                                       {"DataSpelers_SW007.sws", QByteArray(112, 's')},
                                       {"DataUitslag_SW007.swu", QByteArray(116, 'u')}});
    // Stops the restore before step 1 and before step 2; in both cases the new settings file is
    // already in place while the results file is still old.
    for (int stop : {1, 2}) {
        SCOPED_TRACE(stop);
        QDir(target).removeRecursively();
        QDir(path("terug")).removeRecursively();
        QDir().mkpath(target);
        writeBytes(target + QStringLiteral("Voorjaar_SW007.swc"), settingsBytes("Oud"));
        writeBytes(target + QStringLiteral("DataSpelers_SW007.sws"), "old players");
        writeBytes(target + QStringLiteral("DataUitslag_SW007.swu"), "old results");
        Zip zip;
        RestorePlan plan;
        ASSERT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan),
                  ZipResult::Success);
        {
            // Scoped so the simulated crash only affects this runRestore call.
            swtest::CrashBeforeStep crash(stop);
            EXPECT_THROW(runRestore(zip, plan), swtest::Crash);
        }
        EXPECT_EQ(fileBytes(target + QStringLiteral("Voorjaar_SW007.swc")), settingsBytes("Voorjaar"));
        EXPECT_EQ(fileBytes(target + QStringLiteral("DataUitslag_SW007.swu")), QByteArray("old results"));

        zip.setZipFilename(path("backup_SWcomp.zip"));
        // A plain zip of all files of the number, standing for a backup made with the folder in
        // this state.
        zip.setFilesToProcess(target + QStringLiteral("*_SW007.*"));
        ASSERT_EQ(zip.zip(), ZipResult::Success);
        const QStringList files({"DataSpelers_SW007.sws", "DataUitslag_SW007.swu", "Voorjaar_SW007.swc"});
        EXPECT_EQ(archiveEntries(path("backup_SWcomp.zip")), files);
        // The archive and the folder hold the same three files, so no helper file of the
        // unfinished restore is left or archived.
        EXPECT_EQ(folderContents(target), files);

        // What the backup holds, unpacked elsewhere.
        QDir().mkpath(path("terug"));
        zip.setUnzipToFolder(path("terug"));
        zip.setEntriesToExtract(files);
        ASSERT_EQ(zip.unzip(), ZipResult::Success);
        // Both the folder and the unpacked backup hold all three new files, never a mix of new and
        // old.
        for (const QString &folder : {target, path("terug/")}) {
            SCOPED_TRACE(folder.toStdString());
            EXPECT_EQ(fileBytes(folder + QStringLiteral("Voorjaar_SW007.swc")), settingsBytes("Voorjaar"));
            EXPECT_EQ(fileBytes(folder + QStringLiteral("DataSpelers_SW007.sws")), QByteArray(112, 's'));
            EXPECT_EQ(fileBytes(folder + QStringLiteral("DataUitslag_SW007.swu")), QByteArray(116, 'u'));
        }
        // The backup already completed the interrupted restore, so nothing is left to finish.
        EXPECT_EQ(finishInterruptedChange(target), InterruptedChange::None);
        ASSERT_EQ(openRestoredCompetition(plan), RestoreOpenResult::Loaded);
        EXPECT_EQ(rtrim(rCompetitie.Naam), QStringLiteral("Voorjaar"));
    }
}

TEST_F(BackupTest, RestoreNamesADifferentCompetitionOfTheSameNumber)
{
    const QString target = path("doel/");
    QDir().mkpath(target);
    makeArchive(path("a_SWcomp.zip"), {{"Voorjaar_SW007.swc", settingsBytes("Voorjaar")}});
    struct Case {
        const char *what;
        QString existing;
        QByteArray bytes;
        QString other;
    };
    // Only a settings file of the same number under another stored name is reported. A damaged
    // file gives the name part of its file name, with trailing blanks dropped: Oud plus two blanks
    // gives Oud.
    const Case cases[] = {
        {"nothing there", QString(), QByteArray(), QString()},
        {"same competition", "Voorjaar_SW007.swc", settingsBytes("Voorjaar"), QString()},
        {"other number", "Najaar_SW008.swc", settingsBytes("Najaar"), QString()},
        {"other competition", "Najaar_SW007.swc", settingsBytes("Najaar 2024"), "Najaar 2024"},
        {"damaged settings file", "Oud  _SW007.swc", QByteArray("kapot"), "Oud"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &f : folderContents(target))
            QFile::remove(target + f);
        if (!c.existing.isEmpty())
            writeBytes(target + c.existing, c.bytes);
        Zip zip;
        RestorePlan plan;
        ASSERT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan),
                  ZipResult::Success);
        EXPECT_EQ(plan.otherCompetition, c.other);
    }
}

TEST_F(BackupTest, ARestoredFileThatIsNoSettingsFileLoadsNothing)
{
    const QString target = path("doel/");
    QDir().mkpath(target);
    makeArchive(path("a_SWcomp.zip"), {{"Voorjaar_SW007.swc", settingsBytes("Voorjaar", 4711)}});
    Zip zip;
    RestorePlan plan;
    // The wrong marker sits in the contents, so planning still succeeds.
    ASSERT_EQ(planRestore(zip, kBackupCompetitie, path("a_SWcomp.zip"), target, plan), ZipResult::Success);
    // The restore itself refuses it; a damaged file that reaches the folder otherwise is refused
    // by the opening.
    EXPECT_EQ(runRestore(zip, plan), ZipResult::InvalidFileContents);
    EXPECT_TRUE(folderContents(target).isEmpty());
    // Written straight into the folder to check that opening refuses it too.
    writeBytes(target + plan.settingsFile, settingsBytes("Voorjaar", 4711));
    EXPECT_EQ(openRestoredCompetition(plan), RestoreOpenResult::NotASettingsFile);
    // A refused open sets no file names and leaves the settings marker at 0.
    EXPECT_TRUE(sCompetitieBestand.isEmpty());
    EXPECT_TRUE(sSpelersBestand.isEmpty());
    EXPECT_EQ(rCompetitie.Kenmerk, 0);

    QFile::remove(target + plan.settingsFile);
    // Without the file, opening reports it missing rather than damaged.
    EXPECT_EQ(openRestoredCompetition(plan), RestoreOpenResult::FileNotFound);
}
