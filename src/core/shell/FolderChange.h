#pragma once

#include "records/AppError.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A change that replaces or removes several files of one folder all or none, also when the
// process dies between its renames.
//
// Every new file is first written whole beside its target as a scratch file (".<name>.XXXXXX") and
// flushed to disk. Then a note naming each scratch file and its target, and each file to remove,
// is put in the folder (itself written whole and renamed into place) before the first rename, and
// removed after the last one. A note found in a folder therefore always describes a change whose
// new files are complete: finishing it means doing the renames and removals that are still to do.
namespace sw {

//
// The note is input like any file in a folder others may write into (a folder copied from a stick,
// a shared club folder): it is obeyed only when it is a plain file of the size this program writes,
// naming only the program's own files of that folder, and scratch files that are plain files of
// their targets. Any other note is set aside untouched, and no file it names is touched.
//
// A change, the finishing of a note and the removal of leftover scratch files hold a lock on the
// folder (kFolderLockName, an advisory lock), so that a second running copy of the program never
// finishes, undoes or cleans up a change that is still running.

// The names of the note, of a note that was set aside, and of the lock. Each starts with a dot and
// holds no "_SW", so no backup mask ever takes it, and no restore writes it.
inline const QString kChangeNoteName = QStringLiteral(".Stootwerk-wijziging");
inline const QString kSetAsideNoteName = QStringLiteral(".Stootwerk-wijziging-geweigerd");
inline const QString kFolderLockName = QStringLiteral(".Stootwerk-slot");

// Raised when another running copy of the program holds the folder's lock for longer than a
// change takes. Its description tells the user so in Dutch, naming the folder.
class FolderBusy : public AppError
{
public:
    explicit FolderBusy(const QString &folder);
};

struct FileChange {
    QString path;                    // every path of one change lies in one folder
    std::optional<QByteArray> bytes; // the new content; none: the file is removed
    // Where the new file's permission bits and group come from, when not from the file it
    // replaces: the file it takes the place of under a new name.
    QString permissionsFrom = QString();
};

enum class InterruptedChange {
    None,     // no note, or one whose steps had all been done already
    Finished, // a note's remaining steps were done
    SetAside, // a note that is not one of the program's own was set aside; nothing it names was touched
};

// Carries out the changes in their order. A change of one file is a plain atomic replace. A note
// that an earlier run left in the folder is finished first.
//
// A failure raises AppError naming the file it concerns. When a step fails, the files already
// changed get their old content back (a file that did not exist is removed again) through a note
// of their own, so that a crash during the undoing is finished the same way. Should even the
// undoing be impossible (a full disk), the note of the change stays and the next use of the
// folder completes the change instead. A file to remove that is the very file one of the changes
// put in place (two names of one file on a volume that ignores letter case) is kept.
void changeFilesTogether(const std::vector<FileChange> &changes);

// When the folder is next used: finishes the change a note in it describes, removes the note, and
// then removes the scratch files that runs of the program left behind there (only those of the
// program's own file names). A note that is not one of the program's own is set aside (renamed to
// kSetAsideNoteName) without touching anything it names. A step that fails raises AppError and
// leaves the note, so that a later use tries again; FolderBusy when another copy of the program
// holds the folder. A folder without note or leftovers is only looked at, never locked.
InterruptedChange finishInterruptedChange(const QString &folder);

// Removes the scratch files of the program's own files that a killed run left in the folder,
// except those that a note there still needs. Files that cannot be removed are left, and so is
// everything while another copy of the program holds the folder.
void removeLeftoverScratchFiles(const QString &folder);

// For tests: how long a change waits for another copy's lock before it raises FolderBusy.
void setFolderLockWait(int milliseconds);

// For tests: called before each step (rename or removal) of a change of several files, with the
// number of steps already done, so that a test can stop the change there as a crash would (by
// throwing something other than AppError). Empty: no hook.
void setChangeStepHook(std::function<void(int stepsDone)> hook);

} // namespace sw
