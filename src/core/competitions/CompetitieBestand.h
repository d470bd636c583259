#pragma once

#include "records/Competitie.h"

#include <functional>
#include <optional>

namespace sw {

// Record 1 of a settings file, read without creating the file. Nothing when the file is missing or
// shorter than one record.
std::optional<Competitie> leesInstellingen(const QString &path);

// A settings file is recognised by its marker 131213.
bool heeftKenmerk(const Competitie &c);

// Whether a record can be taken as a competition's settings: the marker, a valid competition name,
// and every coded field within the values the new-competition wizard writes (discipline 1 to 12,
// standard round 1 to 4, the caramboles method the discipline offers with its numbers, the point
// system with its numbers, the flags -1 or 0). Parameters of methods and systems not chosen carry
// no meaning and are not looked at. Anything else is a damaged or foreign file.
bool isBruikbareInstellingen(const Competitie &c);

// Whether the bytes are a whole settings file: exactly one record that isBruikbareInstellingen.
bool isBruikbaarInstellingenBestand(const QByteArray &bytes);

// Writes the record as record 1 (the file is created when missing). Raises AppError on failure.
void schrijfInstellingen(const QString &path, const Competitie &c);

// Sets the standard round in record 1 of the settings file and changes no other byte; returns the
// record as written. A file without a whole record 1 raises error 62 and is left alone.
Competitie schrijfStandaardRonde(const QString &path, qint16 ronde);

// Draws the next number from "IndexSW.dat" in the program folder: the count of whole records plus
// one, starting afresh at 1 after 995; the number is written as its own record.
int trekCompetitieNummer(const QString &programFolder);

// Whether the competition folder already holds a competition file with this number (a settings file
// "*_SWnnn.swc", or the players or results file of that number).
bool nummerInGebruik(const QString &competitionFolder, int nummer);

// Draws numbers until one is free in the competition folder; -1 when all 995 are taken. A counter
// that restarted after 995, or a lost counter file, never makes a new competition overwrite another.
// neem(), when given, takes the number (writes the file that carries it) under the competition
// folder's lock, in the same hold as the look that found it free: another copy that drew the same
// number from a counter of its own (another member's) meanwhile has either taken it already, and
// a next number is drawn, or finds it taken.
int trekVrijCompetitieNummer(const QString &programFolder, const QString &competitionFolder,
                             const std::function<void(int nummer)> &neem = {});

// A competition name as the wizard lets it be typed: letters, digits, blank and "-", at least one
// character other than a blank, at most 40 characters. Such a name is safe as part of a file name.
bool isGeldigeCompetitieNaam(const QString &naam);

// The settings file of the loaded competition into rCompetitie, only when it exists and carries the
// marker; nothing in the shared state changes otherwise.
bool laadInstellingenInGeheugen(const QString &path);

} // namespace sw
