#include "shell/FolderLock.h"

#include "records/AppError.h"
#include "shell/FileOps.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
    // Other descriptors of the lock file that this process came to open while holding it. On a
    // network folder the lock is the process's, and closing any descriptor of the file lets it go:
    // they are closed only together with the lock.
    std::vector<int> parked;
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

// Whether every member who may come to take the lock can open the file to see whether it is
// held. One they cannot read they cannot tell from a stray.
bool readableByEveryone(const struct stat &st)
{
    return (st.st_mode & (S_IRGRP | S_IROTH)) == (S_IRGRP | S_IROTH);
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
            if (std::chrono::steady_clock::now() >= deadline) {
                if (m_unremovable != 0)
                    throw fileError(m_lock, m_unremovable);
                throw FolderBusy(m_folder);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    // The locked lock file, or kHeld or kLookAgain.
    int tryOnce()
    {
        m_unremovable = 0;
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
        if (::fstat(fd, &st) != 0) {
            const int error = errno;
            ::close(fd);
            throw fileError(m_lock, error);
        }
        if (st.st_nlink > 1) {
            if (::unlink(m_path.constData()) == 0 || errno == ENOENT) {
                ::close(fd);
                return kLookAgain;
            }
            return fd;
        }
        // A file the other members cannot read (a stopped copy made it at its name under a strict
        // umask, or someone made it so by hand) they take for a stray and take away. It is held
        // only once they can see that it is held: its owner gives it the lock file's mode; anyone
        // else puts a lock file of his own in its place. The name is looked at once more after
        // that, for a member who moved the file away while it was still closed to him.
        if (!readableByEveryone(st)) {
            if (::fchmod(fd, lockFileMode(m_folderStat)) != 0) {
                if (::unlink(m_path.constData()) == 0 || errno == ENOENT) {
                    ::close(fd);
                    return kLookAgain;
                }
                // Only its owner may remove it, and the others cannot move it either: they wait.
                return fd;
            }
            if (!namesOpenFile(m_path, fd)) {
                ::close(fd);
                return kLookAgain;
            }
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
            if (error == EACCES || error == EPERM)
                return takeAwayUnreadable();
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
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (namesOpenFile(m_path, fd))
                return fd;
            ::close(fd);
            return kLookAgain; // its owner took it away meanwhile
        }
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK || lockError == EINTR)
            return kHeld; // another copy came in between
        throw fileError(m_lock, error);
    }

    // A plain file this member may not even read: whether a copy holds it cannot be seen while it
    // stands there. A copy holds such a file only after it made it readable to all, so it is
    // first moved to a name of this copy's own, which no copy takes a lock through, and looked at
    // there. Still closed to this member: no copy got as far as holding it (one that was about to
    // finds the name gone and looks again), and it goes. Readable now: it is probed as any lock
    // file, and a lock that is held goes back to its name.
    int takeAwayUnreadable()
    {
        QByteArray aside = m_path + ".XXXXXX";
        const int made = ::mkostemp(aside.data(), O_CLOEXEC);
        if (made < 0) {
            const int error = errno;
            if (error == EACCES || error == EPERM || error == EROFS)
                return unremovable(error);
            throw fileError(m_lock, error);
        }
        ::close(made);
        if (::rename(m_path.constData(), aside.constData()) != 0) {
            const int error = errno;
            ::unlink(aside.constData());
            if (error == ENOENT)
                return kLookAgain;
            if (error == EACCES || error == EPERM || error == EROFS)
                return unremovable(error);
            throw fileError(m_lock, error);
        }
        const int fd = ::open(aside.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            ::unlink(aside.constData());
            return kLookAgain;
        }
        struct stat st {
        };
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            // Something else took the name in the moment before the move: a stray all the same.
            ::close(fd);
            if (::unlink(aside.constData()) != 0)
                ::rmdir(aside.constData());
            return kLookAgain;
        }
        const bool free = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
        if (free)
            ::unlink(aside.constData());
        else
            putBack(aside);
        ::close(fd);
        return free ? kLookAgain : kHeld;
    }

    // A held lock file moved aside goes back to its name, unless another copy has made its lock
    // there in the moment between; then it stays aside until its holder lets go, and is swept.
    void putBack(const QByteArray &aside) const
    {
        if (::renameat2(AT_FDCWD, aside.constData(), AT_FDCWD, m_path.constData(), RENAME_NOREPLACE) == 0 ||
            (errno != EINVAL && errno != ENOSYS))
            return;
        // A file system that cannot rename without replacing.
        struct stat st {
        };
        if (::lstat(m_path.constData(), &st) != 0 && errno == ENOENT) {
            [[maybe_unused]] const int renamed = ::rename(aside.constData(), m_path.constData());
        }
    }

    // What stands at the name can be neither seen into nor moved by this member (a folder in which
    // only a file's owner may move it, a folder he may not write). Its owner's copy makes it
    // readable when it takes the lock, so it is waited for as a held lock; when it stays so until
    // the deadline, the change is refused with the lock file's name.
    int unremovable(int error)
    {
        m_unremovable = error;
        return kHeld;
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
    int m_unremovable = 0; // the last try met a file this member can neither read nor move
};

// The held lock whose file st is, if this process holds one on it.
Held *heldFile(const struct stat &st)
{
    for (auto &[folder, h] : held()) {
        struct stat lockStat {
        };
        if (::fstat(h.fd, &lockStat) == 0 && sameFile(lockStat, st))
            return &h;
    }
    return nullptr;
}

bool heldHere(const struct stat &st)
{
    const std::lock_guard<std::mutex> guard(heldMutex());
    return heldFile(st) != nullptr;
}

// A descriptor of a lock file this process holds, opened after all (its name changed between the
// look and the open), is kept open until the lock is let go.
bool parkIfHeldHere(int fd, const struct stat &st)
{
    const std::lock_guard<std::mutex> guard(heldMutex());
    Held *h = heldFile(st);
    if (h)
        h->parked.push_back(fd);
    return h != nullptr;
}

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
    held()[m_folder] = Held{fd, 1, QFile::encodeName(QDir(folder).filePath(kFolderLockName)), {}};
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
    for (const int parked : it->second.parked)
        ::close(parked);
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
        struct stat st {
        };
        // A second name of a lock this process holds (a folder where it could not be removed) is
        // never opened: on a network folder closing that descriptor would let the lock go.
        if (::lstat(path.constData(), &st) != 0 || heldHere(st))
            continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            continue;
        }
        if (parkIfHeldHere(fd, st))
            continue;
        // A shared lock needs only reading; it is refused while the maker or the lock's holder
        // holds the file, and keeps both off it until its name is gone.
        if (S_ISREG(st.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) == 0 && namesOpenFile(path, fd))
            ::unlink(path.constData());
        ::close(fd);
    }
}

bool folderLockMayBeHeld(const QString &folder)
{
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(kFolderLockName));
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno != ENOENT && errno != ELOOP;
    struct stat st {
    };
    const bool held = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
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
