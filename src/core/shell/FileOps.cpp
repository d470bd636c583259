#include "shell/FileOps.h"

#include "shell/FolderChange.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sw {

AppError fileError(const QString &path, int errnoValue)
{
    int number = ErrorNumber::PathFileAccess;
    switch (errnoValue) {
    case ENOENT:
        number = ErrorNumber::FileNotFound;
        break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        number = ErrorNumber::DiskFull;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        number = ErrorNumber::PermissionDenied;
        break;
    case EIO:
        number = ErrorNumber::DeviceIo;
        break;
    default:
        break;
    }
    return AppError(number, QString::fromLocal8Bit(std::strerror(errnoValue)) + QStringLiteral(": ") + path);
}

AppError fileError(const QFileDevice &f, const QString &shownPath)
{
    // Taken first: the call that failed set it, and nothing below may overwrite it.
    const int systemError = errno;
    const QString path = shownPath.isEmpty() ? f.fileName() : shownPath;
    // Qt keeps no reason for a call that did part of its work; the system's error then says why.
    const bool noReason = f.error() == QFileDevice::NoError ||
                          f.errorString() == QCoreApplication::translate("QIODevice", "Unknown error");
    if (noReason && systemError != 0)
        return fileError(path, systemError);
    int number = ErrorNumber::PathFileAccess;
    switch (f.error()) {
    case QFileDevice::OpenError:
        number = QFileInfo::exists(path) ? ErrorNumber::PermissionDenied : ErrorNumber::PathNotFound;
        break;
    case QFileDevice::PermissionsError:
        number = ErrorNumber::PermissionDenied;
        break;
    case QFileDevice::WriteError:
    case QFileDevice::ResizeError:
        number = ErrorNumber::DiskFull;
        break;
    case QFileDevice::ReadError:
        number = ErrorNumber::DeviceIo;
        break;
    default:
        break;
    }
    return AppError(number, f.errorString() + QStringLiteral(": ") + path);
}

void writeAll(QFileDevice &f, const QByteArray &bytes, const QString &shownPath)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            throw fileError(f, shownPath);
        done += n;
    }
}

void flushBuffer(QFileDevice &f, const QString &shownPath)
{
    // A flush that stopped part-way is tried once more: that try fails at its first byte, with
    // the system's reason, or succeeds.
    errno = 0;
    if (!f.flush() && !f.flush())
        throw fileError(f, shownPath);
}

void flushToDisk(QFile &f, const QString &shownPath)
{
    flushBuffer(f, shownPath);
    if (f.handle() >= 0 && ::fsync(f.handle()) != 0 && errno != EINVAL)
        throw fileError(shownPath.isEmpty() ? f.fileName() : shownPath, errno);
}

void flushFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // Some file systems cannot flush a folder (EINVAL); a disk that fails to is an error.
    if (result != 0 && error == EIO)
        throw fileError(folder, error);
}

QByteArray readWholeFile(const QString &path)
{
    QFile f(path);
    errno = 0;
    if (!f.open(QIODevice::ReadOnly))
        throw fileError(f);
    // A read that stops part-way keeps no reason in Qt; the system's error then says why.
    errno = 0;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw fileError(f);
    return bytes;
}

std::optional<QByteArray> readPlainFile(const QString &path, qint64 maxBytes)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st {
    };
    if (::lstat(encoded.constData(), &st) != 0)
        throw fileError(path, errno);
    if (!S_ISREG(st.st_mode) || st.st_size > maxBytes)
        return std::nullopt;
    // Between the look and the open the name may have been given to something else: the open
    // follows no link and never waits, and what it opened is looked at again.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            return std::nullopt;
        throw fileError(path, errno);
    }
    std::optional<QByteArray> result;
    int error = 0;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (S_ISREG(st.st_mode) && st.st_size <= maxBytes) {
        QByteArray bytes(maxBytes + 1, Qt::Uninitialized);
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = errno;
                break;
            }
            if (n == 0)
                break;
            done += n;
        }
        // A file that grew past the limit while it was read is as unusable as one that was larger.
        if (error == 0 && done <= maxBytes) {
            bytes.truncate(done);
            result = std::move(bytes);
        }
    }
    ::close(fd);
    if (error != 0)
        throw fileError(path, error);
    return result;
}

bool nameExists(const QString &path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

void renameOver(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw fileError(to, errno);
}

void replaceFile(const QString &from, const QString &to)
{
    renameOver(from, to);
    flushFolder(QFileInfo(to).absolutePath());
}

std::unique_ptr<QTemporaryFile> openScratchFile(const QString &basePath, const QString &shownPath)
{
    const QString shown = shownPath.isEmpty() ? basePath : shownPath;
    const QFileInfo base(basePath);
    auto tmp = std::make_unique<QTemporaryFile>(base.absolutePath() + QStringLiteral("/.") + base.fileName() +
                                                QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!tmp->open()) {
        // The scratch file has no name yet: the system's reason is told about the file being saved.
        const int systemError = errno;
        if (systemError == 0)
            throw fileError(*tmp, shown);
        const AppError e = fileError(shown, systemError);
        // Making a new file finds "no such file" only when its folder is missing.
        throw AppError(systemError == ENOENT ? ErrorNumber::PathNotFound : e.number(), e.description());
    }
    return tmp;
}

namespace {

// The mode a new file gets: read and write for everyone, less the user's umask.
mode_t newFileMode()
{
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return 0666 & ~mask;
}

} // namespace

void takeOverPermissions(QFile &scratch, const QString &target)
{
    const int fd = scratch.handle();
    if (fd < 0)
        return;
    struct stat st {
    };
    if (::stat(QFile::encodeName(target).constData(), &st) != 0) {
        ::fchmod(fd, newFileMode());
        return;
    }
    // A group the user is no member of cannot be given; the new file then keeps the default one.
    [[maybe_unused]] const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    ::fchmod(fd, st.st_mode & 0777);
}

void finishScratchFile(QTemporaryFile &scratch, const QString &target, const QString &permissionsOf)
{
    takeOverPermissions(scratch, permissionsOf.isEmpty() ? target : permissionsOf);
    flushToDisk(scratch, target);
    scratch.close();
}

void putInPlace(QTemporaryFile &scratch, const QString &target, const QString &permissionsOf)
{
    finishScratchFile(scratch, target, permissionsOf);
    replaceFile(scratch.fileName(), target);
    scratch.setAutoRemove(false);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &permissionsOf)
{
    // Under the folder's lock, after a stopped change there is finished: finished later, it would
    // put its older files over this one; and no sweep of another copy takes the scratch file.
    underFolderLockOf(path, [&] {
        const std::unique_ptr<QTemporaryFile> tmp = openScratchFile(path);
        writeAll(*tmp, bytes, path);
        putInPlace(*tmp, path, permissionsOf);
    });
}

void copyFileAtomically(const QString &from, const QString &to)
{
    writeFileAtomically(to, readWholeFile(from));
}

void removeFile(const QString &path)
{
    underFolderLockOf(path, [&] {
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            throw fileError(path, errno);
        flushFolder(QFileInfo(path).absolutePath());
    });
}

bool isScratchSuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    for (QChar c : suffix)
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    return true;
}

QString folderWithSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool isSafeFileNamePart(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    bool onlyDotsAndBlanks = true;
    for (QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
        if (c != QLatin1Char('.') && c != QLatin1Char(' '))
            onlyDotsAndBlanks = false;
    }
    return !onlyDotsAndBlanks;
}

} // namespace sw
