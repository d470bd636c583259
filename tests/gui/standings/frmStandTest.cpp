/*
 * Tests the standings window through its toolbar, its labels and its list. It checks figures cut
 * to the competition's decimals, closing inside the main window, the round toggles and how they
 * re-rank players, matchpoints mode with a minimum number of games, keyboard reach, and when the
 * mode button is enabled. It also checks that every change is refused while the players file is
 * missing. The Decimalen, iStandaardRonde and PuntenSysteem globals are set before each window is
 * built, since it reads them when it opens. The helpers find actions by object name, click their
 * toolbar buttons with the mouse, and turn the round labels and list rows into short strings.
 */
#include "standings/frmStand.h"
#include "StandFixture.h"
#include "shell/Hoofd.h"
#include "shell/mdiHoofd.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <functional>

using namespace standtest;
using sw::MsgButtons;
using sw::MsgIcon;

namespace
{

QAction *action(QWidget *w, const char *name)
{
    // findChild gives nullptr for an unknown name, so a wrong key fails at the first use of the
    // result.
    return w->findChild<QAction *>(QString::fromLatin1(name));
}

// A click on a button of the window's toolbar, as the user gives it.
void click(QWidget *w, const char *key)
{
    auto *bar = w->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    // widgetForAction gives the button the toolbar made for the action, or null when the action is
    // not on this toolbar. The assert keeps the mouse click from getting a null widget.
    QWidget *button = bar->widgetForAction(action(w, key));
    ASSERT_NE(button, nullptr) << key;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Which of the round labels and plus signs show: "1+2 +4" style, one place per round.
QString header(QWidget *w)
{
    // Same layout as in the per-player test: a digit or '.' per round, and '+' or ' ' before
    // rounds 2 to 4.
    QString out;
    for (int k = 1; k <= 4; ++k) {
        if (k > 1)
            out += w->findChild<QLabel *>(QStringLiteral("Label5(%1)").arg(k))->isHidden() ? QLatin1Char(' ')
                                                                                           : QLatin1Char('+');
        out += w->findChild<QLabel *>(QStringLiteral("Label4(%1)").arg(k))->isHidden() ? QLatin1Char('.')
                                                                                       : QChar(u'0' + k);
    }
    return out;
}

QStringList names(const QList<QStringList> &rows)
{
    QStringList out;
    // Joins the rank and the surname, columns 0 and 1, e.g. "1 Bakker".
    for (const QStringList &r : rows)
        out << r.at(0) + QLatin1Char(' ') + r.at(1);
    return out;
}

} // namespace

TEST_F(StandTest, OpensOnTheStandardRoundWithFiguresCutToTheDecimals)
{
    writeClub();
    struct Case {
        qint16 decimalen;
        QList<QStringList> rows;
        const char *gemiddelde;
    };
    // Figures are cut, not rounded. Jansen's 21/17 = 1,2353 shows as "1,235" and "1,23", and
    // Pietersen's 25/37 = 0,6757 shows as "0,675". The club average is 76/74 = 1,0270, shown as
    // "1,027" and "1,02".
    const Case cases[] = {
        {3,
         {cells({"1", "Bakker", "K.L.", "1", "2", "30", "20", "1,500", "7", "1,500", "100,000", "100,000",
                 "1", "0", "0"}),
          cells({"2", "Jansen", "J.", "1", "2", "21", "17", "1,235", "5", "1,235", "100,000", "123,500", "1",
                 "0", "0"}),
          cells({"3", "Pietersen", "P.", "2", "0", "25", "37", "0,675", "7", "0,000", "41,666", "67,500", "0",
                 "0", "2"}),
          cells({"4", "Visser", "W.", "0", "0", "0", "0", "0,000", "0", "0,000", "0,000", "0,000", "0", "0",
                 "0"})},
         "1,027"},
        {2,
         {cells({"1", "Bakker", "K.L.", "1", "2", "30", "20", "1,50", "7", "1,50", "100,00", "100,00", "1",
                 "0", "0"}),
          cells({"2", "Jansen", "J.", "1", "2", "21", "17", "1,23", "5", "1,23", "100,00", "123,50", "1", "0",
                 "0"}),
          cells({"3", "Pietersen", "P.", "2", "0", "25", "37", "0,67", "7", "0,00", "41,66", "67,50", "0",
                 "0", "2"}),
          cells(
              {"4", "Visser", "W.", "0", "0", "0", "0", "0,00", "0", "0,00", "0,00", "0,00", "0", "0", "0"})},
         "1,02"},
    };
    for (const Case &c : cases) {
        sw::rCompetitie.Decimalen = c.decimalen;
        sw::frmStand w;
        EXPECT_EQ(listRows(&w), c.rows) << c.decimalen;
        EXPECT_EQ(label(&w, QStringLiteral("Label7")), QString::fromLatin1(c.gemiddelde));
        // Bakker and Pietersen both made 7: the one shown first holds the highest series.
        EXPECT_EQ(label(&w, QStringLiteral("Label8")), QStringLiteral("K.L. Bakker"));
        EXPECT_EQ(label(&w, QStringLiteral("Label9")), QStringLiteral("7"));
        // The default standard round leaves only round 1 on, and But09 is its toggle.
        EXPECT_EQ(header(&w), QStringLiteral("1 . . ."));
        EXPECT_TRUE(action(&w, "But09")->isChecked());
        // Normal mode: Label2 reads "normaal", the minimum-games chooser is hidden, and column 4
        // is headed "Pnt".
        EXPECT_EQ(label(&w, QStringLiteral("Label2")), QStringLiteral("normaal"));
        EXPECT_TRUE(child<QComboBox>(&w, QStringLiteral("Combo1"))->isHidden());
        EXPECT_EQ(w.findChild<QTreeWidget *>(QStringLiteral("ListView1"))->headerItem()->text(4),
                  QStringLiteral("Pnt"));
    }
    EXPECT_TRUE(env.messages.log().isEmpty());
}

// In the main window the standings close with their frame, so that no empty frame stays behind.
TEST_F(StandTest, ClosingInsideTheMainWindowLeavesNoEmptyFrame)
{
    writeClub();
    sw::mdiHoofd hoofd;
    hoofd.show();
    QMdiArea *area = sw::workArea();
    ASSERT_NE(area, nullptr);
    // Closing by the toolbar's But02 and by Escape must both end the same way.
    const std::pair<const char *, std::function<void(sw::frmStand *)>> ways[] = {
        {"Sluiten", [](sw::frmStand *w) { click(w, "But02"); }},
        {"Escape", [](sw::frmStand *w) { QTest::keyClick(w, Qt::Key_Escape); }},
    };
    for (const auto &[way, close] : ways) {
        // QPointer turns null once the window is deleted, which the end of the loop checks.
        QPointer<sw::frmStand> w = sw::frmStand::open();
        ASSERT_EQ(area->subWindowList().size(), 1) << way;
        close(w);
        // Runs the deferred deletes that are queued, so the sub window and the standings are
        // really gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(area->subWindowList().isEmpty()) << way;
        EXPECT_TRUE(w.isNull()) << way;
    }
}

TEST_F(StandTest, StandardRoundThreeAndTheRoundToggles)
{
    writeClub();
    sw::iStandaardRonde = 3;
    sw::frmStand w;
    // Shown so the final Escape can be checked through isVisible.
    w.show();
    // Standard round 3 checks But11, the round 3 toggle, and leaves round 1's But09 off.
    EXPECT_TRUE(action(&w, "But11")->isChecked());
    EXPECT_FALSE(action(&w, "But09")->isChecked());
    EXPECT_EQ(header(&w), QStringLiteral(". . 3 ."));
    EXPECT_EQ(names(listRows(&w)), QStringList({"1 Bakker", "2 Jansen", "3 Pietersen", "4 Visser"}));
    // The highest series over round 3 alone.
    EXPECT_EQ(label(&w, QStringLiteral("Label9")), QStringLiteral("9"));

    // Each step: the button clicked, the header afterwards, the list's names afterwards.
    struct Step {
        const char *button;
        const char *header;
        QStringList names;
    };
    const Step steps[] = {
        {"But11", ". . . .", {}},
        {"But09", "1 . . .", {"1 Bakker", "2 Jansen", "3 Pietersen", "4 Visser"}},
        // Visser's 2,500 beats Bakker's 1,500 on equal points.
        {"But10", "1+2 . .", {"1 Visser", "2 Bakker", "3 Jansen", "4 Pietersen"}},
        {"But12", "1+2 .+4", {"1 Visser", "2 Bakker", "3 Jansen", "4 Pietersen"}},
        // Jansen and Bakker without games tie: players-file order.
        {"But09", ". 2 .+4", {"1 Visser", "2 Pietersen", "3 Jansen", "4 Bakker"}},
        // Bakker and Visser tie on points, moyenne and games won: players-file order.
        {"But11", ". 2+3+4", {"1 Bakker", "2 Visser", "3 Jansen", "4 Pietersen"}},
    };
    for (const Step &s : steps) {
        click(&w, s.button);
        EXPECT_EQ(header(&w), QString::fromLatin1(s.header)) << s.button;
        EXPECT_EQ(names(listRows(&w)), s.names) << s.button;
    }
    // The title lists the rounds that are on at this point, joined with "en".
    const sw::ShownStandings shown = w.shownStandings();
    EXPECT_EQ(sw::standTitel(shown), QStringLiteral("Stand in ronde 2 en 3 en 4"));

    // No round chosen: an empty list and empty labels, and printing only beeps.
    for (const char *b : {"But10", "But11", "But12"})
        click(&w, b);
    EXPECT_TRUE(listRows(&w).isEmpty());
    for (const char *l : {"Label7", "Label8", "Label9"})
        EXPECT_EQ(label(&w, QString::fromLatin1(l)), QString()) << l;
    // With nothing listed, But04 (print) opens no dialog, makes no printer and shows no message.
    click(&w, "But04");
    EXPECT_EQ(env.printDialog.shown, 0);
    EXPECT_EQ(env.printers.printersMade, 0);
    EXPECT_TRUE(env.messages.log().isEmpty());

    // Escape in the list closes the window, which is shown here on its own, outside the main
    // window.
    QTest::keyClick(w.findChild<QTreeWidget *>(QStringLiteral("ListView1")), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(StandTest, MatchpointsWithAMinimumNumberOfGames)
{
    writeClub();
    sw::frmStand w;
    auto *combo = child<QComboBox>(&w, QStringLiteral("Combo1"));
    EXPECT_EQ(combo->currentIndex(), -1);

    // But1402 is the matchpoints entry of the mode menu. It switches the mode, shows the chooser
    // and its label, and renames column 4 to "MP".
    action(&w, "But1402")->trigger();
    EXPECT_TRUE(sw::bStandMatchpunten);
    EXPECT_EQ(label(&w, QStringLiteral("Label2")), QStringLiteral("matchpunten"));
    EXPECT_FALSE(combo->isHidden());
    EXPECT_FALSE(child<QLabel>(&w, QStringLiteral("Label1"))->isHidden());
    EXPECT_EQ(w.findChild<QTreeWidget *>(QStringLiteral("ListView1"))->headerItem()->text(4),
              QStringLiteral("MP"));
    // Before a minimum is chosen everybody takes part, also without games.
    QList<QStringList> rows = listRows(&w);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(names(rows), QStringList({"1 Bakker", "2 Jansen", "3 Pietersen", "4 Visser"}));
    // Column 4 now holds matchpoints, e.g. "100" for Bakker and "0" for Pietersen.
    EXPECT_EQ(rows[0][4], QStringLiteral("100"));
    EXPECT_EQ(rows[2][4], QStringLiteral("0"));
    EXPECT_EQ(sw::iMaxPunten, 2);

    // As in the other tests, activated is emitted by hand, since setCurrentIndex does not emit it.
    combo->setCurrentIndex(combo->findText(QStringLiteral("2")));
    emit combo->activated(combo->currentIndex());
    EXPECT_EQ(sw::iMinPartijen, 2);
    rows = listRows(&w);
    // Only Pietersen has played at least 2 games, and the ranks restart at 1 for those listed.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], QStringLiteral("1"));
    EXPECT_EQ(rows[0][1], QStringLiteral("Pietersen"));
    // The average and the series cover only the listed players.
    EXPECT_EQ(label(&w, QStringLiteral("Label7")), QStringLiteral("0,675"));
    EXPECT_EQ(label(&w, QStringLiteral("Label8")), QStringLiteral("P. Pietersen"));
    EXPECT_EQ(sw::standTitel(w.shownStandings()),
              QStringLiteral("Stand in ronde 1 op basis van Matchpunten"));

    // Back to normal mode: the chooser hides and all 4 players return, yet iMinPartijen keeps its
    // 2.
    action(&w, "But1401")->trigger();
    EXPECT_FALSE(sw::bStandMatchpunten);
    EXPECT_TRUE(combo->isHidden());
    EXPECT_EQ(listRows(&w).size(), 4);
    EXPECT_EQ(sw::iMinPartijen, 2);
}

// Tab runs through what the user can see: the chooser (in matchpoints mode), the list, the "?" and
// the toolbar, never the cancel button out of sight, where Enter would close the window. Every
// toolbar command answers Space or Enter, the mode's menu included.
TEST_F(StandTest, TheKeyboardReachesTheListTheHelpButtonAndEveryToolbarCommand)
{
    writeClub();
    sw::iStandaardRonde = 1;
    sw::frmStand w;
    swtest::showActive(&w);
    using swtest::tabs;
    EXPECT_EQ(swtest::focusName(), QStringLiteral("ListView1"));
    // Tab order as tabs lists it. Command2 is in it, and Combo1 is not, while the chooser is
    // hidden in normal mode.
    EXPECT_EQ(tabs(12), "Command2 But02 But04 But05 But07 But09 But10 But11 But12 But14 But17 ListView1");

    // The queued answer declines the print dialog, so one Space press just opens it once.
    env.printDialog.answers = {false};
    ASSERT_TRUE(swtest::tabTo(QStringLiteral("But04"))); // "Printen"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(env.printDialog.shown, 1);

    ASSERT_TRUE(swtest::tabTo(QStringLiteral("But10"))); // round 2
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(header(&w), QStringLiteral("1+2 . ."));

    ASSERT_TRUE(swtest::tabTo(QStringLiteral("But14"))); // the mode
    // Space opens the mode menu. Down, Down and Return then choose matchpoints, as the checks
    // below show.
    ASSERT_TRUE(swtest::chooseInMenu(QApplication::focusWidget(), Qt::Key_Space,
                                     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}));
    EXPECT_TRUE(sw::bStandMatchpunten);
    EXPECT_EQ(label(&w, QStringLiteral("Label2")), QStringLiteral("matchpunten"));

    ASSERT_TRUE(swtest::tabTo(QStringLiteral("ListView1")));
    // In matchpoints mode the shown Combo1 joins the tab order, just before the list.
    EXPECT_EQ(tabs(13),
              "Command2 But02 But04 But05 But07 But09 But10 But11 But12 But14 But17 Combo1 ListView1");
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(StandTest, ModeButtonOnlyWhereAGameHasAMostPoints)
{
    writeClub();
    struct Case {
        qint16 systeem;
        qint16 winst;
        qint16 extra;
        qint16 variabel;
        bool mogelijk;
    };
    // Each row gives the points system, win points, extra win point, variable setting, and whether
    // the mode button is enabled. Only rows where a game has a most points allow it.
    const Case cases[] = {
        {1, 2, 0, 1, true},  {1, 0, -1, 1, true}, {1, 0, 0, 1, false}, // a win worth nothing: no maximum
        {2, 2, 0, 1, false}, {3, 2, 0, 2, true},  {3, 2, 0, 3, false},
        {4, 2, 0, 1, true},  {5, 2, 0, 1, false},
    };
    for (const Case &c : cases) {
        sw::rCompetitie.PuntenSysteem = c.systeem;
        sw::rCompetitie.PuntenWinst = c.winst;
        sw::rCompetitie.ExtraPuntWinst = c.extra;
        sw::rCompetitie.VariabelBeurtenPunten = c.variabel;
        sw::frmStand w;
        EXPECT_EQ(action(&w, "But14")->isEnabled(), c.mogelijk) << c.systeem << " " << c.winst;
    }
}

TEST_F(StandTest, MissingPlayersFileRefusesEveryChange)
{
    writeClub();
    sw::frmStand w;
    // The players file is removed after the window is built, so only the later changes meet its
    // absence.
    QFile::remove(sw::spelersPad());
    const QString melding = QStringLiteral("Spelersbestand niet gevonden !\r\n"
                                           "U heeft nog geen spelers aan de competitie gekoppeld,\r\n"
                                           "of het bestand is beschadigd (gebruik dan Restore).");

    // A round toggle and the matchpoints switch each give the same critical box, two in all.
    action(&w, "But10")->trigger();
    action(&w, "But1402")->trigger();
    ASSERT_EQ(env.messages.log().size(), 2);
    for (const auto &m : env.messages.log()) {
        EXPECT_EQ(m.text, melding);
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.title, QStringLiteral("Let op!"));
    }
    // Every refused change leaves the state as it was: round 2 off, round 1 shown, normal mode,
    // and the four rows already listed.
    EXPECT_FALSE(action(&w, "But10")->isChecked());
    EXPECT_EQ(header(&w), QStringLiteral("1 . . ."));
    EXPECT_FALSE(sw::bStandMatchpunten);
    EXPECT_EQ(label(&w, QStringLiteral("Label2")), QStringLiteral("normaal"));
    EXPECT_EQ(listRows(&w).size(), 4);
}
