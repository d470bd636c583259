#include "shell/FolderChange.h"
#include "records/AppError.h"
#include "records/RecordFile.h"
#include "shell/FileOps.h"
#include "shell/Zip.h"
#include "support/FileHelpers.h"

#include "shell/ModStootwerk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace sw;
using swtest::fileBytes;
using swtest::folderContents;
using swtest::groupOf;
using swtest::modeOf;
using swtest::otherGroup;
using swtest::writeBytes;

namespace {

class FolderChangeTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // The players and results files of competition 001, and a change of both killed before its
    // first rename: its note and its complete new files wait in the folder.
    void stopAChangeOfBoth(const QString &players, const QString &results)
    {
        writeBytes(players, "old players");
        writeBytes(results, "old results");
        swtest::CrashBeforeStep crash(0);
        EXPECT_THROW(
            changeFilesTogether({{players, QByteArray("new players")}, {results, QByteArray("new results")}}),
            swtest::Crash);
    }

    QTemporaryDir dir;
};

} // namespace

// Scratch files of the program's own files that a killed run left are removed when the folder is
// next used; one a note still needs is put in place first, and a stranger's file stays.
TEST_F(FolderChangeTest, LeftoverScratchFilesGoExceptWhatANoteNeeds)
{
    writeBytes(path("DataSpelers_SW001.sws"), "old players");
    writeBytes(path("DataUitslag_SW001.swu"), "old results");
    {
        swtest::CrashBeforeStep crash(1);
        EXPECT_THROW(changeFilesTogether({{path("DataSpelers_SW001.sws"), QByteArray("new players")},
                                          {path("DataUitslag_SW001.swu"), QByteArray("new results")}}),
                     swtest::Crash);
    }
    const struct {
        const char *name;
        bool removed;
    } leftovers[] = {
        {".Voorjaar_SW001.swc.a1B2c3", true},  {".DataSpelers_SW001.sws.Zz9Yy8", true},
        {".LedenSW.dat.q1w2e3", true},         {".Uitslagen_hulp.dat.AbCdEf", true},
        {".club_SWcomp.zip.x0x0x0", true},     {"..Stootwerk-wijziging.r4t5y6", true},
        {".notities.txt.a1B2c3", false},     // not a file of this program
        {".Voorjaar_SW001.swc.a1B2", false}, // not a scratch name
        {".Voorjaar_SW001.swc.a1-2c3", false}, {"Voorjaar_SW001.swc.a1B2c3", false},
    };
    for (const auto &l : leftovers)
        writeBytes(path(QString::fromLatin1(l.name)), "left");

    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::Finished);
    EXPECT_EQ(fileBytes(path("DataSpelers_SW001.sws")), QByteArray("new players"));
    EXPECT_EQ(fileBytes(path("DataUitslag_SW001.swu")), QByteArray("new results"));
    for (const auto &l : leftovers)
        EXPECT_EQ(QFile::exists(path(QString::fromLatin1(l.name))), !l.removed) << l.name;
    EXPECT_FALSE(QFile::exists(path(kChangeNoteName)));
}

namespace {

struct HostileNote {
    const char *what;
    std::function<void(const QDir &)> make; // puts the note (and what it needs) in the folder
};

void symlinkTo(const QString &target, const QString &link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

QByteArray note(const QByteArray &steps)
{
    return "Stootwerk wijziging 1\n" + steps + "einde\n";
}

} // namespace

// Whoever can put files in a folder can put a note there. A note is obeyed only when it is one the
// program could have written: a plain file of a note's size, naming only the program's own files
// of that folder and scratch files that are plain files. Any other is set aside, nothing it names
// is touched, and nothing waits on it.
TEST_F(FolderChangeTest, ANoteThatIsNotTheProgramsOwnIsSetAsideUntouched)
{
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath("Elders_SW001.swc");
    const QString genuine =
        QString::fromLatin1(note("V\t.DataSpelers_SW001.sws.abcdef\tDataSpelers_SW001.sws\n"));
    QByteArray manySteps;
    for (int i = 0; i < 3000; ++i)
        manySteps +=
            "V\t.DataSpelers_SW001.sws.a" + QByteArray::number(10000 + i) + "\tDataSpelers_SW001.sws\n";
    for (int i = 0; i < 3000; ++i)
        manySteps += "W\tDataUitslag_SW001.swu\n";
    QByteArray seventeenSteps;
    for (int i = 0; i < 17; ++i)
        seventeenSteps += "W\tDataUitslag_SW001.swu\n";
    const QByteArray longTarget = QByteArray(250, 'L') + "_SW001.swc";

    const HostileNote cases[] = {
        {"a user's document to remove",
         [](const QDir &d) { writeBytes(d.filePath(kChangeNoteName), note("W\tmijn-notities.txt\n")); }},
        {"a scratch-named file over a user's document",
         [](const QDir &d) {
             writeBytes(d.filePath(".mijn-notities.txt.abcdef"), "overwritten");
             writeBytes(d.filePath(kChangeNoteName),
                        note("V\t.mijn-notities.txt.abcdef\tmijn-notities.txt\n"));
         }},
        {"a program-folder file outside the program folder",
         [](const QDir &d) { writeBytes(d.filePath(kChangeNoteName), note("W\tLedenSW.dat\n")); }},
        {"a path out of the folder",
         [&](const QDir &d) {
             writeBytes(d.filePath(".x_SW001.swc.abcdef"), "scratch");
             writeBytes(d.filePath(kChangeNoteName), note("V\t.x_SW001.swc.abcdef\t../" +
                                                          QFile::encodeName(QFileInfo(elsewhere).fileName()) +
                                                          "\nW\t" + QFile::encodeName(elsewhere) + "\n"));
         }},
        {"a scratch file that is a link",
         [&](const QDir &d) {
             symlinkTo(elsewhere, d.filePath(".DataSpelers_SW001.sws.abcdef"));
             writeBytes(d.filePath(kChangeNoteName), genuine.toLatin1());
         }},
        {"a note that is a pipe",
         [](const QDir &d) {
             ASSERT_EQ(::mkfifo(QFile::encodeName(d.filePath(kChangeNoteName)).constData(), 0644), 0);
         }},
        {"a note that is a link to a note elsewhere",
         [&](const QDir &d) {
             writeBytes(d.filePath(".DataSpelers_SW001.sws.abcdef"), "new players");
             writeBytes(outside.filePath("note"), genuine.toLatin1());
             symlinkTo(outside.filePath("note"), d.filePath(kChangeNoteName));
         }},
        {"a note that is a link to an endless device",
         [](const QDir &d) { symlinkTo(QStringLiteral("/dev/zero"), d.filePath(kChangeNoteName)); }},
        {"a huge note",
         [](const QDir &d) {
             writeBytes(d.filePath(kChangeNoteName),
                        "Stootwerk wijziging 1\n" + QByteArray(50 * 1024 * 1024, '\n') + "einde\n");
         }},
        {"thousands of steps",
         [&](const QDir &d) { writeBytes(d.filePath(kChangeNoteName), note(manySteps)); }},
        {"seventeen steps in a small note",
         [&](const QDir &d) { writeBytes(d.filePath(kChangeNoteName), note(seventeenSteps)); }},
        {"a scratch name too long to look up",
         [&](const QDir &d) {
             writeBytes(d.filePath(kChangeNoteName),
                        note("V\t." + longTarget + ".abcdef\t" + longTarget + "\n"));
         }},
        {"a removal of a folder",
         [](const QDir &d) {
             ASSERT_TRUE(d.mkpath("Winter_SW001.swc"));
             writeBytes(d.filePath(kChangeNoteName), note("W\tWinter_SW001.swc\n"));
         }},
        {"a rename onto a folder",
         [](const QDir &d) {
             ASSERT_TRUE(d.mkpath("Winter_SW001.swc"));
             writeBytes(d.filePath(".Winter_SW001.swc.abcdef"), "new settings");
             writeBytes(d.filePath(kChangeNoteName), note("V\t.Winter_SW001.swc.abcdef\tWinter_SW001.swc\n"));
         }},
        {"a scratch file with a second name elsewhere",
         [&](const QDir &d) {
             ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(),
                              QFile::encodeName(d.filePath(".DataSpelers_SW001.sws.abcdef")).constData()),
                       0);
             writeBytes(d.filePath(kChangeNoteName), genuine.toLatin1());
         }},
        {"a folder under the set-aside name",
         [&](const QDir &d) {
             ASSERT_TRUE(d.mkpath(kSetAsideNoteName + "/iets"));
             writeBytes(d.filePath(kChangeNoteName), note("W\tmijn-notities.txt\n"));
         }},
    };

    for (const HostileNote &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QDir d(folder.path());
        writeBytes(elsewhere, "outside");
        writeBytes(d.filePath("mijn-notities.txt"), "my notes");
        writeBytes(d.filePath("LedenSW.dat"), "members");
        writeBytes(d.filePath("DataSpelers_SW001.sws"), "players");
        writeBytes(d.filePath("DataUitslag_SW001.swu"), "results");
        c.make(d);
        if (HasFatalFailure())
            return;

        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(finishInterruptedChange(folder.path()), InterruptedChange::SetAside);
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_FALSE(nameExists(d.filePath(kChangeNoteName)));
        EXPECT_TRUE(nameExists(d.filePath(kSetAsideNoteName)));
        EXPECT_FALSE(nameExists(d.filePath(kFolderLockName)));
        EXPECT_EQ(fileBytes(elsewhere), QByteArray("outside"));
        EXPECT_EQ(fileBytes(d.filePath("mijn-notities.txt")), QByteArray("my notes"));
        EXPECT_EQ(fileBytes(d.filePath("LedenSW.dat")), QByteArray("members"));
        EXPECT_EQ(fileBytes(d.filePath("DataSpelers_SW001.sws")), QByteArray("players"));
        EXPECT_EQ(fileBytes(d.filePath("DataUitslag_SW001.swu")), QByteArray("results"));
        EXPECT_FALSE(QFileInfo(d.filePath("DataSpelers_SW001.sws")).isSymLink());
        // Set aside, it blocks nothing: the next change of the folder goes through.
        changeFilesTogether({{d.filePath("DataSpelers_SW001.sws"), QByteArray("new players")},
                             {d.filePath("DataUitslag_SW001.swu"), QByteArray("new results")}});
        EXPECT_EQ(fileBytes(d.filePath("DataSpelers_SW001.sws")), QByteArray("new players"));
        EXPECT_EQ(finishInterruptedChange(folder.path()), InterruptedChange::None);
    }
}

// The program's own files of its own folder may be named by a note that lies there (a restore of
// the members file); in any other folder only the files of a competition.
TEST_F(FolderChangeTest, ANoteInTheProgramFolderMayNameItsFiles)
{
    const QString before = sProgrammaMap;
    sProgrammaMap = dir.path() + QLatin1Char('/');
    writeBytes(path("LedenSW.dat"), "old members");
    writeBytes(path(".LedenSW.dat.abcdef"), "new members");
    writeBytes(path(kChangeNoteName), note("V\t.LedenSW.dat.abcdef\tLedenSW.dat\nW\tHulpLedenSW.dat\n"));
    writeBytes(path("HulpLedenSW.dat"), "scratch of the members file");
    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::Finished);
    sProgrammaMap = before;
    EXPECT_EQ(fileBytes(path("LedenSW.dat")), QByteArray("new members"));
    EXPECT_FALSE(QFile::exists(path("HulpLedenSW.dat")));
    EXPECT_FALSE(nameExists(path(kSetAsideNoteName)));

    // A note whose steps had all been done before the stop says nothing was finished.
    writeBytes(path(kChangeNoteName),
               note("V\t.Najaar_SW002.swc.abcdef\tNajaar_SW002.swc\nW\tVoorjaar_SW002.swc\n"));
    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::None);
    EXPECT_FALSE(nameExists(path(kChangeNoteName)));
}

// A second running copy of the program never finishes, undoes or sweeps away a change that is
// still running in the folder: it waits briefly, then is told the folder is busy.
TEST_F(FolderChangeTest, ASecondCopyLeavesARunningChangeAlone)
{
    const QString players = path("DataSpelers_SW001.sws");
    const QString results = path("DataUitslag_SW001.swu");
    writeBytes(players, "old players");
    writeBytes(results, "old results");
    int reached[2];
    int go[2];
    ASSERT_EQ(::pipe(reached), 0);
    ASSERT_EQ(::pipe(go), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The first copy: holds its change after the first rename until told to go on.
        setChangeStepHook([&](int done) {
            if (done != 1)
                return;
            char c = 'r';
            if (::write(reached[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1)
                ::_exit(3);
        });
        int code = 0;
        try {
            changeFilesTogether({{players, QByteArray("new players")}, {results, QByteArray("new results")}});
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }

    char c = 0;
    ASSERT_EQ(::read(reached[0], &c, 1), 1);
    const QStringList during = folderContents(dir.path(), QDir::Files | QDir::Hidden);
    std::optional<swtest::ShortLockWait> shortWait(std::in_place, 200);
    EXPECT_THROW(finishInterruptedChange(dir.path()), FolderBusy);
    EXPECT_THROW(changeFilesTogether(
                     {{players, QByteArray("second players")}, {results, QByteArray("second results")}}),
                 FolderBusy);
    removeLeftoverScratchFiles(dir.path());
    try {
        finishInterruptedChange(dir.path());
        ADD_FAILURE() << "finished while the other copy holds the folder";
    } catch (const FolderBusy &e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("De map ") + dir.path() +
                      QStringLiteral(" wordt op dit moment door een ander exemplaar van Stootwerk "
                                     "gewijzigd; probeer het over enkele ogenblikken opnieuw."));
    }
    shortWait.reset();
    EXPECT_EQ(folderContents(dir.path(), QDir::Files | QDir::Hidden), during);

    c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (int fd : {reached[0], reached[1], go[0], go[1]})
        ::close(fd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(fileBytes(players), QByteArray("new players"));
    EXPECT_EQ(fileBytes(results), QByteArray("new results"));
    EXPECT_EQ(folderContents(dir.path(), QDir::Files | QDir::Hidden),
              QStringList({"DataSpelers_SW001.sws", "DataUitslag_SW001.swu"}));
}

// Replacing a file keeps its permission bits and its group, whichever write replaces it; a new
// file gets the mode the user's umask gives.
TEST_F(FolderChangeTest, ReplacedFilesKeepTheirPermissions)
{
    const QString a = path("a_SW001.dat");
    const QString b = path("b_SW001.dat");
    const struct {
        const char *what;
        std::function<void()> run;
    } writes[] = {
        {"atomic write", [&] { writeFileAtomically(a, "new"); }},
        {"delete by copy",
         [&] {
             RecordFile(a, 1).deleteByCopy(path("hulp.dat"), [](const QByteArray &b) { return b == "x"; });
         }},
        {"two files together",
         [&] {
             changeFilesTogether({{a, QByteArray("new a")}, {b, QByteArray("new b")}});
         }},
        {"archive",
         [&] {
             Zip zip;
             zip.setZipFilename(a);
             zip.setFilesToProcess(path("hulp.dat"));
             EXPECT_EQ(zip.zip(), ZipResult::Success);
         }},
    };
    const std::optional<gid_t> group = otherGroup();
    for (const auto &w : writes) {
        for (mode_t mode : {mode_t(0664), mode_t(0600)}) {
            SCOPED_TRACE(std::string(w.what) + " " + std::to_string(mode));
            writeBytes(a, "oldx");
            writeBytes(b, "old");
            writeBytes(path("hulp.dat"), "in the archive");
            for (const QString &p : {a, b}) {
                ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), mode), 0);
                if (group) {
                    ASSERT_EQ(::chown(QFile::encodeName(p).constData(), uid_t(-1), *group), 0);
                }
            }
            w.run();
            EXPECT_NE(fileBytes(a), QByteArray("oldx"));
            EXPECT_EQ(modeOf(a), mode);
            if (group) {
                EXPECT_EQ(groupOf(a), *group);
            }
        }
    }

    const mode_t mask = ::umask(0);
    ::umask(mask);
    writeFileAtomically(path("nieuw.dat"), "new");
    EXPECT_EQ(modeOf(path("nieuw.dat")), 0666 & ~mask);

    // The note of a stopped change, too, whatever the writer's umask: every member of the club's
    // group can finish it.
    for (const QString &p : {a, b}) {
        writeBytes(p, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0660), 0);
        if (group) {
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), uid_t(-1), *group), 0);
        }
    }
    ::umask(077);
    {
        swtest::CrashBeforeStep crash(0);
        EXPECT_THROW(changeFilesTogether({{a, QByteArray("new a")}, {b, QByteArray("new b")}}),
                     swtest::Crash);
    }
    ::umask(mask);
    EXPECT_EQ(modeOf(path(kChangeNoteName)), mode_t(0660));
    if (group) {
        EXPECT_EQ(groupOf(path(kChangeNoteName)), *group);
    }
    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::Finished);
}

// A failure names the file the user was saving with the system's reason, never a scratch file
// or nothing at all.
TEST_F(FolderChangeTest, ErrorsNameTheFileBeingSaved)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(ENOENT));
    const QString missing = path("weg/Voorjaar_SW001.swc");
    try {
        writeFileAtomically(missing, "x");
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.description(), reason + QStringLiteral(": ") + missing);
    }
    try {
        changeFilesTogether({{missing, QByteArray("x")}, {path("weg/DataSpelers_SW001.sws"), std::nullopt}});
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), 76);
        EXPECT_EQ(e.description(), reason + QStringLiteral(": ") + missing);
    }

    // A folder that may not be written (the superuser may write anywhere).
    if (::geteuid() != 0) {
        QDir().mkpath(path("alleen-lezen"));
        const QString p = path("alleen-lezen/LedenSW.dat");
        writeBytes(p, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path("alleen-lezen")).constData(), 0555), 0);
        try {
            writeFileAtomically(p, "new");
            ADD_FAILURE() << "no error";
        } catch (const AppError &e) {
            EXPECT_EQ(e.number(), 70);
            EXPECT_EQ(e.description(),
                      QString::fromLocal8Bit(std::strerror(EACCES)) + QStringLiteral(": ") + p);
        }
        ::chmod(QFile::encodeName(path("alleen-lezen")).constData(), 0755);
    }

    // A full disk while two files are written together.
    const QString full = path("vol/");
    QDir().mkpath(full);
    writeBytes(full + "a.dat", "old");
    try {
        swtest::FileSizeLimit limit(10);
        changeFilesTogether({{full + "a.dat", QByteArray(5, 'a')}, {full + "b.dat", QByteArray(50, 'b')}});
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), 61);
        EXPECT_EQ(e.description(), QString::fromLocal8Bit(std::strerror(EFBIG)) + QStringLiteral(": ") +
                                       full + QStringLiteral("b.dat"));
    }
    EXPECT_EQ(folderContents(full), QStringList({"a.dat"}));
    EXPECT_EQ(fileBytes(full + "a.dat"), QByteArray("old"));

    // Refused before anything is written: more files than a note may name, and a target that is
    // no plain file (its note could never be finished).
    const QString folderTarget = path("Winter_SW001.swc");
    QDir().mkpath(folderTarget);
    std::vector<FileChange> seventeen;
    for (int i = 0; i < 17; ++i)
        seventeen.push_back({path(QStringLiteral("f%1_SW001.dat").arg(i)), QByteArray("x")});
    const struct {
        const char *what;
        std::vector<FileChange> changes;
        QString message;
    } refused[] = {
        {"too many files", seventeen,
         QStringLiteral("Te veel bestanden in één wijziging: ") + path("f0_SW001.dat")},
        {"a folder as target",
         {{folderTarget, QByteArray("settings")}, {path("DataSpelers_SW001.sws"), QByteArray("players")}},
         QString::fromLocal8Bit(std::strerror(EISDIR)) + QStringLiteral(": ") + folderTarget},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.what);
        const QStringList before = folderContents(dir.path());
        try {
            changeFilesTogether(r.changes);
            ADD_FAILURE() << "no error";
        } catch (const AppError &e) {
            EXPECT_EQ(e.description(), r.message);
        }
        EXPECT_EQ(folderContents(dir.path()), before);
    }
}

// A stopped change that cannot be finished (here: the folder may not be written by the member at
// work) leaves the folder to be viewed: every write there is refused with one sentence that names
// the folder, and nothing is changed until the change can be finished.
TEST_F(FolderChangeTest, AFolderWhoseStoppedChangeCannotBeFinishedRefusesEveryWrite)
{
    const QString players = path("DataSpelers_SW001.sws");
    const QString results = path("DataUitslag_SW001.swu");
    stopAChangeOfBoth(players, results);
    const QStringList stopped = folderContents(dir.path());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const QString sentence =
        QStringLiteral("Een eerder onderbroken wijziging in de map ") + dir.path() +
        QStringLiteral("/ kon daar niet worden voltooid; zolang dat niet lukt, kan er in "
                       "deze map niets worden gewijzigd.");
    const struct {
        const char *what;
        std::function<void()> write;
    } writes[] = {
        {"two files together",
         [&] {
             changeFilesTogether({{players, QByteArray("p")}, {results, QByteArray("r")}});
         }},
        {"one file", [&] { writeFileAtomically(players, "p"); }},
        {"a record", [&] { RecordFile(results, 3).append("rec"); }},
        {"a delete by copy",
         [&] { RecordFile(results, 3).deleteByCopy(path("hulp.dat"), [](auto &) { return true; }); }},
        {"a removal", [&] { removeFile(players); }},
    };
    {
        const swtest::AsAnotherMember member;
        EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::NotFinished);
        for (const auto &w : writes) {
            SCOPED_TRACE(w.what);
            try {
                w.write();
                ADD_FAILURE() << "written";
            } catch (const ChangeNotFinished &e) {
                EXPECT_EQ(e.description(), sentence);
            }
        }
        EXPECT_EQ(fileBytes(players), QByteArray("old players"));
    }
    EXPECT_EQ(folderContents(dir.path()), stopped);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::Finished);
    EXPECT_EQ(fileBytes(players), QByteArray("new players"));
}

// A member who may only read another member's folder cannot lock it, while its owner's copy can
// change it during the read. His backup still reads one state of it: players and results of one
// moment. A change that runs during the read makes it read again; one under way (its note in the
// folder, even while the folder stands still between two renames) is waited for, up to the wait
// of a lock; a stopped change that only the owner can finish refuses the read at once.
TEST_F(FolderChangeTest, AMemberWhoMayOnlyReadTheFolderReadsOneStateOfIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder's owner and another member are played by switching users";
    enum class Change { DuringTheRead, PausedBetweenRenames, PausedLongerThanTheWait, Stopped };
    const struct {
        const char *what;
        Change change;
        QByteArray players; // what the read ends with; empty: refused
        QByteArray results;
        bool busy = false;
    } cases[] = {
        {"a change that runs while the first file is read", Change::DuringTheRead, "new players", "new results"},
        {"a change slow between its two renames", Change::PausedBetweenRenames, "new players", "new results"},
        {"a change under way for longer than the wait", Change::PausedLongerThanTheWait, "", "", true},
        {"a change stopped between its renames", Change::Stopped, "", ""},
    };
    constexpr uid_t owner = 65534;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString players = folder.filePath("DataSpelers_SW001.sws");
        const QString results = folder.filePath("DataUitslag_SW001.swu");
        writeBytes(players, "old players");
        writeBytes(results, "old results");
        for (const QString &p : {folder.path(), players, results})
            ASSERT_EQ(::chown(QFile::encodeName(p).constData(), owner, owner), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);

        // The owner's copy changes both files; it tells when it is past its first rename, and
        // pauses there (or stops there, as a killed copy would).
        const auto ownersChange = [&](int pauseMilliseconds, bool stop) {
            int past[2];
            EXPECT_EQ(::pipe(past), 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                if (::seteuid(0) != 0 || ::setegid(owner) != 0 || ::seteuid(owner) != 0)
                    ::_exit(2);
                setChangeStepHook([&](int done) {
                    if (done != 1)
                        return;
                    const char signal = 'p';
                    if (::write(past[1], &signal, 1) != 1)
                        ::_exit(3);
                    if (stop)
                        ::_exit(0);
                    ::usleep(useconds_t(pauseMilliseconds) * 1000);
                });
                try {
                    changeFilesTogether({{players, QByteArray("new players")}, {results, QByteArray("new results")}});
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
            ::close(past[1]);
            char signal = 0;
            EXPECT_EQ(::read(past[0], &signal, 1), 1);
            ::close(past[0]);
            return pid;
        };
        const auto ended = [](pid_t pid) {
            int status = 0;
            EXPECT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        };

        const swtest::ShortLockWait wait(c.change == Change::PausedLongerThanTheWait ? 300 : 3000);
        std::optional<pid_t> running;
        if (c.change == Change::PausedBetweenRenames)
            running = ownersChange(400, false);
        else if (c.change == Change::PausedLongerThanTheWait)
            running = ownersChange(1500, false);
        else if (c.change == Change::Stopped)
            ended(ownersChange(0, true));

        QByteArray readPlayers;
        QByteArray readResults;
        int reads = 0;
        const auto read = [&] {
            ++reads;
            readPlayers = fileBytes(players);
            if (c.change == Change::DuringTheRead && reads == 1)
                ended(ownersChange(0, false));
            readResults = fileBytes(results);
        };
        try {
            const swtest::AsAnotherMember member(1, 1);
            underFolderLockToRead(folder.path(), read);
            EXPECT_EQ(readPlayers, c.players);
            EXPECT_EQ(readResults, c.results);
        } catch (const FolderBusy &) {
            EXPECT_TRUE(c.busy);
        } catch (const ChangeNotFinished &) {
            EXPECT_EQ(c.change, Change::Stopped);
            EXPECT_EQ(reads, 0);
        }
        if (running)
            ended(*running);
    }
}

// Two copies that each need the same two folders (linking: the competition's and the program's;
// the HTML export: the program's and the chosen one) take their locks in one order, whichever file
// they name first: neither ever holds one while it waits for the other's.
TEST_F(FolderChangeTest, TheLocksOfTwoFoldersAreTakenInOneOrder)
{
    QTemporaryDir a;
    QTemporaryDir b;
    const QString inA = a.filePath("LedenSW.dat");
    const QString inB = b.filePath("DataSpelers_SW001.sws");
    const auto locked = [&] {
        QStringList folders;
        for (const QTemporaryDir *d : {&a, &b})
            if (nameExists(d->filePath(kFolderLockName)))
                folders << d->path();
        return folders;
    };
    QStringList lockedFirst[2];
    for (int order = 0; order < 2; ++order) {
        QStringList &first = lockedFirst[order];
        setChangeStepHook([&](int step) {
            if (step == -1 && first.isEmpty())
                first = locked();
        });
        bool ran = false;
        underFolderLocksOf(order == 0 ? inA : inB, order == 0 ? inB : inA, [&] {
            ran = true;
            EXPECT_EQ(locked().size(), 2);
        });
        setChangeStepHook({});
        EXPECT_TRUE(ran);
        EXPECT_TRUE(locked().isEmpty());
    }
    EXPECT_EQ(lockedFirst[0].size(), 1);
    EXPECT_EQ(lockedFirst[0], lockedFirst[1]);
}

// A genuine note that a tool damaged is set aside like any other, and the complete new files it
// names stay beside it: the user is told nothing was done with it, and nothing of it is lost.
TEST_F(FolderChangeTest, ADamagedNoteIsSetAsideWithItsNewFilesBesideIt)
{
    const QByteArray steps = "V\t.DataSpelers_SW001.sws.abcdef\tDataSpelers_SW001.sws\n"
                             "V\t.DataUitslag_SW001.swu.ghijkl\tDataUitslag_SW001.swu\n";
    QByteArray crlf = note(steps);
    crlf.replace("\n", "\r\n");
    QByteArray lastLineEndLost = note(steps);
    lastLineEndLost.chop(1);
    const struct {
        const char *what;
        QByteArray bytes;
    } damagedNotes[] = {{"line ends CR LF", crlf}, {"last line end lost", lastLineEndLost}};
    for (const auto &damaged : damagedNotes) {
        SCOPED_TRACE(damaged.what);
        QTemporaryDir folder;
        const QDir d(folder.path());
        writeBytes(d.filePath("DataSpelers_SW001.sws"), "players");
        writeBytes(d.filePath(".DataSpelers_SW001.sws.abcdef"), "new players");
        writeBytes(d.filePath(".DataUitslag_SW001.swu.ghijkl"), "new results");
        writeBytes(d.filePath(".DataUitslag_SW001.swu.zzzzzz"), "a leftover");
        writeBytes(d.filePath(kChangeNoteName), damaged.bytes);
        EXPECT_EQ(finishInterruptedChange(folder.path()), InterruptedChange::SetAside);
        EXPECT_EQ(fileBytes(d.filePath("DataSpelers_SW001.sws")), QByteArray("players"));
        EXPECT_EQ(swtest::folderContents(folder.path()),
                  QStringList({".DataSpelers_SW001.sws.abcdef", ".DataUitslag_SW001.swu.ghijkl",
                               kSetAsideNoteName, "DataSpelers_SW001.sws"}));
    }
}

// A change stopped by a kill, then a write of one file and a record write by another copy: each
// write finishes the stopped change first and tells so once, so that nothing finished later puts
// the older files of that change over what was written after it.
TEST_F(FolderChangeTest, WritesAfterAKilledChangeAreKept)
{
    const QString players = path("DataSpelers_SW001.sws");
    const QString results = path("DataUitslag_SW001.swu");
    stopAChangeOfBoth(players, results);
    ASSERT_TRUE(nameExists(path(kChangeNoteName)));
    QList<InterruptedChange> told;
    setInterruptedChangeNotice([&](const QString &folder, InterruptedChange result) {
        EXPECT_EQ(folder, dir.path());
        EXPECT_FALSE(nameExists(path(kFolderLockName))) << "told once the lock is let go";
        told << result;
    });

    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        int code = 0;
        try {
            RecordFile(results, 4).append("gme1");
            writeFileAtomically(players, "later players");
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::None);
    EXPECT_EQ(fileBytes(players), QByteArray("later players"));
    // The record goes after the last whole record of the finished change's file.
    EXPECT_EQ(fileBytes(results), QByteArray("new resugme1"));

    // The same in this process: the write that finds the note tells what became of it.
    writeBytes(players, "old players");
    {
        swtest::CrashBeforeStep crash(1);
        EXPECT_THROW(
            changeFilesTogether({{players, QByteArray("new players")}, {results, QByteArray("new results")}}),
            swtest::Crash);
    }
    RecordFile(results, 4).write(1, "rec1");
    setInterruptedChangeNotice({});
    EXPECT_EQ(told, QList<InterruptedChange>{InterruptedChange::Finished});
    EXPECT_EQ(fileBytes(players), QByteArray("new players"));
    EXPECT_EQ(fileBytes(results), QByteArray("rec1results"));
}
