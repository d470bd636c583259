/*
 * Tests of loading and creating a competition. Each case in a table changes one field of the
 * wizard's record. The test then expects the same verdict from the record check, from the byte
 * check and from loadCompetition. A load either takes the whole file into the shared state or
 * returns a verdict and leaves memory reset and the folder untouched. Paths are derived from the
 * file name given, not from the stored name. createCompetition draws a number and writes a
 * normalised record. It keeps drawing when a number is already taken by the time it writes.
 */
#include "core/ShellFixture.h"

#include "competitions/CompetitieBestand.h"
#include "competitions/CompetitieLaden.h"

#include <QFileInfo>

using namespace sw;
using namespace shelltest;

namespace {

using Change = void (*)(Competitie &);

// change edits a copy of usableSettings; usable is the outcome expected both from the two checks
// and from loadCompetition.
struct FieldCase {
    const char *what;
    Change change;
    bool usable;
};

// Values the wizard can write are taken; anything else marks a damaged or foreign file.
const FieldCase kFieldCases[] = {
    {"as the wizard writes it", [](Competitie &) {}, true},
    {"wrong marker", [](Competitie &c) { c.Kenmerk = 131212; }, false},
    {"discipline 12", [](Competitie &c) { c.Discipline = 12; }, true},
    {"discipline 0", [](Competitie &c) { c.Discipline = 0; }, false},
    {"discipline 13", [](Competitie &c) { c.Discipline = 13; }, false},
    {"discipline -1", [](Competitie &c) { c.Discipline = -1; }, false},
    {"round 4", [](Competitie &c) { c.StandaardRonde = 4; }, true},
    {"round 0", [](Competitie &c) { c.StandaardRonde = 0; }, false},
    {"round 5", [](Competitie &c) { c.StandaardRonde = 5; }, false},
    {"3 decimals", [](Competitie &c) { c.Decimalen = 3; }, true},
    {"4 decimals", [](Competitie &c) { c.Decimalen = 4; }, false},
    {"flag 1", [](Competitie &c) { c.AutoBackup = 1; }, false},
    {"matrix flag 2", [](Competitie &c) { c.PuntenInMatrix = 2; }, false},
    {"order by % moy", [](Competitie &c) { c.VolgordePercentage = 2; }, true},
    {"order 3", [](Competitie &c) { c.VolgordePercentage = 3; }, false},
    {"blank name", [](Competitie &c) { c.Naam = QStringLiteral("   "); }, false},
    {"name with a folder", [](Competitie &c) { c.Naam = QStringLiteral("../etc"); }, false},
    {"name with a slash", [](Competitie &c) { c.Naam = QStringLiteral("a/b"); }, false},
    {"method 0", [](Competitie &c) { c.CarambolesMethode = 0; }, false},
    {"method 6", [](Competitie &c) { c.CarambolesMethode = 6; }, false},
    {"method 1 factor 0", [](Competitie &c) { c.Factor = 0; }, false},
    {"method 1 factor 100", [](Competitie &c) { c.Factor = 100; }, false},
    {"method 1 addend -1", [](Competitie &c) { c.Opteller = -1; }, false},
    {"method 1 rounding 4", [](Competitie &c) { c.Afronding = 4; }, false},
    {"method 2 with discipline 3",
     [](Competitie &c) {
         c.CarambolesMethode = 2;
         c.Discipline = 3;
         // Factor 0 is refused in "method 1 factor 0" but accepted here, because method 2 is
         // chosen.
         c.Factor = 0; // the unchosen method's numbers carry no meaning
     },
     true},
    {"method 2 with discipline 4",
     [](Competitie &c) {
         // The caramboles tests show that discipline 4 has no Normaal table, and this combination
         // is refused.
         c.CarambolesMethode = 2;
         c.Discipline = 4;
     },
     false},
    {"method 5 with discipline 2",
     [](Competitie &c) {
         c.CarambolesMethode = 5;
         c.Discipline = 2;
     },
     false},
    {"method 4 with 3", [](Competitie &c) { c.CarambolesMethode = 4, c.VastAantalCar = 3; }, true},
    {"method 4 with 2", [](Competitie &c) { c.CarambolesMethode = 4, c.VastAantalCar = 2; }, false},
    {"method 4 with 1000", [](Competitie &c) { c.CarambolesMethode = 4, c.VastAantalCar = 1000; }, false},
    {"system 0", [](Competitie &c) { c.PuntenSysteem = 0; }, false},
    {"system 6", [](Competitie &c) { c.PuntenSysteem = 6; }, false},
    {"system 1 win 100", [](Competitie &c) { c.PuntenWinst = 100; }, false},
    {"system 1 extra point flag 1", [](Competitie &c) { c.ExtraPuntWinst = 1; }, false},
    {"system 2 with 2 innings",
     [](Competitie &c) { c.PuntenSysteem = 2, c.VastAantalBeurten = 2, c.VastBeurtenPunten = 1; }, false},
    {"system 2 scoring 5",
     [](Competitie &c) { c.PuntenSysteem = 2, c.VastAantalBeurten = 25, c.VastBeurtenPunten = 5; }, false},
    {"system 3 scoring 4", [](Competitie &c) { c.PuntenSysteem = 3, c.VariabelBeurtenPunten = 4; }, true},
    {"system 3 scoring 0", [](Competitie &c) { c.PuntenSysteem = 3, c.VariabelBeurtenPunten = 0; }, false},
    {"system 4", [](Competitie &c) { c.PuntenSysteem = 4, c.PuntenWinst = -7; }, true},
    {"system 5 innings 100", [](Competitie &c) { c.PuntenSysteem = 5, c.PlusBeurten = 100; }, false},
    {"system 5",
     [](Competitie &c) {
         c.PuntenSysteem = 5;
         c.PlusBeurten = 30;
         c.PlusGehaald = 10;
         // Every field of system 5 is set in range here; "system 5 innings 100" shows one
         // out-of-range value that makes the record refused.
         c.PlusNietGehaaldPer10 = 99;
     },
     true},
};

class CompetitieLaden : public ShellTest
{
protected:
    // The state resetSharedState leaves behind: not loaded, all four paths empty and a default
    // record, byte for byte.
    void expectNothingLoaded()
    {
        EXPECT_FALSE(bCompetitieGeladen);
        EXPECT_TRUE(sCompetitieMap.isEmpty());
        EXPECT_TRUE(sCompetitieBestand.isEmpty());
        EXPECT_TRUE(sSpelersBestand.isEmpty());
        EXPECT_TRUE(sUitslagenBestand.isEmpty());
        EXPECT_EQ(rCompetitie.toBytes(), Competitie().toBytes());
    }
};

} // namespace

TEST_F(CompetitieLaden, TakesOnlyWhatTheWizardCanWrite)
{
    for (const FieldCase &c : kFieldCases) {
        SCOPED_TRACE(c.what);
        Competitie record = usableSettings(QStringLiteral("Voorjaar"));
        c.change(record);
        EXPECT_EQ(isBruikbareInstellingen(record), c.usable);
        EXPECT_EQ(isBruikbaarInstellingenBestand(record.toBytes()), c.usable);

        // Loading such a file: loaded whole, or refused with nothing changed in memory or on disk.
        resetSharedState();
        QDir(comp).removeRecursively();
        QDir().mkpath(comp);
        // The settings file is the only file in a freshly emptied folder, so any extra file the
        // load created would show up.
        writeBytes(comp + QStringLiteral("Voorjaar_SW007.swc"), record.toBytes());
        const SettingsFileVerdict verdict = loadCompetition(comp, QStringLiteral("Voorjaar_SW007.swc"));
        EXPECT_EQ(folderContents(comp), QStringList({"Voorjaar_SW007.swc"}));
        EXPECT_EQ(fileBytes(comp + QStringLiteral("Voorjaar_SW007.swc")), record.toBytes());
        if (c.usable) {
            EXPECT_EQ(verdict, SettingsFileVerdict::Ok);
            // A usable file is loaded whole: the shared record equals the file byte for byte, and
            // its round becomes the current round.
            EXPECT_EQ(rCompetitie.toBytes(), record.toBytes());
            EXPECT_EQ(iStandaardRonde, record.StandaardRonde);
            EXPECT_TRUE(bCompetitieGeladen);
        } else {
            EXPECT_EQ(verdict, SettingsFileVerdict::NotSettingsFile);
            expectNothingLoaded();
        }
    }
}

TEST_F(CompetitieLaden, LoadsExactlyTheFileItIsGiven)
{
    // The good record uses round 3, so it differs from a default record if it is ever loaded.
    const QByteArray good = settingsBytes("Voorjaar", Competitie::KenmerkWaarde, 3);
    QByteArray wrongMarker = good;
    wrongMarker[12] = char(0x8C);
    struct Case {
        const char *what;
        QString file;
        QByteArray bytes;
        SettingsFileVerdict verdict;
        bool written = true;
    };
    // "missing" is never written and gives Missing. A file of 153 bytes, one short, is refused,
    // and so is a name without _SWnnn. ".._SW007.swc" gives UnsafeName.
    const Case cases[] = {
        {"missing", QStringLiteral("Voorjaar_SW007.swc"), QByteArray(), SettingsFileVerdict::Missing, false},
        {"truncated", QStringLiteral("Voorjaar_SW007.swc"), good.left(153),
         SettingsFileVerdict::NotSettingsFile},
        {"empty", QStringLiteral("Voorjaar_SW007.swc"), QByteArray(), SettingsFileVerdict::NotSettingsFile},
        {"wrong marker", QStringLiteral("Voorjaar_SW007.swc"), wrongMarker,
         SettingsFileVerdict::NotSettingsFile},
        {"no number", QStringLiteral("Voorjaar.swc"), good, SettingsFileVerdict::NotSettingsFile},
        {"name part leads elsewhere", QStringLiteral(".._SW007.swc"), good, SettingsFileVerdict::UnsafeName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedState();
        QDir(comp).removeRecursively();
        QDir().mkpath(comp);
        if (c.written)
            writeBytes(comp + c.file, c.bytes);
        const QStringList before = folderContents(comp);
        EXPECT_EQ(loadCompetition(comp, c.file), c.verdict);
        // Whatever the verdict, the folder listing is unchanged and nothing is loaded.
        EXPECT_EQ(folderContents(comp), before);
        expectNothingLoaded();
    }

    // Renamed outside the program: this file is the competition, not one of the stored name.
    resetSharedState();
    writeBytes(comp + QStringLiteral("Najaar_SW007.swc"),
               settingsBytes("Najaar", Competitie::KenmerkWaarde, 1));
    writeBytes(comp + QStringLiteral("Kopie_SW012.swc"),
               settingsBytes("Najaar", Competitie::KenmerkWaarde, 3));
    // Kopie_SW012.swc holds the name Najaar, yet every path follows the file name's number 012,
    // and round 3 comes from this file rather than from Najaar_SW007.swc.
    ASSERT_EQ(loadCompetition(comp, QStringLiteral("Kopie_SW012.swc")), SettingsFileVerdict::Ok);
    EXPECT_EQ(sCompetitieMap, comp);
    EXPECT_EQ(sCompetitieBestand, QStringLiteral("Kopie_SW012.swc"));
    EXPECT_EQ(sSpelersBestand, QStringLiteral("DataSpelers_SW012.sws"));
    EXPECT_EQ(sUitslagenBestand, QStringLiteral("DataUitslag_SW012.swu"));
    EXPECT_EQ(rCompetitie.StandaardRonde, 3);
    EXPECT_EQ(iStandaardRonde, 3);
}

TEST_F(CompetitieLaden, ANewCompetitionStartsFromZeros)
{
    // What an earlier competition left in memory: its spare bytes survive clearing the record.
    Competitie record = usableSettings(QStringLiteral("Nieuw"));
    // Non-zero spare bytes, a foreign marker and round 4 are set. The written file must still
    // equal usableSettings with only the points-system fields kept.
    record.Reserve1 = QByteArray("\xAA\xBB", 2);
    record.Reserve2 = QByteArray(10, '\x5A');
    record.Kenmerk = 4711;
    record.StandaardRonde = 4;
    record.PuntenSysteem = 2;
    record.VastAantalBeurten = 20;
    record.VastBeurtenPunten = 3;

    // prog has no index yet, so the first number drawn is 1.
    const NewCompetition made = createCompetition(prog, comp, record);
    ASSERT_EQ(made.nummer, 1);
    EXPECT_EQ(made.settingsFile, QStringLiteral("Nieuw_SW001.swc"));
    const QByteArray bytes = fileBytes(comp + made.settingsFile);
    ASSERT_EQ(bytes.size(), 154);
    EXPECT_EQ(bytes.left(18).toHex(' '), QByteArray("00 00 00 00 00 00 00 00 00 00 00 00 8d 00 02 00 01 00"));
    Competitie expected = usableSettings(QStringLiteral("Nieuw"));
    expected.PuntenSysteem = 2;
    expected.VastAantalBeurten = 20;
    expected.VastBeurtenPunten = 3;
    EXPECT_EQ(bytes, expected.toBytes());
    // The caller's record is updated to match what was written, including the cleared spare bytes.
    EXPECT_EQ(record.toBytes(), bytes);
    // Creating a competition does not load it.
    EXPECT_FALSE(bCompetitieGeladen);

    // A record that no competition may have: no number drawn, no file written.
    Competitie refused = usableSettings(QStringLiteral("Fout"));
    refused.Discipline = 0;
    const NewCompetition none = createCompetition(prog, comp, refused);
    EXPECT_TRUE(none.refused);
    EXPECT_EQ(none.nummer, -1);
    EXPECT_EQ(folderContents(comp), QStringList({"Nieuw_SW001.swc"}));
    // The refused record draws no number: the index keeps the single 2-byte record from the first
    // creation.
    EXPECT_EQ(fileBytes(prog + QStringLiteral("IndexSW.dat")).size(), 2);
}

// Each member draws competition numbers from a counter of his own, so two members making a
// competition in one club folder at once can draw the same number. Another member's copy that
// takes the number this copy just drew, at any moment this copy could let it in (whenever it takes
// a folder's lock afresh), never ends with two settings files of one number: the number is looked
// at and taken in one hold of the folder's lock, and a number taken meanwhile is drawn past.
TEST_F(CompetitieLaden, ANumberAnotherMemberTakesMeanwhileIsNeverTakenTwice)
{
    bool taken = false;
    // The hook reads the last number drawn from the index size divided by 2. Only at step -1, only
    // once, and only while no file holds that number, it writes a settings file for "Ander" under
    // that number.
    setChangeStepHook([&](int step) {
        const int drawn = int(QFileInfo(prog + QStringLiteral("IndexSW.dat")).size() / 2);
        if (step != -1 || taken || drawn == 0 || nummerInGebruik(comp, drawn))
            return;
        taken = true;
        schrijfInstellingen(comp + settingsFileName(QStringLiteral("Ander"), drawn),
                            usableSettings(QStringLiteral("Ander")));
    });
    Competitie record = usableSettings(QStringLiteral("Nieuw"));
    const NewCompetition made = createCompetition(prog, comp, record);
    setChangeStepHook({});
    EXPECT_TRUE(taken);
    // Ander took number 1 while it was still free, so createCompetition draws past it to 2 and
    // both files exist.
    EXPECT_EQ(made.nummer, 2);
    EXPECT_EQ(folderContents(comp), QStringList({"Ander_SW001.swc", "Nieuw_SW002.swc"}));
}
