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
        for (;;) {
            const int fd = tryOnce();
            if (fd >= 0)
                return fd;
            if (std::chrono::steady_clock::now() >= deadline)
                throw FolderBusy(m_folder);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    // The locked lock file, or -1 when another copy holds it or the name changed hands meanwhile.
    int tryOnce()
    {
        const int fd = ::open(m_path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT)
                return makeLockFile();
            // A link, a folder, a socket, or a lock file of someone who kept it to himself: none
            // of it can be a lock this program holds open.
            removeStray(error);
            return -1;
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
            removeStray(EINVAL);
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK && error != EINTR)
                throw fileError(m_lock, error);
            return -1;
        }
        // Looked at only with the lock held: the file a copy is giving the name holds two names
        // for a moment, and that copy holds its lock all the while. A second name found now leads
        // to a file elsewhere, whose name this is not.
        if (::fstat(fd, &st) == 0 && st.st_nlink > 1) {
            if (namesOpenFile(m_path, fd))
                ::unlink(m_path.constData());
            ::close(fd);
            return -1;
        }
        if (!namesOpenFile(m_path, fd)) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Removes what stands at the lock's name, or raises the error it gave, naming the lock file.
    void removeStray(int error)
    {
        if (::unlink(m_path.constData()) == 0)
            return;
        if (errno == EISDIR || errno == EPERM) {
            if (::rmdir(m_path.constData()) == 0)
                return;
        }
        throw fileError(m_lock, error);
    }

    // Makes the lock file with its final mode and group under a scratch name, locks it, and only
    // then gives it the lock's name, which it gets only when nothing else has it. -1 when another
    // copy was quicker.
    int makeLockFile()
    {
        QByteArray scratch = m_path + ".XXXXXX";
        const int fd = ::mkostemp(scratch.data(), O_CLOEXEC);
        if (fd < 0)
            throw creationError(errno);
        // The file was made just now by this call: nothing else can be reached through it.
        [[maybe_unused]] const int groupKept = ::fchown(fd, uid_t(-1), m_folderStat.st_gid);
        [[maybe_unused]] const int modeSet = ::fchmod(fd, lockFileMode(m_folderStat));
        // Nobody else knows this file yet; a file system without locks says so here.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::unlink(scratch.constData());
            ::close(fd);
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
            return -1;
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
                return -1;
            throw creationError(errno);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !namesOpenFile(m_path, fd)) {
            ::close(fd);
            return -1;
        }
        return fd;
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

int folderLockWait()
{
    return lockWait();
}

void setFolderLockWait(int milliseconds)
{
    lockWait() = milliseconds;
}

} // namespace sw
