#pragma once

#include "records/AppError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>
#include <memory>
#include <optional>

namespace sw {

// The error a failed file operation raises, numbered as the error report numbers it, with the
// system's reason and a path. shownPath, when given, is the path the message names in place of
// the device's own: the file the user was saving rather than the scratch file that stands in for
// it.
AppError fileError(const QFileDevice &f, const QString &shownPath = QString());
AppError fileError(const QString &path, int errnoValue);

// Writes every byte or raises the error with the system's own reason (a full disk, a file-size
// limit). A write that stops part-way carries no reason of its own, so the rest is tried again
// and the failing call reports why.
void writeAll(QFileDevice &f, const QByteArray &bytes, const QString &shownPath = QString());

// Hands Qt's buffer to the system, with the same care for the reason of a failure.
void flushBuffer(QFileDevice &f, const QString &shownPath = QString());

// Flushes Qt's buffer and the system's, so that a rename that follows never publishes a file
// whose bytes are still on their way.
void flushToDisk(QFile &f, const QString &shownPath = QString());

// Flushes a folder's own entries (names created, renamed or removed) to disk, so that a power
// cut after a reported success cannot undo a rename. A file system that cannot do this is let be.
void flushFolder(const QString &folder);

// A file's whole content; a file that cannot be read raises AppError.
QByteArray readWholeFile(const QString &path);

// The content of a file the program reads back from a folder others may write into (its own
// bookkeeping files): only a plain file is read, without following a link and without waiting on
// a device or pipe, and only up to maxBytes. Nothing when the name holds anything else or a
// larger file; a plain file that cannot be read raises AppError.
std::optional<QByteArray> readPlainFile(const QString &path, qint64 maxBytes);

// Whether the folder holds an entry of this name, also a link that leads nowhere.
bool nameExists(const QString &path);

// Which file a path names, by device and inode, following links; nothing when there is none.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity &) const = default;
};
std::optional<FileIdentity> fileIdentity(const QString &path);

// A scratch file for a new copy of a file: in the folder of basePath, named after it with a
// suffix of its own (".<name>.XXXXXX"), so that two running copies of the program never write
// into the same one. Open for writing; removed again when destroyed unless putInPlace put it in
// place. A failure names shownPath, or basePath when none is given.
std::unique_ptr<QTemporaryFile> openScratchFile(const QString &basePath,
                                                const QString &shownPath = QString());

// Gives an open scratch file the permission bits and the group of target, so that replacing a
// file changes neither (a club folder shared with group write keeps it). For a target that does
// not exist yet, the mode a new file gets under the user's umask. The group is kept only where
// the user may set it.
void takeOverPermissions(QFile &scratch, const QString &target);

// Completes a scratch file for target: the target's permissions (or those of permissionsOf, for a
// file that takes another's place under a new name), every byte on disk, closed. A failure names
// target.
void finishScratchFile(QTemporaryFile &scratch, const QString &target,
                       const QString &permissionsOf = QString());

// Completes the scratch file (finishScratchFile), renames it over target in one step and flushes
// the folder.
void putInPlace(QTemporaryFile &scratch, const QString &target, const QString &permissionsOf = QString());

// Renames from over to in one step: there is no moment without a file named to. The folder is
// flushed afterwards. A failure names to.
void replaceFile(const QString &from, const QString &to);

// The rename alone, without flushing the folder: for a change of several files that flushes it
// once after its last rename.
void renameOver(const QString &from, const QString &to);

// Writes bytes under a temporary name in the target's folder, then renames it over the target. The
// new file has the permissions of the file it replaces, or of permissionsOf when given. Runs under
// the folder's lock, after a stopped change there is finished (underFolderLock).
void writeFileAtomically(const QString &path, const QByteArray &bytes,
                         const QString &permissionsOf = QString());

// Copies a file in the same way: the target is replaced only by a complete copy.
void copyFileAtomically(const QString &from, const QString &to);

// Removes a file the program wrote, under the folder's lock like every other write there. A file
// that is already gone is no failure.
void removeFile(const QString &path);

// The six letters and digits a scratch file's name ends in (".<name>.XXXXXX").
bool isScratchSuffix(QStringView suffix);

// A folder path with the "/" the program's folder variables always end in.
QString folderWithSlash(const QString &folder);

// A name that becomes part of a path: not empty, no folder separator, no "..", no control
// character, no character Windows forbids in file names, and not only dots and blanks.
bool isSafeFileNamePart(const QString &name);

} // namespace sw
