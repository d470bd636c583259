#include "records/Lid.h"
#include "records/RecordFile.h"
#include "shell/ModStootwerk.h"
#include "shell/TeMakenCaramboles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sw;

namespace {

constexpr Fixed moy(double v) { return Fixed(v * 10000 + (v < 0 ? -0.5 : 0.5)); }

// A member whose caramboles of discipline d are 100 + d, so each discipline's figure is told apart.
Lid member(qint32 nummer, Fixed moyenne, Fixed moyenneLibre, qint16 kadristDiscipline = 5)
{
    Lid l;
    l.Nummer = nummer;
    l.Achternaam = QStringLiteral("Lid");
    for (int d = 1; d <= 12; ++d) {
        l.Moyenne(d) = moyenne;
        l.Caramboles(d) = qint16(100 + d);
    }
    l.Moyenne(1) = moyenneLibre;
    l.KadristDiscipline = kadristDiscipline;
    return l;
}

class TeMakenCarambolesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetSharedState();
        sProgrammaMap = dir.path() + QLatin1Char('/');
    }
    void TearDown() override { resetSharedState(); }

    void writeMembers(const QList<Lid> &leden)
    {
        QFile::remove(programmaPad(kLedenBestand));
        const RecordFile f(programmaPad(kLedenBestand), Lid::Length);
        for (const Lid &l : leden)
            f.append(l.toBytes());
    }

    QTemporaryDir dir;
};

struct Case {
    const char *what;
    qint16 methode, discipline, factor, opteller, afronding;
    Fixed lidMoy;      // the member's moyenne in every discipline but 1
    Fixed lidMoyLibre; // his moyenne in discipline 1
    qint16 ronde, kadrist;
    Fixed cMoyenne;
    qint64 expected;
};

} // namespace

TEST_F(TeMakenCarambolesTest, MethodsRoundsAndKadrists)
{
    const Case cases[] = {
        // Method 1: moyenne x factor + opteller, rounded as set; an exact half goes up.
        {"m1 29.5 normaal", 1, 7, 25, 5, 1, moy(0.98), 0, 1, 0, 0, 30},
        {"m1 28.5 normaal", 1, 7, 25, 5, 1, moy(0.94), 0, 1, 0, 0, 29},
        {"m1 28.5 naar boven", 1, 7, 25, 5, 2, moy(0.94), 0, 1, 0, 0, 29},
        {"m1 28.5 naar beneden", 1, 7, 25, 5, 3, moy(0.94), 0, 1, 0, 0, 28},
        {"m1 34.5 normaal", 1, 7, 1, 0, 1, moy(34.5), 0, 1, 0, 0, 35},
        // 0.58 x 25 comes out a hair below 14.5 in binary floating point
        {"m1 0.58 x 25 normaal", 1, 7, 25, 0, 1, moy(0.58), 0, 1, 0, 0, 15},
        {"m1 24.0001 naar boven", 1, 7, 1, 0, 2, moy(24.0001), 0, 1, 0, 0, 25},
        {"m1 24 naar boven stays", 1, 7, 1, 0, 2, moy(24), 0, 1, 0, 0, 24},
        {"m1 24.9999 naar beneden", 1, 7, 1, 0, 3, moy(24.9999), 0, 1, 0, 0, 24},
        {"m1 24.4999 normaal", 1, 7, 1, 0, 1, moy(24.4999), 0, 1, 0, 0, 24},
        {"m1 moyenne 0 normaal", 1, 7, 25, 5, 1, 0, 0, 1, 0, 0, 5},
        {"m1 moyenne 0 naar boven", 1, 7, 25, 5, 2, 0, 0, 1, 0, 0, 5},
        {"m1 moyenne 0 naar beneden", 1, 7, 25, 5, 3, 0, 0, 1, 0, 0, 5},
        {"m1 unknown rounding", 1, 7, 25, 5, 4, moy(0.98), 0, 1, 0, 0, 0},
        {"m1 round 2 takes cMoyenne", 1, 7, 25, 5, 1, moy(0.98), 0, 2, 0, moy(0.94), 29},
        {"m1 round 1 ignores cMoyenne", 1, 7, 25, 5, 1, moy(0.98), 0, 1, 0, moy(0.94), 30},
        // Method 2: table "Normaal" of the competition's discipline.
        {"m2 libre 0.6999", 2, 1, 0, 0, 0, 0, moy(0.6999), 1, 0, 0, 30},
        {"m2 libre 0.70 is the next row", 2, 1, 0, 0, 0, 0, moy(0.70), 1, 0, 0, 40},
        {"m2 libre 35.00", 2, 1, 0, 0, 0, 0, moy(35), 1, 0, 0, 350},
        {"m2 bandstoten 3.50", 2, 2, 0, 0, 0, moy(3.5), 0, 1, 0, 0, 100},
        {"m2 driebanden 0.899", 2, 3, 0, 0, 0, moy(0.899), 0, 1, 0, 0, 40},
        {"m2 driebanden 0.900", 2, 3, 0, 0, 0, moy(0.9), 0, 1, 0, 0, 50},
        {"m2 round 3 takes cMoyenne", 2, 1, 0, 0, 0, 0, 0, 3, 0, moy(0.70), 40},
        {"m2 discipline 4 has no table", 2, 4, 0, 0, 0, moy(1), moy(1), 1, 0, 0, 0},
        // Method 3: the member's own caramboles of the discipline, in every round.
        {"m3 round 1", 3, 2, 0, 0, 0, 0, 0, 1, 0, 0, 102},
        {"m3 round 4", 3, 2, 0, 0, 0, 0, 0, 4, 0, moy(9), 102},
        // Method 4: the same for everybody.
        {"m4", 4, 7, 0, 0, 0, 0, 0, 2, 0, 0, 63},
        // Method 5: table "Recreanten" on the libre moyenne, whatever the discipline.
        {"m5 moyenne 0", 5, 1, 0, 0, 0, 0, 0, 1, 0, 0, 15},
        {"m5 14.9999", 5, 1, 0, 0, 0, 0, moy(14.9999), 1, 0, 0, 250},
        {"m5 15.00", 5, 1, 0, 0, 0, 0, moy(15), 1, 0, 0, 300},
        {"m5 round 1 uses the libre moyenne", 5, 7, 0, 0, 0, moy(15), moy(0.3), 1, 0, 0, 20},
        {"m5 round 2 takes cMoyenne", 5, 7, 0, 0, 0, moy(15), moy(0.3), 2, 0, moy(1), 40},
        {"unknown method", 6, 1, 25, 5, 1, moy(1), moy(1), 1, 0, 0, 0},
        // Kadrist: his kader caramboles in round 1, whatever the method; 0 later.
        {"kadrist round 1 under m4", 4, 1, 0, 0, 0, 0, 0, 1, -1, 0, 105},
        {"kadrist round 1 under m1", 1, 1, 25, 5, 1, moy(1), moy(1), 1, -1, 0, 105},
        {"kadrist round 2", 4, 1, 0, 0, 0, 0, 0, 2, -1, moy(1), 0},
        {"kadrist flag neither -1 nor 0", 4, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0},
    };
    for (const Case &c : cases) {
        writeMembers({member(7, c.lidMoy, c.lidMoyLibre)});
        rCompetitie = {};
        rCompetitie.CarambolesMethode = c.methode;
        rCompetitie.Discipline = c.discipline;
        rCompetitie.Factor = c.factor;
        rCompetitie.Opteller = c.opteller;
        rCompetitie.Afronding = c.afronding;
        rCompetitie.VastAantalCar = 63;
        EXPECT_EQ(TeMakenCaramboles(7, c.ronde, c.kadrist, c.cMoyenne), c.expected) << c.what;
    }
}

// A kadrist flag gets kader caramboles only from a code that makes the member a kadrist in the
// competition's discipline; any other code, damaged ones included, gives no target.
TEST_F(TeMakenCarambolesTest, KadristCarambolesOnlyFromAKadristCode)
{
    const struct {
        qint16 discipline, code;
        qint64 expected;
    } cases[] = {
        {1, 4, 104}, {1, 6, 106}, {7, 10, 110}, {7, 12, 112}, // caramboles of d are 100 + d
        {1, 7, 0},   {1, 10, 0},  {7, 6, 0},    {7, 13, 0},  {7, 32767, 0}, {7, -1, 0}, {3, 5, 0},
    };
    for (const auto &c : cases) {
        writeMembers({member(7, moy(1), moy(1), c.code)});
        rCompetitie = {};
        rCompetitie.CarambolesMethode = 4;
        rCompetitie.VastAantalCar = 63;
        rCompetitie.Discipline = c.discipline;
        EXPECT_EQ(TeMakenCaramboles(7, 1, -1, 0), c.expected)
            << "discipline " << c.discipline << ", code " << c.code;
    }
}

TEST_F(TeMakenCarambolesTest, MemberLookup)
{
    rCompetitie.CarambolesMethode = 4;
    rCompetitie.VastAantalCar = 63;

    // No members file: nothing to find, and the file is created empty as the members lookup does.
    EXPECT_EQ(TeMakenCaramboles(7, 1, 0, 0), 0);
    EXPECT_TRUE(QFile::exists(programmaPad(kLedenBestand)));

    // A number not in the file gets no target, not the fixed number.
    writeMembers({member(7, 0, 0)});
    EXPECT_EQ(TeMakenCaramboles(8, 1, 0, 0), 0);

    // A member listed twice: the first record counts.
    rCompetitie.CarambolesMethode = 2;
    rCompetitie.Discipline = 1;
    writeMembers({member(3, 0, 0), member(7, 0, moy(0.5)), member(7, 0, moy(5))});
    EXPECT_EQ(TeMakenCaramboles(7, 1, 0, 0), 30);

    // The shared member buffer keeps what it held.
    rLid.Nummer = 42;
    TeMakenCaramboles(7, 1, 0, 0);
    EXPECT_EQ(rLid.Nummer, 42);
}

TEST_F(TeMakenCarambolesTest, TargetsBeyondAPlayerRecordAreReturnedWholeForTheCallerToRefuse)
{
    writeMembers({member(7, moy(400), moy(400))});
    rCompetitie.CarambolesMethode = 1;
    rCompetitie.Discipline = 7;
    rCompetitie.Factor = 99;
    rCompetitie.Opteller = 99;
    rCompetitie.Afronding = 1;
    const qint64 target = TeMakenCaramboles(7, 1, 0, 0);
    EXPECT_EQ(target, 39699); // 16-bit wrapping would have made it -25837
    EXPECT_FALSE(isPlayableTarget(target));
    EXPECT_FALSE(fitsCarambolesField(target));

    // A moyenne so large the product leaves 64 bits is held at the end of the range, not wrapped.
    EXPECT_EQ(TeMakenCaramboles(7, 2, 0, std::numeric_limits<qint64>::max() / 2),
              std::numeric_limits<qint64>::max());

    struct Fit {
        qint64 v;
        bool playable, storable;
    };
    for (const Fit &f : {Fit{0, false, true}, Fit{1, true, true}, Fit{32767, true, true},
                         Fit{32768, false, false}, Fit{-1, false, false}}) {
        EXPECT_EQ(isPlayableTarget(f.v), f.playable) << f.v;
        EXPECT_EQ(fitsCarambolesField(f.v), f.storable) << f.v;
    }
}

TEST(FederationTablesTest, RowsAndBoundsAsTheFederationPublishes)
{
    struct Row {
        const char *below; // empty: "otherwise"
        int caramboles;
    };
    const auto check = [](std::span<const ClassRow> table, std::initializer_list<Row> expected,
                          const char *name) {
        ASSERT_EQ(table.size(), expected.size()) << name;
        int i = 0;
        for (const Row &row : expected) {
            const ClassRow &got = table[i];
            EXPECT_EQ(got.caramboles, row.caramboles) << name << " row " << i;
            if (*row.below == '\0') {
                EXPECT_FALSE(got.hasBound()) << name << " row " << i;
            } else {
                EXPECT_EQ(got.below, Fixed(QString::fromLatin1(row.below).toDouble() * 10000 + 0.5))
                    << name << " row " << i;
                // Strict bound: just below it the row applies, at it the next one does.
                EXPECT_EQ(carambolesFromTable(table, got.below - 1), row.caramboles) << name << " row " << i;
                EXPECT_EQ(carambolesFromTable(table, got.below), table[i + 1].caramboles)
                    << name << " row " << i;
            }
            ++i;
        }
    };
    check(federationTableNormaal(1),
          {{"0.70", 30}, {"1.20", 40}, {"1.70", 60}, {"2.50", 80}, {"4.00", 100}, {"7.00", 130},
           {"11.00", 180}, {"20.00", 250}, {"35.00", 300}, {"", 350}},
          "Libre klein");
    check(federationTableNormaal(2), {{"1.00", 30}, {"1.50", 40}, {"2.30", 55}, {"3.50", 75}, {"", 100}},
          "Bandstoten klein");
    check(federationTableNormaal(3), {{"0.400", 20}, {"0.550", 25}, {"0.700", 30}, {"0.900", 40}, {"", 50}},
          "Driebanden klein");
    check(federationTableRecreanten(),
          {{"0.30", 15},  {"0.50", 20},  {"0.70", 25},  {"0.80", 30},   {"1.00", 35},   {"1.20", 40},
           {"1.30", 45},  {"1.50", 50},  {"1.70", 55},  {"1.90", 60},   {"2.20", 65},   {"2.50", 70},
           {"3.00", 80},  {"3.50", 90},  {"4.00", 100}, {"5.00", 120},  {"6.00", 140},  {"8.00", 160},
           {"10.00", 180}, {"11.00", 200}, {"13.00", 225}, {"15.00", 250}, {"", 300}},
          "Recreanten");
    EXPECT_TRUE(federationTableNormaal(4).empty());
    EXPECT_EQ(carambolesFromTable({}, 0), 0);
}
