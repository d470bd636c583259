#pragma once

#include <QString>

namespace sw::settings {

// Where users report an error and where the Help menu's web address points.
inline const QString kMakerContact = QStringLiteral("de beheerder van dit programma");
inline const QString kWebAdres = QStringLiteral("https://example.org/stootwerk");
// The maker's e-mail address, shown in the about box.
inline const QString kMakerEmail = QStringLiteral("stootwerk@example.org");

} // namespace sw::settings
