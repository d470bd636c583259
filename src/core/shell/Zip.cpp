/*
 * Reads and writes zip archives that hold files under their bare names. zip() reads the chosen
 * source files under their folder's lock, builds the archive in a hidden scratch file beside the
 * target, then puts it in place under the target folder's lock. listZipContents() and unzip() both
 * go through readEntries, which refuses the whole archive when any one entry breaks a rule. The
 * checked Listing is kept between the two calls so that unzip extracts exactly what was listed.
 * Every chosen entry is read whole and checked before changeFilesTogether replaces any file.
 */
#include "shell/Zip.h"

#include "shell/FileOps.h"
#include "shell/FolderChange.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zip.h>

namespace sw
{

namespace
{

// Deleter for the Archive handle: zip_discard frees an archive without writing anything, so an
// archive dropped on any early return leaves its file untouched.
struct ArchiveCloser {
    void operator()(zip_t *za) const
    {
        if (za)
            zip_discard(za);
    }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// One checked entry: its libzip index, its name decoded as UTF-8, and the uncompressed size its
// header claims, which readEntry holds the data to.
struct Entry {
    zip_uint64_t index;
    QString name;
    qint64 size;
};

// Maps a zip_open error to a result code: a missing file and one that cannot be opened or read
// both give ArchiveNotFound, and every other error gives NotAnArchive.
int openError(int libzipError)
{
    switch (libzipError) {
    case ZIP_ER_NOENT:
        return ZipResult::ArchiveNotFound;
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
        return ZipResult::ArchiveNotFound;
    default:
        return ZipResult::NotAnArchive;
    }
}

// Only entries made on Unix can be links: the upper 16 bits of their external attributes hold the
// file mode, e.g. a mode of 0120777 has the S_IFLNK type. When the attributes cannot be read, the
// entry is not treated as a link.
bool isLink(zip_t *za, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0)
        return false;
    if (opsys != ZIP_OPSYS_UNIX)
        return false;
    return ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Opens the archive read-only and checks every entry before anyone acts on one.
int readEntries(const QString &path, Archive &archive, QList<Entry> &entries)
{
    // The entries are cleared first; on a failed check the list may still hold the entries checked
    // before it, so callers go only by the returned code.
    entries.clear();
    if (!QFileInfo(path).isFile())
        return ZipResult::ArchiveNotFound;
    int error = 0;
    archive.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return openError(error);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0)
        return ZipResult::NotAnArchive;
    // The count is checked before anything is reserved, so a header that claims millions of
    // entries allocates nothing.
    if (count > Zip::kMaxEntries)
        return ZipResult::TooManyEntries;
    QSet<QString> names;
    names.reserve(qsizetype(count));
    entries.reserve(qsizetype(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return ZipResult::NotAnArchive;
        const QString name = QString::fromUtf8(st.name);
        // Each name must be a bare file name (isSafeFileNamePart); a name with a folder, "..", or
        // an absolute path stops the run here, before any later entry is looked at.
        if (!isSafeFileNamePart(name))
            return ZipResult::UnsafeEntryName;
        if (isLink(archive.get(), zip_uint64_t(i)))
            return ZipResult::LinkEntry;
        // An entry whose size is unknown is refused like an oversized one, because readEntry needs
        // the size to bound its reading.
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(Zip::kMaxEntrySize))
            return ZipResult::EntryTooLarge;
        // Two entries of one name: which of them is meant cannot be told.
        if (names.contains(name))
            return ZipResult::DuplicateEntry;
        names.insert(name);
        entries.append({zip_uint64_t(i), name, qint64(st.size)});
    }
    return ZipResult::Success;
}

// Reads one entry whole; never more than it claims, so a lying header cannot fill the disk.
int readEntry(zip_t *za, const Entry &entry, QByteArray &bytes)
{
    zip_file_t *file = zip_fopen_index(za, entry.index, 0);
    if (!file)
        return ZipResult::DamagedEntry;
    bytes.clear();
    // The claimed size was capped at kMaxEntrySize by readEntries, so this reserve is bounded.
    bytes.reserve(entry.size);
    char buffer[65536];
    int result = ZipResult::Success;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            result = ZipResult::DamagedEntry;
            break;
        }
        if (n == 0)
            break;
        // The check runs before the append, so the buffer never grows past the claimed size. For
        // example, with 100 bytes claimed, 64 KiB read, and then more data still arriving, the run
        // stops at the first chunk that goes beyond the claim.
        if (bytes.size() + n > entry.size) {
            result = ZipResult::DamagedEntry;
            break;
        }
        bytes.append(buffer, int(n));
    }
    zip_fclose(file);
    // Data shorter than the claim is also damage: the bytes must match the header exactly.
    if (result == ZipResult::Success && bytes.size() != entry.size)
        result = ZipResult::DamagedEntry;
    return result;
}

// libzip calls this during zip_close with done running from 0.0 to 1.0; ud is the Zip that
// registered it. The fraction is rounded to a percent, e.g. 0.426 gives 43, and clamped to 0–100.
void reportProgress(zip_t *, double done, void *ud)
{
    emit static_cast<Zip *>(ud)->progress(qBound(0, int(done * 100.0 + 0.5), 100));
}

} // namespace

// An archive as listZipContents opened and checked it; kept open, so that unzip reads the very
// entries that were listed.
struct Zip::Listing {
    // The archive path this listing was made from; unzip reuses the listing only when it matches
    // m_zipFilename.
    QString path;
    Archive archive;
    QList<Entry> entries;
};

Zip::Zip(QObject *parent) : QObject(parent) {}

Zip::~Zip() = default;

int Zip::zip()
{
    // Which files: one path, or a wildcard name in a folder.
    const int slash = m_filesToProcess.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash >= 0 ? m_filesToProcess.left(slash + 1) : QString();
    const QString namePart = m_filesToProcess.mid(slash + 1);
    const bool mask = namePart.contains(QLatin1Char('*')) || namePart.contains(QLatin1Char('?'));

    // Read everything first: a file that cannot be read fails the run before anything is written.
    struct Source {
        QString name;
        QByteArray bytes;
        QDateTime modified;
    };
    QList<Source> sources;
    // Run again where the folder changed while it was read.
    const auto readSources = [&]() -> int {
        // The list is cleared at the start because the lambda may run more than once, and each run
        // must start from nothing.
        sources.clear();
        QStringList paths;
        if (mask) {
            const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
            // Only regular files are listed, sorted by name regardless of case; with QDir::Files,
            // hidden files are left out.
            for (const QString &name : dir.entryList({namePart}, QDir::Files, QDir::Name | QDir::IgnoreCase))
                paths << dir.filePath(name);
        } else if (!namePart.isEmpty() && QFileInfo(m_filesToProcess).isFile()) {
            paths << m_filesToProcess;
        }
        if (paths.isEmpty())
            return ZipResult::NothingToZip;
        for (const QString &p : paths) {
            QFile f(p);
            if (!f.open(QIODevice::ReadOnly))
                return ZipResult::SourceReadError;
            QByteArray bytes = f.readAll();
            if (f.error() != QFileDevice::NoError)
                return ZipResult::SourceReadError;
            // The bare file name becomes the entry name, and the modification time is kept for the
            // entry's timestamp.
            sources.append({QFileInfo(p).fileName(), std::move(bytes), QFileInfo(p).lastModified()});
        }
        return ZipResult::Success;
    };
    // The files of a competition are changed together: they are read as one state, under their
    // folder's lock, after a change another copy stopped there is finished. That lock is let go
    // before the archive's folder is locked, so two copies never wait for each other's second lock.
    const QString sourceFolder =
        mask ? QDir(folder.isEmpty() ? QStringLiteral(".") : folder).absolutePath()
             : QFileInfo(m_filesToProcess).absolutePath();
    int read = ZipResult::Success;
    // A path that ends in a slash names no file; it fails here before any lock is taken.
    if (!mask && namePart.isEmpty())
        return ZipResult::NothingToZip;
    underFolderLockToRead(sourceFolder, [&] { read = readSources(); });
    if (read != ZipResult::Success)
        return read;

    const QFileInfo target(m_zipFilename);
    // A target with no file name, or one that is a folder, cannot be written.
    if (target.fileName().isEmpty() || target.isDir())
        return ZipResult::ArchiveWriteError;
    const auto writeArchive = [&]() -> int {
        // m_beforeWrite may throw to stop the run; the throw passes through this lambda to the
        // catch around underFolderLock and gives ArchiveWriteError.
        if (m_beforeWrite)
            m_beforeWrite();
        // The scratch file sits in the target's own folder under a hidden name, e.g.
        // "/backup/.comp.zip.aB12cD", so the final replace stays within one folder.
        QTemporaryFile tmp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                           QStringLiteral(".XXXXXX"));
        if (!tmp.open())
            return ZipResult::ArchiveWriteError;
        const QString tmpPath = tmp.fileName();
        // The file is closed so that libzip can truncate and rewrite it. The QTemporaryFile object
        // still owns the path, so every early return below removes the scratch file.
        tmp.close();

        int error = 0;
        Archive archive(zip_open(QFile::encodeName(tmpPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
        if (!archive)
            return ZipResult::ArchiveWriteError;
        for (const Source &s : sources) {
            // The last argument 0 means libzip does not free the bytes. They belong to sources,
            // which outlives zip_close, and zip_close is where the data is actually read.
            zip_source_t *src =
                zip_source_buffer(archive.get(), s.bytes.constData(), zip_uint64_t(s.bytes.size()), 0);
            if (!src)
                return ZipResult::ArchiveWriteError;
            const QByteArray name = s.name.toUtf8();
            const zip_int64_t index = zip_file_add(archive.get(), name.constData(), src, ZIP_FL_ENC_GUESS);
            if (index < 0) {
                // A source that zip_file_add refused still belongs to the caller, so it must be
                // freed here.
                zip_source_free(src);
                return ZipResult::ArchiveWriteError;
            }
            zip_file_set_mtime(archive.get(), zip_uint64_t(index), time_t(s.modified.toSecsSinceEpoch()), 0);
        }
        // Progress is reported in steps of 1% while zip_close writes the data.
        zip_register_progress_callback_with_state(archive.get(), 0.01, reportProgress, nullptr, this);
        // When zip_close fails, the handle stays open and the Archive deleter discards it.
        if (zip_close(archive.get()) != 0)
            return ZipResult::ArchiveWriteError;
        archive.release(); // zip_close freed it
        // libzip put a new file in the scratch file's place; it is completed and put in place as any
        // other replaced file.
        QFile written(tmpPath);
        try {
            if (!written.open(QIODevice::ReadWrite))
                return ZipResult::ArchiveWriteError;
            // The new archive takes over the replaced file's permissions and is flushed to disk
            // before the rename, so a crash cannot leave a half-written archive under the real
            // name.
            takeOverPermissions(written, m_zipFilename);
            flushToDisk(written, m_zipFilename);
            written.close();
            replaceFile(tmpPath, m_zipFilename);
        } catch (const AppError &) {
            return ZipResult::ArchiveWriteError;
        }
        // replaceFile has already moved the scratch file away; turning off auto-remove keeps the
        // destructor from acting on its old path.
        tmp.setAutoRemove(false);
        return ZipResult::Success;
    };
    // The archive is written under its folder's lock, as every file the program writes there.
    int result = ZipResult::Success;
    try {
        underFolderLock(target.absolutePath(), [&] { result = writeArchive(); }, m_zipFilename);
    } catch (const AppError &) {
        return ZipResult::ArchiveWriteError;
    }
    return result;
}

int Zip::listZipContents()
{
    // Old results are dropped first, so a failed listing leaves nothing that unzip could reuse.
    m_entries.clear();
    m_listing.reset();
    // The listing is stored in m_listing only after every check has passed.
    auto listing = std::make_unique<Listing>();
    const int result = readEntries(m_zipFilename, listing->archive, listing->entries);
    if (result != ZipResult::Success)
        return result;
    listing->path = m_zipFilename;
    for (const Entry &e : listing->entries) {
        m_entries << e.name;
        emit entryListed(e.name);
    }
    m_listing = std::move(listing);
    return ZipResult::Success;
}

int Zip::unzip()
{
    // The kept listing is taken, not copied: it serves this one unzip, and a second unzip reads
    // the archive afresh.
    std::unique_ptr<Listing> listing = std::move(m_listing);
    int result = ZipResult::Success;
    if (!listing || listing->path != m_zipFilename) {
        listing = std::make_unique<Listing>();
        result = readEntries(m_zipFilename, listing->archive, listing->entries);
        if (result != ZipResult::Success)
            return result;
    }
    const Archive &archive = listing->archive;
    const QList<Entry> &entries = listing->entries;
    // An empty choice is refused only after the archive has been checked, so a bad archive reports
    // its own fault first.
    if (m_entriesToExtract.isEmpty())
        return ZipResult::EntryNotFound;

    const QString folder = folderWithSlash(m_unzipToFolder);

    // Every chosen entry is read whole and checked first; only then does any of them replace a
    // file of the target folder, all of them together.
    std::vector<FileChange> changes;
    for (const QString &wanted : m_entriesToExtract) {
        const auto hit =
            std::find_if(entries.cbegin(), entries.cend(), [&](const Entry &e) { return e.name == wanted; });
        if (hit == entries.cend())
            return ZipResult::EntryNotFound;
        QByteArray bytes;
        result = readEntry(archive.get(), *hit, bytes);
        if (result != ZipResult::Success)
            return result;
        // The caller's content check sees the whole entry; one failure ends the run before any
        // file is touched.
        if (m_entryCheck && !m_entryCheck(hit->name, bytes))
            return ZipResult::InvalidFileContents;
        // The target path is safe to build by joining, because every entry name passed
        // isSafeFileNamePart.
        changes.push_back({folder + hit->name, std::move(bytes)});
    }
    // Another copy at work there, or a stopped change that cannot be finished, is no failed write:
    // it passes on, and the user is told so.
    try {
        changeFilesTogether(changes);
    } catch (const AppError &) {
        return ZipResult::ExtractWriteError;
    }
    return ZipResult::Success;
}

// Turns a result code into the Dutch text shown to the user; any code not listed gives "Onbekende
// fout.".
QString Zip::getErrorDescription(int code)
{
    switch (code) {
    case ZipResult::Success:
        return QStringLiteral("Gelukt.");
    case ZipResult::ArchiveNotFound:
        return QStringLiteral("Het zip-bestand is niet gevonden of kan niet worden gelezen.");
    case ZipResult::NotAnArchive:
        return QStringLiteral("Dit is geen geldig zip-bestand, of het is beschadigd.");
    case ZipResult::NothingToZip:
        return QStringLiteral("Er zijn geen bestanden gevonden om in te pakken.");
    case ZipResult::SourceReadError:
        return QStringLiteral("Een bestand kon niet worden gelezen.");
    case ZipResult::ArchiveWriteError:
        return QStringLiteral("Het zip-bestand kon niet worden geschreven.");
    case ZipResult::UnsafeEntryName:
        return QStringLiteral("Het zip-bestand bevat een naam met een map of een ongeldig teken; er is niets "
                              "uitgepakt.");
    case ZipResult::LinkEntry:
        return QStringLiteral("Het zip-bestand bevat een snelkoppeling; er is niets uitgepakt.");
    case ZipResult::EntryTooLarge:
        return QStringLiteral(
            "Het zip-bestand bevat een onwaarschijnlijk groot bestand; er is niets uitgepakt.");
    case ZipResult::EntryNotFound:
        return QStringLiteral("Het zip-bestand bevat het gevraagde bestand niet.");
    case ZipResult::DamagedEntry:
        return QStringLiteral("Een bestand in het zip-bestand is beschadigd; er is niets uitgepakt.");
    case ZipResult::ExtractWriteError:
        return QStringLiteral("Een bestand kon niet in de gekozen map worden geschreven.");
    case ZipResult::NoMembersFile:
        return QStringLiteral(
            "Het zip-bestand bevat geen ledenbestand (LedenSW.dat); er is niets uitgepakt.");
    case ZipResult::NoSettingsFile:
        return QStringLiteral("Het zip-bestand bevat geen competitiebestand (.swc); er is niets uitgepakt.");
    case ZipResult::DuplicateEntry:
        return QStringLiteral(
            "Het zip-bestand bevat twee bestanden met dezelfde naam; er is niets uitgepakt.");
    case ZipResult::InvalidFileContents:
        return QStringLiteral("Een bestand in het zip-bestand is beschadigd of is geen Stootwerk-bestand; er "
                              "is niets uitgepakt.");
    case ZipResult::TooManyEntries:
        return QStringLiteral(
            "Het zip-bestand bevat meer bestanden dan een backup kan bevatten; er is niets uitgepakt.");
    case ZipResult::UnusableSettingsFileName:
        return QStringLiteral("Het zip-bestand bevat een competitiebestand (.swc) met een naam die niet kan "
                              "worden geopend; er is niets uitgepakt.");
    default:
        return QStringLiteral("Onbekende fout.");
    }
}

QString zipFailureText(int code, const QString &description)
{
    // A code that is not negative gets a blank, so 5 gives "Error #  5" and -1 gives "Error # -1".
    const QString number = code >= 0 ? QStringLiteral(" ") + QString::number(code) : QString::number(code);
    return QStringLiteral("Unsuccessful. Error # ") + number + QStringLiteral(" occurred. ") +
           QStringLiteral("Description: ") + description;
}

QString zipFailureText(int code)
{
    return zipFailureText(code, Zip::getErrorDescription(code));
}

} // namespace sw
