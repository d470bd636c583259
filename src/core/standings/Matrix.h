#pragma once

#include "records/Speler.h"
#include "standings/Partijen.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>

// The results matrix of one round and the list of games still to play, worked out from the
// players and results as read from their files. Nothing here reads or writes a file.
namespace sw {

// One player of the matrix, in the order the matrix lists them.
struct MatrixSpeler {
    qint32 nummer = 0; // Speler.Nummer
    QString naam;      // surname without trailing blanks, ", " and the first character of the initials
    std::array<qint16, 4> caramboles{}; // rounds 1 to 4, from the first record with his number

    // His caramboles to make in the round; 0 for a round outside 1 to 4.
    qint16 teMaken(qint16 ronde) const { return ronde >= 1 && ronde <= 4 ? caramboles[ronde - 1] : 0; }
};

// "Achternaam, V": the text that names a player in the matrix and in the list of games to play.
QString matrixNaam(const Speler &s);

// The players of the file in alphabetical order of their matrix names (ignoring case; equal names
// keep their file order). Every record counts, also a second record with a number already seen.
// The pointers point into spelers, which must outlive the result.
QList<MatrixSpeler> matrixSpelers(const QList<Speler> &spelers);

// The caramboles the player with that number makes in the round: from the first record with his
// number; 0 when there is none or the round is not 1 to 4.
qint16 spelerCaramboles(const QList<Speler> &spelers, qint32 nummer, qint16 ronde);

// How the row player's game against the column player ended.
enum class CelKleur : quint8 { NietGespeeld, Winst, Remise, Verlies };

struct MatrixCel {
    CelKleur kleur = CelKleur::NietGespeeld;
    bool metPunten = false; // the caption shows punten
    qint16 punten = 0;
};

// The cells of one round: row k, column j (both 1-based list positions) is the row player's game
// against the column player.
struct ResultatenMatrix {
    int n = 0;
    QList<MatrixCel> cellen; // n x n, row by row

    const MatrixCel &cel(int k, int j) const { return cellen.at((k - 1) * n + (j - 1)); }
    MatrixCel &cel(int k, int j) { return cellen[(k - 1) * n + (j - 1)]; }
};

// Row and column of each member number: the first list position with that number (1-based).
QHash<qint32, int> matrixPosities(const QList<MatrixSpeler> &spelers);

// The cells for round `ronde`: each result of that round colours the two cells of its pair by
// each side's Resultaat (2 won, 1 draw, 0 lost; another value leaves the colour) and, when
// puntenInMatrix, gives them each side's points as caption. Results are applied in file order, so
// a later game of a pair overwrites an earlier one; a result naming a player who is not listed
// changes nothing.
ResultatenMatrix vulMatrix(const QList<MatrixSpeler> &spelers, const QList<Partij> &uitslagen, qint16 ronde,
                           bool puntenInMatrix);

// For each listed player (in list order), the list positions (0-based, in list order) of the
// players with another member number whom he has not met in round `ronde`: no result of that round
// holds the two, in either order.
QList<QList<int>> nogTeSpelen(const QList<MatrixSpeler> &spelers, const QList<Partij> &uitslagen,
                              qint16 ronde);

} // namespace sw
