#pragma once

#include "shell/FolderChange.h"

#include <QString>
#include <functional>
#include <optional>

// The file checks a command makes before it opens anything. Each returns true when its file
// exists; otherwise it shows its fixed message (OK only, title sMeldingTitel) and returns false.
namespace sw {

// The members file "LedenSW.dat" in the program folder. Without shortLine the full message
// (critical icon, three lines); with it the short one (exclamation icon, an empty line, then the
// command's own "U kunt geen ..." line).
bool checkMembersFile(const QString &shortLine = QString());

// The loaded competition's players file. Without shortLine the full message; with it the short
// one (exclamation icon, three lines, no empty line).
bool checkPlayersFile(const QString &shortLine = QString());

// The loaded competition's results file; full message only.
bool checkResultsFile();

// The loaded competition's settings file. When it is missing the user is told (the file named,
// "De geladen competitie wordt gesloten !"), beforeClose runs, and the competition is closed;
// false.
bool checkSettingsFile(const std::function<void()> &beforeClose = {});
// The same check where the loaded competition stays loaded: only the first three lines are shown.
bool settingsFilePresent();

// Before a competition folder is used (a competition opened or reopened from it, a restore into
// it): finishes a change of several files that a crash interrupted there, telling the user so in
// one sentence (information icon, title sMeldingTitel), and removes the scratch files that killed
// runs left behind. A note that is none of the program's own is set aside untouched, and the user
// is told so in one sentence that names the folder. A note that cannot be finished stays, and the
// user is told in one sentence that names the folder that nothing can be changed there until it
// is; the folder's competition still opens to be viewed. FolderBusy while another copy of the
// program changes the folder.
InterruptedChange finishInterruptedChangeIn(const QString &folder);
// The sentences above for what became of a note; also what a write that found a note at its start
// tells.
void tellInterruptedChange(const QString &folder, InterruptedChange result);
// The same where the folder is only shown: another copy at work is told (exclamation icon) in
// place of being raised, and gives nothing.
std::optional<InterruptedChange> tryFinishInterruptedChangeIn(const QString &folder);

// The help topics file "StootwerkHelp.hlp" among the data that comes with the program.
bool checkHelpFile();

} // namespace sw
