#pragma once

#include "records/AppError.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryFile>
#include <memory>

namespace sw {

// The error a failed file operation raises, numbered as the error report numbers it.
AppError fileError(const QFileDevice &f);
AppError fileError(const QString &path, int errnoValue);

// Writes every byte or raises the error with the system's own reason (a full disk, a file-size
// limit). A write that stops part-way carries no reason of its own, so the rest is tried again
// and the failing call reports why.
void writeAll(QFileDevice &f, const QByteArray &bytes);

// Hands Qt's buffer to the system, with the same care for the reason of a failure.
void flushBuffer(QFileDevice &f);

// Flushes Qt's buffer and the system's, so that a rename that follows never publishes a file
// whose bytes are still on their way.
void flushToDisk(QFile &f);

// A scratch file for a new copy of a file: in the folder of basePath, named after it with a
// suffix of its own, so that two running copies of the program never write into the same one.
// Open for writing; removed again when destroyed unless putInPlace put it in place.
std::unique_ptr<QTemporaryFile> openScratchFile(const QString &basePath);

// Flushes the scratch file to disk and renames it over target in one step.
void putInPlace(QTemporaryFile &scratch, const QString &target);

// Renames from over to in one step: there is no moment without a file named to.
void replaceFile(const QString &from, const QString &to);

// Writes bytes under a temporary name in the target's folder, then renames it over the target.
void writeFileAtomically(const QString &path, const QByteArray &bytes);

// Copies a file in the same way: the target is replaced only by a complete copy.
void copyFileAtomically(const QString &from, const QString &to);

// A folder path with the "/" the program's folder variables always end in.
QString folderWithSlash(const QString &folder);

// A name that becomes part of a path: not empty, no folder separator, no "..", no control
// character, no character Windows forbids in file names, and not only dots and blanks.
bool isSafeFileNamePart(const QString &name);

} // namespace sw
