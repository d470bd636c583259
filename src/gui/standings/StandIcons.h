#pragma once

#include <QIcon>
#include <QString>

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

} // namespace sw::standicons
