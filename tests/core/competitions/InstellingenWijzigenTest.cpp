/*
 * Checks how a competition's settings are changed and printed. The rename tests build a throwaway
 * folder holding one settings file plus a players file and a results file. They call
 * schrijfGewijzigdeInstellingen with the old and the new file name, then compare the folder
 * listing and the file bytes before and after. The cases cover success, a name that is already
 * taken, a settings file that has vanished, failed or interrupted writes, and kept permissions.
 * The overview tests start from one sample competition, change a few fields per case, and flatten
 * gegevensRegels into strings so that whole blocks compare at once.
 */
#include "competitions/InstellingenWijzigen.h"
#include "competitions/CompetitieOverzicht.h"
#include "records/AppError.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace sw;
using swtest::fileBytes;
using swtest::folderContents;
using swtest::writeBytes;

namespace {

// Builds a settings record whose other fields are the same on every call, so records differ only
// by the name, which is padded with blanks to 40 characters.
Competitie record(const char *naam)
{
    Competitie c;
    // The spare bytes are filled, so a comparison of written bytes also shows whether these bytes
    // were carried over.
    c.Reserve2 = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10);
    c.Kenmerk = Competitie::KenmerkWaarde;
    c.StandaardRonde = 3;
    c.Naam = QString::fromLatin1(naam).leftJustified(40);
    c.SubAanduiding = QString(40, QLatin1Char(' '));
    c.Discipline = 1;
    c.Decimalen = 2;
    return c;
}

// A competition folder with settings file Clubavond_SW007.swc and its players and results files.
struct Map {
    // QTemporaryDir removes the folder when the Map goes out of scope, so each loop pass below
    // starts from a fresh folder.
    QTemporaryDir dir;
    // Ends in a separator because the functions under test take the folder this way and append
    // file names directly.
    QString pad() const { return dir.path() + QStringLiteral("/"); }
    Map()
    {
        writeBytes(pad() + "Clubavond_SW007.swc", record("Clubavond").toBytes());
        writeBytes(pad() + "DataSpelers_SW007.sws", QByteArray(112, 'S'));
        writeBytes(pad() + "DataUitslag_SW007.swu", QByteArray(116, 'U'));
    }
};

} // namespace

TEST(InstellingenWijzigen, NameAsTheBoxAllowsIt)
{
    // The rules shown: at most 40 characters and leading blanks allowed. Empty or blank-only names
    // are refused, as are the characters *, /, _, a dot, a tab and any character outside ASCII, so
    // "Café" fails.
    const struct {
        QString naam;
        bool geldig;
    } cases[] = {
        {"Winter 2009", true},
        {"  Voorjaar-B", true},
        {QString(40, 'x'), true},
        {QString(41, 'x'), false},
        {"", false},
        {"   ", false},
        {"Win*ter", false},
        {"Win/ter", false},
        {"Win_ter", false},
        {"..", false},
        {"a.b", false},
        {QStringLiteral("Caf\u00e9"), false},
        {"tab\there", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isTypbareCompetitieNaam(c.naam), c.geldig) << c.naam.toStdString();
}

TEST(InstellingenWijzigen, NewFileNameKeepsTheNumber)
{
    // Only the part from _SW on is kept from the old file name; the new competition name goes in
    // front of it.
    EXPECT_EQ(hernoemdInstellingenBestand("Winter 2009", "Clubavond_SW007.swc"), "Winter 2009_SW007.swc");
    // Trailing blanks of the name, as a padded field leaves them, are dropped: "A   " gives
    // "A_SW123.swc".
    EXPECT_EQ(hernoemdInstellingenBestand("A   ", "B_SW123.swc"), "A_SW123.swc");
}

TEST(InstellingenWijzigen, RenameLeavesOneSettingsFileUnderTheNewName)
{
    const struct {
        const char *nieuw;
    } cases[] = {{"Winter 2009_SW007.swc"}, {"CLUBAVOND_SW007.swc"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nieuw);
        Map map;
        const Competitie nieuw = record("Winter 2009");
        EXPECT_EQ(schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", c.nieuw, nieuw),
                  InstellingenOpgeslagen::Ja);
        // The old settings file must be gone and the other two files untouched, so the listing
        // holds exactly three names.
        QStringList verwacht{c.nieuw, "DataSpelers_SW007.sws", "DataUitslag_SW007.swu"};
        // Sorted so that it matches the order of the folder listing it is compared with.
        verwacht.sort();
        EXPECT_EQ(folderContents(map.pad()), verwacht);
        EXPECT_EQ(fileBytes(map.pad() + c.nieuw), nieuw.toBytes());
        EXPECT_EQ(fileBytes(map.pad() + "DataSpelers_SW007.sws"), QByteArray(112, 'S'));
        EXPECT_EQ(fileBytes(map.pad() + "DataUitslag_SW007.swu"), QByteArray(116, 'U'));
    }
}

// On a volume that ignores letter case the old and the new spelling name one file. A second name
// for the same file stands in for it here: the file that was written must survive under the new
// name, whatever becomes of the other name.
TEST(InstellingenWijzigen, TwoNamesOfOneFileKeepTheSettings)
{
    Map map;
    // QFile::link makes a symbolic link, so both spellings open the same file, as they would on a
    // volume that ignores case.
    ASSERT_TRUE(QFile::link(map.pad() + "Clubavond_SW007.swc", map.pad() + "clubavond_SW007.swc"));
    const Competitie nieuw = record("clubavond");
    EXPECT_EQ(schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", "clubavond_SW007.swc", nieuw),
              InstellingenOpgeslagen::Ja);
    EXPECT_EQ(fileBytes(map.pad() + "clubavond_SW007.swc"), nieuw.toBytes());
    // The link itself must not remain as the settings file; a regular file must hold the new
    // bytes.
    EXPECT_FALSE(QFileInfo(map.pad() + "clubavond_SW007.swc").isSymLink());
}

TEST(InstellingenWijzigen, AnotherFileUnderTheNewNameIsLeftAlone)
{
    Map map;
    // A different file already holds the target name.
    writeBytes(map.pad() + "Winter_SW007.swc", QByteArray("other"));
    const QByteArray oud = fileBytes(map.pad() + "Clubavond_SW007.swc");
    // The call reports NaamBestaatAl and changes neither file, so the other file is not
    // overwritten and the settings keep their old name.
    EXPECT_EQ(
        schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", "Winter_SW007.swc", record("Winter")),
        InstellingenOpgeslagen::NaamBestaatAl);
    EXPECT_EQ(fileBytes(map.pad() + "Winter_SW007.swc"), QByteArray("other"));
    EXPECT_EQ(fileBytes(map.pad() + "Clubavond_SW007.swc"), oud);
}

// The settings file the change was chosen for is no longer there as a settings file (another copy
// renamed or removed it, or something else stands under its name): nothing is written, neither
// under the old name nor under a new one.
TEST(InstellingenWijzigen, ASettingsFileThatIsNoLongerThereIsNotWrittenAgain)
{
    const struct {
        const char *what;
        std::function<void(const QString &oud)> meanwhile;
    } cases[] = {
        {"renamed",
         [](const QString &oud) {
             ASSERT_TRUE(QFile::rename(oud, QFileInfo(oud).path() + "/Zomer_SW007.swc"));
         }},
        {"removed", [](const QString &oud) { ASSERT_TRUE(QFile::remove(oud)); }},
        {"no settings record", [](const QString &oud) { writeBytes(oud, QByteArray(154, 'x')); }},
    };
    // Each disturbance runs once with the same name and once with a new name: six runs in all.
    for (const auto &c : cases)
        for (const char *nieuw : {"Clubavond_SW007.swc", "Winter_SW007.swc"}) {
            SCOPED_TRACE(std::string(c.what) + " " + nieuw);
            Map map;
            // The disturbance happens after the old name was chosen and before the change is
            // written.
            c.meanwhile(map.pad() + "Clubavond_SW007.swc");
            // Names and bytes are recorded here and checked after the call, to prove that nothing
            // was written, created or removed.
            const QStringList voor = folderContents(map.pad());
            QMap<QString, QByteArray> inhoud;
            for (const QString &f : voor)
                inhoud[f] = fileBytes(map.pad() + f);
            EXPECT_EQ(
                schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", nieuw, record("Winter")),
                InstellingenOpgeslagen::EldersGewijzigd);
            EXPECT_EQ(folderContents(map.pad()), voor);
            for (const QString &f : voor)
                EXPECT_EQ(fileBytes(map.pad() + f), inhoud[f]) << f.toStdString();
        }
}

TEST(InstellingenWijzigen, FailedWriteUnderTheNewNameKeepsTheOldFile)
{
    Map map;
    const QStringList voor = folderContents(map.pad());
    const QByteArray oud = fileBytes(map.pad() + "Clubavond_SW007.swc");
    {
        // The limit lasts only for this block, so the checks that follow read the folder without
        // it.
        swtest::FileSizeLimit limit(100);
        EXPECT_THROW(schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", "Winter_SW007.swc",
                                                   record("Winter")),
                     AppError);
    }
    // The failed write leaves no partial Winter file, and the old file keeps its bytes.
    EXPECT_EQ(folderContents(map.pad()), voor);
    EXPECT_EQ(fileBytes(map.pad() + "Clubavond_SW007.swc"), oud);
}

// The same name writes a complete new copy over the file: whatever follows record 1 stays, and a
// write that stops part-way (a full disk) leaves the old file whole.
TEST(InstellingenWijzigen, SameNameReplacesTheFileWithACompleteCopy)
{
    Map map;
    const QString pad = map.pad() + "Clubavond_SW007.swc";
    // Bytes after record 1 let the test see that the rewrite carries the rest of the file along,
    // not only the record.
    const QByteArray oud = record("Clubavond").toBytes() + QByteArray("tail");
    writeBytes(pad, oud);
    Competitie nieuw = record("Clubavond");
    // One field differs, so the new record's bytes differ from those of the old one.
    nieuw.Decimalen = 3;
    {
        swtest::FileSizeLimit limit(100);
        EXPECT_THROW(
            schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", "Clubavond_SW007.swc", nieuw),
            AppError);
    }
    EXPECT_EQ(fileBytes(pad), oud);
    // Three names means that only the settings, players and results files are present.
    EXPECT_EQ(folderContents(map.pad()).size(), 3) << "no scratch file is left";

    EXPECT_EQ(schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", "Clubavond_SW007.swc", nieuw),
              InstellingenOpgeslagen::Ja);
    // Without the limit the same call succeeds: record 1 is replaced and the tail follows
    // unchanged.
    EXPECT_EQ(fileBytes(pad), nieuw.toBytes() + QByteArray("tail"));
}

// Only the fields the change window shows are taken from the record it passes; every other byte of
// the file, the spare bytes and whatever follows record 1 included, stays as the file holds it
// when it is written, under the old name or the new one.
TEST(InstellingenWijzigen, OnlyTheWindowsFieldsAreWrittenOntoTheStoredRecord)
{
    const struct {
        const char *naam, *bestand;
    } cases[] = {{"Clubavond", "Clubavond_SW007.swc"}, {"Winter", "Winter_SW007.swc"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bestand);
        Map map;
        Competitie opgeslagen = record("Clubavond");
        // These four fields are not shown by the change window, so the stored values must win over
        // those of gewijzigd.
        opgeslagen.Reserve1 = QByteArray("\x33\x44", 2);
        opgeslagen.StandaardRonde = 4;
        opgeslagen.Discipline = 9;
        opgeslagen.PuntenSysteem = 2;
        writeBytes(map.pad() + "Clubavond_SW007.swc", opgeslagen.toBytes() + QByteArray("tail"));

        Competitie gewijzigd = record(c.naam);
        // These are fields the window shows, so their values must reach the file.
        gewijzigd.SubAanduiding = QStringLiteral("Donderdag").leftJustified(40);
        gewijzigd.AutoBackup = -1;
        gewijzigd.Decimalen = 3;
        gewijzigd.PuntenInMatrix = -1;
        gewijzigd.VolgordeMoyenne = -1;
        gewijzigd.VolgordeSerie = -1;
        gewijzigd.VolgordePercentage = 1;
        // Optional output that receives the record as written; it must equal the record in the
        // file.
        Competitie geschreven;
        ASSERT_EQ(schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", c.bestand, gewijzigd,
                                                &geschreven),
                  InstellingenOpgeslagen::Ja);

        // The window's fields and name come from gewijzigd, the rest from what was stored.
        Competitie verwacht = gewijzigd;
        verwacht.Reserve1 = opgeslagen.Reserve1;
        verwacht.StandaardRonde = 4;
        verwacht.Discipline = 9;
        verwacht.PuntenSysteem = 2;
        // Exactly one settings file remains, under the chosen name.
        EXPECT_EQ(folderContents(map.pad()).filter(".swc"), QStringList{c.bestand});
        EXPECT_EQ(fileBytes(map.pad() + c.bestand), verwacht.toBytes() + QByteArray("tail"));
        EXPECT_EQ(geschreven.toBytes(), verwacht.toBytes());
    }
}

// A process that dies after the new settings file is in place but before the old one is removed
// leaves two settings files of one number only until the folder is next used.
TEST(InstellingenWijzigen, AKilledRenameIsCompletedWhenTheFolderIsNextUsed)
{
    Map map;
    const Competitie nieuw = record("Winter");
    {
        // Breaks the change off with swtest::Crash before its step 1; the two exists checks then
        // find both the old and the new settings file.
        swtest::CrashBeforeStep crash(1);
        EXPECT_THROW(
            schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", "Winter_SW007.swc", nieuw),
            swtest::Crash);
    }
    EXPECT_TRUE(QFile::exists(map.pad() + "Clubavond_SW007.swc"));
    EXPECT_TRUE(QFile::exists(map.pad() + "Winter_SW007.swc"));

    // finishInterruptedChange removes the old file and reports Finished, leaving the new file with
    // the written bytes.
    EXPECT_EQ(finishInterruptedChange(map.pad()), InterruptedChange::Finished);
    EXPECT_EQ(folderContents(map.pad()),
              QStringList({"DataSpelers_SW007.sws", "DataUitslag_SW007.swu", "Winter_SW007.swc"}));
    EXPECT_EQ(fileBytes(map.pad() + "Winter_SW007.swc"), nieuw.toBytes());
}

// A renamed competition stays readable and writable for whoever could use it before: its new
// settings file keeps the old one's permission bits and group, whatever the user's umask.
TEST(InstellingenWijzigen, ARenamedSettingsFileKeepsModeAndGroup)
{
    Map map;
    const QString oud = map.pad() + "Clubavond_SW007.swc";
    // With umask 077 a new file would get 0600, so finding 0664 afterwards proves the bits were
    // copied from the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(oud).constData(), 0664), 0);
    // otherGroup may find no second group; then only the mode is checked.
    const std::optional<gid_t> group = swtest::otherGroup();
    if (group) {
        ASSERT_EQ(::chown(QFile::encodeName(oud).constData(), uid_t(-1), *group), 0);
    }
    // The umask is changed only around the call and is restored before any ASSERT can end the test
    // early.
    const mode_t mask = ::umask(077);
    const InstellingenOpgeslagen result =
        schrijfGewijzigdeInstellingen(map.pad(), "Clubavond_SW007.swc", "Winter_SW007.swc", record("Winter"));
    ::umask(mask);
    ASSERT_EQ(result, InstellingenOpgeslagen::Ja);
    const QString nieuw = map.pad() + "Winter_SW007.swc";
    EXPECT_EQ(swtest::modeOf(nieuw), mode_t(0664));
    if (group) {
        EXPECT_EQ(swtest::groupOf(nieuw), *group);
    }
}

TEST(InstellingenWijzigen, LogoPreviewLongSide1695)
{
    const struct {
        QSize picture, preview;
    } cases[] = {
        {{3000, 1500}, {1695, 848}}, // 847.5: the even neighbour is the upper one
        {{90, 15}, {1695, 282}},     // 282.5: the even neighbour is the lower one
        {{1000, 3000}, {565, 1695}}, {{15, 90}, {282, 1695}}, {{1500, 1500}, {1695, 1695}}, {{0, 1500}, {}},
    };
    // The long side becomes 1695 and the short side scales in proportion, rounded half to even.
    // For example, 1500 × 1695 / 3000 = 847.5 gives 848, 15 × 1695 / 90 = 282.5 gives 282, and
    // 1000 × 1695 / 3000 = 565 exactly. A zero side gives an empty size.
    for (const auto &c : cases)
        EXPECT_EQ(logoVoorbeeldMaat(c.picture), c.preview) << c.picture.width() << "x" << c.picture.height();
}

// --- The printed settings ---

namespace {

// A sample competition with one known choice for every block of the printed overview; the cases
// below change a few fields of it.
Competitie voorbeeld()
{
    Competitie c = record("Voorjaar");
    c.SubAanduiding = QStringLiteral("Dinsdag").leftJustified(40);
    c.Discipline = 9;
    c.Decimalen = 3;
    c.CarambolesMethode = 1;
    c.Factor = 25;
    c.Opteller = 5;
    c.Afronding = 2;
    c.PuntenSysteem = 1;
    c.PuntenWinst = 2;
    c.PuntenRemise = 1;
    c.PuntenVerlies = 0;
    c.ExtraPuntRemise = -1;
    c.PuntenInMatrix = -1;
    return c;
}

// An empty line becomes an empty string, a heading goes in brackets, and a line with a value
// becomes "text|value", so whole blocks compare as string lists.
QStringList teksten(const QList<GegevensRegel> &regels)
{
    QStringList out;
    for (const GegevensRegel &r : regels) {
        if (r.soort == GegevensRegel::Soort::Leeg)
            out << QString();
        else if (r.soort == GegevensRegel::Soort::Kop)
            out << "[" + r.tekst + "]";
        else
            out << (r.metWaarde ? r.tekst + "|" + r.waarde : r.tekst);
    }
    return out;
}

// The lines between a heading and the next empty line.
QStringList blok(const QStringList &alle, const QString &kop)
{
    const qsizetype start = alle.indexOf("[" + kop + "]");
    // If the heading is missing, the EXPECT fails and start is -1, so the loop then reads from the
    // first line.
    EXPECT_GE(start, 0) << kop.toStdString();
    QStringList out;
    for (qsizetype i = start + 1; i < alle.size() && !alle[i].isEmpty(); ++i)
        out << alle[i];
    return out;
}

} // namespace

TEST(CompetitieOverzicht, PrintedLinesOfAWholeCompetition)
{
    // Called first because the Discipline line takes its text from the names this fills.
    vulDisciplineNamen();
    const QStringList alle = teksten(gegevensRegels(voorbeeld(), "/data/club/"));
    // Numbers print with a leading blank (Decimalen 3 gives " 3"), and the discipline name keeps
    // its trailing blanks. VolgordePercentage at zero gives the moyenne-percentage line.
    // ExtraPuntRemise -1 is the only extra point set, so only the remise line says "Wel".
    EXPECT_EQ(alle, (QStringList{"[Competitiegegevens]",
                                 "Naam Competitie:|Voorjaar",
                                 "Subaanduiding:|Dinsdag",
                                 "Discipline:|Driebanden groot ",
                                 "Aantal decimalen:| 3",
                                 "",
                                 "Volgorde in de stand:",
                                 "Meeste punten",
                                 "Dan op basis van hoogste moyenne-percentage",
                                 "Dan meeste winstpartijen",
                                 "Dan meeste remisepartijen",
                                 "",
                                 "[Bepaling aantal te maken caramboles]",
                                 "Moyenneformule:  25 * moyenne plus  5",
                                 "Afronding: naar boven",
                                 "",
                                 "[Bepaling aantal punten]",
                                 "Methode W-R-V, te weten  2 punt(en) bij winst;  1 punt(en) bij remise;  0 "
                                 "punt(en) bij verlies",
                                 "Extra punt bij spelen boven moyenne ?",
                                 "Geen extra punt bij winst",
                                 "Wel extra punt bij remise",
                                 "Geen extra punt bij verlies",
                                 "Bepaling winst bij partij niet uitgespeeld op basis van % moyenne",
                                 "",
                                 "[Diversen]",
                                 "Uw competitie is opgeslagen in de map:",
                                 "/data/club/",
                                 "",
                                 "Automatische backup na afsluiten is niet ingeschakeld",
                                 "",
                                 "In de matrix worden de behaalde punten getoond"}));
}

TEST(CompetitieOverzicht, PrintedLinesOfEachMethodAndSystem)
{
    vulDisciplineNamen();
    const struct {
        const char *wat;
        std::function<void(Competitie &)> zet;
        const char *kop;
        QStringList regels;
    } cases[] = {
        {"both order keys, % car",
         [](Competitie &c) {
             c.VolgordeMoyenne = -1;
             c.VolgordeSerie = -1;
             c.VolgordePercentage = 1;
         },
         nullptr,
         {"Volgorde in de stand:", "Meeste punten", "Dan hoogste moyenne", "Dan hoogste serie",
          "Dan op basis van hoogste carambole-percentage", "Dan meeste winstpartijen",
          "Dan meeste remisepartijen"}},
        {"method 2",
         [](Competitie &c) { c.CarambolesMethode = 2; },
         "Bepaling aantal te maken caramboles",
         {"Op basis van Bondstabel PK (Normaal)"}},
        {"method 3",
         [](Competitie &c) { c.CarambolesMethode = 3; },
         "Bepaling aantal te maken caramboles",
         {"Vrije invoer per speler"}},
        {"method 4",
         [](Competitie &c) {
             c.CarambolesMethode = 4;
             c.VastAantalCar = 120;
         },
         "Bepaling aantal te maken caramboles",
         {"Alle spelers gelijk aantal, namelijk:  120"}},
        {"method 5",
         [](Competitie &c) { c.CarambolesMethode = 5; },
         "Bepaling aantal te maken caramboles",
         {"Op basis van Bondstabel PK (Recreanten)"}},
        {"method 1, rounding out of range",
         [](Competitie &c) {
             // Afronding 7 has no text, so only the label "Afronding: " is printed.
             c.Afronding = 7;
             c.Opteller = 0;
         },
         "Bepaling aantal te maken caramboles",
         {"Moyenneformule:  25 * moyenne plus  0", "Afronding: "}},
        {"method out of range",
         [](Competitie &c) { c.CarambolesMethode = 6; },
         "Bepaling aantal te maken caramboles",
         {}},
        {"system 1, all extra points, % car",
         [](Competitie &c) {
             c.ExtraPuntWinst = c.ExtraPuntRemise = c.ExtraPuntVerlies = -1;
             c.WrvOpCar = -1;
         },
         "Bepaling aantal punten",
         {"Methode W-R-V, te weten  2 punt(en) bij winst;  1 punt(en) bij remise;  0 punt(en) bij verlies",
          "Extra punt bij spelen boven moyenne ?", "Wel extra punt bij winst", "Wel extra punt bij remise",
          "Wel extra punt bij verlies",
          "Bepaling winst bij partij niet uitgespeeld op basis van % caramboles"}},
        {"system 2",
         [](Competitie &c) {
             c.PuntenSysteem = 2;
             c.VastAantalBeurten = 20;
             c.VastBeurtenPunten = 2;
         },
         "Bepaling aantal punten",
         {"Methode Vast aantal beurten, nl.  20", "1 punt per 1% carambole-percentage"}},
        {"system 3, code out of range",
         [](Competitie &c) {
             // VariabelBeurtenPunten 5 prints no points line; the next case, with 4, prints the
             // moyenne-percentage line.
             c.PuntenSysteem = 3;
             c.VariabelBeurtenPunten = 5;
         },
         "Bepaling aantal punten",
         {"Methode Variabel aantal beurten"}},
        {"system 3",
         [](Competitie &c) {
             c.PuntenSysteem = 3;
             c.VariabelBeurtenPunten = 4;
         },
         "Bepaling aantal punten",
         {"Methode Variabel aantal beurten", "1 punt per 1% moyenne-percentage"}},
        {"system 4",
         [](Competitie &c) { c.PuntenSysteem = 4; },
         "Bepaling aantal punten",
         {"Methode Belgisch systeem", "D.w.z. 12 punten bij winst, 11 punten bij remise en 1 punt per 10% "
                                      "carambole-percentage bij verlies"}},
        {"system 5",
         [](Competitie &c) {
             c.PuntenSysteem = 5;
             c.PlusBeurten = 25;
             c.PlusGehaald = 10;
             c.PlusGehaaldPer10 = 1;
             c.PlusNietGehaald = 0;
             c.PlusNietGehaaldPer10 = 2;
         },
         "Bepaling aantal punten",
         {"Methode Punten-Plus met vast aantal beurten, nl.  25",
          "Aantal punten bij standaard aantal caramboles gehaald:  10",
          "Daarboven  1 punt(en) per 10% carambole-percentage",
          "Aantal punten bij standaard aantal caramboles niet gehaald:  0",
          "Daarboven  2 punt(en) per 10% carambole-percentage"}},
        {"system out of range", [](Competitie &c) { c.PuntenSysteem = 0; }, "Bepaling aantal punten", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wat);
        Competitie comp = voorbeeld();
        c.zet(comp);
        const QStringList alle = teksten(gegevensRegels(comp, "/m/"));
        // Cases with a heading compare that block only. The order list has no heading, so its case
        // compares as many lines as it expects, starting at "Volgorde in de stand:".
        if (c.kop) {
            EXPECT_EQ(blok(alle, QString::fromLatin1(c.kop)), c.regels);
        } else {
            const qsizetype start = alle.indexOf("Volgorde in de stand:");
            EXPECT_EQ(alle.mid(start, c.regels.size()), c.regels);
        }
    }
}

TEST(CompetitieOverzicht, DisciplineOutOfRangeIsAnEmptyText)
{
    vulDisciplineNamen();
    // 0, 13 and -1 fall outside 1 to 12, the range that the two direct checks below stay in.
    for (qint16 d : {qint16(0), qint16(13), qint16(-1)}) {
        Competitie c = voorbeeld();
        c.Discipline = d;
        // Index 3 of the flattened list is the Discipline line, which keeps its label and loses
        // only the value.
        EXPECT_EQ(teksten(gegevensRegels(c, "/m/"))[3], "Discipline:|") << d;
    }
    // Names keep their padding to 17 characters.
    EXPECT_EQ(disciplineNaamOfLeeg(1), "Libre klein      ");
    EXPECT_EQ(disciplineNaamOfLeeg(12), "Ankerkader 71/2  ");
}
