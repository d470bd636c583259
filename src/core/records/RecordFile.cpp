#include "records/RecordFile.h"

#include "records/AppError.h"
#include "shell/FileOps.h"
#include "shell/FolderChange.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

namespace sw {
namespace {

void openOrThrow(QFile &f, QIODevice::OpenMode mode)
{
    if (!f.open(mode))
        throw fileError(f);
}

// The next record, or nothing at the end of the file (a partial last record included). A read
// the system refuses is an error, never the end: a scan cut short by it would report a record
// missing that the file holds.
std::optional<QByteArray> nextRecord(QFile &f, int length)
{
    errno = 0;
    QByteArray bytes = f.read(length);
    if (f.error() != QFileDevice::NoError)
        throw fileError(f);
    if (bytes.size() != length)
        return std::nullopt;
    return bytes;
}

// The whole file in one read; empty for a missing file.
QByteArray wholeFile(const QString &path)
{
    return QFile::exists(path) ? readWholeFile(path) : QByteArray();
}

} // namespace

RecordFile::RecordFile(QString path, int recordLength) : m_path(std::move(path)), m_length(recordLength) {}

void RecordFile::touch() const
{
    if (QFile::exists(m_path))
        return;
    underFolderLockOf(m_path, [&] {
        QFile f(m_path);
        openOrThrow(f, QIODevice::ReadWrite);
    });
}

std::optional<QByteArray> RecordFile::read(int n, Missing missing) const
{
    QFile f(m_path);
    if (!f.exists()) {
        if (missing == Missing::Create)
            touch();
        return std::nullopt;
    }
    if (n < 1)
        return std::nullopt;
    openOrThrow(f, QIODevice::ReadOnly);
    const qint64 pos = qint64(n - 1) * m_length;
    if (pos + m_length > f.size())
        return std::nullopt;
    if (!f.seek(pos))
        throw fileError(f);
    return nextRecord(f, m_length);
}

int RecordFile::count() const
{
    QFileInfo info(m_path);
    if (!info.exists() || !info.isFile())
        return 0;
    return static_cast<int>(info.size() / m_length);
}

QList<QByteArray> RecordFile::readAll() const
{
    QList<QByteArray> out;
    const QByteArray all = wholeFile(m_path);
    const int n = static_cast<int>(all.size() / m_length);
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(all.mid(qsizetype(i) * m_length, m_length));
    return out;
}

void RecordFile::forEach(const std::function<void(const QByteArray &)> &visit) const
{
    const QByteArray all = wholeFile(m_path);
    const qsizetype n = all.size() / m_length;
    for (qsizetype i = 0; i < n; ++i)
        visit(QByteArray::fromRawData(all.constData() + i * m_length, m_length));
}

std::optional<RecordFile::Hit> RecordFile::find(const std::function<bool(const QByteArray &)> &pred,
                                                Missing missing) const
{
    QFile f(m_path);
    if (!f.exists()) {
        if (missing == Missing::Create)
            touch();
        return std::nullopt;
    }
    openOrThrow(f, QIODevice::ReadOnly);
    for (int n = 1;; ++n) {
        std::optional<QByteArray> bytes = nextRecord(f, m_length);
        if (!bytes)
            return std::nullopt;
        if (pred(*bytes))
            return Hit{n, std::move(*bytes)};
    }
}

void RecordFile::write(int n, const QByteArray &bytes) const
{
    Q_ASSERT(bytes.size() == m_length);
    if (n < 1 || bytes.size() != m_length)
        throw AppError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Bad record number"));
    underFolderLockOf(m_path, [&] {
        QFile f(m_path);
        openOrThrow(f, QIODevice::ReadWrite);
        const qint64 pos = qint64(n - 1) * m_length;
        // A record past count + 1 would leave a hole; the callers never ask for one.
        if (pos > f.size())
            throw AppError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Bad record number"));
        if (!f.seek(pos))
            throw fileError(f);
        writeAll(f, bytes);
        flushBuffer(f);
    });
}

int RecordFile::append(const QByteArray &bytes) const
{
    // Counted under the lock: two copies appending at once never write the same record.
    int n = 0;
    underFolderLockOf(m_path, [&] {
        n = count() + 1;
        write(n, bytes);
    });
    return n;
}

int RecordFile::deleteByCopy(const QString &scratchPath,
                             const std::function<bool(const QByteArray &)> &drop) const
{
    int kept = 0;
    underFolderLockOf(m_path, [&] { kept = deleteByCopyLocked(scratchPath, drop); });
    return kept;
}

int RecordFile::deleteByCopyLocked(const QString &scratchPath,
                                   const std::function<bool(const QByteArray &)> &drop) const
{
    // A scratch file of the plain name left over from an interrupted run goes, as it always did;
    // the copy itself is written to a scratch file of its own beside it, so that a second running
    // copy of the program deleting at the same time never writes into it. Until it is put in
    // place it is removed again on any failure.
    QFile::remove(scratchPath);
    const std::unique_ptr<QTemporaryFile> scratch = openScratchFile(scratchPath, m_path);
    QFile f(m_path);
    openOrThrow(f, QIODevice::ReadOnly);
    const qint64 whole = f.size() / m_length;
    qint64 read = 0;
    int kept = 0;
    while (const std::optional<QByteArray> bytes = nextRecord(f, m_length)) {
        ++read;
        if (drop(*bytes))
            continue;
        writeAll(*scratch, *bytes, m_path);
        ++kept;
    }
    // A copy that lacks records of the original never replaces it.
    if (read < whole)
        throw fileError(m_path, EIO);
    f.close();
    putInPlace(*scratch, m_path);
    return kept;
}

} // namespace sw
