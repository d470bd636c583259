#pragma once

#include "records/AppError.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace sw {

// The error a failed file operation raises, numbered as the error report numbers it.
AppError fileError(const QFileDevice &f);
AppError fileError(const QString &path, int errnoValue);

// Flushes Qt's buffer and the system's, so that a rename that follows never publishes a file
// whose bytes are still on their way.
void flushToDisk(QFile &f);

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
