#pragma once

#include "shell/FileOps.h"

#include "records/Competitie.h"

#include <QString>

namespace sw {

// What a settings file turned out to be.
enum class SettingsFileVerdict {
    Ok,
    Missing,         // no file of that name in the folder
    NotSettingsFile, // no "<name>_SWnnn.swc" name, not one whole record, no marker, a stored name
                     // that is no valid competition name, or a coded field outside its values
    UnsafeName,      // the file's own name could not serve as part of a path
};

struct ChosenSettingsFile {
    SettingsFileVerdict verdict = SettingsFileVerdict::NotSettingsFile;
    Competitie record; // only with Ok
    int nummer = -1;   // the number in the file's name, only with Ok
};

// Looks at a settings file without creating or changing anything. The number comes from the end
// of the file's own name, so a folder whose path holds "_SW" does not matter. A file that cannot
// be read raises AppError.
ChosenSettingsFile inspectSettingsFile(const QString &folder, const QString &fileName);

// Whether inspectSettingsFile would look inside a file of this name at all: a "<name>_SWnnn.swc"
// name whose name part can serve in a path, and not hidden (a hidden file counts as missing). A
// restore asks it before it writes a settings file that could then never be opened.
bool isLoadableSettingsFileName(const QString &fileName);

// The one way a competition becomes the loaded one, whether it was chosen in the opening window,
// named by the last-competition file, just created or just restored: exactly this file is read and
// checked (inspectSettingsFile); only when it passes are the folder, the three file names (the
// settings file's own name, and the players and results files of its number), rCompetitie,
// iStandaardRonde and bCompetitieGeladen set. A refusal changes nothing. A file that cannot be
// read raises AppError, also changing nothing.
SettingsFileVerdict loadCompetition(const QString &folder, const QString &fileName);

// A competition just created: its number (-1 when the folder holds every number already, or when
// the record is no usable settings record) and the name of its settings file.
struct NewCompetition {
    int nummer = -1;
    bool refused = false; // the record did not pass the settings checks; nothing was drawn or written
    QString settingsFile;
};

// Creates the settings file of a new competition in the folder: draws a number that no file of
// the folder carries yet and writes record 1. The record written starts from zeros and takes the
// fields the wizard fills from `record`, the marker and standard round 1; no other byte of
// `record` (its spare bytes, say, left by an earlier competition) reaches the file. The players
// and results files are not made. A file that cannot be written raises AppError (the number stays
// used up). Nothing of the shared state changes; `record` becomes what was written.
NewCompetition createCompetition(const QString &programFolder, const QString &folder, Competitie &record);

} // namespace sw
