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
#include <map>
#include <memory>
#include <set>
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

std::function<void(const QString &, InterruptedChange)> &notice()
{
    static std::function<void(const QString &, InterruptedChange)> tell;
    return tell;
}

QString inFolder(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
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
// the program folder, the change note and the lock file.
bool isProgramFileName(const QString &name)
{
    if (isCompetitionFileName(name) || isProgramFolderFileName(name) || name == kChangeNoteName ||
        name == kFolderLockName)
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
std::optional<struct stat> lookUp(const QString &path)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw fileError(path, errno);
    }
    return st;
}

// A file the program wrote itself and nobody linked to from elsewhere: put in place, a second
// name would let the next write of the record file change a file outside the folder.
bool isOwnPlainFile(const struct stat &st)
{
    return S_ISREG(st.st_mode) && st.st_nlink == 1;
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

// Whether every step of a note can be carried out: scratch files that are plain files of one
// name (or gone: their rename was done), targets that are plain files (or gone), every name one
// that can be looked up.
bool stepsCanBeDone(const QString &folder, const std::vector<Step> &steps)
{
    try {
        for (const Step &s : steps) {
            if (!s.scratch.isEmpty()) {
                const std::optional<struct stat> scratch = lookUp(inFolder(folder, s.scratch));
                if (scratch && !isOwnPlainFile(*scratch))
                    return false;
            }
            const std::optional<struct stat> target = lookUp(inFolder(folder, s.target));
            if (target && !S_ISREG(target->st_mode))
                return false;
        }
    } catch (const AppError &) {
        return false;
    }
    return true;
}

// The steps of the note in the folder, when it is one of the program's own: a plain file of a
// note's size whose steps can be done.
std::optional<std::vector<Step>> readNote(const QString &folder)
{
    const std::optional<QByteArray> bytes = readPlainFile(inFolder(folder, kChangeNoteName), kMaxNoteBytes);
    if (!bytes)
        return std::nullopt;
    std::optional<std::vector<Step>> steps = parseNote(*bytes, isProgramFolder(folder));
    if (!steps || !stepsCanBeDone(folder, *steps))
        return std::nullopt;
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

// The note takes the mode and group of a file it serves (permissionsOf), as the scratch files do:
// every member of the club's group can finish a change that another member's copy began.
void writeNote(const QString &folder, const std::vector<Step> &steps, const QString &shownPath,
               const QString &permissionsOf)
{
    const QString note = inFolder(folder, kChangeNoteName);
    // A note that a later run would not obey is never written: the change is refused instead.
    if (steps.size() > kMaxNoteSteps || noteBytes(steps).size() > kMaxNoteBytes)
        throw AppError(ErrorNumber::PathFileAccess,
                       QStringLiteral("Te veel bestanden in één wijziging: ") + shownPath);
    try {
        const std::unique_ptr<QTemporaryFile> scratch = openScratchFile(note);
        writeAll(*scratch, noteBytes(steps), shownPath);
        finishScratchFile(*scratch, note, permissionsOf);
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

// Moves the note out of the way; where even that fails (a folder under the set-aside name) it is
// removed, so that it blocks nothing.
void setAsideNote(const QString &folder)
{
    try {
        replaceFile(inFolder(folder, kChangeNoteName), inFolder(folder, kSetAsideNoteName));
    } catch (const AppError &) {
        removeNote(folder);
    }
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
            const std::optional<struct stat> found = lookUp(scratch);
            if (m_finishing && !found)
                return false;
            // Only a file the program wrote is put in place, never a link to somewhere else.
            if (found && !isOwnPlainFile(*found))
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
          const Prepared &forward, std::size_t failedAt, const QString &permissionsOf)
{
    std::vector<FileChange> back;
    for (std::size_t j = 0; j < failedAt; ++j)
        back.push_back({changes[j].path, before[j].existed ? std::optional<QByteArray>(before[j].bytes)
                                                           : std::optional<QByteArray>()});
    // A step that removed nothing has nothing to give back; a removed file gets its content again.
    Prepared backward;
    try {
        backward = prepare(back);
        writeNote(folder, backward.steps, changes.front().path, permissionsOf);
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

// Every name a note set aside mentions, however damaged it is (line ends changed by a tool, its
// last line end lost): the scratch files it names stay beside it, so that a genuine change can
// still be put together by hand. Nothing when it cannot be read.
std::optional<QSet<QString>> namesInSetAsideNote(const QString &folder)
{
    const QString path = inFolder(folder, kSetAsideNoteName);
    QSet<QString> names;
    if (!nameExists(path))
        return names;
    std::optional<QByteArray> bytes;
    try {
        bytes = readPlainFile(path, 2 * kMaxNoteBytes);
    } catch (const AppError &) {
        return std::nullopt;
    }
    if (bytes) {
        QByteArray text = *bytes;
        text.replace('\r', '\n');
        for (const QByteArray &line : text.split('\n'))
            for (const QByteArray &part : line.split('\t'))
                names.insert(QString::fromUtf8(part));
    }
    return names;
}

// The sweep itself, with the folder's lock held.
void removeLeftoversLocked(const QString &folder)
{
    const QDir dir(folder);
    std::optional<QSet<QString>> kept = namesInSetAsideNote(folder);
    if (!kept)
        return; // what the set-aside note names cannot be told, so nothing goes
    QSet<QString> needed = *kept;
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
    removeLockScratchFiles(folder);
}

bool hasLeftoverScratchFiles(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    return std::any_of(names.cbegin(), names.cend(),
                       [](const QString &name) { return isProgramScratchName(name) || isLockScratchName(name); });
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

// The file whose mode and group the note of a change takes: the first of its files that exists,
// or the one a new file takes its permissions from.
QString permissionSource(const std::vector<FileChange> &changes)
{
    for (const FileChange &c : changes)
        if (nameExists(c.path))
            return c.path;
    for (const FileChange &c : changes)
        if (!c.permissionsFrom.isEmpty())
            return c.permissionsFrom;
    return QString();
}

// A change of several files, with the folder's lock held and no note left in it.
void changeLocked(const QString &folder, const std::vector<FileChange> &changes)
{
    // A step that can never succeed is never written into a note: its note would block the folder.
    std::vector<Before> before;
    for (const FileChange &c : changes) {
        const std::optional<struct stat> found = lookUp(c.path);
        if (found && !S_ISREG(found->st_mode))
            throw fileError(c.path, S_ISDIR(found->st_mode) ? EISDIR : EINVAL);
        Before b;
        if (found && changes.size() > 1) {
            b.existed = true;
            b.bytes = readWholeFile(c.path);
        }
        before.push_back(std::move(b));
    }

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

    const QString permissionsOf = permissionSource(changes);
    Prepared forward = prepare(changes);
    writeNote(folder, forward.steps, changes.front().path, permissionsOf);
    // From here the note owns the scratch files: a crash must leave them for finishing.
    forward.keepAll();

    StepRunner runner(folder, forward.steps, false);
    for (std::size_t i = 0; i < forward.steps.size(); ++i) {
        if (stepHook())
            stepHook()(int(i));
        try {
            runner.run(i);
        } catch (const AppError &) {
            undo(folder, changes, before, forward, i, permissionsOf);
            throw;
        }
    }
    flushFolder(folder);
    removeNote(folder);
}

} // namespace

ChangeNotFinished::ChangeNotFinished(const QString &folder)
    : FolderRefusal(QStringLiteral("Een eerder onderbroken wijziging in de map ") +
                    QDir::toNativeSeparators(folderWithSlash(folder)) +
                    QStringLiteral(" kon daar niet worden voltooid; zolang dat niet lukt, kan er in deze map niets "
                                   "worden gewijzigd."))
{
}

void setChangeStepHook(std::function<void(int stepsDone)> hook)
{
    stepHook() = std::move(hook);
}

void setInterruptedChangeNotice(std::function<void(const QString &folder, InterruptedChange)> tell)
{
    notice() = std::move(tell);
}

namespace {

// underFolderLock; where no lock can be made there and withoutLock is given, that runs instead.
void runUnderFolderLock(const QString &folder, const std::function<void()> &work, const QString &shownPath,
                        const std::function<void()> &withoutLock)
{
    // Told once the lock is let go: the user reads it while other copies may go on.
    struct Tell {
        const QString &folder;
        InterruptedChange found = InterruptedChange::None;
        ~Tell()
        {
            if (found != InterruptedChange::None && notice())
                notice()(folder, found);
        }
    } tell{folder};
    const QString note = inFolder(folder, kChangeNoteName);
    std::optional<FolderLock> lock;
    try {
        lock.emplace(folder, shownPath);
    } catch (const AppError &) {
        if (withoutLock) {
            withoutLock();
            return;
        }
        // No lock, so the stopped change there cannot be finished either.
        if (nameExists(note))
            throw ChangeNotFinished(folder);
        throw;
    }
    // A write inside a change that holds the lock already finds the folder as that change left it.
    if (lock->outermost() && nameExists(note)) {
        try {
            tell.found = finishLocked(folder);
        } catch (const AppError &) {
            throw ChangeNotFinished(folder);
        }
    }
    if (lock->outermost() && stepHook())
        stepHook()(-1);
    work();
}

// What a folder holds, as far as a read of it for a backup is concerned: every entry but the lock
// file and scratch files, by its name, its file and the file's last change. Every file a change
// puts in place is a new file, and a change of several files leaves its note from before its
// first rename until after its last.
struct Entry {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    bool operator==(const Entry &) const = default;
};
using FolderState = std::map<QString, Entry>;

FolderState folderState(const QString &folder)
{
    FolderState state;
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : names) {
        if (name == kFolderLockName || isLockScratchName(name) || isProgramScratchName(name))
            continue;
        const std::optional<struct stat> st = lookUp(inFolder(folder, name));
        if (!st)
            continue;
        state[name] = {quint64(st->st_dev), quint64(st->st_ino), qint64(st->st_size),
                       qint64(st->st_mtim.tv_sec) * 1000000000 + st->st_mtim.tv_nsec,
                       qint64(st->st_ctim.tv_sec) * 1000000000 + st->st_ctim.tv_nsec};
    }
    return state;
}

// A folder this member cannot lock (another member's, which he may only read) can still be
// changed by its owner while it is read. The read counts only when the folder stood as it was from
// before it to after it, with no change under way: otherwise it is done again once the change is
// over, up to the wait of a lock. A note that no copy is working on is a stopped change that only
// its owner can finish: its files are not of one moment, and nothing is read.
void readAsItStands(const QString &folder, const std::function<void()> &work)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(folderLockWait());
    for (;;) {
        const FolderState before = folderState(folder);
        const auto note = before.find(kChangeNoteName);
        if (note == before.end()) {
            work();
            if (folderState(folder) == before)
                return;
        } else if (!folderLockMayBeHeld(folder)) {
            // The same note still there, with nobody at work: stopped. A new one belongs to a
            // change that began meanwhile.
            const std::optional<struct stat> still = lookUp(inFolder(folder, kChangeNoteName));
            if (still && quint64(still->st_ino) == note->second.inode &&
                quint64(still->st_dev) == note->second.device)
                throw ChangeNotFinished(folder);
            continue;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            throw FolderBusy(folder);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

void underFolderLock(const QString &folder, const std::function<void()> &work, const QString &shownPath)
{
    runUnderFolderLock(folder, work, shownPath, {});
}

void underFolderLockToRead(const QString &folder, const std::function<void()> &work)
{
    runUnderFolderLock(folder, work, QString(), [&] { readAsItStands(folder, work); });
}

void underFolderLockOf(const QString &path, const std::function<void()> &work)
{
    underFolderLock(QFileInfo(path).absolutePath(), work, path);
}

void underFolderLocksOf(const QString &onePath, const QString &otherPath, const std::function<void()> &work)
{
    // By the folders' identity, which every copy sees alike whatever names lead to them. A folder
    // that cannot be looked up goes last; its lock reports what is wrong with it.
    const auto key = [](const QString &path) {
        struct stat st {
        };
        if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &st) != 0)
            return std::pair<quint64, quint64>(~quint64(0), ~quint64(0));
        return std::pair<quint64, quint64>(quint64(st.st_dev), quint64(st.st_ino));
    };
    const bool swapped = key(otherPath) < key(onePath);
    const QString &first = swapped ? otherPath : onePath;
    const QString &second = swapped ? onePath : otherPath;
    underFolderLockOf(first, [&] { underFolderLockOf(second, work); });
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
    // Held from before the files are read until the note is gone: another copy of the program
    // neither finishes nor sweeps away a change that is still running.
    underFolderLock(folder, [&] { changeLocked(folder, changes); }, changes.front().path);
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
    InterruptedChange result = InterruptedChange::None;
    {
        std::optional<FolderLock> lock;
        try {
            lock.emplace(folder);
            result = finishLocked(folder);
        } catch (const AppError &) {
            // A read-only medium, another member's folder, a step that cannot succeed: the note
            // stays for a later try, and the folder can still be viewed as it stands.
            return InterruptedChange::NotFinished;
        }
        removeLeftoversLocked(folder);
    }
    return result;
}

void removeLeftoverScratchFiles(const QString &folder)
{
    if (folder.isEmpty() || !hasLeftoverScratchFiles(folder))
        return;
    // Another copy's save in flight looks like a leftover: the sweep never waits for it.
    try {
        const FolderLock lock(folder, QString(), FolderLock::Wait::Not);
        removeLeftoversLocked(folder);
    } catch (const AppError &) {
        // A folder that cannot be written: the leftovers wait.
    } catch (const FolderBusy &) {
        // Another copy at work: the leftovers wait.
    }
}

} // namespace sw
