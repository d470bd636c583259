/*
 * Tests the overviews built from results. Per side of a game, overzichtMoy, overzichtPctCar and
 * overzichtPctMoy format the moyenne and the two percentages cut, not rounded, with a decimal
 * comma. overzichtOpDatum lists the games of one day in round order. overzichtPerSpeler reads the
 * players file and the results file and gives one player's games per chosen round, each round
 * followed by a subtotal and a blank row, then a total; the last test checks these against
 * BerekenStand on a randomly generated competition. The fixture writes both record files into a
 * temporary folder before each test.
 */
#include "standings/Overzichten.h"
#include "records/RecordFile.h"
#include "shell/FixedMath.h"
#include "standings/BerekenStand.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace sw;

namespace {

// In the cases below, a Fixed of 5700 shows as "0,57", so moyennes are given in ten-thousandths.
UitslagSpeler kant(qint32 nummer, qint16 car, qint16 standaard, Fixed moy, Fixed moyStandaard,
                   qint16 aangepast = 0)
{
    UitslagSpeler s;
    s.Nummer = nummer;
    s.Car = car;
    s.CarStandaard = standaard;
    s.CarAangepast = aangepast;
    s.Moy = moy;
    s.MoyStandaard = moyStandaard;
    return s;
}

Speler speler(qint32 nummer, const char *achternaam, const char *voorletters)
{
    Speler s;
    s.Nummer = nummer;
    s.Achternaam = QString::fromUtf8(achternaam);
    s.Voorletters = QString::fromUtf8(voorletters);
    return s;
}

// A game on a date (with an optional time of day as a fraction).
Uitslag spel(QDate datum, qint16 ronde, qint16 beurten, UitslagSpeler a, UitslagSpeler b, double tijd = 0)
{
    Uitslag u;
    // The date is a serial day number, and the fraction added to it is the time of day.
    u.Datum = dateToSerial(datum) + tijd;
    u.Ronde = ronde;
    u.Beurten = beurten;
    u.Speler1 = a;
    u.Speler2 = b;
    return u;
}

} // namespace

TEST(OverzichtenTest, FiguresOfAGameAreExactCuts)
{
    struct Case {
        qint16 car, standaard, aangepast;
        Fixed moy, moyStandaard;
        qint16 decimalen;
        const char *moyText, *pctCar, *pctMoy;
    };
    // The percentage of caramboles is car over the standard target: 25 of 30 gives 83,33, not the
    // 100 of the lowered 25. With 3 decimals 2 of 3 gives 66,666, cut rather than rounded. The
    // moyenne text is the stored Moy, not derived from car: 8570 gives 0,85.
    const Case cases[] = {
        // 57 of 100 and 29 of 50 come out a hair low in binary floating point.
        {57, 100, 0, 5700, 10000, 2, "0,57", "57,00", "57,00"},
        {29, 50, 0, 2900, 5000, 3, "0,290", "58,000", "58,000"},
        // The base is the standard target, also on a lowered one.
        {25, 30, 25, 12500, 20000, 2, "1,25", "83,33", "62,50"},
        {2, 3, 0, 8570, 10000, 2, "0,85", "66,66", "85,70"},
        {2, 3, 0, 8570, 10000, 3, "0,857", "66,666", "85,700"},
        {29, 30, 0, 9990, 30000, 2, "0,99", "96,66", "33,30"},
        // A standard moyenne of 0 gives 0.
        {10, 30, 0, 5000, 0, 2, "0,50", "33,33", "0,00"},
        {10, 30, 0, 5000, 0, 1, "0,500", "33,333", "0,000"},
        // 1.15 of 2.30 is 50 % exactly; 0.29 of 0.5 is 58 %.
        {23, 20, 0, 11500, 23000, 2, "1,15", "115,00", "50,00"},
        {29, 100, 0, 2900, 5000, 2, "0,29", "29,00", "58,00"},
    };
    for (const Case &c : cases) {
        const UitslagSpeler s = kant(1, c.car, c.standaard, c.moy, c.moyStandaard, c.aangepast);
        // pctCar differs in every case, so it labels a failing case.
        SCOPED_TRACE(c.pctCar);
        EXPECT_EQ(overzichtMoy(s, c.decimalen), QString::fromLatin1(c.moyText));
        EXPECT_EQ(overzichtPctCar(s, c.decimalen), QString::fromLatin1(c.pctCar));
        EXPECT_EQ(overzichtPctMoy(s, c.decimalen), QString::fromLatin1(c.pctMoy));
    }
}

TEST(OverzichtenTest, GamesOfADateInRoundOrder)
{
    const QDate dag(2010, 1, 5);
    // Number 1 appears twice, and the expected rows show "Jansen, J." for it, so the first
    // record's name is used. Names are trimmed and keep the initials with their periods.
    const QHash<qint32, QString> namen =
        spelerNamen({speler(1, "Jansen  ", "J.  "), speler(2, "Bakker", "K.L."), speler(1, "Dubbel", "D.")});
    const QList<Uitslag> uitslagen = {
        spel(dag, 3, 20, kant(1, 30, 30, 15000, 10000), kant(2, 10, 30, 5000, 0)),
        spel(dag.addDays(-1), 1, 10, kant(1, 1, 30, 1000, 10000), kant(2, 1, 30, 1000, 10000)),
        // A time of day still belongs to the date.
        spel(dag, 1, 17, kant(2, 21, 30, 12352, 10000), kant(99, 15, 30, 8823, 10000), 0.75),
        spel(dag, 3, 12, kant(2, 5, 30, 4166, 10000), kant(1, 30, 30, 25000, 20000)),
    };
    // The game of the day before is left out, while the one at time 0.75 is kept. Round 1 comes
    // before round 3, and the two round-3 games keep file order. Column 9 is empty and column 10
    // is the second player's name, empty for number 99, which has no name. A moyenne of 12352 is
    // cut to 1,23, and a standard moyenne of 0 gives a percentage of 0,00.
    const QList<QStringList> rijen = overzichtOpDatum(partijen(uitslagen), namen, dag, 2);
    const QList<QStringList> verwacht = {
        {" 1", "Bakker, K.L.", "21", "17", "0", "1,23", "0", "70,00", "123,52", "", "", "15", "17", "0",
         "0,88", "0", "50,00", "88,23"},
        {" 3", "Jansen, J.", "30", "20", "0", "1,50", "0", "100,00", "150,00", "", "Bakker, K.L.", "10", "20",
         "0", "0,50", "0", "33,33", "0,00"},
        {" 3", "Bakker, K.L.", "5", "12", "0", "0,41", "0", "16,66", "41,66", "", "Jansen, J.", "30", "12",
         "0", "2,50", "0", "100,00", "125,00"},
    };
    EXPECT_EQ(rijen, verwacht);
    EXPECT_TRUE(overzichtOpDatum(partijen(uitslagen), namen, QDate(2011, 1, 5), 2).isEmpty());
    // The date text is day-month-year with dashes and leading zeros.
    EXPECT_EQ(datumTekst(QDate(2009, 3, 7)), QStringLiteral("07-03-2009"));
}

// Three players and four games are written to record files in a temporary folder, which goes away
// with the fixture. Competition c gives 2 points for a win and 1 for a draw, with 2 decimals.
class OverzichtPerSpelerTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString spelers = dir.filePath(QStringLiteral("s.sws"));
    QString uitslagen = dir.filePath(QStringLiteral("u.swu"));
    Competitie c;

    void SetUp() override
    {
        c.PuntenSysteem = 1;
        c.PuntenWinst = 2;
        c.PuntenRemise = 1;
        c.Decimalen = 2;
        const RecordFile ps(spelers, Speler::Length);
        for (const Speler &s :
             {speler(1, "Jansen", "J."), speler(2, "Bakker", "K.L."), speler(3, "Visser", "W.")})
            ps.append(s.toBytes());
        const RecordFile us(uitslagen, Uitslag::Length);
        // Marks a side as the winner with Resultaat and Punten both set to 2.
        const auto won = [](UitslagSpeler s) {
            s.Resultaat = 2;
            s.Punten = 2;
            return s;
        };
        const QList<Uitslag> games = {
            // Round 1, out of date order in the file; Jansen is once the second player.
            spel(QDate(2010, 1, 5), 1, 10, won(kant(1, 30, 30, 30000, 20000)), kant(2, 12, 30, 12000, 10000)),
            spel(QDate(2009, 12, 30), 1, 20, kant(2, 30, 30, 15000, 10000),
                 kant(1, 25, 30, 12500, 20000, 25)),
            // Round 3.
            spel(QDate(2010, 2, 1), 3, 15, won(kant(3, 30, 30, 20000, 10000)), kant(1, 9, 30, 6000, 20000)),
            // Round 2 has none of Jansen's.
            spel(QDate(2010, 2, 1), 2, 15, won(kant(3, 30, 30, 20000, 10000)), kant(2, 9, 30, 6000, 20000)),
        };
        for (const Uitslag &u : games)
            us.append(u.toBytes());
    }
};

TEST_F(OverzichtPerSpelerTest, RoundsWithSubtotalsAndTotal)
{
    // Game rows have 16 cells. rij pads subtotal and total rows to 16, and leeg is the blank row
    // after each subtotal.
    const QStringList leeg(16, QString());
    const QStringList rest(7, QString());
    const auto rij = [&](QStringList cellen) {
        while (cellen.size() < 16)
            cellen << QString();
        return cellen;
    };
    struct Case {
        std::array<bool, 4> rondes;
        QList<QStringList> rijen;
    };
    // The 30 December game comes before 5 January although the file has it second, so games are
    // sorted by date. Jansen is the second player there, yet his own figures are on the left. His
    // percentage is 25 of the standard 30, 83,33.
    const QStringList dec30 = {"2009-12-30",   "1",  "25", "20",   "0", "1,25",   "0",     "83,33", "62,50",
                               "Bakker, K.L.", "30", "0",  "1,50", "0", "100,00", "150,00"};
    // Jansen won here: 2 points, and 3,00 of a standard 2,00 gives 150,00.
    const QStringList jan05 = {"2010-01-05",   "1",  "30", "10",   "0", "3,00",  "2",     "100,00", "150,00",
                               "Bakker, K.L.", "12", "0",  "1,20", "0", "40,00", "120,00"};
    // Round 1: 55 in 30 innings (1.833) on targets 25 (lowered) + 30; the last standard moyenne is 2.
    const QStringList sub1 = rij({"Subtotaal", " 1", "55", "30", "0", "1,83", "2", "100,00", "91,65"});
    const QStringList sub2 = rij({"Subtotaal", " 2", "0", "0", "0", "0,00", "0", "0,00", "0,00"});
    const QStringList feb01 = {"2010-02-01", "3",          "9",  "15", "0",    "0,60", "0",      "30,00",
                               "30,00",      "Visser, W.", "30", "0",  "2,00", "2",    "100,00", "200,00"};
    const QStringList sub3 = rij({"Subtotaal", " 3", "9", "15", "0", "0,60", "0", "30,00", "30,00"});
    // Round 2 is selected but Jansen has no game in it, so it shows only a zero subtotal and a
    // blank row. The total over rounds 2 and 3 then equals round 3. Choosing no round gives an
    // empty list, still with a value.
    const Case cases[] = {
        // One round: subtotal and total alike.
        {{true, false, false, false},
         {dec30, jan05, sub1, leeg, rij({"Totaal", "", "55", "30", "0", "1,83", "2", "100,00", "91,65"})}},
        // Rounds in order 1 to 4; a round without games still has its zero subtotal.
        {{false, true, true, false},
         {sub2, leeg, feb01, sub3, leeg, rij({"Totaal", "", "9", "15", "0", "0,60", "0", "30,00", "30,00"})}},
        {{false, false, false, false}, {}},
    };
    for (const Case &k : cases) {
        const auto rijen = overzichtPerSpeler(c, spelers, uitslagen, 1, k.rondes);
        ASSERT_TRUE(rijen.has_value());
        EXPECT_EQ(*rijen, k.rijen);
    }
}

TEST_F(OverzichtPerSpelerTest, APlayerNoLongerInThePlayersFileGetsNothing)
{
    // Number 7 is not in the players file, so there is no result at all. rondeMasker writes the
    // four flags as decimal digits with round 1 first: {true,false,true,true} gives 1011.
    EXPECT_FALSE(overzichtPerSpeler(c, spelers, uitslagen, 7, {true, true, true, true}).has_value());
    EXPECT_EQ(rondeMasker({true, false, true, true}), 1011);
}

TEST_F(OverzichtPerSpelerTest, AGeneratedCompetitionMatchesTheStandings)
{
    // Many games on a few days, at random times of day and out of date order in the file; numbers
    // that are no player, rounds outside 1 to 4 and a player twice in the players file. Per round
    // his games come oldest first and in file order within a day, the subtotals and the total are
    // his rows of the standings over the same rounds.
    QFile::remove(spelers);
    const RecordFile ps(spelers, Speler::Length);
    for (const qint32 n : {4, 5, 6, 7, 8, 5})
        ps.append(speler(n, "Speler", "S.").toBytes());
    // A fixed seed makes the 400 games the same on every run.
    std::mt19937 rng(3);
    const auto tussen = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    QList<Uitslag> games;
    // Eight of the ten entries are rounds 1 to 4. The 0 and 5 give games that no selection counts.
    const qint16 rondes[] = {1, 2, 3, 4, 1, 2, 3, 4, 0, 5};
    while (games.size() < 400) {
        // Numbers run 1 to 9 but only 4 to 8 are players, so some opponents are not players.
        const qint32 a = tussen(1, 9);
        const qint32 b = tussen(1, 9);
        if (a == b)
            continue;
        // The standard moyenne is drawn from 1 up, so it is never 0. Only the first side gets an
        // outcome and points, and only the second a high run.
        UitslagSpeler sa = kant(a, qint16(tussen(0, 30)), 30, tussen(0, 30000), tussen(1, 30000));
        UitslagSpeler sb = kant(b, qint16(tussen(0, 30)), 30, tussen(0, 30000), tussen(1, 30000));
        sa.Resultaat = qint16(tussen(0, 2));
        sa.Punten = sa.Resultaat;
        sb.HS = qint16(tussen(0, 9));
        games << spel(QDate(2010, 1, 1).addDays(tussen(0, 5)), rondes[tussen(0, 9)], qint16(tussen(1, 30)),
                      sa, sb, tussen(0, 99) / 100.0);
    }
    QFile::remove(uitslagen);
    const RecordFile us(uitslagen, Uitslag::Length);
    for (const Uitslag &u : games)
        us.append(u.toBytes());
    QHash<qint32, QString> namen;
    for (qint32 n = 1; n <= 9; ++n)
        namen.insert(n, n >= 4 && n <= 8 ? QStringLiteral("Speler, S.") : QString());

    const auto standCellen = [&](const QString &eerste, const QString &ronde, qint32 nummer, qint16 masker) {
        // r is dereferenced unchecked, so every number tested must have a row in the standings for
        // the chosen mask.
        const Standings s = BerekenStand(c, spelers, uitslagen, masker, false, 0);
        const auto r = std::find_if(s.rows.cbegin(), s.rows.cend(),
                                    [&](const StandingsRow &x) { return x.nummer == nummer; });
        QStringList cellen{eerste,
                           ronde,
                           QString::number(r->caramboles),
                           QString::number(r->beurten),
                           QString::number(r->hoogsteSerie),
                           formatCut(r->moyenne, c.Decimalen),
                           QString::number(r->punten),
                           formatCut(r->pctCaramboles, c.Decimalen),
                           formatCut(r->pctMoyenne, c.Decimalen)};
        return cellen + QStringList(7, QString());
    };
    // Date, round, own caramboles, innings and the opponent's name of a game row.
    const auto kern = [](const QStringList &r) { return QStringList{r[0], r[1], r[2], r[3], r[9]}; };

    for (const qint32 nummer : {4, 5, 8}) {
        for (const std::array<bool, 4> &keuze :
             {std::array<bool, 4>{true, true, true, true}, std::array<bool, 4>{false, true, false, true}}) {
            QList<QStringList> verwacht;
            for (int k = 1; k <= 4; ++k) {
                if (!keuze[k - 1])
                    continue;
                // Each game of the player in round k is gathered in file order, and the stable
                // sort by date alone keeps same-day games in file order whatever their time.
                QList<std::pair<QDate, QStringList>> eigen;
                for (const Uitslag &u : games) {
                    if (u.Ronde != k || (u.Speler1.Nummer != nummer && u.Speler2.Nummer != nummer))
                        continue;
                    const bool eerste = u.Speler1.Nummer == nummer;
                    const UitslagSpeler &zelf = eerste ? u.Speler1 : u.Speler2;
                    const UitslagSpeler &tegen = eerste ? u.Speler2 : u.Speler1;
                    eigen.append(
                        {serialToDate(u.Datum),
                         {serialToDate(u.Datum).toString(QStringLiteral("yyyy-MM-dd")), QString::number(k),
                          QString::number(zelf.Car), QString::number(u.Beurten), namen.value(tegen.Nummer)}});
                }
                std::stable_sort(eigen.begin(), eigen.end(),
                                 [](const auto &x, const auto &y) { return x.first < y.first; });
                for (const auto &e : eigen)
                    verwacht << e.second;
                std::array<bool, 4> alleen{};
                // A subtotal must equal the standings over that round alone.
                alleen[k - 1] = true;
                verwacht << standCellen(kSubtotaal, QLatin1Char(' ') + QString::number(k), nummer,
                                        rondeMasker(alleen));
                verwacht << QStringList(16, QString());
            }
            verwacht << standCellen(kTotaal, QString(), nummer, rondeMasker(keuze));

            const auto rijen = overzichtPerSpeler(c, spelers, uitslagen, nummer, keuze);
            ASSERT_TRUE(rijen.has_value());
            QList<QStringList> gezien;
            for (const QStringList &r : *rijen)
                gezien << (r[0].isEmpty() || r[0] == kSubtotaal || r[0] == kTotaal ? r : kern(r));
            EXPECT_EQ(gezien, verwacht) << "player " << nummer;
        }
    }
}
