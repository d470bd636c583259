#pragma once

#include "shell/FileOps.h"

#include "records/Competitie.h"

#include <QString>

namespace sw {


// What a settings file chosen by the user turned out to be.
enum class SettingsFileVerdict {
    Ok,
    NotSettingsFile, // no "<name>_SWnnn.swc" name, too short, or without the marker
    UnsafeName,      // its name part or its stored name could not serve as part of a file name
};

struct ChosenSettingsFile {
    SettingsFileVerdict verdict = SettingsFileVerdict::NotSettingsFile;
    Competitie record; // only with Ok
    int nummer = -1;   // the number in the file's name, only with Ok
};

// Looks at a chosen settings file without creating or changing anything. The number comes from
// the end of the file's own name, so a folder whose path holds "_SW" does not matter. A file that
// cannot be read raises AppError.
ChosenSettingsFile inspectSettingsFile(const QString &folder, const QString &fileName);

// Makes a competition the loaded one: its folder, the three file names, the record, the
// standard round and the loaded flag.
void setLoadedCompetition(const QString &folder, const QString &settingsFile, int nummer,
                          const Competitie &record);

// A competition just created: its number (-1 when the folder holds every number already) and the
// name of its settings file.
struct NewCompetition {
    int nummer = -1;
    QString settingsFile;
};

// Creates the settings file of a new competition in the folder: draws a number that no file of
// the folder carries yet, gives the record its marker and standard round 1 and writes it as
// record 1. The players and results files are not made. A file that cannot be written raises
// AppError (the number stays used up). Nothing of the shared state changes.
NewCompetition createCompetition(const QString &programFolder, const QString &folder, Competitie &record);

} // namespace sw
