#include "shell/FileOps.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

AppError fileError(const QFileDevice &f)
{
    // Taken first: the call that failed set it, and nothing below may overwrite it.
    const int systemError = errno;
    const QString path = f.fileName();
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

void writeAll(QFileDevice &f, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            throw fileError(f);
        done += n;
    }
}

void flushBuffer(QFileDevice &f)
{
    // A flush that stopped part-way is tried once more: that try fails at its first byte, with
    // the system's reason, or succeeds.
    errno = 0;
    if (!f.flush() && !f.flush())
        throw fileError(f);
}

void flushToDisk(QFile &f)
{
    flushBuffer(f);
    if (f.handle() >= 0 && ::fsync(f.handle()) != 0 && errno != EINVAL)
        throw fileError(f.fileName(), errno);
}

void replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw fileError(to, errno);
}

std::unique_ptr<QTemporaryFile> openScratchFile(const QString &basePath)
{
    const QFileInfo base(basePath);
    auto tmp = std::make_unique<QTemporaryFile>(base.absolutePath() + QStringLiteral("/.") + base.fileName() +
                                                QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!tmp->open()) {
        const int systemError = errno;
        // A scratch file that could not be made has no name yet: the report names the file it
        // was to replace, so that the user sees which folder refused it.
        if (tmp->fileName().isEmpty() && systemError != 0) {
            const AppError e = fileError(base.absoluteFilePath(), systemError);
            // Making a new file finds "no such file" only when its folder is missing.
            throw AppError(systemError == ENOENT ? ErrorNumber::PathNotFound : e.number(), e.description());
        }
        throw fileError(*tmp);
    }
    return tmp;
}

void putInPlace(QTemporaryFile &scratch, const QString &target)
{
    flushToDisk(scratch);
    scratch.close();
    replaceFile(scratch.fileName(), target);
    scratch.setAutoRemove(false);
    // QTemporaryFile creates the file with mode 0600; give it the usual mode of a data file.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const std::unique_ptr<QTemporaryFile> tmp = openScratchFile(path);
    writeAll(*tmp, bytes);
    putInPlace(*tmp, path);
}

void copyFileAtomically(const QString &from, const QString &to)
{
    QFile src(from);
    errno = 0;
    if (!src.open(QIODevice::ReadOnly))
        throw fileError(src);
    const QByteArray bytes = src.readAll();
    if (src.error() != QFileDevice::NoError)
        throw fileError(src);
    writeFileAtomically(to, bytes);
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
