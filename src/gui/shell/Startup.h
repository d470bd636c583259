#pragma once

#include <QString>
#include <functional>

namespace sw {

// Shows the welcome screen modally once the main window is up. Set by the welcome screen's
// module; empty does nothing.
inline std::function<void()> showWelcomeScreen;

// The program's start: the second-copy question, the program folder (dataFolder, created when
// missing), the club name, the main window and the welcome screen. False when the program is to
// end now: the user refused a second copy, or start-up failed before the main window was shown.
bool Main(const QString &dataFolder);

// The per-user folder where the real program keeps its files, ending in "/".
QString defaultDataFolder();

} // namespace sw
