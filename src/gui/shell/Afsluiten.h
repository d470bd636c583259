#pragma once

namespace sw
{

// The last step of the main window's unload, after its child windows have unloaded: remembers the
// loaded competition in "Stootwerk.ini" and, when its settings ask for it, zips the competition's
// files into "AutoBackup", its number and "_SWcomp.zip" in the competition folder, with the box
// that says how that went. Never cancels the closing; a failure is reported and the program ends.
void HoofdAfsluiten();

} // namespace sw
