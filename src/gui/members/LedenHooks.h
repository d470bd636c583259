#pragma once

#include "platform/MessageService.h"
#include "records/AppError.h"
#include "shell/ModStootwerk.h"
#include "shell/Settings.h"

#include <QString>
#include <functional>

// What the member window asks of the rest of the program. The main window sets these when it is
// built; until then they do nothing (or, for the boxes, show a plain message), so the window also
// works on its own in tests.
namespace sw::LedenHooks {

// Menu items by objectName ("mnuLedenNieuw", ...).
inline std::function<void(const QString &item, bool enabled)> setMenuEnabled = [](const QString &, bool) {};
inline std::function<void(const QString &item, bool checked)> setMenuChecked = [](const QString &, bool) {};

// Buttons of the main toolbar by key ("But06").
inline std::function<void(const QString &key, bool enabled)> setToolButtonEnabled = [](const QString &,
                                                                                       bool) {};
inline std::function<void(const QString &key, bool pressed)> setToolButtonPressed = [](const QString &,
                                                                                       bool) {};

// The window-group lock of the main window.
inline std::function<void(qint16 iGroep, bool bBlokkeer)> BlokkeerMenu = [](qint16, bool) {};

// Shows sHelpTekst in the help box, modally.
inline std::function<void()> ToonHelp = [] { msgBox(sHelpTekst); };

// The error report for a failure that ends a handler of the window named by sPlaats.
inline std::function<void(const AppError &error, const QString &sPlaats)> ToonFoutmelding =
    [](const AppError &error, const QString &sPlaats) {
        const QString nummer = error.number() < 0 ? QString::number(error.number())
                                                  : QLatin1Char(' ') + QString::number(error.number());
        sHelpTekst = QStringLiteral("Error nummer: ") + nummer + QStringLiteral("\r\nBeschrijving: ") +
                     error.description() + QStringLiteral("\r\nIn source: ") + error.source() +
                     QStringLiteral("\r\nIn form : ") + sPlaats +
                     QStringLiteral("\r\n\r\nGaarne melden aan ") + settings::kMakerContact;
        msgBox(sHelpTekst, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
    };

} // namespace sw::LedenHooks
