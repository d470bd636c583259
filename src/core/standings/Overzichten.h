#pragma once

#include "records/Competitie.h"
#include "records/Speler.h"
#include "standings/Partijen.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The rows of the two overviews of stored games: all games of one date, and one player's games
// round by round with his standings figures. Figures are cut, never rounded, to the competition's
// decimals (two when Competitie.Decimalen is 2, else three), computed exactly on whole numbers and
// fixed-point values.
namespace sw {

// --- Figures of one side of a stored game ---

// Moy cut to the shown decimals: 0.857 shows "0,85" with two.
QString overzichtMoy(const UitslagSpeler &s, qint16 decimalen);
// Caramboles made on the standard target (never the lowered one), times 100: 25 of 30 is "83,33".
QString overzichtPctCar(const UitslagSpeler &s, qint16 decimalen);
// Moy on the standard moyenne, times 100; "0,00" when the standard moyenne is 0.
QString overzichtPctMoy(const UitslagSpeler &s, qint16 decimalen);

// "Achternaam, Voorletters" of every member number, from the first record with it: the name the
// overviews show for a player (none when the number is not in the players file).
QHash<qint32, QString> spelerNamen(const QList<Speler> &spelers);

// --- Overview per date ---

// The games played on `datum` (whatever their time of day), one row of 18 cells each: round with a
// leading blank, then for player 1 name, Car, Beurten, HS, Moy, Punten, % Car, % Moy, an empty
// separator cell, then the same for player 2. Rows in round order; games of one round keep their
// file order.
QList<QStringList> overzichtOpDatum(const QList<Partij> &uitslagen, const QHash<qint32, QString> &namen,
                                    const QDate &datum, qint16 decimalen);

// The date of a stored game as the overview per date writes it: dd-mm-yyyy.
QString datumTekst(const QDate &datum);

// --- Overview per player ---

inline const QString kSubtotaal = QStringLiteral("Subtotaal");
inline const QString kTotaal = QStringLiteral("Totaal");

// What the overview per player lists for the chosen player over the ticked rounds (element k - 1
// for round k): per ticked round, in round order, his games in date order (16 cells: date
// yyyy-mm-dd, round, own Car, Beurten, HS, Moy, Punten, % Car, % Moy, the opponent's name, Car, HS,
// Moy, Punten, % Car, % Moy), then a "Subtotaal" row with his standings figures of that round and
// an empty row; at the end a "Totaal" row with his standings over all ticked rounds. Standings are
// computed in normal mode with no minimum of games. Nothing when he is not in the players file.
std::optional<QList<QStringList>> overzichtPerSpeler(const Competitie &c, const QString &spelersPad,
                                                     const QString &uitslagenPad, qint32 speler,
                                                     const std::array<bool, 4> &rondes);

// The round mask of the ticked rounds: 1000 x r1 + 100 x r2 + 10 x r3 + r4.
qint16 rondeMasker(const std::array<bool, 4> &rondes);

} // namespace sw
