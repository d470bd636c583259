#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The last-competition file "Stootwerk.ini" in the program folder: line 1 the full path of the
// settings file that was loaded at the last exit, line 2 that file's name; each line ends in CR LF.
namespace sw
{

struct LastCompetitionFile {
    bool exists = false;
    QString line1;
    QString line2;
};

// Reads the file as the welcome screen does at activation: up to two lines, nothing created.
LastCompetitionFile readLastCompetitionFile();

// Whether the welcome screen offers to reopen: line 1 ends in "swc" (exact case).
bool offersLastCompetition(const LastCompetitionFile &file);

// The competition's name for the welcome screen: line 2 before its first "_SW" (the whole line
// when it holds none), without trailing blanks.
QString lastCompetitionName(const QString &line2);

// The number "nnn" of a settings file name that ends in "_SW", three digits and ".swc" (exact
// case) after at least one character; empty for any other name.
QString settingsFileNumber(const QString &fileName);

// The settings files of competition number nnn in folder (names that settingsFileNumber gives
// nnn), in name order ignoring case.
QStringList settingsFilesOfNumber(const QString &folder, const QString &nnn);

// The settings file to open for fileName in folder: fileName itself while it exists; once it is
// gone, the one settings file of the same competition number there (a rename of the competition
// was finished since the name was taken down); fileName when there is none or more than one.
QString currentSettingsFile(const QString &folder, const QString &fileName);

// Where line 1 says the last competition was: its folder (ending in "/") and the settings file's
// name. Nothing when line 1 names no settings file, or holds anything that could lead elsewhere.
struct LastCompetitionPath {
    QString folder;
    QString fileName;
};
std::optional<LastCompetitionPath> lastCompetitionPath(const LastCompetitionFile &file);

enum class ReopenResult {
    Loaded,           // the competition is loaded
    NotFound,         // no usable last-competition file: the not-found warning
    FileMissing,      // the settings file it names does not exist: the "Fout !" box
    NotASettingsFile, // the file cannot be read or is refused as a settings file
};

// Reopens exactly the settings file that line 1 names, through the one loader of competitions; a
// competition renamed since line 1 was written is followed by its number (currentSettingsFile).
// Only when it has passed are sCompetitieMap, the three file names, rCompetitie and
// bCompetitieGeladen set; a refusal leaves them all as they were. Never creates a file.
ReopenResult reopenLastCompetition();

// At exit: when a settings file name is set, replaces "Stootwerk.ini" (written whole under a
// temporary name, then renamed). Raises AppError when it cannot be written.
void writeLastCompetitionFile();

} // namespace sw
