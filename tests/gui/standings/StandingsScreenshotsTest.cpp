// Pictures of the matrix and overview windows, for a person to look at. They are written only when
// SW_SCREENSHOT_DIR names a folder.
#include "MatrixFixture.h"
#include "OverzichtFixture.h"
#include "standings/frmOvDatum.h"
#include "standings/frmOvUitslag.h"
#include "standings/frmPrintMatrix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

using namespace standtest;
using swtest::saveScreenshot;
using swtest::screenshotFolder;

// Reuses MatrixTest's environment and helpers, such as trigger and writeMatrixClub, and adds a
// larger club for the pictures.
class StandingsScreenshots : public MatrixTest
{
protected:
    static void writeClub25();
};

// 25 players with Dutch names; round 1 has about two thirds of the games played.
void StandingsScreenshots::writeClub25()
{
    // This holds 25 names, one for each player index used by the loop below.
    static const char *const namen[] = {
        "Jansen",         "de Vries", "Bakker", "Visser",   "Smit",   "Meijer",   "de Boer",
        "Mulder",         "de Groot", "Bos",    "Vos",      "Peters", "Hendriks", "van Leeuwen",
        "Dekker",         "Brouwer",  "de Wit", "Dijkstra", "Smits",  "de Graaf", "van der Meer",
        "van der Linden", "Kok",      "Jacobs", "de Haan"};
    QList<Target> spelers;
    for (int i = 0; i < 25; ++i)
        spelers.append({100 + i, namen[i], "A.", {qint16(20 + (i * 7) % 60), 30, 30, 30}});
    writeTargets(spelers);
    QList<Game> games;
    for (int a = 0; a < 25; ++a) {
        for (int b = a + 1; b < 25; ++b) {
            // h is a fixed spread over 0 to 8 per pair, and pairs with h below 3 stay unplayed.
            // For example, a=0 and b=1 give h = 17 % 9 = 8: the game is played, A gets 0 points,
            // and B gets 2.
            const int h = (a * 31 + b * 17) % 9;
            if (h < 3)
                continue;
            // A gets 2 points for h 3 or 4, 1 point for h 5 and 0 points for h 6 to 8. B gets the
            // rest, so each game gives out 2 points in total.
            const qint16 ra = h < 5 ? 2 : (h < 6 ? 1 : 0);
            const qint16 rb = qint16(2 - ra);
            // The winner's score is 10+h and a draw is 5. A losing A gets h-5 and a losing B gets
            // h%3, so the loser always has fewer than 10.
            const qint16 pa = ra == 2 ? qint16(10 + h) : (ra == 1 ? qint16(5) : qint16(h - 5));
            const qint16 pb = rb == 2 ? qint16(10 + h) : (rb == 1 ? qint16(5) : qint16(h % 3));
            games.append({1, 20, {100 + a, 30, 4, pa, ra, 30, 10000}, {100 + b, 20, 3, pb, rb, 30, 10000}});
        }
    }
    writeGames(games);
}

TEST_F(StandingsScreenshots, MatrixAndPrintDialog)
{
    // These pictures exist only for a person to look at, so without a folder the test is skipped
    // instead of failing.
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    writeClub25();
    // With -1, cells show the points next to W or V, as the -1 case in CellsTargetsAndTheRoundMenu
    // expects.
    sw::rCompetitie.PuntenInMatrix = -1;
    sw::frmMatrix w;
    w.show();
    saveScreenshot(&w, QStringLiteral("frmMatrix"));
    // With 25 players, a double click starts the reveal. The 120 direct timer ticks uncover 120 of
    // the 216 squares one by one, so the second picture is partly uncovered.
    w.Label4_DblClick(0);
    for (int i = 0; i < 120; ++i)
        w.Timer1_Timer();
    saveScreenshot(&w, QStringLiteral("frmMatrix-verborgen"));

    sw::frmPrintMatrix dialog(&w);
    swtest::showActive(&dialog);
    saveScreenshot(&dialog, QStringLiteral("frmPrintMatrix"));

    // Both formats as PDF.
    for (const int optie : {0, 1}) {
        env.printers.pdfFile = screenshotFolder() + (optie == 0 ? QStringLiteral("/matrix-klein.pdf")
                                                                : QStringLiteral("/matrix-groot.pdf"));
        // The handler runs on the next modal dialog: it picks the format's radio button and then
        // clicks Command3.
        env.modal.onNext([optie](QDialog *d) {
            d->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(optie))->click();
            d->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        });
        // A Yes is queued only for the large format, where the print is expected to ask a question
        // before printing.
        if (optie == 1)
            env.messages.answer(sw::Answer::Yes);
        trigger(&w, "But03");
    }
    // The list of games still to play.
    env.printers.pdfFile = screenshotFolder() + QStringLiteral("/lijstje.pdf");
    trigger(&w, "But06");

    // A small club: the smallest window.
    writeMatrixClub();
    sw::frmMatrix klein;
    klein.show();
    saveScreenshot(&klein, QStringLiteral("frmMatrix-4"));
}

// An empty subclass, so these pictures run under their own test suite name with OverzichtTest's
// environment.
class OverviewScreenshots : public OverzichtTest
{
};

TEST_F(OverviewScreenshots, OverviewsAndTheirPrintouts)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    writePlayers({{101, "Jansen", "J."},
                  {102, "Pietersen", "P."},
                  {103, "Bakker", "K.L."},
                  {104, "Visser", "W."},
                  {105, "van der Linden-Oosterhout", "A.B.C."},
                  {106, "de Vries", "M."}});
    QList<DatedGame> games;
    const QDate avond(2024, 3, 15); // the test clock's date
    int i = 0;
    for (qint32 a = 101; a <= 106; ++a) {
        // Fifteen pairs give i from 0 to 14. Rounds alternate between 1 and 2. The date steps back
        // 0, 7, 14 and 21 days in turn, so only games with i at 0, 4, 8 and 12 fall on avond, the
        // date the per-date window opens on.
        for (qint32 b = a + 1; b <= 106; ++b, ++i) {
            const qint16 ronde = qint16(1 + i % 2);
            const QDate datum = avond.addDays(-7 * (i % 4));
            const qint16 beurten = qint16(15 + i % 11);
            const qint16 carA = qint16(20 + i % 11), carB = qint16(30 - i % 7);
            games.append({datum,
                          ronde,
                          beurten,
                          {a, carA, 30, sw::Fixed(carA) * 10000 / beurten, 15000, qint16(2 + i % 5),
                           qint16(i % 3 ? 2 : 0)},
                          {b, carB, 30, sw::Fixed(carB) * 10000 / beurten, 12000, qint16(1 + i % 4),
                           qint16(i % 3 ? 0 : 2)}});
        }
    }
    writeDatedGames(games);
    sw::rCompetitie.Decimalen = 2;

    {
        sw::frmOvDatum w;
        w.show();
        saveScreenshot(&w, QStringLiteral("frmOvDatum"));
        env.printers.pdfFile = screenshotFolder() + QStringLiteral("/overzicht-datum.pdf");
        trigger(&w, "But03");
    }
    {
        // Set before the window is built, so the window reads it on construction.
        sw::iStandaardRonde = 1;
        sw::frmOvUitslag w;
        w.show();
        w.findChild<QCheckBox *>(QStringLiteral("Check1(2)"))->click();
        auto *combo = w.findChild<QComboBox *>(QStringLiteral("Combo1"));
        const int k = combo->findText(QStringLiteral("Jansen, J."));
        combo->setCurrentIndex(k);
        // setCurrentIndex does not emit activated, which QComboBox sends only for a user's choice.
        // The signal is emitted here so the window's handler runs as it would for a click.
        emit combo->activated(k);
        saveScreenshot(&w, QStringLiteral("frmOvUitslag"));
        env.printers.pdfFile = screenshotFolder() + QStringLiteral("/overzicht-speler.pdf");
        trigger(&w, "But03");
    }
}
