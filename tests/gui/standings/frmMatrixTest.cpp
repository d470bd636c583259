/*
 * Tests the matrix window frmMatrix, covering: its size and scroll bars as the player count grows,
 * the cell marks and targets per round, keyboard reach of the toolbar, painting limited to the
 * visible cells, the hidden picture behind the legend with its two timers, and the help and
 * main-window opening. Each test writes club files through the MatrixTest fixture and builds a
 * window that reads them on construction. It then drives the window by actions, keys or direct
 * calls to its handlers. Messages and modal dialogs are caught by the fixture's env.
 */
#include "MatrixFixture.h"
#include "shell/CommandWindows.h"
#include "shell/Hoofd.h"
#include "shell/Twips.h"
#include "shell/mdiHoofd.h"
#include "standings/MatrixRaster.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace standtest;
using sw::MsgIcon;

namespace {

// This is the exact message expected when the players file is missing, with its \r\n breaks kept.
const QStringList kGeenSpelers = {
    "Spelersbestand niet gevonden !\r\nU heeft nog geen spelers aan de competitie "
    "gekoppeld,\r\nof het bestand is beschadigd (gebruik dan Restore)."};

// Builds one "name target" entry per row, using the window's 1-based row numbers up to
// iAantalSpelers.
QStringList targets(const sw::frmMatrix &w)
{
    QStringList out;
    for (int k = 1; k <= w.iAantalSpelers(); ++k)
        out << w.rijNaam(k) + QLatin1Char(' ') + w.doelTekst(k);
    return out;
}

QString text1(QWidget *w)
{
    return w->findChild<QLineEdit *>(QStringLiteral("Text1"))->text();
}

} // namespace

TEST_F(MatrixTest, WindowSizeAndScrollBarsFollowTheNumberOfPlayers)
{
    struct Case {
        int n;
        int width, height; // twips, frame included
        int vMax;          // -1: no vertical bar
        int vLeft;
        int hMax; // -1: no horizontal bar
    };
    // Up to 7 players the frame stays 5200 by 5100 twips. From 8 players it grows 300 per player,
    // so 8 gives 5500 and 20 gives 9100. From 21 players the height stops at 9255 and a vertical
    // bar appears with maximum n-20 (21 gives 1, 36 gives 16). At 37 players the width stops at
    // 14400, so the bar's left edge stays at 300*36+2720 = 13520, and a horizontal bar with
    // maximum 1 appears.
    const Case cases[] = {
        {0, 5200, 5100, -1, 0, -1},
        {7, 5200, 5100, -1, 0, -1},
        {8, 5500, 5400, -1, 0, -1},
        {20, 9100, 9000, -1, 0, -1},
        {21, 9900, 9255, 1, 300 * 21 + 2720, -1},
        {36, 14400, 9255, 16, 300 * 36 + 2720, -1},
        {37, 14400, 9255, 17, 13520, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        writeManyPlayers(c.n);
        // An empty players file means "no players" rather than "no file". This keeps the
        // missing-file message out of the log checked at the end.
        sw::RecordFile(sw::spelersPad(), sw::Speler::Length).touch(); // no players, but a file
        // The static size and the built window must agree once the twips are turned into pixels
        // and the frame is taken off.
        EXPECT_EQ(sw::frmMatrix::vensterMaat(c.n), QSize(c.width, c.height));
        sw::frmMatrix w;
        EXPECT_EQ(w.size(), QSize(sw::clientWidth(sw::twipsToPixels(c.width)),
                                  sw::clientHeight(sw::twipsToPixels(c.height))));
        EXPECT_EQ(w.iAantalSpelers(), c.n);
        auto *v = child<QScrollBar>(&w, QStringLiteral("VScroll1"));
        auto *h = child<QScrollBar>(&w, QStringLiteral("HScroll1"));
        EXPECT_EQ(!v->isHidden(), c.vMax >= 0);
        EXPECT_EQ(!h->isHidden(), c.hMax >= 0);
        if (c.vMax >= 0) {
            EXPECT_EQ(v->maximum(), c.vMax);
            EXPECT_EQ(v->x(), sw::twipsToPixels(c.vLeft));
            EXPECT_EQ(v->value(), 0);
        }
        if (c.hMax >= 0) {
            EXPECT_EQ(h->maximum(), c.hMax);
        }
        // Each arrow click moves one row or column.
        EXPECT_EQ(v->singleStep(), 1);
        EXPECT_EQ(v->pageStep(), 1);
    }
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(MatrixTest, CellsTargetsAndTheRoundMenu)
{
    writeMatrixClub();
    struct Case {
        qint16 puntenInMatrix;
        QStringList rondeEen;
    };
    // Round 1: Jansen beat Pietersen 2-0, Bakker beat Pietersen 2-0.
    const Case cases[] = {
        {-1, {"X . W2 .", ". X W2 .", "V0 V0 X .", ". . . X"}},
        {0, {"X . W .", ". X W .", "V V X .", ". . . X"}},
    };
    for (const Case &c : cases) {
        sw::rCompetitie.PuntenInMatrix = c.puntenInMatrix;
        sw::frmMatrix w;
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Matrix"));
        EXPECT_EQ(text1(&w), QStringLiteral("Ronde-1"));
        EXPECT_EQ(w.iMatrixRonde(), 1);
        EXPECT_EQ(targets(w),
                  QStringList({"Bakker, K 30", "Jansen, J 21", "Pietersen, P 30", "Visser, W 30"}));
        EXPECT_EQ(cellRows(w), c.rondeEen);
    }

    sw::rCompetitie.PuntenInMatrix = -1;
    sw::frmMatrix w;
    // Choosing round 2 also changes the targets, so the window reads targets per round.
    trigger(&w, "But0802");
    EXPECT_EQ(text1(&w), QStringLiteral("Ronde-2"));
    EXPECT_EQ(w.iMatrixRonde(), 2);
    EXPECT_EQ(targets(w), QStringList({"Bakker, K 35", "Jansen, J 22", "Pietersen, P 31", "Visser, W 30"}));
    EXPECT_EQ(cellRows(w), QStringList({"X . . .", ". X . .", ". . X V0", ". . W2 X"}));
    trigger(&w, "But0803");
    EXPECT_EQ(cellRows(w), QStringList({"X W2 . .", "V0 X . .", ". . X .", ". . . X"}));

    // Without a results file every cell is empty, without a message.
    QFile::remove(sw::uitslagenPad());
    // Back to round 1 after the results file is gone: the window reloads, finds no games, and
    // shows no message.
    trigger(&w, "But0801");
    EXPECT_EQ(cellRows(w), QStringList({"X . . .", ". X . .", ". . X .", ". . . X"}));
    EXPECT_TRUE(env.messages.log().isEmpty());

    // A players file gone while the window is open: targets 0 and the message.
    writeClub();
    QFile::remove(sw::spelersPad());
    // Reloading round 4 without a players file gives target 0 for every row and a critical
    // message, and the window does not create the file again.
    trigger(&w, "But0804");
    EXPECT_EQ(targets(w), QStringList({"Bakker, K 0", "Jansen, J 0", "Pietersen, P 0", "Visser, W 0"}));
    EXPECT_EQ(cellRows(w), QStringList({"X . . .", ". X . .", ". . X .", ". . . X"}));
    EXPECT_EQ(env.messages.texts(), kGeenSpelers);
    EXPECT_EQ(env.messages.log().first().icon, MsgIcon::Critical);
    EXPECT_FALSE(QFile::exists(sw::spelersPad()));
}

// Tab reaches every toolbar command: Space on the print commands opens the choice of the matrix
// printout and the print dialog, and Enter on the round choice opens its menu, where the arrows
// and Enter choose a round.
TEST_F(MatrixTest, TheKeyboardReachesEveryToolbarCommand)
{
    writeMatrixClub();
    sw::frmMatrix w;
    swtest::showActive(&w);
    // The empty handler closes the matrix print choice without a choice, so nothing is printed.
    env.modal.onNext([](QDialog *) {}); // closed without a choice
    ASSERT_TRUE(swtest::tabTo(QStringLiteral("But03")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(env.modal.shown, QStringList{QStringLiteral("frmPrintMatrix")});
    // The queued false cancels the print dialog of the games-still-to-play list.
    env.printDialog.answers = {false};
    ASSERT_TRUE(swtest::tabTo(QStringLiteral("But06")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(env.printDialog.shown, 1);

    ASSERT_TRUE(swtest::tabTo(QStringLiteral("But08")));
    // Enter opens the round menu on the focused command. Three Downs and a Return then choose the
    // entry that leads to "Ronde-3".
    ASSERT_TRUE(swtest::chooseInMenu(QApplication::focusWidget(), Qt::Key_Return,
                                     {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}));
    EXPECT_EQ(text1(&w), QStringLiteral("Ronde-3"));
    EXPECT_EQ(w.iMatrixRonde(), 3);
    for (const char *key : {"But11", "But02"})
        EXPECT_TRUE(swtest::tabTo(QString::fromLatin1(key))) << key;
}

// The grid is painted, and only the part in view: scrolling moves the cells and the names together.
TEST_F(MatrixTest, PaintsOnlyTheCellsInViewAndScrolls)
{
    writeManyPlayers(50);
    // Speler02 beat Speler01 and Speler50 drew with Speler49 in round 1.
    writeGames({{1, 10, {2, 30, 3, 2, 2, 30, 10000}, {1, 10, 2, 0, 0, 30, 10000}},
                {1, 10, {50, 30, 3, 1, 1, 30, 10000}, {49, 30, 2, 1, 1, 30, 10000}}});
    sw::frmMatrix w;
    w.show();
    // Picture5 is the Cellen widget, and its geschilderd counter tells how many cells were
    // painted.
    auto *cellen = static_cast<sw::matrixraster::Cellen *>(child<QWidget>(&w, QStringLiteral("Picture5")));
    // Cells are 20 pixels square, so the sample point for row 1, column 0 is (10, 24). Each call
    // grabs the widget anew, so the result follows the current scroll position.
    const auto kleurVan = [&](int rij, int kolom) { // visible cell, 0-based from the top left
        const QImage beeld = cellen->grab().toImage();
        return QColor(beeld.pixel(kolom * 20 + 10, rij * 20 + 4));
    };
    const QImage eerste = cellen->grab().toImage();
    // Of the 2500 cells, at most 37 by 21 may be painted.
    EXPECT_LE(cellen->geschilderd, 37 * 21);
    // Row Speler02 against column Speler01 is a win and shows green. The reverse cell is a loss
    // and shows red. The diagonal is black.
    EXPECT_EQ(kleurVan(1, 0), QColor(0, 255, 0));
    EXPECT_EQ(kleurVan(0, 1), QColor(255, 0, 0));
    EXPECT_EQ(kleurVan(0, 0), QColor(Qt::black));

    // The scroll values are offsets: the top-left cell becomes row 31, column 15. Speler49 against
    // Speler50 then sits at visible row 18, column 35, and a draw shows yellow.
    child<QScrollBar>(&w, QStringLiteral("VScroll1"))->setValue(30);
    child<QScrollBar>(&w, QStringLiteral("HScroll1"))->setValue(14);
    // Rows 31 to 50 against columns 15 to 50: 49 against 50 is the last row but one, last column.
    EXPECT_EQ(kleurVan(18, 35), QColor(255, 255, 0));
    EXPECT_EQ(kleurVan(19, 34), QColor(255, 255, 0));
    EXPECT_EQ(kleurVan(19, 35), QColor(Qt::black));
    EXPECT_LE(cellen->geschilderd, 37 * 21);
}

TEST_F(MatrixTest, LegendDoubleClickRevealsTheHiddenPicture)
{
    // The double click starts the reveal only with 10 or more players, so 9 players leave the
    // picture hidden.
    for (const int n : {9, 10}) {
        writeManyPlayers(n);
        sw::frmMatrix w;
        w.Label4_DblClick(0);
        EXPECT_EQ(w.onthullingLoopt(), n >= 10) << n;
        EXPECT_EQ(w.afbeeldingZichtbaar(), n >= 10) << n;
    }
    sw::frmMatrix w;
    for (const int vakje : {0, 215})
        EXPECT_TRUE(w.bedekt(vakje));
    // The five squares whose places are fixed: row, column.
    const QList<QPoint> vast = {{1, 2}, {18, 7}, {9, 12}, {4, 11}, {6, 1}};
    // The first five squares have fixed places. The set check proves that all 216 squares have
    // distinct places.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sw::matrixraster::dekvakje(i), vast.at(i)) << i;
    QSet<std::pair<int, int>> plaatsen;
    for (int i = 0; i < 216; ++i)
        plaatsen.insert({sw::matrixraster::dekvakje(i).x(), sw::matrixraster::dekvakje(i).y()});
    EXPECT_EQ(plaatsen.size(), 216);

    // The double click starts Timer1 at 5 ms. The test calls Timer1_Timer directly, and each call
    // uncovers the next square in dekvakje order.
    w.Label4_DblClick(2);
    auto *timer1 = child<QTimer>(&w, QStringLiteral("Timer1"));
    auto *timer2 = child<QTimer>(&w, QStringLiteral("Timer2"));
    EXPECT_TRUE(timer1->isActive());
    EXPECT_EQ(timer1->interval(), 5);
    w.Timer1_Timer();
    EXPECT_FALSE(w.bedekt(0));
    EXPECT_TRUE(w.bedekt(1));
    // After 215 ticks the last square is still covered. The 216th tick uncovers it, stops Timer1,
    // and starts Timer2 for a 2000 ms hold.
    for (int i = 1; i < 215; ++i)
        w.Timer1_Timer();
    EXPECT_TRUE(w.bedekt(215));
    // A second double click during the reveal does nothing.
    w.Label4_DblClick(0);
    EXPECT_FALSE(w.bedekt(0));
    w.Timer1_Timer();
    EXPECT_FALSE(w.bedekt(215));
    EXPECT_FALSE(timer1->isActive());
    EXPECT_TRUE(timer2->isActive());
    EXPECT_EQ(timer2->interval(), 2000);
    w.Label4_DblClick(1); // nor during the hold
    EXPECT_FALSE(w.bedekt(0));
    // The Timer2 tick ends the hold: the picture is hidden, every square is covered again, and the
    // state is idle.
    w.Timer2_Timer();
    EXPECT_FALSE(w.afbeeldingZichtbaar());
    EXPECT_FALSE(timer2->isActive());
    EXPECT_TRUE(w.bedekt(0));
    EXPECT_TRUE(w.bedekt(215));
    // Idle again: a double click starts it anew.
    w.Label4_DblClick(3);
    EXPECT_TRUE(w.onthullingLoopt());
}

TEST_F(MatrixTest, HelpAndTheMainWindowsCommand)
{
    writeMatrixClub();
    sw::frmMatrix w;
    // The help dialog is accepted as soon as it opens, so the modal call returns.
    env.modal.onNext([](QDialog *d) { d->accept(); });
    trigger(&w, "But11");
    EXPECT_EQ(env.modal.shown, QStringList{QStringLiteral("frmHelp")});
    EXPECT_EQ(
        sw::sHelpTekst,
        QStringLiteral(
            "U ziet hier in Matrix-vorm wie tegen wie heeft gespeeld en wat het resultaat is van die "
            "ontmoeting.\r\nU \"leest\" de matrix altijd vanuit de spelers in de linkerkolom, dus eerst "
            "horizontaal vanuit die speler en dan naar de speler wiens naam vertikaal staat.\r\nAls er meer "
            "dan 20 spelers zijn, kunt u met de schuifbalken die dan worden getoond door de matrix heen "
            "bewegen.\r\nU kunt de matrix uitprinten, u kunt de ronde (1-4) kiezen en u kunt een lijstje "
            "uitprinten wie nog tegen wie moet spelen in de gekozen ronde.\r\n\r\nN.B. Via het menu "
            "\"Diversen > Competitiegegevens wijzigen\" kunt u kiezen of u in de matrix ook het behaalde "
            "aantal punten in de vakjes wilt zien."));
    const QStringList tips = {"Sluiten", "Matrix printen", "Lijstje wie tegen wie printen", "Kies ronde",
                              "Help"};
    const char *keys[] = {"But02", "But03", "But06", "But08", "But11"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.findChild<QAction *>(QString::fromLatin1(keys[i]))->toolTip(), tips.at(i));

    // Opened by the main window: a fixed frame at the top left of its work area.
    sw::mdiHoofd hoofd;
    hoofd.show();
    // windowOpener returns a callable that opens the window inside the main window's MDI area.
    // QPointer notices when the window is deleted.
    QPointer<QWidget> venster = sw::windowOpener(QStringLiteral("frmMatrix"))();
    ASSERT_NE(qobject_cast<sw::frmMatrix *>(venster), nullptr);
    auto *frame = qobject_cast<QMdiSubWindow *>(venster->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    trigger(venster, "But02");
    // Closing schedules a deferred delete. The DeferredDelete events must be flushed before the
    // QPointer turns null and the sub-window list empties.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(venster.isNull());
    EXPECT_TRUE(sw::workArea()->subWindowList().isEmpty());
}
