#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace sw
{

// Result codes of a zip run: 0 is success, every other value a failure that getErrorDescription
// explains. The numbers are ours; callers only compare with Success and show the rest.
namespace ZipResult
{
constexpr int Success = 0;
constexpr int ArchiveNotFound = 1;
constexpr int NotAnArchive = 2;
constexpr int NothingToZip = 3;
constexpr int SourceReadError = 4;
constexpr int ArchiveWriteError = 5;
constexpr int UnsafeEntryName = 6;
constexpr int LinkEntry = 7;
constexpr int EntryTooLarge = 8;
constexpr int EntryNotFound = 9;
constexpr int DamagedEntry = 10;
constexpr int ExtractWriteError = 11;
constexpr int NoMembersFile = 12;
constexpr int NoSettingsFile = 13;
constexpr int DuplicateEntry = 14;
constexpr int InvalidFileContents = 15;
constexpr int TooManyEntries = 16;
constexpr int UnusableSettingsFileName = 17;
} // namespace ZipResult

// The zip component of the backup windows and of the automatic backup. Set the archive and what
// to add or where to extract, then run one operation; each returns a result code.
//
// An archive holds files under their bare names. Reading one treats it as outside input: list and
// unzip refuse the whole archive (and write nothing) when it holds more than kMaxEntries entries,
// or when any entry has a folder, "..", an absolute path, a character a file name may not hold, is
// a link, claims more than kMaxEntrySize bytes, or shares its name with another entry.
class Zip : public QObject
{
    Q_OBJECT
  public:
    static constexpr qint64 kMaxEntrySize = qint64(64) * 1024 * 1024;
    // A backup holds the few files of one competition number, or the members file; an archive of
    // more entries than this is refused before any of them is looked at.
    static constexpr int kMaxEntries = 1000;

    explicit Zip(QObject *parent = nullptr);
    ~Zip() override;

    // Full path of the archive.
    void setZipFilename(const QString &path) { m_zipFilename = path; }
    QString zipFilename() const { return m_zipFilename; }

    // What zip() adds: one file's path, or a folder and a name with "*" and "?" wildcards
    // ("/comp/*_SW007.*"). Matching ignores case, hidden files are never taken.
    void setFilesToProcess(const QString &pathOrMask) { m_filesToProcess = pathOrMask; }
    QString filesToProcess() const { return m_filesToProcess; }

    // What unzip() extracts, by bare entry name, into the target folder. An entry not named here
    // stays in the archive; a name the archive does not hold fails the run.
    void setEntriesToExtract(const QStringList &names) { m_entriesToExtract = names; }
    QStringList entriesToExtract() const { return m_entriesToExtract; }
    void setUnzipToFolder(const QString &folder) { m_unzipToFolder = folder; }
    QString unzipToFolder() const { return m_unzipToFolder; }
    // What unzip() asks of each chosen entry's bytes, read whole, before anything is replaced; an
    // entry that fails refuses the run with InvalidFileContents. None: every entry passes.
    using EntryCheck = std::function<bool(const QString &name, const QByteArray &bytes)>;
    void setEntryCheck(EntryCheck check) { m_entryCheck = std::move(check); }

    // Runs under the archive folder's lock right before zip() writes the archive: a check of what
    // stands there now, which raises to write nothing. None: no check.
    void setBeforeWrite(std::function<void()> check) { m_beforeWrite = std::move(check); }

    // Writes the archive under a temporary name beside it and renames it over an older archive
    // of the same name only when complete, so a failed run leaves the older one as it was.
    int zip();

    // Reports every entry through entryListed, in archive order, and keeps them in entries().
    // The checked listing is kept for the next unzip() of the same archive.
    int listZipContents();
    QStringList entries() const { return m_entries; }

    // Works on the listing the last listZipContents() kept when it was of this archive (so what
    // was listed is what is extracted, and the archive is read once); else lists it afresh.
    // Writes each chosen entry under a temporary name in the target folder and renames them into
    // place only after all of them were read whole and checked. The chosen files are replaced all
    // or none (changeFilesTogether): when one rename fails, the files already replaced get their
    // old content back (and one that did not exist before is removed again); when the process dies
    // between the renames, the next use of the folder completes them. Replaced files keep their
    // permissions.
    int unzip();

    // The text that explains a result code.
    static QString getErrorDescription(int code);

  signals:
    void entryListed(const QString &name);
    void progress(int percent);

  private:
    struct Listing;

    QString m_zipFilename;
    QString m_filesToProcess;
    QStringList m_entriesToExtract;
    QString m_unzipToFolder;
    EntryCheck m_entryCheck;
    std::function<void()> m_beforeWrite;
    QStringList m_entries;
    std::unique_ptr<Listing> m_listing;
};

// The one-line report of a failed zip run: "Unsuccessful. Error # ", the code with a blank in
// front when not negative, " occurred. ", "Description: " and the description.
QString zipFailureText(int code, const QString &description);
QString zipFailureText(int code);

} // namespace sw
