#include "shell/FileOps.h"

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
    const QString path = f.fileName();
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

void flushToDisk(QFile &f)
{
    if (!f.flush())
        throw fileError(f);
    if (f.handle() >= 0 && ::fsync(f.handle()) != 0 && errno != EINVAL)
        throw fileError(f.fileName(), errno);
}

void replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw fileError(to, errno);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    QTemporaryFile tmp(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!tmp.open())
        throw fileError(tmp);
    if (tmp.write(bytes) != bytes.size())
        throw fileError(tmp);
    flushToDisk(tmp);
    replaceFile(tmp.fileName(), path);
    tmp.setAutoRemove(false);
    // QTemporaryFile creates the file with mode 0600; give it the usual mode of a data file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void copyFileAtomically(const QString &from, const QString &to)
{
    QFile src(from);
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
