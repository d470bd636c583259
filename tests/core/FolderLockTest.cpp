#include "shell/FolderLock.h"
#include "records/AppError.h"
#include "shell/FolderChange.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

using namespace sw;
using swtest::fileBytes;
using swtest::modeOf;
using swtest::writeBytes;

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

std::optional<struct stat> entryAt(const QString &path)
{
    struct stat st {
    };
    if (::lstat(encoded(path).constData(), &st) != 0)
        return std::nullopt;
    return st;
}

// The flags this process opened the file at path with, from the system's own record of it.
std::optional<int> openFlagsOf(const QString &path)
{
    const std::optional<struct stat> wanted = entryAt(path);
    if (!wanted)
        return std::nullopt;
    for (const QString &fd :
         QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        struct stat st {
        };
        if (::stat(encoded(QStringLiteral("/proc/self/fd/") + fd).constData(), &st) != 0 ||
            st.st_dev != wanted->st_dev || st.st_ino != wanted->st_ino)
            continue;
        QFile info(QStringLiteral("/proc/self/fdinfo/") + fd);
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : info.readAll().split('\n'))
            if (line.startsWith("flags:"))
                return int(line.mid(6).trimmed().toInt(nullptr, 8));
    }
    return std::nullopt;
}

// Another copy of the program in a child process, holding the folder's lock until released.
class LockHeldElsewhere
{
public:
    explicit LockHeldElsewhere(const QString &folder)
    {
        int held[2];
        EXPECT_EQ(::pipe(held), 0);
        EXPECT_EQ(::pipe(m_release), 0);
        m_pid = ::fork();
        if (m_pid == 0) {
            char c = 'h';
            try {
                const FolderLock lock(folder);
                if (::write(held[1], &c, 1) != 1 || ::read(m_release[0], &c, 1) != 1)
                    ::_exit(3);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        char c = 0;
        EXPECT_EQ(::read(held[0], &c, 1), 1);
        ::close(held[0]);
        ::close(held[1]);
    }
    ~LockHeldElsewhere()
    {
        char c = 'g';
        EXPECT_EQ(::write(m_release[1], &c, 1), 1);
        int status = 0;
        EXPECT_EQ(::waitpid(m_pid, &status, 0), m_pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        ::close(m_release[0]);
        ::close(m_release[1]);
    }

private:
    int m_release[2] = {-1, -1};
    pid_t m_pid = -1;
};

} // namespace

// On a network folder an exclusive flock needs a file opened for writing. The lock file is made
// with its final mode and the folder's group before it gets its name, whatever the user's umask:
// every member who may change the club's folder can open it so.
TEST(FolderLock, TheLockFileIsOpenForWritingAndSharedWithTheFoldersGroup)
{
    QTemporaryDir dir;
    const std::optional<gid_t> group = swtest::otherGroup();
    ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 02770), 0);
    if (group) {
        ASSERT_EQ(::chown(encoded(dir.path()).constData(), uid_t(-1), *group), 0);
    }
    const mode_t mask = ::umask(077);
    {
        const FolderLock lock(dir.path());
        const QString name = QDir(dir.path()).filePath(kFolderLockName);
        const std::optional<int> flags = openFlagsOf(name);
        ASSERT_TRUE(flags.has_value());
        EXPECT_EQ(*flags & O_ACCMODE, O_RDWR);
        EXPECT_EQ(modeOf(name), mode_t(0664));
        if (group) {
            EXPECT_EQ(swtest::groupOf(name), *group);
        }
    }
    ::umask(mask);
    EXPECT_EQ(swtest::folderContents(dir.path()), QStringList());
}

// Whatever stands at the lock's name never blocks the folder for good and never leads the lock
// outside it: a link, a second name of a file elsewhere, a pipe, an empty folder, another member's
// private lock file are taken away and a lock file of the program's own takes their place. A lock
// file of this user's left by a killed run is used as it is, its mode untouched. Only what cannot
// be taken away refuses the lock, and the message names the lock file.
TEST(FolderLock, WhatStandsAtTheLocksNameNeverBlocksTheFolderNorReachesOutside)
{
    QTemporaryDir outside;
    const QString privateFile = outside.filePath("prive.txt");
    const struct {
        const char *what;
        std::function<void(const QString &name)> make;
        bool asAnotherMember; // the lock is taken by a member who cannot open what is there
        bool refused;
    } cases[] = {
        {"a link to a private file elsewhere",
         [&](const QString &n) {
             ASSERT_EQ(::symlink(encoded(privateFile).constData(), encoded(n).constData()), 0);
         },
         false, false},
        {"a second name of a private file elsewhere",
         [&](const QString &n) {
             ASSERT_EQ(::link(encoded(privateFile).constData(), encoded(n).constData()), 0);
         },
         false, false},
        {"a pipe", [](const QString &n) { ASSERT_EQ(::mkfifo(encoded(n).constData(), 0644), 0); }, false,
         false},
        {"an empty folder", [](const QString &n) { ASSERT_TRUE(QDir().mkpath(n)); }, false, false},
        {"another member's private lock file",
         [](const QString &n) {
             writeBytes(n, "");
             ASSERT_EQ(::chmod(encoded(n).constData(), swtest::privateMode()), 0);
         },
         true, false},
        {"a lock file left by a killed run",
         [](const QString &n) {
             writeBytes(n, "");
             ASSERT_EQ(::chmod(encoded(n).constData(), 0600), 0);
         },
         false, false},
        {"a folder with a file in it",
         [](const QString &n) {
             ASSERT_TRUE(QDir().mkpath(n));
             writeBytes(n + "/iets.txt", "something");
         },
         false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 0777), 0);
        const QString name = QDir(dir.path()).filePath(kFolderLockName);
        writeBytes(privateFile, "private");
        ASSERT_EQ(::chmod(encoded(privateFile).constData(), 0600), 0);
        c.make(name);
        if (::testing::Test::HasFatalFailure())
            return;
        const std::optional<struct stat> before = entryAt(name);
        ASSERT_TRUE(before.has_value());

        std::optional<swtest::AsAnotherMember> member;
        if (c.asAnotherMember)
            member.emplace();
        try {
            const FolderLock lock(dir.path());
            EXPECT_FALSE(c.refused);
            const std::optional<struct stat> held = entryAt(name);
            ASSERT_TRUE(held.has_value());
            EXPECT_TRUE(S_ISREG(held->st_mode));
            EXPECT_EQ(held->st_nlink, nlink_t(1));
            if (S_ISREG(before->st_mode) && before->st_nlink == 1 && !c.asAnotherMember) {
                EXPECT_EQ(held->st_ino, before->st_ino) << "used as it is";
                EXPECT_EQ(held->st_mode & 07777, mode_t(0600));
            }
        } catch (const AppError &e) {
            EXPECT_TRUE(c.refused) << e.description().toStdString();
            EXPECT_TRUE(e.description().endsWith(QStringLiteral(": ") + name))
                << e.description().toStdString();
        }
        member.reset();
        EXPECT_EQ(fileBytes(privateFile), QByteArray("private"));
        EXPECT_EQ(modeOf(privateFile), mode_t(0600));
        if (!c.refused) {
            EXPECT_FALSE(entryAt(name).has_value());
            EXPECT_EQ(swtest::folderContents(dir.path()), QStringList()) << "no scratch file of the lock";
        }
    }
}

// While another copy holds the folder, a copy that must write there waits until its deadline and
// is then told the folder is busy; that is no failure of the program. Opening a folder without a
// note waits for nothing.
TEST(FolderLock, ASecondCopyWaitsUntilItsDeadlineAndAnOpenWaitsForNothing)
{
    static_assert(!std::is_base_of_v<AppError, FolderBusy>, "a busy folder is not an error to report");
    QTemporaryDir dir;
    writeBytes(dir.filePath(".DataSpelers_SW001.sws.a1b2c3"), "a save of the other copy in flight");
    const LockHeldElsewhere other(dir.path());
    const swtest::ShortLockWait wait(300);

    QElapsedTimer timer;
    timer.start();
    EXPECT_THROW(FolderLock{dir.path()}, FolderBusy);
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_LT(timer.elapsed(), 1500);

    timer.restart();
    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::None);
    EXPECT_LT(timer.elapsed(), 250); // well below the wait it would otherwise have had
    EXPECT_TRUE(QFile::exists(dir.filePath(".DataSpelers_SW001.sws.a1b2c3"))) << "the sweep waits its turn";
}

// A write inside a change that holds the folder's lock goes on without waiting for itself; the lock
// file goes with the outermost hold, and only while its name is still the lock's own.
TEST(FolderLock, HoldsWithinOneCopyShareTheLockAndItsNameGoesOnlyWhileItIsItsOwn)
{
    QTemporaryDir dir;
    const QString name = QDir(dir.path()).filePath(kFolderLockName);
    const swtest::ShortLockWait wait(0);
    {
        const FolderLock outer(dir.path());
        EXPECT_TRUE(outer.outermost());
        {
            const FolderLock inner(dir.path());
            EXPECT_FALSE(inner.outermost());
        }
        EXPECT_TRUE(entryAt(name).has_value());
        // Someone put another file under the name meanwhile: it is not the lock's to remove.
        writeBytes(dir.filePath("ander"), "another file");
        ASSERT_EQ(::rename(encoded(dir.filePath("ander")).constData(), encoded(name).constData()), 0);
    }
    EXPECT_EQ(fileBytes(name), QByteArray("another file"));
}
