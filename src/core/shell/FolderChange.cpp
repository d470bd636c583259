#include "shell/FolderChange.h"

#include "records/AppError.h"
#include "shell/FileOps.h"
#include "shell/ModStootwerk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace sw {

namespace {

std::function<void(int)> &stepHook()
{
    static std::function<void(int)> hook;
    return hook;
}

// One step of a change, by bare names in its folder.
struct Step {
    QString scratch; // the complete new file; empty: target is removed
    QString target;
};

const QByteArray kNoteHeader("Stootwerk wijziging 1");
const QByteArray kNoteEnd("einde");

// A note of this program names at most the three files of a competition, each with a scratch file
// of a name of at most a few dozen characters: far below these limits.
constexpr qint64 kMaxNoteBytes = 4096;
constexpr std::size_t kMaxNoteSteps = 16;

int &lockWait()
{
    static int milliseconds = 3000;
    return milliseconds;
}

// An advisory lock on the folder, held by an open lock file; the file is removed again while the
// lock is still held. A copy that opened the file just before it was removed locks a file that no
// longer carries the name, sees so, and tries again with the new one.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder) : m_path(QDir(folder).filePath(kFolderLockName))
    {
        const QByteArray path = QFile::encodeName(m_path);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(lockWait());
        bool strangerRemoved = false;
        for (;;) {
            const int fd =
                ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
            if (fd < 0 && errno != ELOOP) {
                const int error = errno;
                const AppError e = fileError(m_path, error);
                // Making a new file finds "no such file" only when its folder is missing.
                throw error == ENOENT ? AppError(ErrorNumber::PathNotFound, e.description()) : e;
            }
            struct stat opened {
            };
            const bool plain = fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
            if (!plain) {
                // A link or pipe under the lock's name is none of ours, and no copy can hold it.
                const int error = fd >= 0 ? EINVAL : ELOOP;
                if (fd >= 0)
                    ::close(fd);
                if (strangerRemoved || ::unlink(path.constData()) != 0)
                    throw fileError(m_path, error);
                strangerRemoved = true;
                continue;
            }
            // Readable for every copy of the program, whoever's umask made it.
            [[maybe_unused]] const int shared = ::fchmod(fd, 0644);
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                struct stat named {
                };
                if (::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
                    named.st_ino == opened.st_ino) {
                    m_fd = fd;
                    return;
                }
                ::close(fd);
                continue;
            }
            const int error = errno;
            ::close(fd);
            if (error != EWOULDBLOCK && error != EINTR)
                throw fileError(m_path, error);
            if (std::chrono::steady_clock::now() >= deadline)
                throw FolderBusy(folder);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    ~FolderLock()
    {
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    QString m_path;
    int m_fd = -1;
};

QString inFolder(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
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

// ".<target>.XXXXXX"
bool isScratchNameOf(const QString &scratch, const QString &target)
{
    return scratch.size() == target.size() + 8 && scratch.startsWith(QLatin1Char('.')) &&
           QStringView(scratch).mid(1, target.size()) == target &&
           scratch.at(target.size() + 1) == QLatin1Char('.') &&
           isScratchSuffix(QStringView(scratch).right(6));
}

// The files of a competition: its backup mask "*_SWnnn.*".
bool isCompetitionFileName(const QString &name)
{
    static const QRegularExpression competitionFile(QStringLiteral("_SW[0-9]{3}\\."),
                                                    QRegularExpression::CaseInsensitiveOption);
    return competitionFile.match(name).hasMatch();
}

// The files the program keeps in its own folder.
bool isProgramFolderFileName(const QString &name)
{
    const QString programFiles[] = {
        kLedenBestand, kHulpLedenBestand, kClubNaamBestand, kEtikettenBestand,   kIndexBestand,
        kIniBestand,   kLogoBestand,      kHulpWebBestand,  kSpelersHulpBestand, kUitslagenHulpBestand};
    for (const QString &own : programFiles)
        if (name == own)
            return true;
    return false;
}

// The names this program writes: the files of a competition, the backup archives, the files of
// the program folder and the change note.
bool isProgramFileName(const QString &name)
{
    if (isCompetitionFileName(name) || isProgramFolderFileName(name) || name == kChangeNoteName)
        return true;
    for (const char *suffix : {"_SWcomp.zip", "_SWleden.zip"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

bool isProgramFolder(const QString &folder)
{
    if (sProgrammaMap.isEmpty())
        return false;
    const QString own = QDir(sProgrammaMap).canonicalPath();
    return !own.isEmpty() && QDir(folder).canonicalPath() == own;
}

// A file a note may change: one the program itself writes in that folder. A change of several
// files only ever replaces the files of a competition, or in the program folder its own files.
bool isNoteTarget(const QString &name, bool inProgramFolder)
{
    return isSafeFileNamePart(name) &&
           (isCompetitionFileName(name) || (inProgramFolder && isProgramFolderFileName(name)));
}

// What lstat says of a name; nothing when there is no such entry.
std::optional<mode_t> entryType(const QString &path)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw fileError(path, errno);
    }
    return st.st_mode & S_IFMT;
}

QByteArray noteBytes(const std::vector<Step> &steps)
{
    QByteArray out = kNoteHeader + '\n';
    for (const Step &s : steps) {
        if (s.scratch.isEmpty())
            out += "W\t" + s.target.toUtf8() + '\n';
        else
            out += "V\t" + s.scratch.toUtf8() + '\t' + s.target.toUtf8() + '\n';
    }
    return out + kNoteEnd + '\n';
}

// The steps of a note; nothing when it is not a whole note of this program or names anything but
// the program's own files of the folder with scratch files that belong to their targets.
std::optional<std::vector<Step>> parseNote(const QByteArray &bytes, bool inProgramFolder)
{
    const QList<QByteArray> lines = bytes.split('\n');
    // Header, steps, end line, and the empty piece after the last line break.
    if (lines.size() < 3 || lines.front() != kNoteHeader || lines.back() != QByteArray() ||
        lines.at(lines.size() - 2) != kNoteEnd)
        return std::nullopt;
    std::vector<Step> steps;
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const QList<QByteArray> parts = lines.at(i).split('\t');
        Step s;
        if (parts.size() == 2 && parts.at(0) == "W") {
            s.target = QString::fromUtf8(parts.at(1));
        } else if (parts.size() == 3 && parts.at(0) == "V") {
            s.scratch = QString::fromUtf8(parts.at(1));
            s.target = QString::fromUtf8(parts.at(2));
            if (!isScratchNameOf(s.scratch, s.target))
                return std::nullopt;
        } else {
            return std::nullopt;
        }
        if (!isNoteTarget(s.target, inProgramFolder) || steps.size() == kMaxNoteSteps)
            return std::nullopt;
        steps.push_back(s);
    }
    return steps;
}

// The steps of the note in the folder, when it is one of the program's own: a plain file of a
// note's size, naming scratch files that are plain files (or gone: their rename was done).
std::optional<std::vector<Step>> readNote(const QString &folder)
{
    const std::optional<QByteArray> bytes = readPlainFile(inFolder(folder, kChangeNoteName), kMaxNoteBytes);
    if (!bytes)
        return std::nullopt;
    std::optional<std::vector<Step>> steps = parseNote(*bytes, isProgramFolder(folder));
    if (!steps)
        return std::nullopt;
    for (const Step &s : *steps) {
        if (s.scratch.isEmpty())
            continue;
        const std::optional<mode_t> type = entryType(inFolder(folder, s.scratch));
        if (type && *type != S_IFREG)
            return std::nullopt;
    }
    return steps;
}

// The note's error is reported against the file the user was saving.
AppError reportedAs(const AppError &e, const QString &actualPath, const QString &shownPath)
{
    QString text = e.description();
    if (text.endsWith(actualPath))
        text = text.left(text.size() - actualPath.size()) + shownPath;
    return AppError(e.number(), text, e.source());
}

void writeNote(const QString &folder, const std::vector<Step> &steps, const QString &shownPath)
{
    const QString note = inFolder(folder, kChangeNoteName);
    // A note that a later run would not obey is never written: the change is refused instead.
    if (steps.size() > kMaxNoteSteps || noteBytes(steps).size() > kMaxNoteBytes)
        throw AppError(ErrorNumber::PathFileAccess,
                       QStringLiteral("Te veel bestanden in één wijziging: ") + shownPath);
    try {
        const std::unique_ptr<QTemporaryFile> scratch = openScratchFile(note);
        writeAll(*scratch, noteBytes(steps), shownPath);
        finishScratchFile(*scratch, note);
        renameOver(scratch->fileName(), note);
        scratch->setAutoRemove(false);
        flushFolder(folder);
    } catch (const AppError &e) {
        throw reportedAs(e, note, shownPath);
    }
}

void removeNote(const QString &folder)
{
    const QString note = inFolder(folder, kChangeNoteName);
    if (::unlink(QFile::encodeName(note).constData()) != 0 && errno != ENOENT)
        throw fileError(note, errno);
    flushFolder(folder);
}

void setAsideNote(const QString &folder)
{
    replaceFile(inFolder(folder, kChangeNoteName), inFolder(folder, kSetAsideNoteName));
}

// Does the steps of one change in their order. A rename whose scratch file is gone was done
// before (only when finishing a note); a file to remove is kept when it is the file that one of
// the renames put in place (two names of one file on a volume that ignores letter case).
class StepRunner
{
public:
    StepRunner(const QString &folder, const std::vector<Step> &steps, bool finishing)
        : m_folder(folder), m_steps(steps), m_finishing(finishing)
    {}

    // Whether the step changed anything.
    bool run(std::size_t i)
    {
        const Step &step = m_steps[i];
        const QString target = inFolder(m_folder, step.target);
        if (!step.scratch.isEmpty()) {
            const QString scratch = inFolder(m_folder, step.scratch);
            const std::optional<mode_t> type = entryType(scratch);
            if (m_finishing && !type)
                return false;
            // Only a file the program wrote is put in place, never a link to somewhere else.
            if (type && *type != S_IFREG)
                throw fileError(scratch, EINVAL);
            renameOver(scratch, target);
            m_placedKnown = false;
            return true;
        }
        if (!nameExists(target))
            return false;
        const std::optional<FileIdentity> id = fileIdentity(target);
        if (id && placed().count({id->device, id->inode}))
            return false;
        if (::unlink(QFile::encodeName(target).constData()) != 0 && errno != ENOENT)
            throw fileError(target, errno);
        return true;
    }

private:
    // The files the renames name, looked up once for every removal until the next rename.
    const std::set<std::pair<quint64, quint64>> &placed()
    {
        if (!m_placedKnown) {
            m_placed.clear();
            for (const Step &s : m_steps)
                if (!s.scratch.isEmpty())
                    if (const auto id = fileIdentity(inFolder(m_folder, s.target)))
                        m_placed.insert({id->device, id->inode});
            m_placedKnown = true;
        }
        return m_placed;
    }

    const QString &m_folder;
    const std::vector<Step> &m_steps;
    bool m_finishing;
    bool m_placedKnown = false;
    std::set<std::pair<quint64, quint64>> m_placed;
};

// Complete scratch files for the changes that bring new content, and the steps that name them.
// The scratch files are removed again when dropped, until keepAll.
struct Prepared {
    std::vector<Step> steps;
    std::vector<std::unique_ptr<QTemporaryFile>> scratch;

    void keepAll()
    {
        for (const auto &s : scratch)
            if (s)
                s->setAutoRemove(false);
    }
};

Prepared prepare(const std::vector<FileChange> &changes)
{
    Prepared p;
    for (const FileChange &c : changes) {
        const QString name = QFileInfo(c.path).fileName();
        if (!c.bytes) {
            p.steps.push_back({QString(), name});
            p.scratch.push_back(nullptr);
            continue;
        }
        std::unique_ptr<QTemporaryFile> s = openScratchFile(c.path);
        writeAll(*s, *c.bytes, c.path);
        finishScratchFile(*s, c.path, c.permissionsFrom);
        p.steps.push_back({QFileInfo(s->fileName()).fileName(), name});
        p.scratch.push_back(std::move(s));
    }
    return p;
}

struct Before {
    bool existed = false;
    QByteArray bytes;
};

// After step failedAt failed: gives the files of the steps already done their old content back,
// under a note of its own. When even that cannot be prepared, the change's note and scratch files
// stay, so that the next use of the folder completes the change.
void undo(const QString &folder, const std::vector<FileChange> &changes, const std::vector<Before> &before,
          const Prepared &forward, std::size_t failedAt)
{
    std::vector<FileChange> back;
    for (std::size_t j = 0; j < failedAt; ++j)
        back.push_back({changes[j].path, before[j].existed ? std::optional<QByteArray>(before[j].bytes)
                                                           : std::optional<QByteArray>()});
    // A step that removed nothing has nothing to give back; a removed file gets its content again.
    Prepared backward;
    try {
        backward = prepare(back);
        writeNote(folder, backward.steps, changes.front().path);
    } catch (const AppError &) {
        return;
    }
    backward.keepAll();
    for (std::size_t j = failedAt; j < forward.steps.size(); ++j)
        if (!forward.steps[j].scratch.isEmpty())
            QFile::remove(inFolder(folder, forward.steps[j].scratch));
    try {
        StepRunner runner(folder, backward.steps, true);
        for (std::size_t j = 0; j < backward.steps.size(); ++j)
            runner.run(j);
        flushFolder(folder);
        removeNote(folder);
    } catch (const AppError &) {
        // The note stays; the next use of the folder finishes putting things back.
    }
}

// ".<name>.XXXXXX" for a name this program writes.
bool isProgramScratchName(const QString &name)
{
    return name.size() >= 9 && name.startsWith(QLatin1Char('.')) && name.at(name.size() - 7) == QLatin1Char('.') &&
           isScratchSuffix(QStringView(name).right(6)) && isProgramFileName(name.mid(1, name.size() - 8));
}

// The sweep itself, with the folder's lock held.
void removeLeftoversLocked(const QString &folder)
{
    const QDir dir(folder);
    QSet<QString> needed;
    if (nameExists(dir.filePath(kChangeNoteName))) {
        std::optional<std::vector<Step>> steps;
        try {
            steps = readNote(folder);
        } catch (const AppError &) {
            return; // what the note needs cannot be told, so nothing goes
        }
        if (steps)
            for (const Step &s : *steps)
                needed.insert(s.scratch);
    }
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names)
        if (isProgramScratchName(name) && !needed.contains(name))
            QFile::remove(dir.filePath(name));
}

bool hasLeftoverScratchFiles(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    return std::any_of(names.cbegin(), names.cend(), isProgramScratchName);
}

// Finishes the note in the folder, with the folder's lock held.
InterruptedChange finishLocked(const QString &folder)
{
    if (!nameExists(inFolder(folder, kChangeNoteName)))
        return InterruptedChange::None;
    const std::optional<std::vector<Step>> steps = readNote(folder);
    if (!steps) {
        // Not a note this program wrote: whatever it names stays as it is, and the note is moved
        // out of the way so that it blocks nothing.
        setAsideNote(folder);
        return InterruptedChange::SetAside;
    }
    StepRunner runner(folder, *steps, true);
    bool changed = false;
    for (std::size_t i = 0; i < steps->size(); ++i)
        changed = runner.run(i) || changed;
    flushFolder(folder);
    removeNote(folder);
    return changed ? InterruptedChange::Finished : InterruptedChange::None;
}

} // namespace

FolderBusy::FolderBusy(const QString &folder)
    : AppError(ErrorNumber::PermissionDenied,
               QStringLiteral("De map ") + QDir::toNativeSeparators(folder) +
                   QStringLiteral(" wordt op dit moment door een ander exemplaar van Stootwerk gewijzigd; "
                                  "probeer het over enkele ogenblikken opnieuw."))
{}

void setFolderLockWait(int milliseconds)
{
    lockWait() = milliseconds;
}

void setChangeStepHook(std::function<void(int stepsDone)> hook)
{
    stepHook() = std::move(hook);
}

void changeFilesTogether(const std::vector<FileChange> &changes)
{
    if (changes.empty())
        return;
    const QString folder = QFileInfo(changes.front().path).absolutePath();
    for (const FileChange &c : changes)
        if (QFileInfo(c.path).absolutePath() != folder)
            throw AppError(ErrorNumber::PathFileAccess,
                           QStringLiteral("Bestanden in verschillende mappen: ") + c.path);

    if (changes.size() == 1) {
        const FileChange &c = changes.front();
        if (c.bytes) {
            writeFileAtomically(c.path, *c.bytes, c.permissionsFrom);
        } else if (nameExists(c.path)) {
            if (::unlink(QFile::encodeName(c.path).constData()) != 0)
                throw fileError(c.path, errno);
            flushFolder(folder);
        }
        return;
    }

    // Held from before the first scratch file until the note is gone: another copy of the
    // program neither finishes nor sweeps away a change that is still running.
    std::optional<FolderLock> lock;
    try {
        lock.emplace(folder);
    } catch (const FolderBusy &) {
        throw;
    } catch (const AppError &e) {
        // A folder that cannot be written fails here first; the user hears of the file he saves.
        throw reportedAs(e, inFolder(folder, kFolderLockName), changes.front().path);
    }
    finishLocked(folder);

    std::vector<Before> before;
    for (const FileChange &c : changes) {
        Before b;
        // Only a file has content to put back; anything else under the name fails its own step.
        if (QFileInfo(c.path).isFile()) {
            b.existed = true;
            b.bytes = readWholeFile(c.path);
        }
        before.push_back(std::move(b));
    }

    Prepared forward = prepare(changes);
    writeNote(folder, forward.steps, changes.front().path);
    // From here the note owns the scratch files: a crash must leave them for finishing.
    forward.keepAll();

    StepRunner runner(folder, forward.steps, false);
    for (std::size_t i = 0; i < forward.steps.size(); ++i) {
        if (stepHook())
            stepHook()(int(i));
        try {
            runner.run(i);
        } catch (const AppError &) {
            undo(folder, changes, before, forward, i);
            throw;
        }
    }
    flushFolder(folder);
    removeNote(folder);
}

InterruptedChange finishInterruptedChange(const QString &folder)
{
    // No folder is no folder, never the working folder.
    if (folder.isEmpty())
        return InterruptedChange::None;
    const bool note = nameExists(inFolder(folder, kChangeNoteName));
    if (!note) {
        removeLeftoverScratchFiles(folder);
        return InterruptedChange::None;
    }
    const FolderLock lock(folder);
    const InterruptedChange result = finishLocked(folder);
    removeLeftoversLocked(folder);
    return result;
}

void removeLeftoverScratchFiles(const QString &folder)
{
    if (folder.isEmpty() || !hasLeftoverScratchFiles(folder))
        return;
    try {
        const FolderLock lock(folder);
        removeLeftoversLocked(folder);
    } catch (const AppError &) {
        // Another copy at work, or a folder that cannot be written: the leftovers wait.
    }
}

} // namespace sw
