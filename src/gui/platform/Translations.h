#pragma once

class QApplication;

namespace sw {

// Loads Qt's own Dutch catalogue, so that standard buttons and the system dialogs read "Ja", "Nee",
// "Annuleren". False when the catalogue is not installed (the buttons then stay English).
bool installDutchTranslations(QApplication &app);

} // namespace sw
