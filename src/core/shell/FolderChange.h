#pragma once

#include "records/AppError.h"
#include "shell/FolderLock.h"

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
// Every write of the program into a folder, the finishing of a note and the removal of leftover
// scratch files hold the folder's lock (FolderLock), and every write finishes a note it finds
// there first, so that a second running copy of the program never finishes, undoes or cleans up
// a change that is still running, and never writes over what a stopped change must yet put in
// place.

// The names of the note and of a note that was set aside. Each starts with a dot and holds no
// "_SW", so no backup mask ever takes it, and no restore writes it.
inline const QString kChangeNoteName = QStringLiteral(".Stootwerk-wijziging");
inline const QString kSetAsideNoteName = QStringLiteral(".Stootwerk-wijziging-geweigerd");

// Raised by a change in a folder whose interrupted change cannot be finished (a read-only medium,
// another member's folder, a step that cannot succeed): nothing is changed there until it can.
// Its description is the sentence the user is told also when such a folder is opened to be
// viewed.
class ChangeNotFinished : public FolderRefusal
{
public:
    explicit ChangeNotFinished(const QString &folder);
};

struct FileChange {
    QString path;                    // every path of one change lies in one folder
    std::optional<QByteArray> bytes; // the new content; none: the file is removed
    // Where the new file's permission bits and group come from, when not from the file it
    // replaces: the file it takes the place of under a new name.
    QString permissionsFrom = QString();
};

enum class InterruptedChange {
    None,        // no note, or one whose steps had all been done already
    Finished,    // a note's remaining steps were done
    SetAside,    // a note that is not one of the program's own was set aside; nothing it names was touched
    NotFinished, // a note that cannot be finished now; it stays, and the folder can only be viewed
};

// Runs work, a write or a whole read-compute-write in the folder, with the folder's lock held
// from before work reads anything until it returns. A note found there is finished first (and
// told through the notice below once the lock is let go); when it cannot be, ChangeNotFinished is
// raised and work does not run. Within work, further writes into the folder find the lock held
// and go straight on. Errors of the lock itself are reported against shownPath when given.
void underFolderLock(const QString &folder, const std::function<void()> &work,
                     const QString &shownPath = QString());

// The same for work on one file: under the lock of the folder it lies in, errors of the lock
// reported against the file.
void underFolderLockOf(const QString &path, const std::function<void()> &work);

// The same for work on files in two folders (one folder, when both lie there): the locks of both,
// taken in the order every copy of the program takes them in, whichever file is named first. Two
// copies that each need the same two folders never each hold one while they wait for the other.
void underFolderLocksOf(const QString &onePath, const QString &otherPath, const std::function<void()> &work);

// Runs work, a read of files of the folder that must all be of one moment (a backup), as a change
// reads: under the folder's lock, after a stopped change there is finished. A folder in which no
// lock can be made (a read-only medium, another member's folder) is read as it stands, unless a
// stopped change is left there (ChangeNotFinished: its files are not of one moment). FolderBusy
// when another copy holds it for longer than the wait.
void underFolderLockToRead(const QString &folder, const std::function<void()> &work);

// How the user hears of a note that a write found at its start and finished or set aside: the
// window layer tells it in the same sentences as when a folder is opened.
void setInterruptedChangeNotice(std::function<void(const QString &folder, InterruptedChange)> notice);

// Carries out the changes in their order, under the folder's lock (underFolderLock). A change of
// one file is a plain atomic replace. A change whose target is anything but a plain file (a folder
// named like a competition file) is refused before anything is written.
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
// program's own file names). A note that is not one of the program's own, or whose steps cannot
// be looked up or are not plain files, is set aside (renamed to kSetAsideNoteName, or removed when
// even that fails) without touching anything it names; the scratch files it names stay beside it.
// A note that cannot be finished (no lock can be made, a step fails) stays for a later try:
// NotFinished, and the folder can still be viewed. FolderBusy when another copy of the program
// holds the folder. A folder without note or leftovers is only looked at, never locked.
InterruptedChange finishInterruptedChange(const QString &folder);

// Removes the scratch files of the program's own files that a killed run left in the folder,
// except those that a note there still needs. Files that cannot be removed are left, and so is
// everything while another copy of the program holds the folder.
void removeLeftoverScratchFiles(const QString &folder);

// For tests: called before each step (rename or removal) of a change of several files, with the
// number of steps already done, so that a test can stop the change there as a crash would (by
// throwing something other than AppError); and with -1 once a work's lock is taken, before it
// reads anything (underFolderLock). Empty: no hook.
void setChangeStepHook(std::function<void(int stepsDone)> hook);

} // namespace sw
