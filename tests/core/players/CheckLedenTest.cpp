/*
 * Tests how competition players are compared with club members, and the repairs built on that
 * comparison. vergelijkSpeler turns one player, his member if found, the competition and a round
 * into a CheckRij: ten display columns and flags for name, caramboles, kadrist and missing-member
 * differences. vergelijkSpelers does the same for whole lists. The repair tests write real members
 * and players files in a temporary folder and call herstelNamen or herstelCaramboles. They then
 * check the files byte by byte, so untouched fields, spares included, are seen to survive.
 */
#include "players/CheckLeden.h"
#include "players/SpelersBestand.h"
#include "records/RecordFile.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace sw;

namespace {

// Sets the caramboles for rounds 1 to 4 and a moyenne of 12345 times the round, so every moyenne
// is non-zero and different. The cases pass a Kadrist of -1 for a kadrist player and leave the
// default 0 for an ordinary one.
Speler speler(qint32 nr, const char *naam, const char *vl, std::array<qint16, 4> car, qint16 kadrist = 0)
{
    Speler s;
    s.Nummer = nr;
    s.Achternaam = QString::fromUtf8(naam);
    s.Voorletters = QString::fromUtf8(vl);
    for (int r = 1; r <= 4; ++r) {
        s.Caramboles(r) = car[size_t(r - 1)];
        s.Moyenne(r) = 12345 * r;
    }
    s.Kadrist = kadrist;
    return s;
}

// A member with caramboles in disciplines 1, 3 and 7 and, when kd is set, in his kader discipline.
Lid lid(qint32 nr, const char *naam, const char *vl, qint16 kd = 0, qint16 carKd = 0, qint16 carD = 30)
{
    Lid l;
    l.Nummer = nr;
    l.Achternaam = QString::fromUtf8(naam);
    l.Voorletters = QString::fromUtf8(vl);
    l.KadristDiscipline = kd;
    for (int d : {1, 3, 7})
        l.Caramboles(d) = carD;
    // Only codes 1 to 12 index a discipline. A damaged code such as 13 is stored as the kader
    // discipline but sets no caramboles.
    if (kd >= 1 && kd <= 12)
        l.Caramboles(kd) = carKd;
    return l;
}

Competitie competitie(qint16 discipline, qint16 methode)
{
    Competitie c;
    c.Discipline = discipline;
    c.CarambolesMethode = methode;
    return c;
}

// One comparison: its inputs and round, the ten expected columns, and the expected naamVerschil,
// carVerschil, kadristVerschil and geenLid flags, in that order.
struct CheckCase {
    const char *name;
    Speler s;
    std::optional<Lid> l;
    Competitie c;
    int ronde;
    QStringList row;
    bool naam, car, kadrist, geenLid;
};

TEST(CheckLeden, EveryKindOfDifference)
{
    const std::array<qint16, 4> c30 = {30, 30, 30, 30};
    // The columns are: number in six digits, player surname and initials with trailing blanks cut,
    // member surname and initials, the player's caramboles for the round, the member's caramboles,
    // player kadrist, member kadrist and verdict. Methods 1 and 2 show N.v.t. for an ordinary
    // member and compare nothing, while method 3 compares. A kadrist pair compares kader
    // caramboles under methods 1 and 2 alike. A kader code counts only on its own table size: 5 in
    // discipline 1, 11 in discipline 7. Disciplines 3 and 0 leave the member kadrist column empty.
    const CheckCase cases[] = {
        {"equal ordinary pair, formula: caramboles not compared",
         speler(7, "Bos", "A.", {25, 25, 25, 25}),
         lid(7, "Bos", "A."),
         competitie(1, 1),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 25", "N.v.t.", "Nee", "Nee", " "},
         false,
         false,
         false,
         false},
        {"surname differs only in case",
         speler(7, "de Boer", "A.", c30),
         lid(7, "De Boer", "A."),
         competitie(1, 1),
         1,
         {"000007", "de Boer", "A.", "De Boer", "A.", " 30", "N.v.t.", "Nee", "Nee", "Verschil !!"},
         true,
         false,
         false,
         false},
        {"trailing blanks are no difference",
         speler(7, "Bos   ", "A.    ", c30),
         lid(7, "Bos", "A."),
         competitie(1, 1),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 30", "N.v.t.", "Nee", "Nee", " "},
         false,
         false,
         false,
         false},
        {"initials differ",
         speler(7, "Bos", "A.", c30),
         lid(7, "Bos", "A.B."),
         competitie(1, 1),
         1,
         {"000007", "Bos", "A.", "Bos", "A.B.", " 30", "N.v.t.", "Nee", "Nee", "Verschil !!"},
         true,
         false,
         false,
         false},
        {"no member with his number",
         speler(123456, "Weg", "W.", c30),
         std::nullopt,
         competitie(1, 3),
         1,
         {"123456", "Weg", "W.", "Niet gevonden !!", "??", " 30", "??", "Nee", "??", "Verschil !!"},
         false,
         false,
         false,
         true},
        {"kadrist pair, equal caramboles, any method",
         speler(7, "Bos", "A.", {45, 45, 45, 45}, -1),
         lid(7, "Bos", "A.", 5, 45),
         competitie(1, 2),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 45", " 45", "Ja", "Ja", " "},
         false,
         false,
         false,
         false},
        {"kadrist pair, other caramboles under the formula",
         speler(7, "Bos", "A.", {45, 45, 45, 45}, -1),
         lid(7, "Bos", "A.", 5, 50),
         competitie(1, 1),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 45", " 50", "Ja", "Ja", "Verschil !!"},
         false,
         true,
         false,
         false},
        {"kadrist player, member no longer one",
         speler(7, "Bos", "A.", c30, -1),
         lid(7, "Bos", "A."),
         competitie(1, 3),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 30", " 30", "Ja", "Nee", "Verschil !!"},
         false,
         false,
         true,
         false},
        {"member now a large-table kadrist in Libre groot",
         speler(7, "Bos", "A.", c30),
         lid(7, "Bos", "A.", 11, 60),
         competitie(7, 1),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 30", " 60", "Nee", "Ja", "Verschil !!"},
         false,
         false,
         true,
         false},
        {"large-table kader code in Libre klein is ordinary",
         speler(7, "Bos", "A.", c30),
         lid(7, "Bos", "A.", 11, 60),
         competitie(1, 1),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 30", "N.v.t.", "Nee", "Nee", " "},
         false,
         false,
         false,
         false},
        {"small-table kader code in Libre groot is ordinary",
         speler(7, "Bos", "A.", c30),
         lid(7, "Bos", "A.", 5, 60),
         competitie(7, 3),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 30", " 30", "Nee", "Nee", " "},
         false,
         false,
         false,
         false},
        {"free input: ordinary caramboles compared",
         speler(7, "Bos", "A.", {28, 30, 30, 30}),
         lid(7, "Bos", "A."),
         competitie(1, 3),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 28", " 30", "Nee", "Nee", "Verschil !!"},
         false,
         true,
         false,
         false},
        {"the same player in another round has none",
         speler(7, "Bos", "A.", {28, 30, 30, 30}),
         lid(7, "Bos", "A."),
         competitie(1, 3),
         2,
         {"000007", "Bos", "A.", "Bos", "A.", " 30", " 30", "Nee", "Nee", " "},
         false,
         false,
         false,
         false},
        {"table: ordinary caramboles not compared",
         speler(7, "Bos", "A.", {28, 28, 28, 28}),
         lid(7, "Bos", "A."),
         competitie(1, 2),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 28", "N.v.t.", "Nee", "Nee", " "},
         false,
         false,
         false,
         false},
        {"three-cushion: kadrist column empty, a kadrist player differs",
         speler(7, "Bos", "A.", c30, -1),
         lid(7, "Bos", "A.", 5, 45),
         competitie(3, 3),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 30", " 30", "Ja", "", "Verschil !!"},
         false,
         false,
         true,
         false},
        {"damaged kader code 13 counts as none",
         speler(7, "Bos", "A.", c30),
         lid(7, "Bos", "A.", 13),
         competitie(7, 1),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 30", "N.v.t.", "Nee", "Nee", " "},
         false,
         false,
         false,
         false},
        {"damaged discipline compares no caramboles",
         speler(7, "Bos", "A.", {28, 28, 28, 28}),
         lid(7, "Bos", "A."),
         competitie(0, 3),
         1,
         {"000007", "Bos", "A.", "Bos", "A.", " 28", "N.v.t.", "Nee", "", " "},
         false,
         false,
         false,
         false},
        {"names and kadrist differ at once",
         speler(7, "Bos", "A.", c30),
         lid(7, "Bosch", "A.", 4, 45),
         competitie(1, 1),
         4,
         {"000007", "Bos", "A.", "Bosch", "A.", " 30", " 45", "Nee", "Ja", "Verschil !!"},
         true,
         false,
         true,
         false},
    };
    for (const CheckCase &k : cases) {
        SCOPED_TRACE(k.name);
        const CheckRij r = vergelijkSpeler(k.s, k.l, k.c, k.ronde);
        EXPECT_EQ(r.kolommen, k.row);
        EXPECT_EQ(r.naamVerschil, k.naam);
        EXPECT_EQ(r.carVerschil, k.car);
        EXPECT_EQ(r.kadristVerschil, k.kadrist);
        EXPECT_EQ(r.geenLid, k.geenLid);
    }
}

TEST(CheckLeden, RoundOutOfRangeIsRefusedBeforeIndexing)
{
    // Each round outside 1 to 4 must raise AppError number 9. A call that returns instead is
    // reported with its round.
    for (int ronde : {0, 5, -1}) {
        try {
            vergelijkSpeler(speler(1, "A", "B", {1, 1, 1, 1}), std::nullopt, competitie(1, 1), ronde);
            ADD_FAILURE() << ronde;
        } catch (const AppError &e) {
            EXPECT_EQ(e.number(), 9);
        }
    }
}

TEST(CheckLeden, PlayersAreMatchedWithTheFirstMemberOfTheirNumber)
{
    // Number 2 has two members, and the members come in another order than the players. Neither
    // row differs only if the first member with that number is matched, since the second has other
    // names.
    const QList<CheckRij> rows = vergelijkSpelers(
        {speler(2, "Twee", "T.", {9, 9, 9, 9}), speler(5, "Vijf", "V.", {9, 9, 9, 9})},
        {lid(5, "Vijf", "V."), lid(2, "Twee", "T."), lid(2, "Dubbel", "D.")}, competitie(1, 1), 1);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].verschil());
    EXPECT_FALSE(rows[1].verschil());
}

// --- The repairs, on files ---

class CheckRepairTest : public ::testing::Test
{
protected:
    // Shared state is reset before and after each test, so the paths set here reach no other test.
    // The program and competition folders both point at the temporary folder. The players and
    // results file names are those the helpers give for 4.
    void SetUp() override
    {
        resetSharedState();
        sProgrammaMap = dir.path() + "/";
        sCompetitieMap = dir.path() + "/";
        sSpelersBestand = playersFileName(4);
        sUitslagenBestand = resultsFileName(4);
    }
    void TearDown() override { resetSharedState(); }

    void writeMembers(const QList<Lid> &leden)
    {
        // Members go as raw records of Lid::Length bytes into LedenSW.dat, in list order, so a
        // test decides which member comes first.
        const RecordFile f(sProgrammaMap + "LedenSW.dat", Lid::Length);
        f.touch();
        for (const Lid &l : leden)
            f.append(l.toBytes());
    }
    // Players with spare bytes set, which every repair must keep.
    QList<QByteArray> writePlayers(const QList<Speler> &spelers)
    {
        QList<QByteArray> out;
        // Each player is copied so the spares can be set on the copy. The returned bytes are the
        // record images as written, to compare against after a repair.
        for (Speler s : spelers) {
            s.Reserve1(2) = 77;
            s.Reserve2(3) = -5;
            s.Reserve3(1) = -1;
            voegSpelerToe(s);
            out << s.toBytes();
        }
        return out;
    }
    QTemporaryDir dir;
};

TEST_F(CheckRepairTest, NamesRepairCopiesNamesOnlyOfPlayersWithAMember)
{
    writeMembers({lid(1, "Jansen-Bos", "P.Q.R."), lid(3, "Smit", "K.")});
    const QList<QByteArray> before =
        writePlayers({speler(1, "Jansen", "P.", {30, 31, 32, 33}, -1), speler(2, "Weg", "W.", {1, 2, 3, 4}),
                      speler(3, "Smit", "K.", {5, 5, 5, 5})});
    // Player 1 has member 1, whose longer names replace his. Player 2 has no member, and player 3
    // already matches his, so both records must come back as written.
    herstelNamen();
    const QByteArray after = swtest::fileBytes(spelersPad());
    ASSERT_EQ(after.size(), 3 * 112);
    // In a 112-byte player record the initials take 10 bytes at offset 4 and the surname 20 bytes
    // at offset 14, both padded with blanks.
    QByteArray expected = before[0];
    expected.replace(4, 10, "P.Q.R.    ");
    expected.replace(14, 20, "Jansen-Bos          ");
    EXPECT_EQ(after.mid(0, 112), expected) << "only the two names change";
    EXPECT_EQ(after.mid(112, 112), before[1]);
    EXPECT_EQ(after.mid(224, 112), before[2]);
}

TEST_F(CheckRepairTest, CarambolesRepairOfOneRoundSkipsTargetsOutOfRange)
{
    Competitie c = competitie(1, 3);
    writeMembers({
        lid(1, "Een", "E.", 0, 0, 40),   // free input: 40 in round 2
        lid(2, "Twee", "T.", 6, 55, 40), // kadrist by his member: 55 from discipline 6
        lid(3, "Drie", "D.", 0, 0, 0),   // 0 is no target: keeps his 30
        lid(4, "Vier", "V.", 0, 0, -3),  // nor is a negative one
    });
    const QList<QByteArray> before =
        writePlayers({speler(1, "Een", "E.", {30, 30, 30, 30}), speler(2, "Twee", "T.", {30, 30, 30, 30}),
                      speler(3, "Drie", "D.", {30, 30, 30, 30}), speler(4, "Vier", "V.", {30, 30, 30, 30}),
                      speler(9, "Negen", "N.", {30, 30, 30, 30})});
    // Under method 3, round 2 takes each member's target: 40 from discipline 1 for player 1, and
    // 55 from kader discipline 6 for player 2. Targets of 0 and -3 are skipped and listed as
    // surname, comma, initials. Player 9 has no member, so he is neither changed nor listed.
    const QStringList skipped = herstelCaramboles(c, 2);
    EXPECT_EQ(skipped, (QStringList{"Drie, D.", "Vier, V."}));
    const QList<Speler> after = alleSpelers();
    ASSERT_EQ(after.size(), 5);
    const qint16 expected[] = {40, 55, 30, 30, 30};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(after[k].Caramboles(2), expected[k]);
        for (int r : {1, 3, 4})
            EXPECT_EQ(after[k].Caramboles(r), 30);
        EXPECT_EQ(after[k].Kadrist, 0) << "the flag stays as it was";
    }
    // Offset 68 holds the round-2 caramboles of a player record. Setting only that field in player
    // 2's original bytes gives the expected record.
    QByteArray one = before[1];
    field::setI16(one, 68, 55);
    EXPECT_EQ(swtest::fileBytes(spelersPad()).mid(112, 112), one) << "every other byte as read";

    // Under the formula only kadrists by their member change.
    c.CarambolesMethode = 1;
    // In round 3 under the formula, player 1 keeps 30 while player 2, a kadrist by his member,
    // takes 55. The members with bad targets are not listed this time.
    EXPECT_TRUE(herstelCaramboles(c, 3).isEmpty());
    EXPECT_EQ(alleSpelers()[0].Caramboles(3), 30);
    EXPECT_EQ(alleSpelers()[1].Caramboles(3), 55);
}

} // namespace
