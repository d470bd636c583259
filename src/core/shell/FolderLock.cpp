#include "shell/FolderLock.h"

#include "records/AppError.h"
#include "shell/FileOps.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sw {

namespace {

constexpr int kDefaultLockWait = 3000; // milliseconds: far longer than any change takes

int &lockWait()
{
    static int milliseconds = kDefaultLockWait;
    return milliseconds;
}

// The locks this process holds, by the folder's device and inode, with how often each is held.
struct Held {
    int fd = -1;
    int count = 0;
    QByteArray path;
};
std::mutex &heldMutex()
{
    static std::mutex m;
    return m;
}
std::map<std::pair<quint64, quint64>, Held> &held()
{
    static std::map<std::pair<quint64, quint64>, Held> locks;
    return locks;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still names the file open as fd.
bool namesOpenFile(const QByteArray &path, int fd)
{
    struct stat opened {
    };
    struct stat named {
    };
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && sameFile(opened, named);
}

// Readable by everyone as before; writable, and so lockable over a network, by whoever may
// change the folder's files: its owner, and its group or everyone where the folder lets them.
mode_t lockFileMode(const struct stat &folder)
{
    return 0644 | (folder.st_mode & S_IWGRP) | (folder.st_mode & S_IWOTH);
}

// What a try at the lock's name gives when it gives no lock.
constexpr int kHeld = -1;      // another copy holds the lock: wait for it
constexpr int kLookAgain = -2; // what stood at the name was taken away or changed hands: look again

class LockTaker
{
public:
    LockTaker(const QString &folder, const QString &shownPath, const struct stat &folderStat)
        : m_folder(folder), m_lock(QDir(folder).filePath(kFolderLockName)), m_path(QFile::encodeName(m_lock)),
          m_shown(shownPath.isEmpty() ? m_lock : shownPath), m_folderStat(folderStat)
    {}

    // The open, locked lock file that carries the lock's name.
    int take(FolderLock::Wait wait)
    {
        const int milliseconds = wait == FolderLock::Wait::Not ? 0 : lockWait();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        int looks = 0;
        for (;;) {
            const int fd = tryOnce();
            if (fd >= 0)
                return fd;
            // A stray taken away, a name another copy let go of: no reason to wait. Only copies that
            // keep changing the name for as long as this one looks make it wait in the end.
            if (fd == kLookAgain && ++looks < 100)
                continue;
            looks = 0;
            if (std::chrono::steady_clock::now() >= deadline)
                throw FolderBusy(m_folder);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    // The locked lock file, or kHeld or kLookAgain.
    int tryOnce()
    {
        const int fd = ::open(m_path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT)
                return makeLockFile();
            return notOpenable(error);
        }
        struct stat st {
        };
        if (::fstat(fd, &st) != 0) {
            const int error = errno;
            ::close(fd);
            throw fileError(m_lock, error);
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            return removeStray(EINVAL);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK && error != EINTR)
                throw fileError(m_lock, error);
            return kHeld;
        }
        if (!namesOpenFile(m_path, fd)) {
            ::close(fd);
            return kLookAgain;
        }
        // Looked at only with the lock held: the file a copy is giving the name holds two names
        // for a moment, and that copy holds its lock all the while. A second name found now is a
        // stopped copy's scratch name, or leads to a file elsewhere: the name goes and a lock file
        // of our own takes its place. Where the name cannot go (a folder in which only a file's
        // owner may remove it), the file is used as it is: the lock is the file's, whatever other
        // names it has, and the program never writes into it.
        if (::fstat(fd, &st) == 0 && st.st_nlink > 1 && (::unlink(m_path.constData()) == 0 || errno == ENOENT)) {
            ::close(fd);
            return kLookAgain;
        }
        return fd;
    }

    // What stands at the name cannot be opened for reading and writing. Only what provably holds
    // no lock of a running copy is taken away; for anything else the change is refused.
    int notOpenable(int error)
    {
        struct stat st {
        };
        if (::lstat(m_path.constData(), &st) != 0) {
            if (errno == ENOENT)
                return kLookAgain; // its holder let go meanwhile
            throw fileError(m_lock, errno);
        }
        // A link, a folder, a pipe or a socket: nothing a copy of the program holds a lock on.
        if (!S_ISREG(st.st_mode))
            return removeStray(error);
        // Too many open files, a failing disk, a stale network handle: nothing is known of it.
        if (error != EACCES && error != EPERM)
            throw fileError(m_lock, error);
        return probeReadOnly();
    }

    // A lock file this member may read but not write: another member's, made where his group is
    // not the folder's. A shared lock on it, which needs only reading (also over a network), is
    // refused exactly while a copy holds the lock.
    int probeReadOnly()
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT)
                return kLookAgain;
            // A file nobody but its owner may even read: the program never makes its lock file so,
            // so no copy of it locks this one.
            if (error == EACCES || error == EPERM)
                return removeStray(error);
            throw fileError(m_lock, error);
        }
        struct stat st {
        };
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return kLookAgain; // something else took the name meanwhile
        }
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK || error == EINTR)
                return kHeld;
            throw fileError(m_lock, error);
        }
        // Nobody holds it: a stray. The shared lock stays on it until its name is gone, so that no
        // copy takes it between the look and the removal; the name goes only while it still names
        // this file.
        if (!namesOpenFile(m_path, fd) || ::unlink(m_path.constData()) == 0 || errno == ENOENT) {
            ::close(fd);
            return kLookAgain;
        }
        const int error = errno;
        // Only its owner may remove it (a folder with the sticky bit): it is used as it is. On a
        // local disk any descriptor takes an exclusive lock; a network folder wants one opened for
        // writing, and the change is refused there.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && namesOpenFile(m_path, fd))
            return fd;
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK || lockError == EINTR)
            return kHeld; // another copy came in between
        throw fileError(m_lock, error);
    }

    // Removes what stands at the lock's name, or raises the error it gave, naming the lock file.
    // A name that is gone already (its holder let go meanwhile) is looked at again.
    int removeStray(int error)
    {
        if (::unlink(m_path.constData()) == 0 || errno == ENOENT)
            return kLookAgain;
        if (errno == EISDIR || errno == EPERM) {
            if (::rmdir(m_path.constData()) == 0 || errno == ENOENT)
                return kLookAgain;
        }
        throw fileError(m_lock, error);
    }

    // Makes the lock file with its final mode and group under a scratch name, locks it, and only
    // then gives it the lock's name, which it gets only when nothing else has it.
    int makeLockFile()
    {
        QByteArray scratch = m_path + ".XXXXXX";
        const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
        if (fd < 0)
            throw creationError(errno);
        giveModeAndGroup(fd);
        // Only a sweep looking whether the file is a leftover knows it yet: then it is given up
        // and another made. A file system without locks says so here.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::unlink(scratch.constData());
            ::close(fd);
            if (error == EWOULDBLOCK || error == EINTR)
                return kLookAgain;
            throw fileError(m_lock, error);
        }
        const int linked = ::link(scratch.constData(), m_path.constData());
        const int error = errno;
        ::unlink(scratch.constData());
        if (linked == 0)
            return fd;
        ::close(fd);
        // EEXIST: another copy named its file first; ENOENT: a sweep took the scratch file.
        if (error == EEXIST || error == ENOENT)
            return kLookAgain;
        if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS)
            return makeLockFileInPlace();
        throw creationError(error);
    }

    // Where a file system has no second names for a file: made at its name at once.
    int makeLockFileInPlace()
    {
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              lockFileMode(m_folderStat));
        if (fd < 0) {
            if (errno == EEXIST)
                return kLookAgain;
            throw creationError(errno);
        }
        giveModeAndGroup(fd);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK || error == EINTR) {
                ::close(fd);
                return kHeld; // another copy found it first
            }
            // A file system without locks: the file made just now goes again.
            if (namesOpenFile(m_path, fd))
                ::unlink(m_path.constData());
            ::close(fd);
            throw fileError(m_lock, error);
        }
        if (!namesOpenFile(m_path, fd)) {
            ::close(fd);
            return kLookAgain;
        }
        return fd;
    }

    // The folder's group and the lock file's mode, whatever the umask took away. The file was made
    // just now by this copy (O_EXCL): nothing else can be reached through it. Where the group
    // cannot be given (its maker is not in it), the mode still is.
    void giveModeAndGroup(int fd) const
    {
        [[maybe_unused]] const int groupKept = ::fchown(fd, uid_t(-1), m_folderStat.st_gid);
        [[maybe_unused]] const int modeSet = ::fchmod(fd, lockFileMode(m_folderStat));
    }

    AppError creationError(int error) const
    {
        const AppError e = fileError(m_shown, error);
        // Making a new file finds "no such file" only when its folder is missing.
        return error == ENOENT ? AppError(ErrorNumber::PathNotFound, e.description()) : e;
    }

    QString m_folder;
    QString m_lock;
    QByteArray m_path;
    QString m_shown;
    struct stat m_folderStat;
};

} // namespace

FolderBusy::FolderBusy(const QString &folder)
    : FolderRefusal(QStringLiteral("De map ") + QDir::toNativeSeparators(folder) +
                    QStringLiteral(" wordt op dit moment door een ander exemplaar van Stootwerk gewijzigd; "
                                   "probeer het over enkele ogenblikken opnieuw."))
{}

FolderLock::FolderLock(const QString &folder, const QString &shownPath, Wait wait)
{
    struct stat folderStat {
    };
    if (::stat(QFile::encodeName(folder).constData(), &folderStat) != 0) {
        const int error = errno;
        const QString shown = shownPath.isEmpty() ? QDir(folder).filePath(kFolderLockName) : shownPath;
        const AppError e = fileError(shown, error);
        throw error == ENOENT ? AppError(ErrorNumber::PathNotFound, e.description()) : e;
    }
    m_folder = {quint64(folderStat.st_dev), quint64(folderStat.st_ino)};
    {
        const std::lock_guard<std::mutex> guard(heldMutex());
        const auto it = held().find(m_folder);
        if (it != held().end()) {
            ++it->second.count;
            return;
        }
    }
    LockTaker taker(folder, shownPath, folderStat);
    const int fd = taker.take(wait);
    const std::lock_guard<std::mutex> guard(heldMutex());
    held()[m_folder] = Held{fd, 1, QFile::encodeName(QDir(folder).filePath(kFolderLockName))};
    m_outermost = true;
}

FolderLock::~FolderLock()
{
    const std::lock_guard<std::mutex> guard(heldMutex());
    const auto it = held().find(m_folder);
    if (it == held().end() || --it->second.count > 0)
        return;
    // The name goes only while it is still this lock's: a copy that took a stray's place has its
    // own file under it.
    if (namesOpenFile(it->second.path, it->second.fd))
        ::unlink(it->second.path.constData());
    ::close(it->second.fd);
    held().erase(it);
}

bool isLockScratchName(const QString &name)
{
    return name.size() == kFolderLockName.size() + 7 && name.startsWith(kFolderLockName) &&
           name.at(kFolderLockName.size()) == QLatin1Char('.') && isScratchSuffix(QStringView(name).right(6));
}

void removeLockScratchFiles(const QString &folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names) {
        if (!isLockScratchName(name))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {
        };
        // A shared lock needs only reading; it is refused while the maker or the lock's holder
        // holds the file, and keeps both off it until its name is gone.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) == 0 &&
            namesOpenFile(path, fd))
            ::unlink(path.constData());
        ::close(fd);
    }
}

int folderLockWait()
{
    return lockWait();
}

void setFolderLockWait(int milliseconds)
{
    lockWait() = milliseconds;
}

} // namespace sw
