/*
 * Drives the results-entry window through real clicks and keystrokes with QTest under GoogleTest,
 * then checks what it shows, which message boxes it raises, and the 116-byte records it appends to
 * the results file. The fixture points the shared sw globals at a fresh competition with four
 * players before each test. A fake main-window host stands in for the menu items, toolbar button
 * and lock that the window touches when it closes. Helpers pick players by clicking list rows and
 * replace box text by typing, so each check passes through the form's own handlers. Message boxes
 * and modal dialogs go through the environment's recorders, which log them and hand back answers
 * queued beforehand.
 */
#include "results/frmInvoer.h"

#include "players/Hernummeren.h"
#include "players/SpelersBestand.h"
#include "records/Competitie.h"
#include "results/UitslagenBestand.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace Answer = sw::Answer;
using sw::MsgButtons;
using sw::MsgIcon;

namespace
{

// Title the tests expect on the form's warnings and questions.
const QString kTitel = QStringLiteral("Let op!");

// The main window's side of the link: the results items and button as the opening command leaves
// them, and a log of the lock and of the help box.
class FakeHost : public sw::link::Host
{
  public:
    // Builds the three results menu actions and the But08 action, all parented to owner so they
    // are deleted with the host, then registers itself so any window opened afterwards finds it.
    FakeHost()
    {
        for (const char *name : {"mnuUitslagenInvoer", "mnuUitslagenWijzig", "mnuUitslagenDelete"}) {
            auto *a = new QAction(&owner);
            a->setObjectName(QString::fromLatin1(name));
            a->setCheckable(true);
            items.insert(a->objectName(), a);
        }
        but08 = new QAction(&owner);
        but08->setObjectName(QStringLiteral("But08"));
        but08->setCheckable(true);
        // What the opening command did.
        items[QStringLiteral("mnuUitslagenInvoer")]->setChecked(true);
        items[QStringLiteral("mnuUitslagenWijzig")]->setEnabled(false);
        items[QStringLiteral("mnuUitslagenDelete")]->setEnabled(false);
        but08->setChecked(true);
        // Registration comes last, after the actions are in the state the window expects on open.
        sw::link::setHost(this);
    }
    // Clears the registration rather than restoring an earlier host, so a test that stacks a
    // second host must register the fixture's host again afterwards.
    ~FakeHost() override { sw::link::setHost(nullptr); }

    // QHash::value returns nullptr for an unknown name and does not insert it.
    QAction *menuItem(const QString &objectName) override { return items.value(objectName); }
    // But08 is the only toolbar key this host knows; any other key gets nullptr.
    QAction *toolButton(const QString &key) override
    {
        return key == QLatin1String("But08") ? but08 : nullptr;
    }
    // Each call is logged in order, so a test can require exactly one unlock of a given group.
    void BlokkeerMenu(int iGroep, bool bBlokkeer) override { locks << qMakePair(iGroep, bBlokkeer); }
    // Copies sHelpTekst at the moment of the call, so the log holds the text the form set just
    // before asking for help.
    void ToonHelp() override { helps << sw::sHelpTekst; }

    // Parent of every action; members are destroyed in reverse order, so the hash and But08
    // pointer go before owner deletes the actions.
    QObject owner;
    QHash<QString, QAction *> items;
    QAction *but08 = nullptr;
    QList<QPair<int, bool>> locks;
    QStringList helps;
};

// One seeded player, with separate moyenne and target for rounds 1 and 2; moyennes use the scale
// in which 18650 is shown as 1,865 with three decimals.
struct PlayerSpec {
    qint32 nummer;
    const char *achternaam;
    const char *voorletters;
    sw::Fixed moy1; // rounds 1 and 2
    qint16 car1;
    // Round 2's values, which the list shows once round 2 is chosen (Jansen: 45 and 1,50).
    sw::Fixed moy2;
    qint16 car2;
};

// Listed on purpose out of name order, one surname in lower case.
const PlayerSpec kPlayers[] = {
    {1001, "Jansen", "J.", 18650, 40, 15000, 45},
    {1002, "de Vries", "P.", 20000, 50, 20000, 50},
    {1003, "Bakker", "K.", 0, 30, 0, 30},
    {1004, "Zwart", "W.", 80000, 200, 80000, 200},
};

// Fixture that owns the environment, the fake host and at most one open window at a time.
class InvoerTest : public ::testing::Test
{
  public:
    // Seeds the shared state for competition 1: file names, the loaded flag, a W-R-V system with
    // 2, 1 and 0 points and no extra points, and the four players; the last test deletes the files
    // and calls this again to start over.
    void SetUp() override
    {
        sw::sCompetitieMap = env.competitionFolder();
        sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Clubavond"), 1);
        sw::sSpelersBestand = sw::playersFileName(1);
        sw::sUitslagenBestand = sw::resultsFileName(1);
        // The competition-change test clears this flag and sets it back afterwards.
        sw::bCompetitieGeladen = true;
        // Two decimals make the stored standard moyenne of Jansen 18700, his 1,865 rounded half
        // away from zero to 1,87.
        sw::rCompetitie.Decimalen = 2;
        sw::rCompetitie.PuntenSysteem = 1;
        sw::rCompetitie.PuntenWinst = 2;
        sw::rCompetitie.PuntenRemise = 1;
        sw::rCompetitie.PuntenVerlies = 0;
        sw::rCompetitie.WrvOpCar = -1;
        for (const PlayerSpec &p : kPlayers) {
            sw::Speler s;
            s.Nummer = p.nummer;
            s.Achternaam = QString::fromLatin1(p.achternaam);
            s.Voorletters = QString::fromLatin1(p.voorletters);
            s.Moyenne(1) = p.moy1;
            s.Caramboles(1) = p.car1;
            s.Moyenne(2) = p.moy2;
            s.Caramboles(2) = p.car2;
            sw::voegSpelerToe(s);
        }
    }
    // Destroys the window while the host and environment are still alive, so its unload reaches
    // the fake host.
    void TearDown() override { form.reset(); }

    // Builds a new window and shows it active, so focus and clicks behave as for a user; a
    // previous window is destroyed only after the new one exists.
    sw::frmInvoer &open()
    {
        form = std::make_unique<sw::frmInvoer>();
        swtest::showActive(form.get());
        return *form;
    }

    // Looks up a named child of the current window; the names are the form's control names such as
    // "Command1(0)".
    template <class T = QWidget> T *ctl(const QString &name) { return swtest::child<T>(form.get(), name); }
    QLineEdit *box(const QString &name) { return ctl<QLineEdit>(name); }
    QString label(const QString &name) { return ctl<QLabel>(name)->text(); }
    QTreeWidget *list() { return ctl<QTreeWidget>(QStringLiteral("ListView1")); }
    // Empty when no widget has focus, so the comparison still runs.
    QString focusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // A real mouse press through QTest, so the button's signals fire as they would for the user.
    void click(const QString &name) { QTest::mouseClick(ctl<QPushButton>(name), Qt::LeftButton); }

    // A click on the player's row, as the user picks him.
    void pick(qint32 nummer)
    {
        // Rows are searched each time, because sorting and round changes rebuild the list.
        QTreeWidget *l = list();
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = l->topLevelItem(i);
            // The first column shows the member number as six digits, so 1001 is matched as
            // "001001".
            if (item->text(0) == sw::ZesCijfers(nummer)) {
                // Clicks the centre of the row's rectangle in the viewport, which is where the
                // list takes mouse events.
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
                return;
            }
        }
        // Marks the test failed but lets it go on, so the remaining checks still report.
        ADD_FAILURE() << "no row for " << nummer;
    }

    // Clicks into a box, replaces its text by typing (the box selects its text on focus).
    void type(const QString &name, const QString &text)
    {
        QLineEdit *b = box(name);
        b->setFocus();
        // Selecting the whole text makes the typed text replace it even if focus did not select
        // it.
        b->selectAll();
        // An empty text is typed as a Backspace over the selection, so the box is cleared by a key
        // event; keyClicks with an empty string would send nothing and leave the old text.
        if (text.isEmpty())
            QTest::keyClick(b, Qt::Key_Backspace);
        else
            QTest::keyClicks(b, text);
    }

    // One game's input as typed text; each text is passed to QString::fromLatin1, and a null
    // beurten leaves the innings box as the form filled it.
    struct Game {
        qint32 speler1, speler2;
        const char *lowered1; // typed after "Aanpassen", or nullptr
        // The series of player 1 is typed after the innings, although it is declared before them.
        const char *car1, *hs1, *beurten, *car2, *hs2;
    };
    // Picks both players, optionally opens and lowers player 1's target, then fills the boxes in
    // the form's own order Text3, Text4, Text5, Text6, Text7.
    void enter(const Game &g)
    {
        pick(g.speler1);
        pick(g.speler2);
        // Command1(0) is the "Aanpassen" button, which enables Text1 for a lower target.
        if (g.lowered1) {
            click(QStringLiteral("Command1(0)"));
            type(QStringLiteral("Text1"), QString::fromLatin1(g.lowered1));
        }
        type(QStringLiteral("Text3"), QString::fromLatin1(g.car1));
        // Skipped for null so that a fixed number of innings set by the point system stays in the
        // box.
        if (g.beurten)
            type(QStringLiteral("Text4"), QString::fromLatin1(g.beurten));
        type(QStringLiteral("Text5"), QString::fromLatin1(g.hs1));
        type(QStringLiteral("Text6"), QString::fromLatin1(g.car2));
        type(QStringLiteral("Text7"), QString::fromLatin1(g.hs2));
    }

    // Empty when the file is missing or cannot be opened, so size checks also catch an absent
    // file.
    QByteArray resultsBytes() const
    {
        QFile f(sw::uitslagenPad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Square 0 shows player 1's result and square 1 player 2's, as the background colour of the
    // label's palette.
    QColor squareColor(int s)
    {
        return ctl<QLabel>(QStringLiteral("Label16(%1)").arg(s))->palette().color(QPalette::Window);
    }

    // Declared first, so the environment is built before the host and window and destroyed after
    // them.
    swtest::TestEnv env;
    // Registered by its constructor, so each window this fixture opens talks to it.
    FakeHost host;
    std::unique_ptr<sw::frmInvoer> form;
};

} // namespace

namespace
{

// Expected values of one player in a stored record; moyennes use the same scale as the players,
// and resultaat is 2 for a win, 1 for a draw and 0 for a loss, as the colour check below reads it.
struct SideExp {
    qint32 nummer;
    qint16 carAangepast, carStandaard, car;
    qint64 moyStandaard, moy;
    qint16 hs, punten, resultaat;
};
struct RecordExp {
    QDate datum;
    qint16 ronde, beurtenAangepast, uitgespeeld, beurten;
    SideExp s1, s2;
};

// The trace names the side, so a failure says which player's field differs.
void expectSide(const sw::UitslagSpeler &a, const SideExp &e, const char *which)
{
    SCOPED_TRACE(which);
    EXPECT_EQ(a.Nummer, e.nummer);
    EXPECT_EQ(a.CarAangepast, e.carAangepast);
    EXPECT_EQ(a.CarStandaard, e.carStandaard);
    EXPECT_EQ(a.Car, e.car);
    EXPECT_EQ(a.MoyStandaard, e.moyStandaard);
    EXPECT_EQ(a.Moy, e.moy);
    EXPECT_EQ(a.HS, e.hs);
    EXPECT_EQ(a.Punten, e.punten);
    EXPECT_EQ(a.Resultaat, e.resultaat);
}

} // namespace

// Three games per point system, entered by clicking and typing, then read back from the file.
TEST_F(InvoerTest, EntersGamesAndAppendsTheirRecords)
{
    // One game of the evening, with what must happen before it and the record it must produce.
    struct Step {
        int ronde;   // round button to press first, 0 for none
        QDate datum; // date to pick first, invalid for none
        Game game;
        int answer; // answer to the point system's question, 0 when none may come
        RecordExp record;
    };
    // A point system, how to set it, what the innings box holds after opening and saving, and its
    // three games.
    struct System {
        const char *name;
        std::function<void(sw::Competitie &)> settings;
        // Empty for W-R-V; for Punten plus the fixed 25 innings that the form fills in again after
        // each save.
        QString inningsAfterSave;
        std::vector<Step> steps;
    };
    // The date the picker is expected to show on opening; the second game picks d14, and the third
    // game shows that the date stays.
    const QDate d15(2024, 3, 15);
    const QDate d14(2024, 3, 14);
    // Each system's games are entered in one window and must give three records in entry order.
    const std::vector<System> systems = {
        {"W-R-V with extra points on win and draw",
         [](sw::Competitie &c) {
             c.PuntenSysteem = 1;
             c.PuntenWinst = 2;
             c.PuntenRemise = 1;
             c.PuntenVerlies = 0;
             c.WrvOpCar = -1;
             // Win and draw earn an extra point above the standard moyenne: Jansen 40 in 20 is
             // 2.000 against 1.87, 2 + 1 = 3; Bakker 15 in 10 is 1.500 against 0, 3; Jansen 45 in
             // 25 is 1.800 against 1.50 in round 2, a draw worth 1 + 1 = 2, while Zwart's 8.000
             // equals his standard and gets 1.
             c.ExtraPuntWinst = -1;
             c.ExtraPuntRemise = -1;
             c.ExtraPuntVerlies = 0;
         },
         QString(),
         {
             // Played out; 2.000 above 1.87 earns the win's extra point.
             {0,
              {},
              {1001, 1002, nullptr, "40", "6", "20", "30", "5"},
              0,
              {d15,
               1,
               0,
               -1,
               20,
               {1001, 0, 40, 40, 18700, 20000, 6, 3, 2},
               {1002, 0, 50, 30, 20000, 15000, 5, 0, 0}}},
             // Lowered target 20 of 30: 15 of 20 beats 30 of 50; not played out, accepted.
             {0,
              d14,
              {1003, 1002, "20", "15", "3", "10", "30", "8"},
              Answer::Yes,
              {d14,
               1,
               0,
               0,
               10,
               {1003, 20, 30, 15, 0, 15000, 3, 3, 2},
               {1002, 0, 50, 30, 20000, 30000, 8, 0, 0}}},
             // Round 2, both make their targets: a draw; 8.000 equal to 8.000 earns nothing.
             {2,
              {},
              {1004, 1001, nullptr, "200", "20", "25", "45", "4"},
              0,
              {d14,
               2,
               0,
               -1,
               25,
               {1004, 0, 200, 200, 80000, 80000, 20, 1, 1},
               {1001, 0, 45, 45, 15000, 18000, 4, 2, 1}}},
         }},
        {"Punten plus",
         [](sw::Competitie &c) {
             // In the expected records a player gets a base for reaching his target (2) or not
             // (0), plus 1 per full 10 % of it: 201 of 200 is 100.5 %, 2 + 10 = 12; 38 of 40 is 95
             // %, 0 + 9; 55 of 50 is 110 %, 13; 20 of 30 is 66.7 %, 6; the higher total wins.
             c.PuntenSysteem = 5;
             // The fixed innings, prefilled in Text4; typing fewer, 20 in the second game, raises
             // the question answered Yes and sets BeurtenAangepast.
             c.PlusBeurten = 25;
             c.PlusGehaald = 2;
             c.PlusGehaaldPer10 = 1;
             c.PlusNietGehaald = 0;
             c.PlusNietGehaaldPer10 = 1;
         },
         QStringLiteral("25"),
         {
             // 201 in 25 innings is 8.040 exactly; 100.5 % gives 2 + 10.
             {0,
              {},
              {1004, 1001, nullptr, "201", "20", nullptr, "38", "5"},
              0,
              {d15,
               1,
               0,
               0,
               25,
               {1004, 0, 200, 201, 80000, 80400, 20, 12, 2},
               {1001, 0, 40, 38, 18700, 15200, 5, 9, 0}}},
             // Fewer innings than the fixed number, accepted; player 2 above his target.
             {0,
              {},
              {1003, 1002, nullptr, "20", "4", "20", "55", "9"},
              Answer::Yes,
              {d15,
               1,
               -1,
               0,
               20,
               {1003, 0, 30, 20, 0, 10000, 4, 6, 0},
               {1002, 0, 50, 55, 20000, 27500, 9, 13, 2}}},
             // Equal points: a draw.
             {0,
              {},
              {1001, 1003, nullptr, "40", "6", nullptr, "30", "3"},
              0,
              {d15,
               1,
               0,
               0,
               25,
               {1001, 0, 40, 40, 18700, 16000, 6, 12, 1},
               {1003, 0, 30, 30, 0, 12000, 3, 12, 1}}},
         }},
    };

    // Each system starts from an empty results file, an empty message log, a default competition
    // with two decimals, and a new window.
    for (const System &sys : systems) {
        SCOPED_TRACE(sys.name);
        // The file must hold only this system's three records when it is read back.
        QFile::remove(sw::uitslagenPad());
        env.messages.clear();
        // Resetting to default keeps fields of the previous system, such as PlusBeurten, from
        // carrying over.
        sw::rCompetitie = {};
        sw::rCompetitie.Decimalen = 2;
        sys.settings(sw::rCompetitie);
        open();
        // The window is expected to open on d15, in round 1, with the innings box holding what
        // this system prefills.
        EXPECT_EQ(ctl<QDateEdit>(QStringLiteral("DTPicker1"))->date(), d15);
        EXPECT_EQ(label(QStringLiteral("Label18")), QStringLiteral("1"));
        EXPECT_EQ(box(QStringLiteral("Text4"))->text(), sys.inningsAfterSave);

        for (size_t i = 0; i < sys.steps.size(); ++i) {
            const Step &st = sys.steps[i];
            SCOPED_TRACE(i + 1);
            // Option1(n) is round button n; a chosen round stays for the following games.
            if (st.ronde)
                click(QStringLiteral("Option1(%1)").arg(st.ronde));
            // Sets the picker directly instead of through the calendar.
            if (st.datum.isValid())
                ctl<QDateEdit>(QStringLiteral("DTPicker1"))->setDate(st.datum);
            enter(st.game);
            // Cleared before the answer is queued, so the log after the check holds only this
            // game's boxes.
            env.messages.clear();
            if (st.answer)
                env.messages.answer(st.answer);
            click(QStringLiteral("Command4"));
            // Stops this system if the check refused the game, printing the boxes the form raised.
            ASSERT_TRUE(ctl<QPushButton>(QStringLiteral("Command6"))->isVisible())
                << env.messages.texts().join(QStringLiteral(" | ")).toStdString();
            // After a passed check, the form hides the check button, locks the input frame and
            // list, shows a calculator, and moves focus to the save button.
            EXPECT_FALSE(ctl<QPushButton>(QStringLiteral("Command4"))->isVisible());
            EXPECT_FALSE(ctl<QGroupBox>(QStringLiteral("Frame4"))->isEnabled());
            EXPECT_FALSE(list()->isEnabled());
            EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Command7(0)"))->isVisible());
            EXPECT_EQ(focusName(), QStringLiteral("Command6"));
            EXPECT_EQ(label(QStringLiteral("Label9")), QString::number(st.record.s1.punten));
            EXPECT_EQ(label(QStringLiteral("Label13")), QString::number(st.record.s2.punten));
            // The expected colours are pure green, red and yellow.
            const QColor won(0, 255, 0), lost(255, 0, 0), draw(255, 255, 0);
            const int r1 = st.record.s1.resultaat;
            // Square 1 mirrors square 0: a win of player 1 makes it red, a loss green, a draw
            // yellow in both.
            EXPECT_EQ(squareColor(0), r1 == 2 ? won : r1 == 1 ? draw : lost);
            EXPECT_EQ(squareColor(1), r1 == 2 ? lost : r1 == 1 ? draw : won);

            env.messages.clear();
            // Command6 saves; one information box must confirm it.
            click(QStringLiteral("Command6"));
            ASSERT_EQ(env.messages.log().size(), 1);
            EXPECT_EQ(env.messages.log()[0].text, QStringLiteral("Uitslag opgeslagen !"));
            EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Gereed"));
            EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Information);

            // Cleared for the next game of the evening: date and round stay.
            EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Command4"))->isVisible());
            EXPECT_FALSE(ctl<QPushButton>(QStringLiteral("Command6"))->isVisible());
            EXPECT_TRUE(ctl<QGroupBox>(QStringLiteral("Frame4"))->isEnabled());
            // Names, points and the entered numbers are cleared, and the lowering box is disabled
            // again.
            for (const char *name : {"Label2", "Label4", "Label8", "Label9", "Label14"})
                EXPECT_EQ(label(QString::fromLatin1(name)), QString()) << name;
            for (const char *name : {"Text1", "Text3", "Text5", "Text6", "Text7"})
                EXPECT_EQ(box(QString::fromLatin1(name))->text(), QString()) << name;
            EXPECT_FALSE(box(QStringLiteral("Text1"))->isEnabled());
            EXPECT_EQ(box(QStringLiteral("Text4"))->text(), sys.inningsAfterSave);
            // The date and round shown are those of the game just stored.
            EXPECT_EQ(ctl<QDateEdit>(QStringLiteral("DTPicker1"))->date(), st.record.datum);
            EXPECT_EQ(label(QStringLiteral("Label18")), QString::number(st.record.ronde));
        }

        const QByteArray file = resultsBytes();
        // Three records of 116 bytes, 348 bytes, appended in the order entered.
        ASSERT_EQ(file.size(), 3 * 116);
        for (size_t i = 0; i < sys.steps.size(); ++i) {
            SCOPED_TRACE(i + 1);
            // Record i starts at i × 116, so the third record starts at byte 232.
            const QByteArray b = file.mid(int(i) * 116, 116);
            const sw::Uitslag u = sw::Uitslag::fromBytes(b);
            const RecordExp &e = sys.steps[i].record;
            // The date is stored as a double day count; the expectation counts the days from the
            // base date to the game's date.
            EXPECT_EQ(u.Datum, double(QDate(1899, 12, 30).daysTo(e.datum)));
            EXPECT_EQ(u.Ronde, e.ronde);
            EXPECT_EQ(u.BeurtenAangepast, e.beurtenAangepast);
            EXPECT_EQ(u.Uitgespeeld, e.uitgespeeld);
            EXPECT_EQ(u.Beurten, e.beurten);
            expectSide(u.Speler1, e.s1, "speler 1");
            expectSide(u.Speler2, e.s2, "speler 2");
            // Little-endian on disk: member number of player 2 at 48, spare bytes zero.
            EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 48), e.s2.nummer);
            EXPECT_EQ(b.mid(80), QByteArray(36, '\0'));
        }
        // Destroyed here so the next system opens a window that reads its settings afresh.
        form.reset();
    }
}

// Each bad input is caught by the first check that applies, in the fixed order, with its own text
// and focus; nothing is computed or written.
TEST_F(InvoerTest, ChecksRefuseBadInputInOrder)
{
    // The refusals, in the order the form checks them.
    const QString teMaken =
        QStringLiteral("U moet, ook bij een aangepast aantal caramboles, wel een aantal invullen !");
    const QString naarBeneden =
        QStringLiteral("U kunt het standaard aantal caramboles alleen naar beneden bijstellen !");
    const QString teVeel =
        QStringLiteral("Dit aantal caramboles is groter dan het te maken aantal caramboles !");
    const QString carLeeg = QStringLiteral("U moet een aantal caramboles invoeren (desnoods nul) !");
    const QString serieLeeg = QStringLiteral("U moet een hoogste serie invoeren (desnoods nul) !");
    const QString beurtenLeeg = QStringLiteral("U moet een aantal beurten (minimaal 1) invoeren !");
    const QString onmogelijk =
        QStringLiteral("Hoogste serie is onmogelijk bij ingevoerde beurten en caramboles !");
    // One bad input; every case uses SetUp's W-R-V system and the targets 40 and 50.
    struct Case {
        const char *name;
        bool twoPlayers;
        Game game; // Jansen (40) against de Vries (50)
        QString text;
        const char *focus; // nullptr: stays on the button
    };
    // Each case fills just enough to pass the earlier checks: 41 of 40 is refused while later
    // boxes are still empty, 5 caramboles with series 0 cannot happen, 20 caramboles in 5 innings
    // need a series of at least 4, and player 2's series of 25 is above his 20 caramboles.
    const Case cases[] = {
        {"one player",
         false,
         {1001, 0, nullptr, "40", "6", "20", "30", "5"},
         QStringLiteral("U moet 2 spelers kiezen !"),
         nullptr},
        {"lowered target empty", true, {1001, 1002, "", "40", "6", "20", "30", "5"}, teMaken, "Text1"},
        {"lowered target 0", true, {1001, 1002, "0", "", "", "", "", ""}, teMaken, "Text1"},
        {"lowered target raised", true, {1001, 1002, "41", "", "", "", "", ""}, naarBeneden, "Text1"},
        {"player 1 above target before empty fields",
         true,
         {1001, 1002, nullptr, "41", "", "", "", ""},
         teVeel,
         "Text3"},
        {"player 1 above lowered target",
         true,
         {1001, 1002, "30", "31", "9", "20", "30", "5"},
         teVeel,
         "Text3"},
        {"player 2 above target", true, {1001, 1002, nullptr, "", "", "", "51", ""}, teVeel, "Text6"},
        {"player 1 caramboles empty", true, {1001, 1002, nullptr, "", "", "", "", ""}, carLeeg, "Text3"},
        {"player 2 caramboles empty", true, {1001, 1002, nullptr, "0", "", "", "", ""}, carLeeg, "Text6"},
        {"player 1 series empty", true, {1001, 1002, nullptr, "0", "", "", "0", ""}, serieLeeg, "Text5"},
        {"player 2 series empty", true, {1001, 1002, nullptr, "0", "0", "", "0", ""}, serieLeeg, "Text7"},
        {"innings empty", true, {1001, 1002, nullptr, "40", "1", "", "50", "1"}, beurtenLeeg, "Text4"},
        {"innings 0", true, {1001, 1002, nullptr, "40", "1", "0", "50", "1"}, beurtenLeeg, "Text4"},
        {"caramboles without a series",
         true,
         {1001, 1002, nullptr, "5", "0", "5", "50", "10"},
         onmogelijk,
         "Text5"},
        {"series too low for the innings",
         true,
         {1001, 1002, nullptr, "20", "3", "5", "50", "10"},
         onmogelijk,
         "Text5"},
        {"player 2 series above caramboles",
         true,
         {1001, 1002, nullptr, "40", "8", "5", "20", "25"},
         onmogelijk,
         "Text7"},
    };
    // One window serves all cases.
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Command5 is clicked before each case; the case's picks and typing then start over.
        click(QStringLiteral("Command5"));
        pick(c.game.speler1);
        if (c.twoPlayers)
            pick(c.game.speler2);
        // The players are already picked; the copy only supplies the texts.
        Game g = c.game;
        g.speler1 = g.speler2 = 0;
        if (g.lowered1) {
            click(QStringLiteral("Command1(0)"));
            type(QStringLiteral("Text1"), QString::fromLatin1(g.lowered1));
        }
        // A null text becomes an empty QString and is typed as a Backspace, so all five boxes,
        // innings included, are set in each case.
        for (auto [name, text] : {std::pair{"Text3", g.car1},
                                  {"Text4", g.beurten},
                                  {"Text5", g.hs1},
                                  {"Text6", g.car2},
                                  {"Text7", g.hs2}})
            type(QString::fromLatin1(name), QString::fromLatin1(text));
        env.messages.clear();
        click(QStringLiteral("Command4"));
        // Only the first failing check reports, so exactly one box is raised.
        ASSERT_EQ(env.messages.log().size(), 1);
        const auto &msg = env.messages.log()[0];
        EXPECT_EQ(msg.text, c.text);
        EXPECT_EQ(msg.icon, MsgIcon::Exclamation);
        EXPECT_EQ(msg.title, kTitel);
        EXPECT_EQ(msg.buttons, MsgButtons::OK);
        // Focus goes to the box at fault, or stays on Command4 when the fault is in the player
        // choice.
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus ? c.focus : "Command4"));
        EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Command4"))->isVisible());
        EXPECT_TRUE(ctl<QGroupBox>(QStringLiteral("Frame4"))->isEnabled());
        // No points are shown, so nothing was computed.
        EXPECT_EQ(label(QStringLiteral("Label9")), QString());
    }
    // No refused case created a results file.
    EXPECT_FALSE(QFile::exists(sw::uitslagenPad()));
}

// The point system's question: No leaves the game editable; under systems 2 and 5 the focus goes
// to the innings.
TEST_F(InvoerTest, QuestionAnsweredNoKeepsTheGameEditable)
{
    // A case per question, with the box's icon, default button and where focus goes after No.
    struct Case {
        const char *name;
        qint16 systeem;
        Game game;
        QString text;
        MsgIcon icon;
        int defaultButton;
        const char *focus;
    };
    // Jansen 0 of 40 and de Vries 30 of 50 under system 1 is not played out; under system 2, 25
    // innings against the fixed 30 changes the innings.
    const Case cases[] = {
        {"not played out",
         1,
         {1001, 1002, nullptr, "0", "0", "20", "30", "5"},
         QStringLiteral("Partij is niet uitgespeeld !\r\nIs dat akkoord ?"),
         MsgIcon::Exclamation,
         2,
         "Command4"},
        {"innings changed",
         2,
         {1001, 1002, nullptr, "41", "6", "25", "30", "5"},
         QStringLiteral("U heeft het standaard aantal te maken beurten aangepast !\r\nIs dat akkoord ?"),
         MsgIcon::Information,
         1,
         "Text4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sw::rCompetitie.PuntenSysteem = c.systeem;
        // The fixed-innings values are set for both cases; the window is opened afterwards so it
        // starts from them.
        sw::rCompetitie.VastAantalBeurten = 30;
        sw::rCompetitie.VastBeurtenPunten = 1;
        open();
        enter(c.game);
        env.messages.clear();
        // No is queued before the check, so the question gets it at once.
        env.messages.answer(Answer::No);
        click(QStringLiteral("Command4"));
        ASSERT_EQ(env.messages.log().size(), 1);
        const auto &msg = env.messages.log()[0];
        EXPECT_EQ(msg.text, c.text);
        EXPECT_EQ(msg.icon, c.icon);
        EXPECT_EQ(msg.title, kTitel);
        EXPECT_EQ(msg.buttons, MsgButtons::YesNo);
        EXPECT_EQ(msg.defaultButton, c.defaultButton);
        // The answer is also left in the shared iAntwoord.
        EXPECT_EQ(sw::iAntwoord, Answer::No);
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
        EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Command4"))->isVisible());
        // The typed caramboles remain, so the game can be corrected instead of retyped.
        EXPECT_EQ(box(QStringLiteral("Text3"))->text(), QString::fromLatin1(c.game.car1));
        form.reset();
    }
}

// A pair that met in the round is refused in either order before any field is looked at; the same
// pair passes in another round.
TEST_F(InvoerTest, RefusesAPairThatAlreadyPlayedInTheRound)
{
    // A first game of Jansen against de Vries is saved in round 1.
    open();
    enter({1001, 1002, nullptr, "40", "6", "20", "30", "5"});
    click(QStringLiteral("Command4"));
    click(QStringLiteral("Command6"));
    ASSERT_EQ(resultsBytes().size(), 116);

    // The same pair picked in reverse order must still be refused.
    pick(1002);
    pick(1001);
    env.messages.clear();
    click(QStringLiteral("Command4"));
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text,
              QStringLiteral("Deze spelers hebben al een keer tegen elkaar gespeeld in deze ronde !\r\n"
                             "Kies een andere ronde om door te kunnen gaan.\r\n\r\n"
                             "(spelers kunnen maximaal 4 keer tegen elkaar spelen)"));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(env.messages.log()[0].title, kTitel);

    // Round 2 accepts the same pair.
    click(QStringLiteral("Option1(2)"));
    EXPECT_EQ(label(QStringLiteral("Label4")), QString()); // a round change clears the game
    // In round 2 Jansen's target is 45, so 45 completes his game.
    enter({1002, 1001, nullptr, "50", "6", "20", "45", "5"});
    env.messages.clear();
    click(QStringLiteral("Command4"));
    EXPECT_TRUE(env.messages.log().isEmpty())
        << env.messages.texts().join(QStringLiteral(" | ")).toStdString();
    click(QStringLiteral("Command6"));
    const QByteArray file = resultsBytes();
    ASSERT_EQ(file.size(), 2 * 116);
    // The second record belongs to round 2.
    EXPECT_EQ(sw::Uitslag::fromBytes(file.mid(116)).Ronde, 2);
}

// Points that the record's 16-bit field cannot hold are refused; the game stays editable and
// nothing is written.
TEST_F(InvoerTest, RefusesPointsBeyondTheRecord)
{
    // System 2 with 30 fixed innings, so the innings box is left untouched below.
    sw::rCompetitie.PuntenSysteem = 2;
    sw::rCompetitie.VastAantalBeurten = 30;
    sw::rCompetitie.VastBeurtenPunten = 2; // a point per 1 % of caramboles
    open();
    // A point per 1 % of 99900 % is 99900 points, above the 32767 the record field holds.
    enter({1001, 1002, "1", "999", "999", nullptr, "30", "5"}); // 99900 %
    env.messages.clear();
    click(QStringLiteral("Command4"));
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(
        env.messages.log()[0].text,
        QStringLiteral("Deze uitslag geeft meer punten dan er bij een uitslag opgeslagen kunnen worden "
                       "(maximaal 32767) !\r\n"
                       "Controleer de ingevoerde caramboles, beurten en het te maken aantal caramboles.\r\n"
                       "Er is niets opgeslagen."));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(env.messages.log()[0].title, kTitel);
    EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Command4"))->isVisible());
    EXPECT_FALSE(ctl<QPushButton>(QStringLiteral("Command6"))->isVisible());
    EXPECT_TRUE(ctl<QGroupBox>(QStringLiteral("Frame4"))->isEnabled());
    EXPECT_FALSE(QFile::exists(sw::uitslagenPad()));

    // The same game with the standard target fits.
    click(QStringLiteral("Command1(0)"));
    // With the standard 40 restored, 40 of 40 is 100 %, which gives the 100 points checked below.
    type(QStringLiteral("Text3"), QStringLiteral("40"));
    type(QStringLiteral("Text5"), QStringLiteral("6"));
    env.messages.clear();
    click(QStringLiteral("Command4"));
    EXPECT_TRUE(env.messages.log().isEmpty());
    EXPECT_EQ(label(QStringLiteral("Label9")), QStringLiteral("100"));
}

// A checked game is stored only into the competition the window was opened for.
TEST_F(InvoerTest, StoresNothingWhenItsCompetitionIsNoLongerLoaded)
{
    // One way the loaded competition can change after the check and before the save.
    struct Case {
        const char *name;
        std::function<void()> change;
    };
    // The window keeps the competition it was opened for; both changes must make the save refuse.
    const Case cases[] = {
        {"competition closed",
         [] {
             // What closing the competition does to the shared state; the folder stays.
             sw::bCompetitieGeladen = false;
             sw::iStandaardRonde = 0;
             sw::sCompetitieBestand.clear();
             sw::sSpelersBestand.clear();
             sw::sUitslagenBestand.clear();
             sw::WisCompetitieGegevens();
         }},
        {"another competition loaded",
         [] {
             // Competition 2's files, in the same folder.
             sw::sCompetitieBestand = sw::settingsFileName(QStringLiteral("Najaar"), 2);
             sw::sSpelersBestand = sw::playersFileName(2);
             sw::sUitslagenBestand = sw::resultsFileName(2);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshot of the loaded state, restored after each case so the next case starts from
        // competition 1.
        const auto loaded = std::tuple{sw::sCompetitieBestand, sw::sSpelersBestand, sw::sUitslagenBestand,
                                       sw::rCompetitie, sw::iStandaardRonde};
        open();
        enter({1001, 1002, nullptr, "40", "6", "20", "30", "5"});
        // The check passes while competition 1 is still loaded; only then is the state changed.
        click(QStringLiteral("Command4"));
        c.change();
        env.messages.clear();
        click(QStringLiteral("Command6"));
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text,
                  QStringLiteral("De competitie van dit venster is niet meer geladen.\r\n"
                                 "Sluit dit venster; er is niets opgeslagen."));
        EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(env.messages.log()[0].title, kTitel);
        // No file matching *.swu exists in the folder afterwards, so neither competition got a
        // record.
        EXPECT_TRUE(
            QDir(env.competitionFolder()).entryList({QStringLiteral("*.swu")}, QDir::Files).isEmpty());
        form.reset();
        // Restores the files, settings and round, and marks the competition loaded again.
        std::tie(sw::sCompetitieBestand, sw::sSpelersBestand, sw::sUitslagenBestand, sw::rCompetitie,
                 sw::iStandaardRonde) = loaded;
        sw::bCompetitieGeladen = true;
    }
}

// However the window closes, it gives back once what the opening command took.
TEST_F(InvoerTest, UnloadGivesBackTheResultsCommandsOnce)
{
    // Each way of closing must leave the host items as before the window was opened.
    struct Case {
        const char *name;
        std::function<void(InvoerTest &)> close;
    };
    const Case cases[] = {
        {"Cancel", [](InvoerTest &t) { t.click(QStringLiteral("Command3")); }},
        {"Escape",
         [](InvoerTest &t) {
             t.box(QStringLiteral("Text3"))->setFocus();
             QTest::keyClick(t.box(QStringLiteral("Text3")), Qt::Key_Escape);
         }},
        {"Sluiten",
         [](InvoerTest &t) {
             t.form->findChild<QToolBar *>(QStringLiteral("Toolbar1"))
                 ->findChild<QAction *>(QStringLiteral("But02"))
                 ->trigger();
         }},
        {"the main window's command", [](InvoerTest &t) { t.form->close(); }},
        {"deleted without closing", [](InvoerTest &t) { t.form.reset(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Registers itself, replacing the fixture's host, with the items set as the opening
        // command leaves them.
        FakeHost fresh; // as the opening command leaves the items
        open();
        // Opening asks for no lock change; only closing does.
        EXPECT_TRUE(fresh.locks.isEmpty());
        c.close(*this);
        // The deleted case leaves no window to inspect.
        if (form) {
            EXPECT_FALSE(form->isVisible());
        }
        form.reset();
        EXPECT_FALSE(fresh.items[QStringLiteral("mnuUitslagenInvoer")]->isChecked());
        EXPECT_TRUE(fresh.items[QStringLiteral("mnuUitslagenWijzig")]->isEnabled());
        EXPECT_TRUE(fresh.items[QStringLiteral("mnuUitslagenDelete")]->isEnabled());
        EXPECT_FALSE(fresh.but08->isChecked());
        // Exactly one unlock of group 4 and no other lock calls, whichever way the window closed.
        EXPECT_EQ(fresh.locks, (QList<QPair<int, bool>>{{4, false}}));
    }
    // The fresh host's destructor cleared the registration, so the fixture's host is registered
    // again for TearDown.
    sw::link::setHost(&host);
}

// The list shows the round's caramboles and moyenne (rounded half away from zero to the
// competition's decimals) in name order; clicks fill the two slots as the user expects.
TEST_F(InvoerTest, PlayerListAndPickingPlayers)
{
    // Reads the first five columns of each row, joined with "|".
    const auto rows = [this] {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << list()->topLevelItem(i)->text(c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    };
    // Three decimals show the stored moyennes unrounded.
    sw::rCompetitie.Decimalen = 3;
    open();
    // Sorted by surname regardless of case, so "de Vries" falls between Bakker and Jansen;
    // decimals use a comma.
    EXPECT_EQ(rows(), (QStringList{"001003|Bakker|K.|30|0,000", "001002|de Vries|P.|50|2,000",
                                   "001001|Jansen|J.|40|1,865", "001004|Zwart|W.|200|8,000"}));
    form.reset();
    sw::rCompetitie.Decimalen = 2;
    // The window opens on the standard round and lists that round's targets and moyennes.
    sw::iStandaardRonde = 2;
    open();
    EXPECT_EQ(label(QStringLiteral("Label18")), QStringLiteral("2"));
    EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Option1(2)"))->isChecked());
    EXPECT_EQ(rows()[2], QStringLiteral("001001|Jansen|J.|45|1,50"));
    // Switching back to round 1 reloads the list with round 1's values.
    click(QStringLiteral("Option1(1)"));
    EXPECT_EQ(label(QStringLiteral("Label18")), QStringLiteral("1"));
    EXPECT_EQ(rows()[2], QStringLiteral("001001|Jansen|J.|40|1,87")); // 1.865 half away from zero

    // The same member twice: refused, the second slot stays empty.
    pick(1001);
    env.messages.clear();
    // The second pick of the same member raises a box and does not fill slot 2.
    pick(1001);
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].text, QStringLiteral("U moet 2 verschillende spelers kiezen!"));
    EXPECT_EQ(env.messages.log()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(env.messages.log()[0].title, kTitel);
    EXPECT_EQ(label(QStringLiteral("Label2")), QStringLiteral("Jansen, J."));
    EXPECT_EQ(label(QStringLiteral("Label4")), QString());

    // A third pick replaces player 2.
    pick(1002);
    // With both slots full, the third pick replaces player 2.
    pick(1003);
    EXPECT_EQ(label(QStringLiteral("Label4")), QStringLiteral("Bakker, K."));
    // Text2 is player 2's target, filled from the list and not editable.
    EXPECT_EQ(box(QStringLiteral("Text2"))->text(), QStringLiteral("30"));
    EXPECT_FALSE(box(QStringLiteral("Text2"))->isEnabled());

    // A double click on a name removes that player; the next pick fills his slot.
    QTest::mouseDClick(ctl<QLabel>(QStringLiteral("Label2")), Qt::LeftButton);
    EXPECT_EQ(label(QStringLiteral("Label2")), QString());
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QString());
    // The next pick fills the empty slot 1 and leaves player 2.
    pick(1004);
    EXPECT_EQ(label(QStringLiteral("Label2")), QStringLiteral("Zwart, W."));
    EXPECT_EQ(label(QStringLiteral("Label4")), QStringLiteral("Bakker, K."));

    // "Aanpassen" opens the target for a lower number and, pressed again, puts the standard back.
    click(QStringLiteral("Command1(0)"));
    EXPECT_TRUE(box(QStringLiteral("Text1"))->isEnabled());
    EXPECT_EQ(focusName(), QStringLiteral("Text1"));
    // The focus is already in Text1, so the text is typed directly.
    QTest::keyClicks(box(QStringLiteral("Text1")), QStringLiteral("150"));
    click(QStringLiteral("Command1(0)"));
    EXPECT_FALSE(box(QStringLiteral("Text1"))->isEnabled());
    // Pressing again restores Zwart's standard 200.
    EXPECT_EQ(box(QStringLiteral("Text1"))->text(), QStringLiteral("200"));

    // A lowered target equal to the standard is stored as no lowering.
    click(QStringLiteral("Command1(0)"));
    type(QStringLiteral("Text1"), QStringLiteral("200"));
    // Zwart reaches 200 of 200 in 20 innings, so the game is played out and no question comes.
    for (auto [name, text] :
         {std::pair{"Text3", "200"}, {"Text4", "20"}, {"Text5", "20"}, {"Text6", "10"}, {"Text7", "2"}})
        type(QString::fromLatin1(name), QString::fromLatin1(text));
    click(QStringLiteral("Command4"));
    click(QStringLiteral("Command6"));
    // The test's file holds only this record.
    const sw::Uitslag u = sw::Uitslag::fromBytes(resultsBytes());
    EXPECT_EQ(u.Speler1.CarAangepast, 0);
    // Bakker's standard moyenne is 0 and Zwart's is 8.000.
    EXPECT_EQ(u.Speler2.MoyStandaard, 0);
    EXPECT_EQ(u.Speler1.MoyStandaard, 80000);
}

// Boxes take digits only, three at most; Enter moves on; the innings show again for player 2.
TEST_F(InvoerTest, TypingInTheBoxes)
{
    open();
    QLineEdit *car = box(QStringLiteral("Text3"));
    car->setFocus();
    // Letters, minus and comma are dropped and the fourth digit does not fit, so "1234" is left as
    // "123".
    QTest::keyClicks(car, QStringLiteral("1a2-b,34"));
    EXPECT_EQ(car->text(), QStringLiteral("123"));
    // Return keeps the text and moves to the innings box.
    QTest::keyClick(car, Qt::Key_Return);
    EXPECT_EQ(car->text(), QStringLiteral("123"));
    EXPECT_EQ(focusName(), QStringLiteral("Text4"));
    QTest::keyClicks(box(QStringLiteral("Text4")), QStringLiteral("17"));
    // Label7 shows player 2's innings, copied as they are typed.
    EXPECT_EQ(label(QStringLiteral("Label7")), QStringLiteral("17"));
    // The keypad Enter moves on as Return does.
    QTest::keyClick(box(QStringLiteral("Text4")), Qt::Key_Enter);
    EXPECT_EQ(focusName(), QStringLiteral("Text5"));
}

// Every "?" and the toolbar's Help show their own text in the help box.
TEST_F(InvoerTest, HelpTexts)
{
    const QString aanpassen = QStringLiteral(
        "Normaal moet een speler zijn standaard aantal caramboles maken, maar als u wilt kunt u dat aantal "
        "hier "
        "naar beneden toe wijzigen.\r\n"
        "Dit wordt vooral gebruikt als een speler tegen een kadrist moet spelen; bij sommige clubs wordt het "
        "aantal te maken caramboles dan verlaagd naar bijvoorbeeld 60 % van het normale aantal.\r\n"
        "Click in dat geval op de knop \"Aanpassen\" en voer een nieuw (lager) aantal in.\r\n"
        "N.B. Clickt u daarna weer op \"Aanpassen\", dan wordt het oorspronkelijke aantal te maken "
        "caramboles "
        "weer hersteld.");
    // Each "?" button, and the toolbar's Help action, with the text it must show.
    const std::pair<const char *, QString> cases[] = {
        {"Command2(0)", aanpassen},
        {"Command2(1)", aanpassen},
        {"Command2(2)",
         QStringLiteral(
             "U kunt hier uitslagen invoeren.\r\nKies de juiste datum en kies de gewenste ronde.\r\n"
             "Click op twee spelers in de linker lijst (n.b. als u zich vergist hebt, kunt u dubbelclicken "
             "op de "
             "naam van die speler naast het \"hoofdje\"; die speler wordt dan weer verwijderd).\r\n"
             "Voer het aantal caramboles, beurten (wordt bij speler 2 automatisch ingevuld) en hoogste serie "
             "in en "
             "click op \"Check Invoer\".\r\n"
             "Als alles klopt, worden de uitslag-gegevens getoond en kunt u op \"Akkoord: opslaan\" "
             "clicken.\r\n"
             "Bij het aantal gehaalde punten wordt in kleur aangegeven wie heeft gewonnen (groen), verloren "
             "(rood) "
             "of dat er remise (geel) is gespeeld. Naast de kleurtjes wordt een knop met een rekenmachine "
             "zichtbaar; als u daarop clickt, wordt uitgelegd hoe het aantal toegekende punten is "
             "berekend.\r\n"
             "Met \"Corrigeer\" worden alle velden gewist en met \"Cancel\"wordt dit scherm gesloten.")},
        {"Command2(5)",
         QStringLiteral("Kies de juiste datum door op het pijltje te clicken; er valt een kalender "
                        "open waarin u op de gewenste datum kunt clicken.")},
        {"Command2(6)",
         QStringLiteral(
             "U kunt binnen een competitie 4 ronden spelen, dat wil zeggen dat spelers 4 keer tegen "
             "elkaar kunnen spelen.\r\n"
             "Kies de juiste ronde; als spelers al een keer in deze ronde tegen elkaar hebben gespeeld, "
             "krijgt u een waarschuwing; kies dan een andere ronde.\r\n\r\n"
             "Let op: Als u in een nieuwe ronde gaat werken, wilt u wellicht eerst de moyennes aanpassen "
             "op basis van de resultaten uit de vorige ronde(n). Zie het menu Moyennes in het "
             "Hoofdscherm.")},
        {"Command2(7)",
         QStringLiteral(
             "U speelt een systeem met een vast aantal beurten; dit aantal is hier reeds ingevuld.\r\n"
             "U kunt dit aantal naar beneden toe aanpassen.\r\n"
             "Voor Methode 2 maakt dat niet veel uit: de spelers krijgen beide punten per 1 of 10% "
             "gemaakte caramboles of moyenne.\r\n"
             "Voor Methode 5 kan dat betekenen dat de kans groter is dat geen van de spelers het "
             "standaard aantal caramboles heeft gehaald en dus punten krijgt die behoren bij Standaard "
             "aantal caramboles niet gehaald.")},
        {"But04",
         QString::fromUtf8(
             "U kunt hier uitslagen invoeren; zie de afzonderlijke helpteksten in het scherm.\r\n"
             "Let op dat u ook een datum invoert. Op deze datum kunt u later een overzicht opvragen van alle "
             "gespeelde partijen.\r\n"
             "De datum staat bij het openen van dit scherm altijd op vandaag. Kiest u een andere datum, dan "
             "blijft "
             "die datum staan totdat u een nieuwe datum kiest (handig bij het invoeren van verschillende "
             "uitslagen "
             "van \xC3\xA9\xC3\xA9n speelavond).")},
    };
    // System 5 shows the innings help and fills the innings box with 30.
    sw::rCompetitie.PuntenSysteem = 5; // shows the innings help
    sw::rCompetitie.PlusBeurten = 30;
    open();
    EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Command2(7)"))->isVisible());
    EXPECT_EQ(box(QStringLiteral("Text4"))->text(), QStringLiteral("30"));
    for (const auto &[name, text] : cases) {
        SCOPED_TRACE(name);
        // Cleared so the check sees only this click's help.
        host.helps.clear();
        // But04 is a toolbar action, not a button, so it is triggered instead of clicked.
        if (QLatin1String(name) == QLatin1String("But04"))
            ctl<QToolBar>(QStringLiteral("Toolbar1"))
                ->findChild<QAction *>(QStringLiteral("But04"))
                ->trigger();
        else
            click(QString::fromLatin1(name));
        // Exactly one help box with this text per click.
        EXPECT_EQ(host.helps, QStringList{text});
    }
    form.reset();
    // Under system 1 the innings help is hidden.
    sw::rCompetitie.PuntenSysteem = 1;
    open();
    EXPECT_FALSE(ctl<QPushButton>(QStringLiteral("Command2(7)"))->isVisible());
}

// The calculator opens the explanation of that player's points, modally, over the checked game.
TEST_F(InvoerTest, CalculatorExplainsThePlayersPoints)
{
    // Three values per dialog: the player explained, player 1's points in the shared result, and
    // the points the dialog shows.
    QList<int> shown;
    const auto explained = [&](QDialog *d) {
        shown << sw::iUitlegSpeler << sw::rUitslag.Speler1.Punten
              << swtest::child<QLabel>(d, QStringLiteral("Label14"))->text().toInt();
        // Rejecting closes the modal dialog so the click returns.
        d->reject();
    };
    // One handler is queued for each of the two dialogs.
    env.modal.onNext(explained);
    env.modal.onNext(explained);
    open();
    enter({1001, 1002, nullptr, "40", "6", "20", "30", "5"});
    click(QStringLiteral("Command4"));
    // Player 2's calculator first, then player 1's.
    click(QStringLiteral("Command7(1)"));
    click(QStringLiteral("Command7(0)"));
    EXPECT_EQ(env.modal.shown, (QStringList{QStringLiteral("frmPunten"), QStringLiteral("frmPunten")}));
    // Jansen wins 40 of 40 for 2 points under SetUp's W-R-V and de Vries gets 0: the first dialog
    // explains player 2 and shows 0, the second player 1 and shows 2.
    EXPECT_EQ(shown, (QList<int>{2, 2, 0, 1, 2, 2}));
}

// A save the disk refuses is not confirmed and leaves the checked game on screen.
TEST_F(InvoerTest, FailedSaveIsNotConfirmed)
{
    // A folder created at the file's path makes writing the file fail.
    ASSERT_TRUE(QDir().mkpath(sw::uitslagenPad())); // a folder where the file should be
    open();
    enter({1001, 1002, nullptr, "40", "6", "20", "30", "5"});
    click(QStringLiteral("Command4"));
    env.messages.clear();
    click(QStringLiteral("Command6"));
    // No confirmation, since nothing was stored.
    EXPECT_FALSE(env.messages.texts().contains(QStringLiteral("Uitslag opgeslagen !")));
    // The checked game stays on screen with the save button, so it can be saved once the cause is
    // removed.
    EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Command6"))->isVisible());
    EXPECT_EQ(label(QStringLiteral("Label2")), QStringLiteral("Jansen, J."));
}

// Another copy of the program changes the competition between "Check Invoer" and "Akkoord: opslaan".
// A game is stored only while both players stand in the players file as the list showed them and
// the pair has no game in the round yet; otherwise nothing is written, the user is told plainly, and
// the game is entered afresh from the players as they are now.
TEST_F(InvoerTest, SavesNothingWhenAnotherCopyChangedWhatTheGameWasCheckedAgainst)
{
    // The message follows the player's "Speler <name>" in each refusal for a changed player.
    const QString gewijzigd =
        QStringLiteral(" is intussen door een ander exemplaar van Stootwerk verwijderd of gewijzigd !\r\n"
                       "De uitslag is niet opgeslagen; kies de spelers opnieuw.");
    // A change made between the check and the save, what the user is told, and how many rows the
    // list has afterwards.
    struct Case {
        const char *what;
        std::function<void()> meanwhile;
        QString told; // empty: the game is stored
        int rowsAfter;
    };
    // Finds the player, edits a copy and rewrites it at his record number, changing the players
    // file in place.
    const auto changeRound1 = [](qint32 nummer, auto change) {
        const auto found = sw::zoekSpeler(nummer);
        sw::Speler s = found->speler;
        change(s);
        sw::herschrijfSpeler(found->recordNr, s);
    };
    // Removing a player leaves three rows; the other changes keep four, because the list is
    // reloaded from the players file.
    const Case cases[] = {
        {"player 2 removed", [] { sw::verwijderSpelerMetUitslagen(1002); },
         QStringLiteral("Speler de Vries, P.") + gewijzigd, 3},
        {"player 1 renumbered", [] { sw::hernummerSpeler(1001, 1009); },
         QStringLiteral("Speler Jansen, J.") + gewijzigd, 4},
        {"player 1's target of the round changed",
         [&] { changeRound1(1001, [](sw::Speler &s) { s.Caramboles(1) = 41; }); },
         QStringLiteral("Speler Jansen, J.") + gewijzigd, 4},
        {"player 2's moyenne of the round changed",
         [&] { changeRound1(1002, [](sw::Speler &s) { s.Moyenne(1) = 21000; }); },
         QStringLiteral("Speler de Vries, P.") + gewijzigd, 4},
        {"the same game entered",
         [] {
             // A round 1 record of the same pair in reverse order, appended directly to the
             // results file.
             sw::Uitslag u;
             u.Ronde = 1;
             u.Speler1.Nummer = 1002;
             u.Speler2.Nummer = 1001;
             sw::voegUitslagToe(u);
         },
         QStringLiteral("Deze spelers hebben intussen al tegen elkaar gespeeld in deze ronde (ingevoerd door "
                        "een ander exemplaar van Stootwerk) !\r\nDe uitslag is niet opgeslagen."),
         4},
        // What the game does not take from the players may change: it is stored.
        {"another player removed", [] { sw::verwijderSpelerMetUitslagen(1003); }, QString(), 4},
        {"player 1's target of round 2 changed",
         [&] { changeRound1(1001, [](sw::Speler &s) { s.Caramboles(2) = 99; }); }, QString(), 4},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Both files are deleted and SetUp runs again, so each case starts from the same four
        // players and no results.
        QFile::remove(sw::uitslagenPad());
        QFile::remove(sw::spelersPad());
        SetUp();
        open();
        enter({1001, 1002, nullptr, "40", "6", "20", "30", "5"});
        click(QStringLiteral("Command4"));
        ASSERT_TRUE(ctl<QPushButton>(QStringLiteral("Command6"))->isVisible());

        k.meanwhile();
        // Snapshot to prove that a refused save leaves the file byte for byte unchanged.
        const QByteArray before = resultsBytes();
        env.messages.clear();
        click(QStringLiteral("Command6"));
        ASSERT_EQ(env.messages.log().size(), 1) << env.messages.texts().join(" | ").toStdString();
        const auto &box = env.messages.log()[0];
        if (k.told.isEmpty()) {
            EXPECT_EQ(box.text, QStringLiteral("Uitslag opgeslagen !"));
            // A stored game adds one 116-byte record to the file.
            EXPECT_EQ(resultsBytes().size(), before.size() + 116);
        } else {
            EXPECT_EQ(box.text, k.told);
            EXPECT_EQ(box.icon, MsgIcon::Exclamation);
            EXPECT_EQ(box.title, kTitel);
            EXPECT_EQ(resultsBytes(), before);
            // Back to entering, from the players as they are now.
            EXPECT_FALSE(ctl<QPushButton>(QStringLiteral("Command6"))->isVisible());
            EXPECT_TRUE(ctl<QPushButton>(QStringLiteral("Command4"))->isVisible());
            EXPECT_EQ(label(QStringLiteral("Label2")), QString());
            EXPECT_EQ(label(QStringLiteral("Label4")), QString());
            EXPECT_TRUE(list()->isEnabled());
        }
        // The list is reloaded from the players file as it is now.
        EXPECT_EQ(list()->topLevelItemCount(), k.rowsAfter);
        form.reset();
    }
}
