/*
 * Tests the round-results matrix. matrixSpelers turns player records into a list sorted by name,
 * ignoring case and keeping file order for equal names, and each entry takes its targets from the
 * first record with its number. vulMatrix fills an n-by-n grid of cells for one round from
 * partijen(uitslagen), and nogTeSpelen lists, per sorted position, the 0-based positions still to
 * be met. The helpers build records and render the matrix as text rows so each case compares whole
 * rows at once.
 */
#include "standings/Matrix.h"

#include <gtest/gtest.h>

using namespace sw;

namespace {

// Only Caramboles(1) and (2) are set, so any other round's target stays at its default, which the
// targets test reads back as 0.
Speler speler(qint32 nummer, const char *achternaam, const char *voorletters, qint16 car1 = 0,
              qint16 car2 = 0)
{
    Speler s;
    s.Nummer = nummer;
    s.Achternaam = QString::fromUtf8(achternaam);
    s.Voorletters = QString::fromUtf8(voorletters);
    s.Caramboles(1) = car1;
    s.Caramboles(2) = car2;
    return s;
}

// A game of round `ronde`: a against b with each side's outcome and points.
Uitslag spel(qint16 ronde, qint32 a, qint16 resA, qint16 pntA, qint32 b, qint16 resB, qint16 pntB)
{
    Uitslag u;
    u.Ronde = ronde;
    u.Speler1.Nummer = a;
    u.Speler1.Resultaat = resA;
    u.Speler1.Punten = pntA;
    u.Speler2.Nummer = b;
    u.Speler2.Resultaat = resB;
    u.Speler2.Punten = pntB;
    return u;
}

// Keeps list order, so comparing these names checks the sort directly.
QStringList namen(const QList<MatrixSpeler> &l)
{
    QStringList out;
    for (const MatrixSpeler &m : l)
        out << m.naam;
    return out;
}

// A cell as "W2", "R1", "V0", "." (not played), "W" (coloured without caption).
QString toon(const MatrixCel &c)
{
    // The index is int(c.kleur), so these four strings must follow the colour enum's order.
    static const char *const letters[] = {".", "W", "R", "V"};
    QString s = QString::fromLatin1(letters[int(c.kleur)]);
    // The number is appended only when metPunten is set: a green cell with 2 points reads "W2",
    // and without points just "W".
    if (c.metPunten)
        s += QString::number(c.punten);
    return s;
}

// Rows and columns run 1 to n, and row k uses the k-th sorted player. Its own diagonal cell is
// never set by a game, so it shows ".".
QStringList rijen(const ResultatenMatrix &m)
{
    QStringList out;
    for (int k = 1; k <= m.n; ++k) {
        QStringList r;
        for (int j = 1; j <= m.n; ++j)
            r << toon(m.cel(k, j));
        out << r.join(QLatin1Char(' '));
    }
    return out;
}

// The numbers are out of name order, so a case can tell a sorted position from a number: row 1 is
// 20, row 2 is 10, row 3 is 30.
const QList<Speler> kSpelers = {speler(30, "de Vries  ", "A.B.", 40, 45), speler(10, "Bakker", "K.", 25, 28),
                                speler(20, "Aarts", "m.", 30, 33)};

} // namespace

TEST(MatrixTest, PlayersInNameOrderIgnoringCaseAndStable)
{
    // "de Vries" sorts among the d's whatever its case; two equal names keep their file order, told
    // apart by number.
    const QList<Speler> spelers = {speler(1, "Zwart", "P."), speler(2, "de Vries  ", "A.B."),
                                   speler(3, "Bakker", "K."), speler(4, "Dekker", "J."),
                                   speler(5, "bakker", "K.L.")};
    // Trailing spaces are trimmed and only the first initial is kept without its period. "Bakker"
    // and "bakker" compare equal, so the stable sort leaves number 3 before number 5.
    const QList<MatrixSpeler> l = matrixSpelers(spelers);
    EXPECT_EQ(namen(l), (QStringList{"Bakker, K", "bakker, K", "de Vries, A", "Dekker, J", "Zwart, P"}));
    EXPECT_EQ(l.at(0).nummer, 3);
    EXPECT_EQ(l.at(1).nummer, 5);
}

TEST(MatrixTest, TargetsOfTheRoundFromTheFirstRecordWithTheNumber)
{
    // Both entries share number 7 and take 20 and 22 from the first record; the second record's
    // 99s are never used.
    const QList<Speler> spelers = {speler(7, "A", "A", 20, 22), speler(7, "B", "B", 99, 99)};
    const QList<MatrixSpeler> l = matrixSpelers(spelers);
    ASSERT_EQ(l.size(), 2);
    for (const MatrixSpeler &m : l) {
        EXPECT_EQ(m.teMaken(1), 20);
        EXPECT_EQ(m.teMaken(2), 22);
        EXPECT_EQ(m.teMaken(5), 0);
    }
    // The lookup goes by number, and a number with no record gives 0.
    EXPECT_EQ(spelerCaramboles(spelers, 7, 2), 22);
    EXPECT_EQ(spelerCaramboles(spelers, 8, 2), 0);
}

TEST(MatrixTest, CellsOfARound)
{
    // Sorted: Aarts (20), Bakker (10), de Vries (30).
    const QList<MatrixSpeler> l = matrixSpelers(kSpelers);
    struct Case {
        const char *name;
        QList<Uitslag> uitslagen;
        bool punten;
        QStringList rows;
    };
    // In the first case Bakker (10, row 2) beats Aarts (20, column 1), so cell (2,1) is "W2" and
    // (1,2) is "V0". In the draw case 30 is row 3 and 10 is row 2.
    const Case cases[] = {
        {"a won game colours the winner's row green, the loser's red",
         {spel(1, 10, 2, 2, 20, 0, 0)},
         true,
         {". V0 .", "W2 . .", ". . ."}},
        {"a draw, entered either way round, is yellow in both cells",
         {spel(1, 30, 1, 1, 10, 1, 1)},
         true,
         {". . .", ". . R1", ". R1 ."}},
        {"without points in the matrix the cells have no caption",
         {spel(1, 10, 2, 2, 20, 0, 0)},
         false,
         {". V .", "W . .", ". . ."}},
        {"other rounds do not count",
         {spel(2, 10, 2, 2, 20, 0, 0), spel(4, 30, 1, 1, 20, 1, 1)},
         true,
         {". . .", ". . .", ". . ."}},
        {"a later game of the pair overwrites the earlier one",
         {spel(1, 10, 2, 2, 20, 0, 0), spel(1, 20, 2, 3, 10, 0, 0)},
         true,
         {". W3 .", "V0 . .", ". . ."}},
        {"a player who is not listed changes no cell",
         {spel(1, 10, 2, 2, 99, 0, 0), spel(1, 98, 2, 2, 30, 0, 0)},
         true,
         {". . .", ". . .", ". . ."}},
        {"an outcome other than 0, 1, 2 leaves the colour and still sets the points",
         {spel(1, 10, 5, 7, 20, -1, 4)},
         true,
         {". .4 .", ".7 . .", ". . ."}},
    };
    for (const Case &c : cases) {
        // Only round 1 is filled; c.punten decides whether cells carry their caption.
        const ResultatenMatrix m = vulMatrix(l, partijen(c.uitslagen), 1, c.punten);
        EXPECT_EQ(rijen(m), c.rows) << c.name;
    }
}

TEST(MatrixTest, NoPlayersGiveAnEmptyMatrix)
{
    // An empty player list gives n 0 and no cells, even when games exist.
    const ResultatenMatrix m = vulMatrix({}, partijen({spel(1, 10, 2, 2, 20, 0, 0)}), 1, true);
    EXPECT_EQ(m.n, 0);
    EXPECT_TRUE(m.cellen.isEmpty());
    EXPECT_TRUE(nogTeSpelen({}, {}, 1).isEmpty());
}

TEST(MatrixTest, GamesStillToPlay)
{
    // Sorted: Aarts (20), Bakker (10), de Vries (30), and a second record of Bakker's number.
    QList<Speler> spelers = kSpelers;
    // Zeeman shares number 10 with Bakker and sorts last, at position 3.
    spelers << speler(10, "Zeeman", "Z.");
    const QList<MatrixSpeler> l = matrixSpelers(spelers);
    ASSERT_EQ(namen(l), (QStringList{"Aarts, m", "Bakker, K", "de Vries, A", "Zeeman, Z"}));
    struct Case {
        const char *name;
        QList<Uitslag> uitslagen;
        // For each sorted position, the 0-based positions still to meet. Worked case: after 30
        // drew with 20, Aarts (0) loses 2 from {1,2,3}, giving {1,3}, and de Vries (2) loses 0
        // from {0,1,3}, giving {1,3}.
        QList<QList<int>> tegen;
    };
    const Case cases[] = {
        // The two records with number 10 never play each other.
        {"nothing played", {}, {{1, 2, 3}, {0, 2}, {0, 1, 3}, {0, 2}}},
        {"a game counts for both, in either order, whatever its outcome",
         {spel(1, 30, 1, 1, 20, 1, 1)},
         {{1, 3}, {0, 2}, {1, 3}, {0, 2}}},
        {"a game of another round does not count",
         {spel(2, 30, 2, 2, 20, 0, 0)},
         {{1, 2, 3}, {0, 2}, {0, 1, 3}, {0, 2}}},
        // A game against number 10 removes both of its records.
        {"everyone met",
         {spel(1, 20, 2, 2, 10, 0, 0), spel(1, 30, 0, 0, 20, 2, 2), spel(1, 10, 1, 1, 30, 1, 1)},
         {{}, {}, {}, {}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nogTeSpelen(l, partijen(c.uitslagen), 1), c.tegen) << c.name;
}
