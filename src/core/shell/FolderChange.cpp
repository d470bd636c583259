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

#include <cerrno>
#include <memory>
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

// The names this program writes: the files of a competition (its backup mask "*_SWnnn.*"), the
// backup archives, the files of the program folder and the change note.
bool isProgramFileName(const QString &name)
{
    static const QRegularExpression competitionFile(QStringLiteral("_SW[0-9]{3}\\."),
                                                    QRegularExpression::CaseInsensitiveOption);
    if (competitionFile.match(name).hasMatch())
        return true;
    for (const char *suffix : {"_SWcomp.zip", "_SWleden.zip"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    const QString programFiles[] = {kLedenBestand,         kHulpLedenBestand, kClubNaamBestand,
                                    kEtikettenBestand,     kIndexBestand,     kIniBestand,
                                    kLogoBestand,          kHulpWebBestand,   kSpelersHulpBestand,
                                    kUitslagenHulpBestand, kChangeNoteName};
    for (const QString &own : programFiles)
        if (name == own)
            return true;
    return false;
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
// bare names of the folder with scratch files that belong to their targets.
std::optional<std::vector<Step>> parseNote(const QByteArray &bytes)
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
        if (!isSafeFileNamePart(s.target))
            return std::nullopt;
        steps.push_back(s);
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

// Does one step. A rename whose scratch file is gone was done before (only when finishing a
// note); a file to remove is kept when it is the file that one of the renames put in place.
void doStep(const QString &folder, const Step &step, const std::vector<Step> &all, bool finishing)
{
    const QString target = inFolder(folder, step.target);
    if (!step.scratch.isEmpty()) {
        const QString scratch = inFolder(folder, step.scratch);
        if (finishing && !nameExists(scratch))
            return;
        renameOver(scratch, target);
        return;
    }
    if (!nameExists(target))
        return;
    const auto id = fileIdentity(target);
    for (const Step &other : all)
        if (!other.scratch.isEmpty() && id && fileIdentity(inFolder(folder, other.target)) == id)
            return;
    if (::unlink(QFile::encodeName(target).constData()) != 0 && errno != ENOENT)
        throw fileError(target, errno);
}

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
        finishScratchFile(*s, c.path);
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
        for (const Step &s : backward.steps)
            doStep(folder, s, backward.steps, true);
        flushFolder(folder);
        removeNote(folder);
    } catch (const AppError &) {
        // The note stays; the next use of the folder finishes putting things back.
    }
}

} // namespace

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
            writeFileAtomically(c.path, *c.bytes);
        } else if (nameExists(c.path)) {
            if (::unlink(QFile::encodeName(c.path).constData()) != 0)
                throw fileError(c.path, errno);
            flushFolder(folder);
        }
        return;
    }

    finishInterruptedChange(folder);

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

    for (std::size_t i = 0; i < forward.steps.size(); ++i) {
        if (stepHook())
            stepHook()(int(i));
        try {
            doStep(folder, forward.steps[i], forward.steps, false);
        } catch (const AppError &) {
            undo(folder, changes, before, forward, i);
            throw;
        }
    }
    flushFolder(folder);
    removeNote(folder);
}

bool finishInterruptedChange(const QString &folder)
{
    // No folder is no folder, never the working folder.
    if (folder.isEmpty())
        return false;
    const QString note = inFolder(folder, kChangeNoteName);
    bool finished = false;
    if (nameExists(note)) {
        // A note is only ever put in place whole; one that does not read as a note of this program
        // describes nothing that could be finished.
        if (const auto steps = parseNote(readWholeFile(note))) {
            for (const Step &s : *steps)
                doStep(folder, s, *steps, true);
            flushFolder(folder);
            finished = true;
        }
        removeNote(folder);
    }
    removeLeftoverScratchFiles(folder);
    return finished;
}

void removeLeftoverScratchFiles(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    QSet<QString> needed;
    const QString note = dir.filePath(kChangeNoteName);
    if (nameExists(note)) {
        std::optional<std::vector<Step>> steps;
        try {
            steps = parseNote(readWholeFile(note));
        } catch (const AppError &) {
            return; // what the note needs cannot be told, so nothing goes
        }
        if (steps)
            for (const Step &s : *steps)
                needed.insert(s.scratch);
    }
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &name : names) {
        if (name.size() < 9 || !name.startsWith(QLatin1Char('.')) ||
            name.at(name.size() - 7) != QLatin1Char('.') || needed.contains(name))
            continue;
        const QString inner = name.mid(1, name.size() - 8);
        if (isScratchSuffix(QStringView(name).right(6)) && isProgramFileName(inner))
            QFile::remove(dir.filePath(name));
    }
}

} // namespace sw
