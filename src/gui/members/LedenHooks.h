#pragma once

#include "shell/ShellLink.h"

#include <QAction>

#include <QString>
#include <functional>

// What the member window asks of the rest of the program. The main window sets these when it is
// built; until then they do nothing (or, for the boxes, show a plain message), so the window also
// works on its own in tests.
namespace sw::LedenHooks {

// Menu items by objectName ("mnuLedenNieuw", ...).
inline std::function<void(const QString &item, bool enabled)> setMenuEnabled = [](const QString &item, bool on) {
    if (QAction *a = link::menuItem(item))
        a->setEnabled(on);
};
inline std::function<void(const QString &item, bool checked)> setMenuChecked =
    [](const QString &item, bool on) { link::setCheckMark(item, on); };

// Buttons of the main toolbar by key ("But06").
inline std::function<void(const QString &key, bool enabled)> setToolButtonEnabled = [](const QString &key,
                                                                                       bool on) {
    if (QAction *a = link::toolButton(key))
        a->setEnabled(on);
};
inline std::function<void(const QString &key, bool pressed)> setToolButtonPressed = [](const QString &key,
                                                                                       bool on) {
    if (QAction *a = link::toolButton(key))
        a->setChecked(on);
};

// The window-group lock of the main window.
inline std::function<void(qint16 iGroep, bool bBlokkeer)> BlokkeerMenu = [](qint16 g, bool on) {
    link::BlokkeerMenu(g, on);
};

// Shows sHelpTekst in the help box, modally.
inline std::function<void()> ToonHelp = [] { link::ToonHelp(); };

} // namespace sw::LedenHooks
