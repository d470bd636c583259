/*
 * Drives the MDI main window against tables of its menus, items, shortcuts and toolbar buttons. It
 * checks which of them are switched off with and without a loaded competition, and under each
 * window group lock that sw::BlokkeerMenu sets or lifts. The helpers read enabled state through
 * sw::menuItem and sw::toolButton while a test's mdiHoofd exists, and each test builds its TestEnv
 * before its window. loadCompetition puts a competition in place through the globals, the settings
 * file and ToonGeladenCompetitie. Later tests follow the standard round written back to that file,
 * the club logo's sizing, the caption, the date panel and the single unload.
 */
#include "records/RecordFile.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/cLogo.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>

using sw::mdiHoofd;

namespace {

// name is the object name, caption is the visible text (empty for a separator), and shortcut is
// text that QKeySequence parses, empty for none.
struct Item {
    const char *name;
    const char *caption;
    const char *shortcut;
};

// Each top menu with its items, in order, as the user sees them.
const std::vector<std::pair<Item, std::vector<Item>>> kMenuBar = {
    {{"mnuBestand", "Bestand", ""},
     {{"mnuBestandNieuw", "Nieuwe competitie aanmaken", "Ctrl+N"},
      {"mnuBestandOpen", "Bestaande competitie openen", "Ctrl+O"},
      {"mnuBestandStreep01", "", ""},
      {"mnuBestandRestore", "Restore competitie", ""},
      {"mnuBestandBackup", "Backup competitie", "Ctrl+B"},
      {"mnuBestandStreep02", "", ""},
      {"mnuBestandSluiten", "Huidige competitie sluiten", ""},
      {"mnuBestandExit", "Programma afsluiten", "Ctrl+Q"}}},
    {{"mnuLeden", "Ledenbeheer", ""},
     {{"mnuLedenNieuw", "Nieuw lid invoeren", ""},
      {"mnuLedenWijzig", "Bestaand lid wijzigen", ""},
      {"mnuLedenDelete", "Bestaand lid verwijderen", ""},
      {"mnuLedenStreep01", "", ""},
      {"mnuLedenOverzicht", "Overzicht leden", ""},
      {"mnuLedenEtiket", "Etiketten uitdraaien", ""},
      {"mnuLedenStreep02", "", ""},
      {"mnuLedenBackup", "Backup leden", ""},
      {"mnuLedenRestore", "Restore leden", ""}}},
    {{"mnuDisciplines", "Disciplines", ""}, {{"mnuDisciplinesOverzicht", "Overzicht disciplines", ""}}},
    {{"mnuUitslagen", "Uitslagen", ""},
     {{"mnuUitslagenInvoer", "Uitslagen invoeren", "Ctrl+I"},
      {"mnuUitslagenWijzig", "Uitslagen wijzigen", ""},
      {"mnuUitslagenDelete", "Uitslagen verwijderen", ""}}},
    {{"mnuOverzichten", "Overzichten", ""},
     {{"mnuOverzichtenStand", "Stand", "Ctrl+S"},
      {"mnuOverzichtenMatrix", "Matrix", "Ctrl+M"},
      {"mnuOverzichtenStreep01", "", ""},
      {"mnuOverzichtenSpeler", "Overzicht per speler", ""},
      {"mnuOverzichtenDatum", "Overzicht op datum", ""}}},
    {{"mnuPlanning", "Planning", ""}, {{"mnuPlanningAvond", "Maak avondplanning", ""}}},
    {{"mnuSpelers", "Spelersbeheer", ""},
     {{"mnuSpelersToevoegen", "Spelers toevoegen aan competitie", ""},
      {"mnuSpelersVerwijderen", "Spelers verwijderen uit competitie", ""},
      {"mnuSpelersStreep01", "", ""},
      {"mnuSpelersCheck", "Check op wijzigingen bij leden", ""},
      {"mnuSpelersBondsnummer", "(Bonds)nummer aanpassen", ""},
      {"mnuSpelersStreep02", "", ""},
      {"mnuSpelersNaamplaatjes", "Naamplaatjes spelers", ""},
      {"mnuSpelersOverzicht", "Overzicht gekoppelde spelers", ""}}},
    {{"mnuMoyenne", "Moyennes", ""},
     {{"mnuMoyenneAanpassen", "Aanpassen (periode-overgang)", ""},
      {"mnuStreep10", "", ""},
      {"mnuMoyenneAanpassenRonde1", "Aanpassen (in ronde 1)", ""}}},
    {{"mnuDiversen", "Diversen", ""},
     {{"mnuDiversenClubnaam", "Clubnaam invoeren", ""},
      {"mnuDiversenLogo", "ClubLogo laden", ""},
      {"mnuDiversenKlok", "Klok", ""},
      {"mnuDiversenStreep01", "", ""},
      {"mnuDiversenCompOverzicht", "Overzicht competitiegegevens", ""},
      {"mnuDiversenCompWijzig", "Competitiegegevens wijzigen", ""},
      {"mnuDiversenStreep02", "", ""},
      {"mnuDiversenBondstabelNormaal", "Bondstabel Normaal", ""},
      {"mnuDiversenBondstabelRecreanten", "Bondstabel Recreanten", ""}}},
    {{"mnuHelp", "Help", ""},
     {{"mnuHelpAlgemeen", "Help algemeen", "F1"},
      {"mnuHelpWebsite", "Naar website Ravelijn", ""},
      {"mnuHelpStreep01", "", ""},
      {"mnuHelpInfo", "Info", ""},
      {"mnuDiversenLicence", "Licence", ""}}},
};

// The toolbar actions whose enabled state the state and lock tests compare, by object name.
const QStringList kButtons = {"But02", "But03", "But04", "But06", "But08", "But09", "But10", "But11", "But12"};

// Collects the top menus and their items, skipping separators, which have an empty caption in the
// table.
QStringList allMenuNames()
{
    QStringList names;
    for (const auto &[top, items] : kMenuBar) {
        names << QString::fromLatin1(top.name);
        for (const Item &i : items)
            if (*i.caption)
                names << QString::fromLatin1(i.name);
    }
    return names;
}

// The names (menus and buttons) that are switched off, in a fixed order for readable failures.
std::set<QString> disabledNames()
{
    std::set<QString> off;
    for (const QString &n : allMenuNames())
        if (!sw::menuItem(n)->isEnabled())
            off.insert(n);
    for (const QString &k : kButtons)
        if (!sw::toolButton(k)->isEnabled())
            off.insert(k);
    return off;
}

// Puts every named menu and button into one state, so a later lock or lift can be seen on its own.
void setAllEnabled(bool on)
{
    for (const QString &n : allMenuNames())
        sw::menuItem(n)->setEnabled(on);
    for (const QString &k : kButtons)
        sw::toolButton(k)->setEnabled(on);
}

// Without a competition, the entries that need one are off. Once one is loaded, only the ways to
// make, open or restore another competition are off.
const std::set<QString> kOffWithoutCompetition = {
    "mnuBestandBackup", "mnuBestandSluiten", "mnuUitslagen", "mnuOverzichten", "mnuPlanning", "mnuSpelers",
    "mnuMoyenne", "mnuDiversenCompOverzicht", "mnuDiversenCompWijzig", "But04", "But08", "But09", "But10",
    "But11"};
const std::set<QString> kOffWithCompetition = {"mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore",
                                               "But03"};

// The standard round's option has a red caption; this reads the colour its text is painted in.
QColor captionColor(QRadioButton *option) { return option->palette().color(QPalette::WindowText); }

// A competition loaded as the welcome screen leaves it: settings in memory and on disk.
QByteArray loadCompetition(const swtest::TestEnv &env, qint16 round, bool writeFile = true)
{
    // The folder comes from the environment, while the three file names are the ones a loaded
    // competition would carry.
    sw::sCompetitieMap = env.competitionFolder();
    sw::sCompetitieBestand = QStringLiteral("Winter_SW001.swc");
    sw::sSpelersBestand = QStringLiteral("DataSpelers_SW001.sws");
    sw::sUitslagenBestand = QStringLiteral("DataUitslag_SW001.swu");
    sw::Competitie c;
    c.Kenmerk = sw::Competitie::KenmerkWaarde;
    c.StandaardRonde = round;
    c.Naam = QStringLiteral("Winter").leftJustified(40);
    c.SubAanduiding = QString(40, QLatin1Char(' '));
    // The record is serialised so that the chosen bytes can be overwritten before it goes to disk
    // and to memory.
    QByteArray bytes = c.toBytes();
    // Bytes the program must carry through untouched: spare bytes and code-page holes in the name.
    bytes[0] = char(0x5A);
    bytes[3] = char(0x81);
    bytes[60] = char(0x8D);
    bytes[153] = char(0x9D);
    if (writeFile) {
        QFile f(sw::competitiePad());
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // The in-memory record is read back from the altered bytes, so memory matches the file even
    // when writeFile is false.
    sw::rCompetitie = sw::Competitie::fromBytes(bytes);
    // Shows the loaded state, including the round chooser set to StandaardRonde.
    sw::ToonGeladenCompetitie();
    // Returned so that a test can compare the file byte for byte afterwards.
    return bytes;
}

// Reads a whole file; used to compare the settings file before and after a round choice.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(MainWindow, MenuBarAndToolbarAsDesigned)
{
    swtest::TestEnv env;
    mdiHoofd window;

    const QList<QAction *> tops = window.menuBar()->actions();
    // The count is asserted so that the index loops below never read past either list.
    ASSERT_EQ(tops.size(), int(kMenuBar.size()));
    for (int m = 0; m < tops.size(); ++m) {
        const auto &[top, items] = kMenuBar[m];
        EXPECT_EQ(tops[m]->objectName(), QString::fromLatin1(top.name));
        EXPECT_EQ(tops[m]->text(), QString::fromUtf8(top.caption));
        const QList<QAction *> actions = tops[m]->menu()->actions();
        ASSERT_EQ(actions.size(), int(items.size())) << top.name;
        for (int i = 0; i < actions.size(); ++i) {
            SCOPED_TRACE(items[i].name);
            EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(items[i].name));
            // An item is a separator exactly when its table caption is empty.
            EXPECT_EQ(actions[i]->isSeparator(), *items[i].caption == '\0');
            if (actions[i]->isSeparator())
                continue;
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].caption));
            // An empty shortcut string gives an empty sequence, so items without one in the table
            // must have none.
            EXPECT_EQ(actions[i]->shortcut(), QKeySequence(QString::fromLatin1(items[i].shortcut)));
            // No item starts with a check mark.
            EXPECT_FALSE(sw::hasCheckMark(actions[i]));
        }
    }

    struct Button {
        const char *key, *caption, *tooltip;
        bool check;
    };
    const std::vector<Button> buttons = {
        {"But02", "Sluiten", "Programma afsluiten", false},
        {"But03", "Openen", "Bestaande competitie openen", true},
        {"But04", "Backup", "Backup van geladen competitie maken", true},
        {"But06", "leden", "Leden invoeren", true},
        {"But08", "Uitslagen", "Uitslagen invoeren", true},
        {"But09", "Stand", "Stand", true},
        {"But10", "Matrix", "Matrix gespeelde partijen", true},
        {"But11", "Planning", "Avond-indeling", true},
        {"But12", "Help", "Help algemeen", true},
    };
    QStringList order;
    for (QAction *a : window.findChild<QToolBar *>("Toolbar1")->actions())
        order << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    // Separators show as "|". Only the first 13 actions, which are the buttons and their
    // separators, are compared, so anything placed after them on the toolbar is left out.
    EXPECT_EQ(order.mid(0, 13).join(' '), "| But02 But03 But04 | But06 | But08 But09 But10 But11 | But12");
    for (const Button &b : buttons) {
        SCOPED_TRACE(b.key);
        QAction *a = window.toolButton(b.key);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->text(), b.caption);
        EXPECT_EQ(a->toolTip(), b.tooltip);
        // But02 is the only button that is not checkable.
        EXPECT_EQ(a->isCheckable(), b.check);
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(a->icon().isNull());
    }
}

// Every menu, item and button in both states, and what else each state sets.
TEST(MainWindow, TheTwoStates)
{
    swtest::TestEnv env;
    mdiHoofd window;
    window.resize(1024, 700); // room for the whole toolbar band
    window.show();
    auto *picture2 = window.findChild<QWidget *>("Picture2");

    // Compared as sets, so a failure lists exactly which names differ from the table.
    EXPECT_EQ(disabledNames(), kOffWithoutCompetition) << "at start";
    EXPECT_EQ(window.statusPanelText(2), "Er is momenteel geen competitie geladen");
    EXPECT_EQ(window.statusPanel2Image(), 19);
    EXPECT_EQ(window.statusPanelText(3), "");
    EXPECT_FALSE(picture2->isVisible());

    // Left over from the open window: its check mark and pressed button go with the loaded state.
    sw::setCheckMark(window.menuItem("mnuBestandOpen"), true);
    window.toolButton("But03")->setChecked(true);
    // Loading must clear the check mark and the pressed button set just above.
    loadCompetition(env, 3);

    EXPECT_EQ(disabledNames(), kOffWithCompetition) << "loaded";
    EXPECT_FALSE(sw::hasCheckMark(window.menuItem("mnuBestandOpen")));
    EXPECT_FALSE(window.toolButton("But03")->isChecked());
    EXPECT_EQ(window.statusPanelText(2), "Geladen competitie:");
    EXPECT_EQ(window.statusPanel2Image(), 4);
    EXPECT_EQ(window.statusPanelText(3), "Winter");
    EXPECT_TRUE(picture2->isVisible());
    for (int k = 1; k <= 4; ++k) {
        // Only round 3, the stored one, is selected and painted red.
        EXPECT_EQ(window.Option1(k)->isChecked(), k == 3) << k;
        EXPECT_EQ(captionColor(window.Option1(k)) == QColor(255, 0, 0), k == 3) << k;
    }
    EXPECT_EQ(sw::iStandaardRonde, 3);
    EXPECT_TRUE(sw::bCompetitieGeladen);

    // A working window stays open through the close command.
    auto *child = window.mdiArea()->addSubWindow(new QWidget);
    child->show();
    // These are set to non-zero values so that the close can be seen resetting them.
    sw::cPctCar1 = sw::cPctMoy2 = 12345;
    sw::iAantalSpelers = 7;
    env.messages.clear();
    // The command both resets the globals below and puts the menus back into the state without a
    // competition.
    window.menuItem("mnuBestandSluiten")->trigger();

    EXPECT_EQ(disabledNames(), kOffWithoutCompetition) << "closed";
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text, "Competitie gesloten");
    EXPECT_EQ(env.messages.log()[0].title, "Gereed");
    EXPECT_EQ(env.messages.log()[0].icon, sw::MsgIcon::Information);
    EXPECT_EQ(window.statusPanelText(2), "Er is momenteel geen competitie geladen");
    EXPECT_EQ(window.statusPanel2Image(), 19);
    EXPECT_EQ(window.statusPanelText(3), "");
    EXPECT_FALSE(picture2->isVisible());
    EXPECT_FALSE(sw::bCompetitieGeladen);
    EXPECT_EQ(sw::iStandaardRonde, 0);
    // The competition folder survives the close; only the file names, the counters and the record
    // are cleared.
    EXPECT_EQ(sw::sCompetitieMap, env.competitionFolder());
    EXPECT_EQ(sw::sCompetitieBestand, "");
    EXPECT_EQ(sw::sSpelersBestand, "");
    EXPECT_EQ(sw::sUitslagenBestand, "");
    EXPECT_EQ(sw::cPctCar1, 0);
    EXPECT_EQ(sw::cPctMoy2, 0);
    EXPECT_EQ(sw::iAantalSpelers, 0);
    // The name field goes back to 40 spaces, the padded empty name.
    EXPECT_EQ(sw::rCompetitie.Naam, QString(40, QLatin1Char(' ')));
    EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1);
    // The extra MDI child counts toward the single subwindow and stays visible.
    EXPECT_TRUE(child->isVisible());
}

TEST(MainWindow, WindowGroupLock)
{
    swtest::TestEnv env;
    mdiHoofd window;
    struct Case {
        qint16 group;
        bool loaded;
        // switched is the exact set that a lock switches off, and a lift switches back on, for
        // that group and that loaded state.
        std::set<QString> switched;
    };
    // Group 2 switches different entries depending on whether a competition is loaded: the
    // competition entries when loaded, the ways to get one when not, with Disciplines and Diversen
    // in both. Groups 0 and 7 switch nothing.
    const std::vector<Case> cases = {
        {1, false, {"mnuLeden", "mnuDisciplines", "mnuDiversen", "But06"}},
        {2, true, {"mnuDisciplines", "mnuDiversen", "mnuBestandBackup", "mnuBestandSluiten", "mnuUitslagen",
                   "mnuOverzichten", "mnuSpelers", "mnuMoyenne", "mnuPlanning", "But04", "But08", "But09",
                   "But10", "But11"}},
        {2, false, {"mnuDisciplines", "mnuDiversen", "mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore",
                    "But03"}},
        {3, true, {"mnuBestandBackup", "mnuBestandSluiten", "mnuLeden", "mnuDisciplines", "mnuOverzichten",
                   "mnuSpelers", "mnuMoyenne", "mnuDiversen", "mnuUitslagen", "But04", "But06", "But08", "But09",
                   "But10"}},
        {4, true, {"mnuBestandBackup", "mnuBestandSluiten", "mnuLeden", "mnuDisciplines", "mnuOverzichten",
                   "mnuPlanning", "mnuSpelers", "mnuMoyenne", "mnuDiversen", "But04", "But06", "But09", "But10",
                   "But11"}},
        {5, true, {"mnuBestandBackup", "mnuBestandSluiten", "mnuLeden", "mnuDisciplines", "mnuUitslagen",
                   "mnuPlanning", "mnuSpelers", "mnuMoyenne", "mnuDiversen", "But04", "But06", "But08", "But11"}},
        {6, true, {"mnuBestandBackup", "mnuBestandSluiten", "mnuLeden", "mnuDisciplines", "mnuUitslagen",
                   "mnuOverzichten", "mnuPlanning", "mnuMoyenne", "mnuDiversen", "But04", "But06", "But08",
                   "But09", "But10", "But11"}},
        {0, true, {}},
        {7, false, {}},
    };
    std::set<QString> everything;
    for (const QString &n : allMenuNames())
        everything.insert(n);
    for (const QString &k : kButtons)
        everything.insert(k);

    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << (c.loaded ? " loaded" : " none loaded"));
        // Group 2's rows depend on this flag, so it is set before each lock and lift.
        sw::bCompetitieGeladen = c.loaded;
        // From everything on, locking switches off exactly the group's row ...
        setAllEnabled(true);
        // Starting from everything on, any name found off afterwards was switched off by the lock
        // itself.
        sw::BlokkeerMenu(c.group, true);
        EXPECT_EQ(disabledNames(), c.switched);
        // ... and from everything off, lifting switches on exactly the same.
        setAllEnabled(false);
        // Starting from everything off, any name found on afterwards was switched on by the lift
        // itself.
        sw::BlokkeerMenu(c.group, false);
        // The names outside the disabled set, within every known name, are what the lift switched
        // on.
        std::set<QString> enabled;
        for (const QString &n : everything)
            if (disabledNames().count(n) == 0)
                enabled.insert(n);
        EXPECT_EQ(enabled, c.switched);
    }
}

TEST(MainWindow, RoundChoiceStoresOnlyTheStandardRound)
{
    swtest::TestEnv env;
    mdiHoofd window;
    window.show();
    // The file is written with round 3, and the chooser selects option 3 while the competition is
    // shown.
    const QByteArray before = loadCompetition(env, 3);

    // Selecting the stored round from code writes nothing.
    EXPECT_EQ(fileBytes(sw::competitiePad()), before);

    // A user's click on round 2 does store the choice.
    QTest::mouseClick(window.Option1(2), Qt::LeftButton);
    const QByteArray after = fileBytes(sw::competitiePad());
    ASSERT_EQ(after.size(), before.size());
    // A copy with bytes 16 and 17 put back; the hex comparison then shows any other changed byte
    // by its position.
    QByteArray unchanged = after;
    unchanged[16] = before[16];
    unchanged[17] = before[17];
    EXPECT_EQ(unchanged.toHex(' '), before.toHex(' ')) << "only bytes 16 and 17 may change";
    // Bytes 16 and 17 hold StandaardRonde as a 16-bit value, read back here as 2.
    EXPECT_EQ(sw::field::i16(after, 16), 2);
    EXPECT_EQ(sw::iStandaardRonde, 2);
    EXPECT_EQ(sw::rCompetitie.StandaardRonde, 2);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(captionColor(window.Option1(k)) == QColor(255, 0, 0), k == 2) << k;
    // A successful store shows no message.
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST(MainWindow, RoundChoiceWithoutSettingsFileClosesTheCompetition)
{
    swtest::TestEnv env;
    mdiHoofd window;
    window.show();
    // The competition is loaded in memory, but its settings file was never written.
    loadCompetition(env, 1, /*writeFile=*/false);

    QTest::mouseClick(window.Option1(4), Qt::LeftButton);

    // Two boxes, in order: the critical notice naming Winter_SW001.swc, then the ordinary close
    // confirmation.
    ASSERT_EQ(env.messages.log().size(), 2);
    const auto &m = env.messages.log()[0];
    EXPECT_EQ(m.text, "Competitiebestand niet gevonden !\r\n"
                      "Plaats het bestand Winter_SW001.swc terug in de competitiemap,\r\n"
                      "of het bestand is beschadigd (gebruik dan Restore).\r\n"
                      "De geladen competitie wordt gesloten !");
    EXPECT_EQ(m.icon, sw::MsgIcon::Critical);
    EXPECT_EQ(m.title, "Let op!");
    EXPECT_EQ(env.messages.log()[1].text, "Competitie gesloten");
    EXPECT_FALSE(sw::bCompetitieGeladen);
    // The clicked option stays selected even though the competition was closed.
    EXPECT_TRUE(window.Option1(4)->isChecked());
    // The failed store does not create the missing file.
    EXPECT_FALSE(QFile::exists(env.competitionFolder() + "Winter_SW001.swc"));
    EXPECT_EQ(disabledNames(), kOffWithoutCompetition);
}

TEST(MainWindow, RoundChoiceOnAnEmptySettingsFileIsReportedAndWritesNothing)
{
    swtest::TestEnv env;
    mdiHoofd window;
    window.show();
    loadCompetition(env, 1);
    // The file is emptied, so the store at the click below fails while reading the record.
    QFile(sw::competitiePad()).resize(0);

    QTest::mouseClick(window.Option1(2), Qt::LeftButton);

    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].title, "Error");
    // The error box gives its number and names the form it came from.
    EXPECT_TRUE(env.messages.log()[0].text.startsWith("Error nummer:  62\r\n"));
    EXPECT_TRUE(env.messages.log()[0].text.contains("\r\nIn form : mdiHoofd\r\n"));
    // The error stops the store: the file stays empty and the competition stays loaded.
    EXPECT_EQ(QFileInfo(sw::competitiePad()).size(), 0);
    EXPECT_TRUE(sw::bCompetitieGeladen);
}

TEST(MainWindow, ChooserHelpShowsItsText)
{
    swtest::TestEnv env;
    mdiHoofd window;
    window.show();
    loadCompetition(env, 1);
    QString shown;
    // The hook captures the help label's text and accepts the dialog, so that the click returns.
    env.modal.onNext([&](QDialog *d) {
        shown = d->findChild<QLabel *>("Label1")->text();
        d->accept();
    });
    // Command1 inside Picture2, the round chooser, opens the help window.
    QTest::mouseClick(window.findChild<QWidget *>("Picture2")->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    EXPECT_EQ(env.modal.shown, QStringList{"frmHelp"});
    EXPECT_EQ(sw::sHelpTekst,
              "U kunt in een competitie 4 ronden spelen.\r\n"
              "U kunt bij de invoer van uitslagen en bij het bekijken van de stand en de matrix steeds aangeven "
              "welke ronde u wilt gebruiken of wilt zien.\r\n"
              "U kunt hier echter aangeven wat de standaard-ronde is waarmee u wilt werken; die ronde wordt dan "
              "standaard getoond als u uitslagen invoert of de stand en de matrix wilt bekijken.\r\n\r\n"
              "Let op 1: Het aangeven van een standaard-ronde is er voor uw gemak; u kunt later de ronde kiezen "
              "die u wilt.\r\n"
              "Let op 2: Als u in een nieuwe ronde uitslagen wilt gaan invoeren, bedenk dan eerst of u wellicht "
              "de moyennes van de spelers wilt aanpassen op basis van hun eindmoyenne uit de vorige ronde(n). "
              "Zie menu Moyennes.");
    // The label shows the help text with each CRLF as a single LF.
    EXPECT_TRUE(shown.startsWith("U kunt in een competitie 4 ronden spelen.\nU kunt bij"));
}

TEST(MainWindow, ClubLogoSizedByItsLongSide)
{
    struct Case {
        int width, height; // pixels
        QRect twips;       // Image1 in its frame
    };
    // The long side is drawn at 540 twips and the other side is scaled and rounded half to even,
    // so 2.5 gives 2. A wide logo stands with its foot at 600 twips: for 200 x 100 the height is
    // 540 x 100 / 200 = 270 and the top is 600 - 270 = 330.
    const std::vector<Case> cases = {
        {64, 64, QRect(0, 0, 540, 540)},       // square: second branch
        {200, 100, QRect(0, 330, 540, 270)},   // twice as wide: foot at 600 twips
        {100, 200, QRect(0, 0, 270, 540)},     // twice as high
        {1080, 3, QRect(0, 598, 540, 2)},      // 1.5 rounds to 2
        {1080, 5, QRect(0, 598, 540, 2)},      // 2.5 rounds to 2: halves go to the even side
        {7, 1080, QRect(0, 0, 4, 540)},        // 3.5 rounds to 4
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // A fresh environment for each case gives an empty program folder for the new logo file,
        // which the window reads when it is built.
        swtest::TestEnv env;
        QImage logo(c.width, c.height, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        ASSERT_TRUE(logo.save(env.programFolder() + "Stootwerk_logo.bmp", "BMP"));
        mdiHoofd window;
        EXPECT_EQ(window.image1Twips(), c.twips);
        EXPECT_EQ(window.Picture3().size(), QSize(c.width, c.height));
        EXPECT_EQ(sw::clubLogo().size(), QSize(c.width, c.height));
    }

    // No logo file, or one that is no picture: no logo and no message.
    for (bool garbage : {false, true}) {
        swtest::TestEnv env;
        if (garbage) {
            QFile f(env.programFolder() + "Stootwerk_logo.bmp");
            f.open(QIODevice::WriteOnly);
            f.write("geen plaatje");
        }
        // Building the window with no readable logo must neither fail nor show a box.
        mdiHoofd window;
        EXPECT_TRUE(window.image1Twips().isNull());
        EXPECT_TRUE(window.Picture3().isNull());
        EXPECT_TRUE(env.messages.log().isEmpty());
    }
}

TEST(MainWindow, CaptionFollowsClubNameAndMinimizedCompetition)
{
    swtest::TestEnv env;
    // The name is padded to 40 characters as stored; the caption shows it without the padding.
    sw::sClubNaam = QStringLiteral("De Keu").leftJustified(40);
    mdiHoofd window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "De Keu");

    window.showMinimized();
    EXPECT_EQ(window.windowTitle(), "De Keu") << "minimized, nothing loaded";
    window.showNormal();

    loadCompetition(env, 1);
    window.showMinimized();
    // Minimized with a competition loaded, the caption is the competition name, again without its
    // padding.
    EXPECT_EQ(window.windowTitle(), "Winter");
    window.showNormal();
    EXPECT_EQ(window.windowTitle(), "De Keu");
}

TEST(MainWindow, ToolbarDoubleClickSwapsTheSideBarCaption)
{
    swtest::TestEnv env;
    mdiHoofd window;
    window.resize(1024, 700);
    window.show();
    auto *bar = window.findChild<QToolBar *>("Toolbar1");
    // Between the buttons and the logo (the round chooser is hidden).
    const QPoint empty(window.findChild<QWidget *>("Picture4")->x() - 20, bar->height() / 2);
    ASSERT_EQ(qobject_cast<QToolButton *>(bar->childAt(empty)), nullptr);

    EXPECT_EQ(window.sideBarPainter().Caption(), "Stootwerk FreeWare XP");
    // Each double click on the empty band toggles the side bar's caption between the two names.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, empty);
    EXPECT_EQ(window.sideBarPainter().Caption(), "Ravelijn");
    QTest::mouseDClick(bar, Qt::LeftButton, {}, empty);
    EXPECT_EQ(window.sideBarPainter().Caption(), "Stootwerk FreeWare XP");

    // A double click on a button is a button's business.
    QTest::mouseDClick(bar->findChild<QToolButton *>("But06"), Qt::LeftButton);
    EXPECT_EQ(window.sideBarPainter().Caption(), "Stootwerk FreeWare XP");
}

TEST(MainWindow, DatePanelShowsTodayAndStaysCurrent)
{
    swtest::TestEnv env;
    // The environment's clock is set before the window is built, and the panel already holds that
    // date after construction.
    env.clock.current = QDateTime(QDate(2024, 3, 15), QTime(23, 59));
    mdiHoofd window;
    EXPECT_EQ(window.statusPanelText(1), "15-03-2024");
    env.clock.current = QDateTime(QDate(2024, 3, 16), QTime(0, 1));
    // The test calls the refresh itself; a minute past midnight it gives the new date in
    // dd-MM-yyyy form.
    window.updateDatePanel();
    EXPECT_EQ(window.statusPanelText(1), "16-03-2024");
}

TEST(MainWindow, UnloadRunsOnceHoweverTheWindowCloses)
{
    // In every way the window is destroyed at the end of the block below. "never closed" relies on
    // that destruction alone, and "closed twice" checks that a second close adds no unload.
    const std::vector<std::pair<const char *, std::function<void(mdiHoofd &)>>> ways = {
        {"Programma afsluiten", [](mdiHoofd &w) { w.menuItem("mnuBestandExit")->trigger(); }},
        {"But02", [](mdiHoofd &w) { w.toolButton("But02")->trigger(); }},
        {"close box", [](mdiHoofd &w) { w.close(); }},
        {"closed twice", [](mdiHoofd &w) {
             w.close();
             w.close();
         }},
        {"never closed", [](mdiHoofd &) {}},
    };
    for (const auto &[name, close] : ways) {
        SCOPED_TRACE(name);
        swtest::TestEnv env;
        int unloads = 0;
        bool childGoneFirst = false;
        // The hook counts unloads and records whether the MDI child was already gone or hidden
        // when it ran.
        sw::onHoofdUnload = [&] {
            ++unloads;
            childGoneFirst = sw::workArea()->subWindowList().isEmpty() ||
                             !sw::workArea()->subWindowList().front()->isVisible();
        };
        {
            auto window = std::make_unique<mdiHoofd>();
            window->show();
            window->mdiArea()->addSubWindow(new QWidget)->show();
            close(*window);
        }
        // Cleared before the checks, so that no later test calls this lambda, whose captured
        // locals end with this iteration.
        sw::onHoofdUnload = nullptr;
        EXPECT_EQ(unloads, 1);
        EXPECT_TRUE(childGoneFirst);
        // Once the window is destroyed, the global main-window pointer is null.
        EXPECT_EQ(sw::hoofd(), nullptr);
    }
}

TEST(MainWindow, ACheckMarkChangesOnlyByItsCommand)
{
    swtest::TestEnv env;
    mdiHoofd window;
    // An item whose command sets no check mark: the click alone leaves the mark as it was.
    QAction *klok = window.menuItem("mnuHelpWebsite");
    sw::setCheckMark(klok, true);
    klok->trigger();
    EXPECT_TRUE(sw::hasCheckMark(klok));
    sw::setCheckMark(klok, false);
    klok->trigger();
    EXPECT_FALSE(sw::hasCheckMark(klok));
    // The mark is kept apart from Qt's checkable state, so an unmarked item shows no box.
    EXPECT_FALSE(klok->isCheckable()) << "an item without its mark shows no empty box";
}
