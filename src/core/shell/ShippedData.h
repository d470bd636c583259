#pragma once

#include <QString>
#include <QStringList>

// Where the program finds the data it ships and only reads (the help topics, the alarm sound).
namespace sw {

// Folders that hold the program's own read-only data, searched in order. By default: the
// executable's folder, the installed data folder beside it (../share/stootwerk) and the build
// tree's data folder. Tests set their own; an empty list brings the defaults back.
void setShippedDataFolders(const QStringList &folders);
QStringList shippedDataFolders();

// Full path of a shipped file: in the first data folder that holds it, else where it would be in
// the first one (so that a missing file is reported, or passed over, under that name).
QString shippedDataFile(const QString &name);

} // namespace sw
