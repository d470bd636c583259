#pragma once

#include "records/Competitie.h"

#include <QSize>
#include <QString>
#include <optional>

// Changing the settings of the loaded competition after its creation: the name (which renames the
// settings file), and the logo preview the change window shows.
namespace sw {

// A name as the name box lets it be typed: 1 to 40 characters, each a letter A-Z or a-z, a digit,
// a blank or "-", and at least one that is not a blank. A pasted name has to pass the same test, so
// the settings file's name never holds anything else.
bool isTypbareCompetitieNaam(const QString &naam);

// The settings file name for a new competition name: the name, "_SW", the three characters that
// stand before ".swc" in the current file name, and ".swc". The competition keeps its number.
QString hernoemdInstellingenBestand(const QString &naam, const QString &huidigBestand);

enum class InstellingenOpgeslagen {
    Ja,
    NaamBestaatAl,   // another file already has the new name; nothing was written
    EldersGewijzigd, // the settings file is no longer there as it was opened; nothing was written
};

// Writes the settings the change window edits onto record 1 of the competition in folder map,
// whose settings file is now oudBestand, under nieuwBestand (the same name when the competition
// keeps its name).
//
// - Only the fields the window shows are taken from gewijzigd: the name, the sub-designation, the
//   decimals, the points in the matrix, the automatic backup and the three optional keys of the
//   standings order. Every other field, the spare bytes included, is written as record 1 holds it
//   under the lock: another copy of the program chooses the standard round from its main window
//   while this one has the window open, and that choice stays. geschreven, when given, gets the
//   record as written.
// - The window chose the competition by its settings file when it opened; another copy of the
//   program may have renamed or removed it since. Unless oudBestand still holds a settings record,
//   looked at under the folder's lock, nothing is written: EldersGewijzigd. Written anyway, it would
//   stand as a second settings file of the number beside the renamed one.
// - Same name: record 1 is replaced (whatever follows it stays) through a complete new copy of the
//   file that is renamed over the old one, so a write that stops part-way leaves the old file.
// - New name: the file, with the same new record 1 and whatever follows it, is written under the
//   new name and the old file removed as one change of the folder (changeFilesTogether): a crash
//   between the two leaves a note that the next use of the folder finishes. Whether the two names
//   are one file is decided by the file's identity, not by the names: on a volume that ignores
//   letter case a change of case only names the same file, which is then written and given the
//   new spelling, never deleted.
// - A different file that already has the new name is left alone: NaamBestaatAl, nothing written.
//
// A failing write raises AppError and leaves the old file as it was; when the old file cannot be
// removed, the new one is taken away again and the error raised, so that there is one settings
// file either way.
InstellingenOpgeslagen schrijfGewijzigdeInstellingen(const QString &map, const QString &oudBestand,
                                                     const QString &nieuwBestand, const Competitie &gewijzigd,
                                                     Competitie *geschreven = nullptr);

// The size of the logo preview, in twips, for a picture of the given size in twips: the long side
// 1695, the short side 1695 times the ratio of the sides, rounded with halves to the even number.
// A square picture gets 1695 by 1695; an empty one nothing.
QSize logoVoorbeeldMaat(const QSize &pictureTwips);

} // namespace sw
