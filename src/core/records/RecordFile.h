#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace sw {

// A file of fixed-length records numbered from 1, with no header and no stored count. Every
// operation opens the file, works and closes it again; nothing stays open between two calls.
// A partial record at the end of the file counts as the end: scans pass it over and an append
// writes over it. File-system failures raise AppError, a read the system refuses too: it is
// never taken for the end of the file. Every write runs under the lock of the file's folder, after
// a stopped change there is finished (underFolderLock).
class RecordFile
{
public:
    enum class Missing { Create, Keep };

    RecordFile(QString path, int recordLength);

    const QString &path() const { return m_path; }
    int recordLength() const { return m_length; }

    // Open for records: creates the file, empty, when it does not exist (the classic open does).
    void touch() const;

    // Record n, or nothing when the file does not hold it whole. With Missing::Create a missing
    // file is created empty, as the classic open did; with Missing::Keep it is left missing.
    std::optional<QByteArray> read(int n, Missing missing = Missing::Keep) const;

    // The number of whole records; 0 for a missing file (which is left missing).
    int count() const;

    // Every whole record in file order.
    QList<QByteArray> readAll() const;

    // The same records handed to visit one by one, in file order, without a copy of each: for a
    // scan that keeps a few fields of every record of a large file. The bytes live only during the
    // call; a visitor that keeps a record copies it.
    void forEach(const std::function<void(const QByteArray &)> &visit) const;

    // First record, in file order, for which the predicate holds: its number and bytes.
    struct Hit {
        int number;
        QByteArray bytes;
    };
    std::optional<Hit> find(const std::function<bool(const QByteArray &)> &pred,
                            Missing missing = Missing::Keep) const;

    // Writes the record at n (1 .. count + 1). Creates the file when missing.
    void write(int n, const QByteArray &bytes) const;

    // Writes the record at count + 1, over a partial last record; returns its number.
    int append(const QByteArray &bytes) const;

    // Keeps the records for which drop() is false, in their order, and drops the rest. A leftover
    // file named scratchPath is removed; the kept records are written to a scratch file of this
    // run's own beside it (see openScratchFile), which is flushed and then renamed over this file:
    // the original is never gone before the copy holds every record read. A failure (a full
    // disk, a record that cannot be read) replaces nothing and leaves no scratch file behind.
    // Returns the number kept.
    int deleteByCopy(const QString &scratchPath, const std::function<bool(const QByteArray &)> &drop) const;

private:
    int deleteByCopyLocked(const QString &scratchPath,
                           const std::function<bool(const QByteArray &)> &drop) const;

    QString m_path;
    int m_length;
};

} // namespace sw
