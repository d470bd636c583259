#pragma once

namespace sw {

// The settings-file check: true when the loaded competition's settings file exists. When it does
// not, the user is told (the file named, "De geladen competitie wordt gesloten !") and the
// competition is closed; false.
bool checkSettingsFile();

} // namespace sw
