#include "results/frmPlanning.h"

#include "platform/RecordingPrinter.h"
#include "players/SpelersBestand.h"
#include "results/UitslagenBestand.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using sw::MsgIcon;

namespace {

const QString kTitel = QStringLiteral("Let op!");

// The main window's side: the planning item and button as the opening command leaves them, the lock
// and the help box.
class FakeHost : public sw::link::Host
{
public:
    FakeHost()
    {
        item = new QAction(&owner);
        item->setObjectName(QStringLiteral("mnuPlanningAvond"));
        item->setCheckable(true);
        item->setChecked(true);
        but11 = new QAction(&owner);
        but11->setCheckable(true);
        but11->setChecked(true);
        sw::link::setHost(this);
    }
    ~FakeHost() override { sw::link::setHost(nullptr); }
    QAction *menuItem(const QString &name) override
    {
        return name == QLatin1String("mnuPlanningAvond") ? item : nullptr;
    }
    QAction *toolButton(const QString &key) override
    {
        return key == QLatin1String("But11") ? but11 : nullptr;
    }
    void BlokkeerMenu(int iGroep, bool bBlokkeer) override { locks << qMakePair(iGroep, bBlokkeer); }
    void ToonHelp() override { helps << sw::sHelpTekst; }

    QObject owner;
    QAction *item = nullptr;
    QAction *but11 = nullptr;
    QList<QPair<int, bool>> locks;
    QStringList helps;
};

class PlanningTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        sw::sCompetitieMap = env.competitionFolder();
        sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Clubavond"), 1);
        sw::sSpelersBestand = sw::playersFileName(1);
        sw::sUitslagenBestand = sw::resultsFileName(1);
        sw::bCompetitieGeladen = true;
        sw::iStandaardRonde = 1;
        sw::rCompetitie.Naam = QStringLiteral("Clubavond");
        sw::sClubNaam = QStringLiteral("Biljartclub De Keu");
    }
    void TearDown() override { form.reset(); }

    // Players numbered 1001, 1002, ... with these surnames; initials "A.".
    void players(const QStringList &names)
    {
        qint32 nr = 1001;
        for (const QString &n : names) {
            sw::Speler s;
            s.Nummer = nr++;
            s.Achternaam = n;
            s.Voorletters = QStringLiteral("A.");
            sw::voegSpelerToe(s);
        }
    }
    void playerNames(int count)
    {
        QStringList names;
        for (int i = 1; i <= count; ++i)
            names << QStringLiteral("Speler%1").arg(i, 2, 10, QLatin1Char('0'));
        players(names);
    }
    void result(qint16 ronde, qint32 a, qint32 b)
    {
        sw::Uitslag u;
        u.Ronde = ronde;
        u.Speler1.Nummer = a;
        u.Speler2.Nummer = b;
        sw::voegUitslagToe(u);
    }

    sw::frmPlanning &open()
    {
        form = std::make_unique<sw::frmPlanning>();
        swtest::showActive(form.get());
        return *form;
    }
    template <class T = QWidget> T *ctl(const QString &name) { return swtest::child<T>(form.get(), name); }
    QAction *print() { return ctl<QAction>(QStringLiteral("But03")); }
    void choose(const char *combo, int number)
    {
        auto *c = ctl<QComboBox>(QString::fromLatin1(combo));
        c->setCurrentIndex(number - 1);
        emit c->activated(number - 1);
    }
    void tick(const QString &naam)
    {
        auto *l = ctl<QTreeWidget>(QStringLiteral("ListView2"));
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->text(1) == naam)
                l->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    void plan(int tafels, int partijen)
    {
        choose("Combo1", tafels);
        choose("Combo2", partijen);
        QTest::mouseClick(ctl<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
    }
    bool planShown() { return ctl(QStringLiteral("Frame1(0)"))->isVisible(); }
    // The rows of table k as "Speler 1 | _ | Speler 2".
    QStringList rows(int k)
    {
        QStringList out;
        auto *l = ctl<QTreeWidget>(QStringLiteral("ListView1(%1)").arg(k));
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            out << l->topLevelItem(i)->text(0) + " | " + l->topLevelItem(i)->text(1) + " | " +
                       l->topLevelItem(i)->text(2);
        return out;
    }

    swtest::TestEnv env;
    FakeHost host;
    std::unique_ptr<sw::frmPlanning> form;
};

TEST_F(PlanningTest, LoadsTheRoundAndThePlayersSortedOnName)
{
    players({QStringLiteral("Jansen  "), QStringLiteral("de Vries"), QStringLiteral("Bakker")});
    sw::iStandaardRonde = 3;
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Planning speelavond"));
    EXPECT_EQ(form->size(), QSize(510 - 8, 617 - 34)); // 7650 x 9255 twips with the frame
    EXPECT_EQ(ctl<QComboBox>(QStringLiteral("Combo3"))->currentText(), QStringLiteral("3"));
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("3"));
    EXPECT_EQ(ctl<QComboBox>(QStringLiteral("Combo1"))->currentIndex(), -1);
    EXPECT_EQ(ctl<QComboBox>(QStringLiteral("Combo2"))->currentIndex(), -1);
    EXPECT_EQ(ctl<QComboBox>(QStringLiteral("Combo2"))->count(), 10);
    EXPECT_EQ(ctl<QComboBox>(QStringLiteral("Combo1"))->count(), 9);
    EXPECT_FALSE(print()->isEnabled());
    EXPECT_FALSE(planShown());

    auto *l = ctl<QTreeWidget>(QStringLiteral("ListView2"));
    ASSERT_EQ(l->topLevelItemCount(), 3);
    const QStringList expected[] = {
        {"001003", "Bakker", "A."}, {"001002", "de Vries", "A."}, {"001001", "Jansen", "A."}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((QStringList{l->topLevelItem(i)->text(0), l->topLevelItem(i)->text(1),
                               l->topLevelItem(i)->text(2)}),
                  expected[i]);
        EXPECT_EQ(l->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }
    // Only "Naam" sorts: a click on "Nr" leaves the order.
    l->header()->sectionClicked(0);
    EXPECT_EQ(l->topLevelItem(0)->text(1), QStringLiteral("Bakker"));

    choose("Combo3", 2);
    EXPECT_EQ(ctl<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("2"));
}

TEST_F(PlanningTest, RefusalsLeaveTheInputAsItWas)
{
    struct Case {
        const char *what;
        int players;
        QList<std::array<int, 3>> results; // round, a, b
        QStringList ticked;
        int tafels, partijen; // 0: nothing chosen
        QString text;
    };
    const QString teWeinig = QStringLiteral("Met minder dan 2 spelers kunt u geen planning maken !");
    const Case cases[] = {
        {"one player in the list", 1, {}, {}, 1, 1, teWeinig},
        {"no tables", 4, {}, {}, 0, 2, QStringLiteral("U moet een aantal tafels opgeven !")},
        {"no games per table",
         4,
         {},
         {},
         2,
         0,
         QStringLiteral("U moet een aantal partijen per tafel opgeven !")},
        {"one present", 3, {}, {"Speler01", "Speler03"}, 1, 1, teWeinig},
        {"five present and three tables",
         6,
         {},
         {"Speler06"},
         3,
         1,
         QStringLiteral(
             "U heeft meer tafels gekozen dan er spelers ingedeeld kunnen worden !\r\nKies maximaal een "
             "aantal tafels dat de helft is van het aantal aanwezige spelers.")},
        {"every present pair met in the round",
         4,
         {{1, 1001, 1002}, {1, 1003, 1002}, {1, 1001, 1003}},
         {"Speler04"},
         1,
         1,
         QStringLiteral("Geen partijen om in te delen !")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(sw::spelersPad());
        QFile::remove(sw::uitslagenPad());
        playerNames(c.players);
        for (const auto &r : c.results)
            result(qint16(r[0]), r[1], r[2]);
        open();
        for (const QString &n : c.ticked)
            tick(n);
        if (c.tafels)
            choose("Combo1", c.tafels);
        if (c.partijen)
            choose("Combo2", c.partijen);
        env.messages.clear();
        QTest::mouseClick(ctl<QPushButton>(QStringLiteral("Command2")), Qt::LeftButton);
        ASSERT_EQ(env.messages.log().size(), 1);
        swtest::expectBox(env.messages, 0, c.text, MsgIcon::Exclamation, kTitel);
        EXPECT_FALSE(planShown());
        EXPECT_TRUE(ctl(QStringLiteral("Frame1(10)"))->isVisible());
        EXPECT_FALSE(print()->isEnabled());
    }
}

TEST_F(PlanningTest, PlanShowsTheTablesInAWindowThatFitsThem)
{
    playerNames(18);
    struct Case {
        int tafels, partijen, breedte, hoogte; // outer size in twips
    };
    const Case cases[] = {{1, 4, 5010, 3855},  {2, 1, 9630, 3855},  {3, 2, 14400, 3855},
                          {5, 3, 14400, 6630}, {7, 2, 14400, 9255}, {9, 1, 14400, 9255}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tafels << " tables of " << c.partijen);
        open();
        plan(c.tafels, c.partijen);
        EXPECT_TRUE(env.messages.log().isEmpty()) << env.messages.texts().join(" | ").toStdString();
        ASSERT_TRUE(planShown());
        EXPECT_FALSE(ctl(QStringLiteral("Frame1(10)"))->isVisible());
        EXPECT_TRUE(print()->isEnabled());
        EXPECT_EQ(form->size(), QSize(c.breedte / 15 - 8, c.hoogte / 15 - 34));
        for (int k = 1; k <= 9; ++k) {
            auto *frame = ctl<QGroupBox>(QStringLiteral("Frame1(%1)").arg(k));
            EXPECT_EQ(frame->isVisible(), k <= c.tafels) << k;
            EXPECT_EQ(frame->title(), QStringLiteral(" Tafel %1 ").arg(k));
            if (k > c.tafels)
                continue;
            // 4530 x 2535 twips, three by three.
            EXPECT_EQ(frame->geometry(), QRect(QList<int>{7, 315, 623}[(k - 1) % 3],
                                               QList<int>{7, 189, 371}[(k - 1) / 3], 302, 169));
            const QStringList r = rows(k);
            EXPECT_EQ(r.size(), c.partijen);
            for (const QString &row : r)
                EXPECT_TRUE(row.contains(QStringLiteral(" | - | "))) << row.toStdString();
        }
        auto *l = ctl<QTreeWidget>(QStringLiteral("ListView1(1)"));
        EXPECT_EQ(l->headerItem()->text(0), QStringLiteral("Speler 1"));
        EXPECT_EQ(l->headerItem()->text(1), QStringLiteral("_"));
        EXPECT_EQ(l->headerItem()->text(2), QStringLiteral("Speler 2"));
        // With 18 fresh players every place of game number 1 is filled.
        EXPECT_TRUE(rows(1).first().startsWith(QStringLiteral("Speler"))) << rows(1).first().toStdString();
        form.reset();
    }
}

TEST_F(PlanningTest, PlansOnlyPresentPlayersWhoHaveNotMetInTheChosenRound)
{
    players({QStringLiteral("Bakker"), QStringLiteral("de Vries"), QStringLiteral("Jansen")});
    result(1, 1001, 1002); // Bakker - de Vries met in round 1
    open();
    tick(QStringLiteral("Jansen"));
    plan(1, 1);
    swtest::expectBox(env.messages, 0, QStringLiteral("Geen partijen om in te delen !"), MsgIcon::Exclamation,
                      kTitel);
    form.reset();

    // In round 2 they have not met; the absent Jansen is not planned, and the second game stays empty.
    env.messages.clear();
    open();
    tick(QStringLiteral("Jansen"));
    choose("Combo3", 2);
    plan(1, 2);
    ASSERT_TRUE(env.messages.log().isEmpty());
    const QStringList r = rows(1);
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0] == "Bakker, A. | - | de Vries, A." || r[0] == "de Vries, A. | - | Bakker, A.")
        << r[0].toStdString();
    EXPECT_EQ(r[1], QStringLiteral(" | - | "));
    EXPECT_EQ(form->planning().ingedeeld, 1);
}

TEST_F(PlanningTest, UnloadGivesBackTheItemTheButtonAndTheLock)
{
    playerNames(2);
    open();
    form->close();
    EXPECT_FALSE(host.item->isChecked());
    EXPECT_FALSE(host.but11->isChecked());
    EXPECT_EQ(host.locks, (QList<QPair<int, bool>>{{3, false}}));
    form.reset();
    EXPECT_EQ(host.locks.size(), 1); // once, however it went
}

TEST_F(PlanningTest, HelpTexts)
{
    playerNames(4);
    open();
    const QString tafels = QStringLiteral(
        "U moet hier aangeven over hoeveel tafels u beschikt op een speelavond.\r\n"
        "Wisselt dat op één speelavond, kies dan het gemiddeld aantal tafels waarover u kunt beschikken; u "
        "moet dan "
        "zelf wat schuiven met de indeling.\r\n"
        "Let op ! U kunt niet meer tafels kiezen dan de helft van het aantal aanwezige spelers (meer tafels "
        "kunt u "
        "namelijk niet vol krijgen).\r\n"
        "NB 1: De tafel-indeling is vrij willekeurig. U kunt daar handmatig wijzigingen in aanbrengen als u "
        "uw "
        "spelers zoveel mogelijk op verschillende tafels wilt laten spelen.\r\n"
        "NB 2: waar gesproken wordt over avond kunt u natuurlijk ook lezen ochtend of middag.");
    const QString partijen =
        QStringLiteral("U moet hier aangeven hoeveel partijen u per tafel op één avond kunt afwerken.\r\n"
                       "Het aantal partijen wat u hier opgeeft, vermenigvuldigd met het aantal tafels dat u "
                       "opgeeft, levert het "
                       "totaal aantal partijen op een avond op.\r\n"
                       "Tip: Het kan zijn dat het programma niet het theoretisch aantal partijen kan "
                       "inplannen (aantal tafels maal "
                       "aantal partijen per tafel) omdat een speler dan op twee tafels tegelijk zou moeten "
                       "spelen; u kunt dan "
                       "bijvoorbeeld één extra partij per tafel opgeven, zodat u aan het einde zelf nog wat "
                       "kunt indelen.\r\n"
                       "NB: waar gesproken wordt over avond kunt u natuurlijk ook lezen ochtend of middag.");
    const QString ronde =
        QStringLiteral("U moet hier de ronde kiezen waarvoor u een planning wilt maken.\r\n"
                       "Standaard wordt de standaardronde getoond, maar die kunt u dus aanpassen.");
    const QString scherm = QStringLiteral(
        "Als u alles hebt ingevoerd en gekozen, clickt u op de knop Maak Planning.\r\n"
        "De planning wordt berekend en daarna getoond. U kunt de planning daarna uitprinten.\r\n\r\n"
        "De planning staat los van de partijen waarvan u werkelijk de uitslagen invoert. Met andere woorden: "
        "u "
        "hoeft zich niet aan de planning te houden; het is een hulpmiddel.");
    const QString invoer = QStringLiteral(
        "U kunt hier een Avond-planning maken voor de ronde die u wilt (de standaardronde wordt getoond, "
        "maar u kunt "
        "een andere ronde kiezen).\r\n"
        "Bij het maken van een Avond-planning wordt het systeem gebruikt: eerst zoveel mogelijk die spelers "
        "die de "
        "meeste partijen al gespeeld hebben en daarna die spelers die het minste aantal keren op deze avond "
        "zijn "
        "ingepland.\r\n"
        "NB 1: De planning is een hulpmiddel; u kunt ervan afwijken zoveel u wilt.\r\n"
        "NB 2: Ook de tafelindeling is een hulpmiddel; ook daarvan kunt u afwijken als u dat wilt.\r\n"
        "NB 3: Na aanmaak kunt u de planning uitprinten.");
    const QString getoond = QStringLiteral("U ziet hier de aangemaakte planning (partij-indeling).\r\n"
                                           "Met de printknop kunt u deze planning uitprinten.\r\n"
                                           "Let op: Als u het scherm sluit, gaat de planning verloren (print "
                                           "de planning dus uit als u tevreden bent "
                                           "!).\r\n"
                                           "Uiteraard kunt u op elk moment weer een planning aanmaken.");
    for (int i : {2, 3, 4, 5})
        QTest::mouseClick(ctl<QPushButton>(QStringLiteral("Command1(%1)").arg(i)), Qt::LeftButton);
    ctl<QAction>(QStringLiteral("But05"))->trigger();
    plan(2, 1);
    ctl<QAction>(QStringLiteral("But05"))->trigger();
    EXPECT_EQ(host.helps, (QStringList{tafels, partijen, ronde, scherm, invoer, getoond}));
}

// "Maak planning" pressed from the keyboard goes with the input it stood in; the focus moves to the
// first table, drawn on its first game, and Escape from there still closes the window. The list of
// players, sorted at opening, shows its first row when Tab first reaches it.
TEST_F(PlanningTest, APlanMadeFromTheKeyboardLeavesTheFocusOnTheFirstTable)
{
    playerNames(6);
    open();
    auto *spelers = ctl<QTreeWidget>(QStringLiteral("ListView2"));
    ASSERT_TRUE(swtest::tabTo(QStringLiteral("ListView2")));
    EXPECT_EQ(spelers->currentItem(), spelers->topLevelItem(0));
    EXPECT_TRUE(spelers->selectedItems().isEmpty()); // framed, not chosen
    EXPECT_TRUE(swtest::focusMarkShown());
    QTest::keyClick(spelers, Qt::Key_Down);
    EXPECT_EQ(spelers->currentItem(), spelers->topLevelItem(1));

    choose("Combo1", 2);
    choose("Combo2", 1);
    auto *make = ctl<QPushButton>(QStringLiteral("Command2"));
    make->setFocus(Qt::TabFocusReason);
    QTest::keyClick(make, Qt::Key_Space);
    ASSERT_TRUE(planShown());
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->objectName(), QStringLiteral("ListView1(1)"));
    auto *tafel = ctl<QTreeWidget>(QStringLiteral("ListView1(1)"));
    EXPECT_EQ(tafel->currentItem(), tafel->topLevelItem(0));
    EXPECT_TRUE(swtest::focusMarkShown());
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PlanningTest, EscapeAndCancelClose)
{
    playerNames(2);
    open();
    auto *cancel = ctl<QPushButton>(QStringLiteral("Command3"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(cancel->toolTip(), QStringLiteral("Afsluiten"));
    EXPECT_EQ(ctl<QPushButton>(QStringLiteral("Command2"))->toolTip(), QStringLiteral("Maken en printen"));
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(host.locks, (QList<QPair<int, bool>>{{3, false}}));
}

// --- Printout ---

// 8 players of whom one has a long name, 5 tables of 10 games: more places than games, so there
// are empty places, and game number 10.
class PlanningPrintTest : public PlanningTest
{
public:
    void SetUp() override
    {
        PlanningTest::SetUp();
        players({QStringLiteral("Vandenberghe-Oosterhuizen"), QStringLiteral("Bakker"),
                 QStringLiteral("Claes"), QStringLiteral("Dekker"), QStringLiteral("Evers"),
                 QStringLiteral("Faber"), QStringLiteral("Gerrits"), QStringLiteral("Hendriks"),
                 QStringLiteral("Jansen"), QStringLiteral("Kok")});
        open();
        plan(5, 10);
        ASSERT_TRUE(planShown());
    }
};

TEST_F(PlanningPrintTest, OneLandscapePageWithTheTablesInGroupsOfThree)
{
    print()->trigger();
    const sw::PrintedDocument &doc = env.printers.lastDocument();
    ASSERT_TRUE(doc.ended);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0], sw::PageOrientation::Landscape);
    swtest::expectBox(env.messages, 0, QStringLiteral("Planning wordt uitgeprint !"), MsgIcon::Information,
                      QStringLiteral("Gereed"));
    ASSERT_TRUE(doc.findText(QStringLiteral("Uitdraai planning")));
    EXPECT_FALSE(doc.findText(QStringLiteral("Pagina  0")));
    EXPECT_FALSE(doc.findText(QStringLiteral("Pagina  1")));

    // Columns are the current font's: the captions are bold, the game lines not.
    const sw::PrintedText *t1 = doc.findText(QStringLiteral("Tafel 1"));
    ASSERT_TRUE(t1);
    EXPECT_TRUE(t1->bold);
    EXPECT_EQ(t1->fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(t1->fontSize, 10);
    const double vet = t1->x / 6; // column 7
    const auto at = [&](const sw::PrintedText *t, double width, int column) {
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->x, width * (column - 1), 0.5) << t->text.toStdString() << " in column " << column;
    };
    at(doc.findText(QStringLiteral("Tafel 2")), vet, 67);
    at(doc.findText(QStringLiteral("Tafel 3")), vet, 127);
    at(doc.findText(QStringLiteral("Tafel 4")), vet, 7);
    at(doc.findText(QStringLiteral("Tafel 5")), vet, 67);
    EXPECT_FALSE(doc.findText(QStringLiteral("Tafel 6")));
    EXPECT_GT(doc.findText(QStringLiteral("Tafel 4"))->y, t1->y);

    // Game lines: " 1" .. " 9" from column c + 7, " 10" from c + 6, the dash at c + 37, the names at
    // c + 11 and c + 40, with c = 0, 63, 126. Group 1 has three tables, group 2 two.
    QMap<QString, QList<const sw::PrintedText *>> byText;
    for (const sw::PrintedText &t : doc.texts)
        byText[t.text] << &t;
    const QList<const sw::PrintedText *> ones = byText.value(QStringLiteral(" 1"));
    ASSERT_EQ(ones.size(), 5);
    EXPECT_FALSE(ones[0]->bold);
    const double col = ones[0]->x / 6; // the first " 1" starts in column 7
    const auto columns = [&](const QString &text) {
        QList<int> out;
        for (const sw::PrintedText *t : byText.value(text)) {
            const int c = qRound(t->x / col) + 1;
            EXPECT_NEAR(t->x, col * (c - 1), 0.5) << text.toStdString();
            if (!out.contains(c))
                out << c;
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(columns(QStringLiteral(" 1")), (QList<int>{7, 70, 133}));
    EXPECT_EQ(columns(QStringLiteral(" 9")), (QList<int>{7, 70, 133}));
    EXPECT_EQ(columns(QStringLiteral(" 10")), (QList<int>{6, 69, 132}));
    EXPECT_EQ(columns(QStringLiteral("-")), (QList<int>{37, 100, 163}));
    EXPECT_EQ(byText.value(QStringLiteral(" 10")).size(), 5);
    EXPECT_EQ(byText.value(QStringLiteral("-")).size(), 50);
    // The first game of table 1: both names, at c + 11 and c + 40.
    const QStringList eerste = rows(1).first().split(QStringLiteral(" | "));
    ASSERT_EQ(eerste.size(), 3);
    EXPECT_EQ(columns(eerste[0].left(20)).value(0), 11);
    EXPECT_TRUE(columns(eerste[2].left(20)).contains(40));
    // The long name is cut to its first 20 characters, wherever it stands.
    EXPECT_FALSE(byText.contains(QStringLiteral("Vandenberghe-Oosterhuizen, A.")));
    EXPECT_TRUE(byText.contains(QStringLiteral("Vandenberghe-Oosterh")));
}

TEST_F(PlanningPrintTest, ToPdf)
{
    const QString pdf = env.tempPath(QStringLiteral("planning.pdf"));
    env.printers.pdfFile = pdf;
    print()->trigger();
    EXPECT_TRUE(swtest::fileBytes(pdf).startsWith("%PDF"));
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Planning wordt uitgeprint !")});
    const QString shots = swtest::screenshotFolder();
    if (!shots.isEmpty()) {
        QFile::remove(shots + QStringLiteral("/planning.pdf"));
        QFile::copy(pdf, shots + QStringLiteral("/planning.pdf"));
    }
}

TEST_F(PlanningPrintTest, PaperRunningOutEndsThePrintoutWithItsOwnMessage)
{
    env.printers.failure = swtest::FakePrinterFactory::Failure{20, 27};
    print()->trigger();
    EXPECT_TRUE(env.printers.lastDocument().aborted);
    ASSERT_EQ(env.messages.log().size(), 1);
    swtest::expectBox(env.messages, 0, QStringLiteral("Vul papier bij !!"), MsgIcon::Exclamation, kTitel);
}

// "Print planning" on the toolbar is reached by Tab, and Space on it prints.
TEST_F(PlanningPrintTest, TheKeyboardReachesThePrintCommand)
{
    env.printDialog.answers = {false};
    ASSERT_TRUE(swtest::tabTo(QStringLiteral("But03")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(env.printDialog.shown, 1);
}

TEST_F(PlanningPrintTest, CancelledPrinterDialogPrintsNothing)
{
    env.printDialog.answers = {false};
    print()->trigger();
    EXPECT_TRUE(env.printers.documents().isEmpty());
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(PlanningTest, Screenshots)
{
    if (swtest::screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    playerNames(16);
    open();
    tick(QStringLiteral("Speler03"));
    swtest::saveScreenshot(form.get(), QStringLiteral("planning_invoer"));
    plan(5, 4);
    swtest::saveScreenshot(form.get(), QStringLiteral("planning_5x4"));
    form.reset();
    open();
    plan(2, 3);
    swtest::saveScreenshot(form.get(), QStringLiteral("planning_2x3"));
}

} // namespace
