#include "records/RecordFile.h"

#include "records/AppError.h"
#include "shell/FileOps.h"

#include <QFile>
#include <QFileInfo>

namespace sw {
namespace {

void openOrThrow(QFile &f, QIODevice::OpenMode mode)
{
    if (!f.open(mode))
        throw fileError(f);
}

} // namespace

RecordFile::RecordFile(QString path, int recordLength) : m_path(std::move(path)), m_length(recordLength) {}

void RecordFile::touch() const
{
    QFile f(m_path);
    if (f.exists())
        return;
    openOrThrow(f, QIODevice::ReadWrite);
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
    f.seek(pos);
    QByteArray bytes = f.read(m_length);
    if (bytes.size() != m_length)
        return std::nullopt;
    return bytes;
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
    QFile f(m_path);
    if (!f.exists())
        return out;
    openOrThrow(f, QIODevice::ReadOnly);
    const QByteArray all = f.readAll();
    const int n = static_cast<int>(all.size() / m_length);
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(all.mid(qsizetype(i) * m_length, m_length));
    return out;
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
        QByteArray bytes = f.read(m_length);
        if (bytes.size() != m_length)
            return std::nullopt;
        if (pred(bytes))
            return Hit{n, bytes};
    }
}

void RecordFile::write(int n, const QByteArray &bytes) const
{
    Q_ASSERT(bytes.size() == m_length);
    if (n < 1 || bytes.size() != m_length)
        throw AppError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Bad record number"));
    QFile f(m_path);
    openOrThrow(f, QIODevice::ReadWrite);
    const qint64 pos = qint64(n - 1) * m_length;
    // A record past count + 1 would leave a hole; the callers never ask for one.
    if (pos > f.size())
        throw AppError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Bad record number"));
    if (!f.seek(pos) || f.write(bytes) != m_length || !f.flush())
        throw fileError(f);
}

int RecordFile::append(const QByteArray &bytes) const
{
    const int n = count() + 1;
    write(n, bytes);
    return n;
}

int RecordFile::deleteByCopy(const QString &scratchPath,
                             const std::function<bool(const QByteArray &)> &drop) const
{
    // A scratch file left over from an interrupted run is emptied by the truncating open.
    QFile scratch(scratchPath);
    openOrThrow(scratch, QIODevice::WriteOnly | QIODevice::Truncate);
    int kept = 0;
    {
        QFile f(m_path);
        openOrThrow(f, QIODevice::ReadOnly);
        for (;;) {
            QByteArray bytes = f.read(m_length);
            if (bytes.size() != m_length)
                break;
            if (drop(bytes))
                continue;
            if (scratch.write(bytes) != m_length)
                throw fileError(scratch);
            ++kept;
        }
    }
    flushToDisk(scratch);
    scratch.close();
    replaceFile(scratchPath, m_path);
    return kept;
}

} // namespace sw
