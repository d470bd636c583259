#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

// An advisory lock on a folder that every running copy of the program takes before it writes
// there, so that one copy never reads, finishes, undoes or sweeps away what another is changing.
//
// The lock is a flock on a lock file in the folder (kFolderLockName), opened for reading and
// writing: on a network folder (NFS, SMB) flock becomes a byte-range lock, and an exclusive one
// needs a file opened for writing. The lock file is made under a scratch name with its final
// mode and group and only then given its name; it is removed again, while its name is still its
// own, when the lock is let go.
//
// Within one process the lock of a folder is counted: a write that runs inside a change holding
// the folder's lock finds it held and goes on, instead of waiting for itself.
namespace sw {

// The lock file's name. It starts with a dot and holds no "_SW", so no backup mask ever takes it.
inline const QString kFolderLockName = QStringLiteral(".Stootwerk-slot");

// Something that keeps a folder from being changed right now without being a fault of the
// program: the user is told its description, never the error report, and nothing is changed.
class FolderRefusal : public std::exception
{
public:
    explicit FolderRefusal(QString description)
        : m_description(std::move(description)), m_what(m_description.toLocal8Bit())
    {}
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_description;
    QByteArray m_what;
};

// Raised when another running copy of the program holds the folder's lock for longer than the
// wait. Its description tells the user so in Dutch, naming the folder.
class FolderBusy : public FolderRefusal
{
public:
    explicit FolderBusy(const QString &folder);
};

// What a window chose before the user answered or pressed (a record by its place or number, a
// competition by its file name, a player) no longer stands as chosen: another copy changed the
// folder meanwhile. Raised under the folder's lock, before anything is written; nothing was. Its
// description tells the user what happened and what to do, as a plain message.
class ChoiceGone : public FolderRefusal
{
public:
    using FolderRefusal::FolderRefusal;
};

class FolderLock
{
public:
    // Takes the folder's lock, or counts once more the one this process holds. Raises FolderBusy
    // after the wait, and AppError when no lock can be had. A folder that cannot be written or
    // is missing is reported against shownPath (the file being saved) when given; whatever is
    // wrong with an entry at the lock's name is reported against the lock file.
    // Waiting means: up to folderLockWait(); without it, only when no other copy holds the lock
    // right now (for work that can as well be left to a later run).
    enum class Wait { UpToTheDeadline, Not };
    explicit FolderLock(const QString &folder, const QString &shownPath = QString(),
                        Wait wait = Wait::UpToTheDeadline);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Whether this is the process's first hold of the folder's lock (nothing of this process was
    // at work in the folder before).
    bool outermost() const { return m_outermost; }

private:
    std::pair<quint64, quint64> m_folder;
    bool m_outermost = false;
};

// The scratch name under which a copy makes its lock file (kFolderLockName + ".XXXXXX").
bool isLockScratchName(const QString &name);

// Removes the scratch files of lock files that copies stopped while making them left in the
// folder, each only while no copy holds its lock: a copy making its lock file locks its scratch
// file at once (and makes another when a sweep got there first), and the second name of a lock
// file that is held is held too. What cannot be removed is left.
void removeLockScratchFiles(const QString &folder);

// Whether another copy may hold the folder's lock right now: a lock file is there that is held,
// or that this member cannot look into.
bool folderLockMayBeHeld(const QString &folder);

// How long a copy waits for another copy's lock before it raises FolderBusy; tests shorten it.
int folderLockWait();
void setFolderLockWait(int milliseconds);

} // namespace sw
