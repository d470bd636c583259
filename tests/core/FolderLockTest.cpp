#include "shell/FolderLock.h"
#include "records/AppError.h"
#include "shell/FolderChange.h"
#include "shell/Zip.h"
#include "support/FileHelpers.h"
#include "support/LockHeldElsewhere.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

using namespace sw;
using swtest::fileBytes;
using swtest::HeldElsewhere;
using swtest::programLock;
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

// A lock on the file at path, made there at once (where a file system has no second names for a
// file) and kept until the process ends.
std::function<std::shared_ptr<void>()> lockMadeInPlace(const QString &path)
{
    return [path] {
        const int fd = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            throw std::runtime_error("no lock");
        return std::shared_ptr<void>(nullptr, [fd](void *) { ::close(fd); });
    };
}

// Whether a copy could take the lock of the file at path now.
bool lockIsFree(const QString &path)
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    const bool free = fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    if (fd >= 0)
        ::close(fd);
    return free;
}

// This process can open no further file for the rest of the scope.
class NoMoreOpenFiles
{
public:
    NoMoreOpenFiles()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoMoreOpenFiles() { ::setrlimit(RLIMIT_NOFILE, &m_old); }
    NoMoreOpenFiles(const NoMoreOpenFiles &) = delete;
    NoMoreOpenFiles &operator=(const NoMoreOpenFiles &) = delete;

private:
    rlimit m_old{};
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
// file of this user's left by a killed run is used as it is, made readable to the other members.
// Only what cannot be taken away refuses the lock, and the message names the lock file.
TEST(FolderLock, WhatStandsAtTheLocksNameNeverBlocksTheFolderNorReachesOutside)
{
    QTemporaryDir outside;
    const QString privateFile = outside.filePath("prive.txt");
    const struct {
        const char *what;
        std::function<void(const QString &name)> make;
        bool asAnotherMember; // the lock is taken by a member who cannot open what is there
        bool refused;
        bool filesExhausted = false; // the copy taking the lock can open no further file
        mode_t folderMode = 0777;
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
        {"another member's lock file that nobody holds, readable but not writable for this member",
         [](const QString &n) {
             writeBytes(n, "");
             ASSERT_EQ(::chmod(encoded(n).constData(), 0644), 0);
         },
         true, false},
        {"a folder with a file in it",
         [](const QString &n) {
             ASSERT_TRUE(QDir().mkpath(n));
             writeBytes(n + "/iets.txt", "something");
         },
         false, true},
        // Nothing is known of what stands there: it may be a lock that is held.
        {"a lock file, while this copy can open no further file", [](const QString &n) { writeBytes(n, ""); },
         false, true, true},
        // Neither seen into nor moved: waited for, as it may be held, then refused.
        {"another member's private lock file where only its owner may move it",
         [](const QString &n) {
             writeBytes(n, "");
             ASSERT_EQ(::chmod(encoded(n).constData(), 0600), 0);
         },
         true, ::geteuid() == 0, false, 01777},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(encoded(dir.path()).constData(), c.folderMode), 0);
        const QString name = QDir(dir.path()).filePath(kFolderLockName);
        const swtest::ShortLockWait wait(300);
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
            std::optional<NoMoreOpenFiles> exhausted;
            if (c.filesExhausted)
                exhausted.emplace();
            const FolderLock lock(dir.path());
            exhausted.reset();
            EXPECT_FALSE(c.refused);
            const std::optional<struct stat> held = entryAt(name);
            ASSERT_TRUE(held.has_value());
            EXPECT_TRUE(S_ISREG(held->st_mode));
            EXPECT_EQ(held->st_nlink, nlink_t(1));
            if (S_ISREG(before->st_mode) && before->st_nlink == 1 && !c.asAnotherMember) {
                EXPECT_EQ(held->st_ino, before->st_ino) << "used as it is";
                EXPECT_EQ(held->st_mode & 07777, mode_t(0666)) << "readable to the other members";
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
        } else {
            const std::optional<struct stat> after = entryAt(name);
            ASSERT_TRUE(after.has_value());
            EXPECT_EQ(after->st_ino, before->st_ino) << "left where it stood";
        }
    }
}

// A lock another copy holds is waited for, whatever this member may do with its file: also one he
// may read but not write (made by a member of another group), and one made at its name at once.
// Only a lock that nobody holds is taken away.
TEST(FolderLock, ALockAnotherCopyHoldsIsNeverTakenFromIt)
{
    const struct {
        const char *what;
        std::function<std::function<std::shared_ptr<void>()>(const QString &folder, const QString &name)> holder;
        mode_t mode; // the lock file's mode once held
    } cases[] = {
        {"another member's lock he holds, readable but not writable for this member",
         [](const QString &folder, const QString &) { return programLock(folder); }, 0644},
        {"a held lock made in place", [](const QString &, const QString &name) { return lockMadeInPlace(name); },
         0644},
        {"a held lock this member may write", [](const QString &folder, const QString &) { return programLock(folder); },
         0666},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 0777), 0);
        const QString name = QDir(dir.path()).filePath(kFolderLockName);
        const swtest::ShortLockWait wait(300);
        {
            const HeldElsewhere other(c.holder(dir.path(), name));
            ASSERT_EQ(::chmod(encoded(name).constData(), c.mode), 0);
            const std::optional<struct stat> held = entryAt(name);
            ASSERT_TRUE(held.has_value());
            {
                const swtest::AsAnotherMember member;
                EXPECT_THROW(FolderLock{dir.path()}, FolderBusy);
            }
            const std::optional<struct stat> after = entryAt(name);
            ASSERT_TRUE(after.has_value());
            EXPECT_EQ(after->st_ino, held->st_ino) << "the holder's lock file stays his";
            EXPECT_FALSE(lockIsFree(name));
        }
        // Let go: the next copy takes the folder.
        const swtest::AsAnotherMember member;
        EXPECT_NO_THROW(FolderLock{dir.path()});
    }
}

// A lock file only its owner may read (a copy stopped while it made its lock file at its name under
// a strict umask, or one made so by hand): the other members cannot see whether it is held. The
// owner's copy that takes the lock through it makes it readable first, so the other member waits
// for it and counts after it, and no count is lost.
TEST(FolderLock, ALockFileOnlyItsOwnerMayReadIsNeverTakenFromHisCopy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "two members are played by switching users, which needs the superuser";
    constexpr uid_t owner = 65534;
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 0777), 0);
    const QString name = QDir(dir.path()).filePath(kFolderLockName);
    const QString counter = dir.filePath("teller");
    writeBytes(counter, "0");
    ASSERT_EQ(::chmod(encoded(counter).constData(), 0666), 0);
    writeBytes(name, "");
    ASSERT_EQ(::chown(encoded(name).constData(), owner, owner), 0);
    ASSERT_EQ(::chmod(encoded(name).constData(), 0600), 0);
    const std::optional<struct stat> made = entryAt(name);
    ASSERT_TRUE(made.has_value());
    const auto countOne = [&] {
        const int seen = fileBytes(counter).toInt();
        writeBytes(counter, QByteArray::number(seen + 1));
    };
    const swtest::ShortLockWait wait(300);
    {
        const HeldElsewhere ownersCopy([&] {
            if (::setegid(owner) != 0 || ::seteuid(owner) != 0)
                throw std::runtime_error("no switch");
            auto lock = std::make_shared<FolderLock>(dir.path());
            countOne();
            return std::shared_ptr<void>(lock);
        });
        {
            const swtest::AsAnotherMember member(1, 1);
            EXPECT_THROW(
                {
                    const FolderLock lock(dir.path());
                    countOne();
                },
                FolderBusy);
        }
        const std::optional<struct stat> held = entryAt(name);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->st_ino, made->st_ino) << "the owner's lock file stays his";
        EXPECT_EQ(held->st_mode & 0044, mode_t(0044));
        EXPECT_FALSE(lockIsFree(name));
    }
    {
        const swtest::AsAnotherMember member(1, 1);
        const FolderLock lock(dir.path());
        countOne();
    }
    EXPECT_EQ(fileBytes(counter), QByteArray("2"));
}

// A club folder whose owner is not in the folder's group: his lock file gets his own group, and
// the other members may read it but not write it. While he holds it, they wait.
TEST(FolderLock, InAFolderWhoseOwnerIsNotInItsGroupTheOtherMembersWait)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "two members are played by switching users, which needs the superuser";
    QTemporaryDir dir;
    constexpr uid_t owner = 65534;
    constexpr uid_t member = 1;
    constexpr gid_t clubGroup = 1;
    ASSERT_EQ(::chown(encoded(dir.path()).constData(), owner, clubGroup), 0);
    ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 0770), 0);
    const QString name = QDir(dir.path()).filePath(kFolderLockName);
    const swtest::ShortLockWait wait(300);
    {
        const HeldElsewhere ownersCopy([folder = dir.path()] {
            if (::setegid(65534) != 0 || ::seteuid(owner) != 0)
                throw std::runtime_error("no switch");
            return std::shared_ptr<void>(std::make_shared<FolderLock>(folder));
        });
        const std::optional<struct stat> held = entryAt(name);
        ASSERT_TRUE(held.has_value());
        EXPECT_NE(held->st_gid, clubGroup) << "the situation this test is about";
        {
            const swtest::AsAnotherMember other(member, clubGroup);
            EXPECT_THROW(FolderLock{dir.path()}, FolderBusy);
        }
        const std::optional<struct stat> after = entryAt(name);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->st_ino, held->st_ino);
        EXPECT_FALSE(lockIsFree(name));
    }
    const swtest::AsAnotherMember other(member, clubGroup);
    EXPECT_NO_THROW(FolderLock{dir.path()});
}

// The same folder, both members changing it in turn as fast as they can: every change of each is
// made under the lock alone, none is lost, and neither is ever refused because the other let go of
// the lock while he looked at it.
TEST(FolderLock, TwoMembersOfDifferentGroupsChangingInTurnLoseNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "two members are played by switching users, which needs the superuser";
    QTemporaryDir dir;
    ASSERT_EQ(::chown(encoded(dir.path()).constData(), 65534, 1), 0);
    ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 0770), 0);
    const QString counter = dir.filePath("teller");
    writeBytes(counter, "0");
    ASSERT_EQ(::chmod(encoded(counter).constData(), 0666), 0);
    constexpr int rounds = 150;
    const auto count = [&] {
        for (int i = 0; i < rounds; ++i) {
            const FolderLock lock(dir.path());
            const int seen = fileBytes(counter).toInt();
            writeBytes(counter, QByteArray::number(seen + 1));
        }
    };
    const pid_t owner = ::fork();
    if (owner == 0) {
        try {
            if (::setegid(65534) != 0 || ::seteuid(65534) != 0)
                ::_exit(2);
            count();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    {
        const swtest::AsAnotherMember member(1, 1);
        EXPECT_NO_THROW(count());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(owner, &status, 0), owner);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(fileBytes(counter), QByteArray::number(2 * rounds));
}

// In a folder where only a file's owner may remove it (the sticky bit), a lock file another
// member's stopped copy left, with two names or one he may not let others write, keeps nobody out:
// it is used as it is, and holds the others off while it is held.
TEST(FolderLock, AStoppedCopysLockFileThatCannotBeRemovedIsUsedAsItIs)
{
    const struct {
        const char *what;
        mode_t mode;
        bool secondName;
    } cases[] = {
        {"a lock file with its scratch name still beside it", 0666, true},
        {"a lock file this member may read but not write", 0644, false},
    };
    if (::geteuid() != 0)
        GTEST_SKIP() << "another member than the files' owner is played by switching users";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(encoded(dir.path()).constData(), 01777), 0);
        const QString name = QDir(dir.path()).filePath(kFolderLockName);
        writeBytes(name, "");
        ASSERT_EQ(::chmod(encoded(name).constData(), c.mode), 0);
        if (c.secondName) {
            ASSERT_EQ(::link(encoded(name).constData(), encoded(name + ".q7W3e9").constData()), 0);
        }
        const swtest::ShortLockWait wait(300);
        const swtest::AsAnotherMember member;
        {
            const FolderLock lock(dir.path());
            if (c.secondName) {
                // On a network folder closing any descriptor of the held file would let the lock go:
                // the sweep of scratch names leaves the lock's second name unopened.
                const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
                ASSERT_GE(watch, 0);
                ASSERT_GE(::inotify_add_watch(watch, encoded(name).constData(), IN_OPEN), 0);
                removeLockScratchFiles(dir.path());
                char events[4096];
                EXPECT_LT(::read(watch, events, sizeof events), 0) << "the held lock file was opened";
                ::close(watch);
                EXPECT_TRUE(entryAt(name + ".q7W3e9").has_value());
            }
            EXPECT_FALSE(lockIsFree(name)) << "a copy that comes now waits";
        }
        EXPECT_TRUE(lockIsFree(name));
        EXPECT_NO_THROW(FolderLock{dir.path()});
    }
}

// Scratch files of lock files that stopped copies left are swept away when the folder is next
// used; one a copy is making its lock file of right now is held, and stays.
TEST(FolderLock, ScratchFilesOfLockFilesThatNoCopyHoldsAreSwept)
{
    QTemporaryDir dir;
    const auto in = [&](const char *n) { return QDir(dir.path()).filePath(QString::fromLatin1(n)); };
    writeBytes(in(".Stootwerk-slot.a1B2c3"), ""); // stopped before it was locked or linked
    writeBytes(in(".Stootwerk-slot.h0LdEn"), ""); // a copy making its lock file now
    writeBytes(in(".Stootwerk-slot"), "");        // stopped before it removed its scratch name
    ASSERT_EQ(::link(encoded(in(".Stootwerk-slot")).constData(), encoded(in(".Stootwerk-slot.tW0nAm")).constData()),
              0);
    writeBytes(in(".Stootwerk-slot.a1B2"), "");    // not a scratch name
    writeBytes(in("Stootwerk-slot.a1B2c3"), "");   // nor this
    const int making = ::open(encoded(in(".Stootwerk-slot.h0LdEn")).constData(), O_RDWR);
    ASSERT_GE(making, 0);
    ASSERT_EQ(::flock(making, LOCK_EX | LOCK_NB), 0);

    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::None);
    EXPECT_EQ(swtest::folderContents(dir.path(), QDir::Files | QDir::Hidden),
              QStringList({".Stootwerk-slot.a1B2", ".Stootwerk-slot.h0LdEn", "Stootwerk-slot.a1B2c3"}));
    ::close(making);
    EXPECT_EQ(finishInterruptedChange(dir.path()), InterruptedChange::None);
    EXPECT_EQ(swtest::folderContents(dir.path(), QDir::Files | QDir::Hidden),
              QStringList({".Stootwerk-slot.a1B2", "Stootwerk-slot.a1B2c3"}));
}

// While another copy holds the folder, a copy that must write there waits until its deadline and
// is then told the folder is busy; that is no failure of the program. Opening a folder without a
// note waits for nothing.
TEST(FolderLock, ASecondCopyWaitsUntilItsDeadlineAndAnOpenWaitsForNothing)
{
    static_assert(!std::is_base_of_v<AppError, FolderBusy>, "a busy folder is not an error to report");
    QTemporaryDir dir;
    writeBytes(dir.filePath(".DataSpelers_SW001.sws.a1b2c3"), "a save of the other copy in flight");
    const HeldElsewhere other(programLock(dir.path()));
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

    // A backup reads the folder as one state: it waits like a change, and archives nothing meanwhile.
    writeBytes(dir.filePath("Voorjaar_SW001.swc"), "settings");
    QTemporaryDir stick;
    Zip zip;
    zip.setZipFilename(stick.filePath("Voorjaar_SWcomp.zip"));
    zip.setFilesToProcess(dir.path() + QStringLiteral("/*_SW001.*"));
    timer.restart();
    EXPECT_THROW(zip.zip(), FolderBusy);
    EXPECT_GE(timer.elapsed(), 300);
    EXPECT_EQ(swtest::folderContents(stick.path()), QStringList());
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
