#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QToolBar;
class QWidget;

// The small pictures on the buttons of the standings window and the HTML preview, drawn here so
// that they look the same on every desktop.
namespace sw::standicons
{

QIcon sluiten();
QIcon printer();
QIcon help();
QIcon wereldbol();
QIcon ronde(int k);
QIcon modus();
QIcon letterkleur();
QIcon achtergrondkleur();

// The toolbar of the overviews: "But02" Sluiten, "But03" Printen and "But05" Help with these
// pictures, across the top of the window, 630 twips high; a click calls onClick with the key.
QToolBar *overzichtToolbar(QWidget *window, const std::function<void(const QString &key)> &onClick);

} // namespace sw::standicons
