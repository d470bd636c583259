/*
 * Tests frmOvDatum, the results overview per date. It opens on the games of the test clock's date,
 * sorted by round. It rebuilds when a date is confirmed by Enter, a calendar click or a close-up,
 * and it prints only when something is listed. Its printout uses three lines per game and eighteen
 * games per page. Dated games are written through OverzichtTest, and rows and printouts are read
 * back through the fixture and env.printers.
 */
#include "standings/frmOvDatum.h"
#include "OverzichtFixture.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHeaderView>
#include <QTest>

using namespace standtest;
using sw::MsgIcon;

namespace {

// The window opens on this date because the test clock reports it.
const QDate kVandaag(2024, 3, 15); // the test clock's date

} // namespace

TEST_F(OverzichtTest, PerDateOpensOnTodaysGamesInRoundOrder)
{
    writeClub(); // Jansen 101, Pietersen 102, Bakker 103, Visser 104
    // The round 1 game is written last but must be listed first. Yesterday's game must not appear.
    // Player 99 is not in the club, so that side shows an empty name.
    writeDatedGames({
        {kVandaag, 3, 20, {101, 29, 30, 14500, 10000, 5, 2}, {103, 10, 30, 5000, 0}},
        {kVandaag.addDays(-1), 1, 10, {101, 1, 30, 1000, 10000}, {102, 1, 30, 1000, 10000}},
        // Late in the evening still belongs to the date; an unknown player shows no name.
        {kVandaag, 1, 17, {102, 25, 30, 14705, 10000, 4, 2}, {99, 15, 30, 8823, 10000}, 0.95},
    });
    sw::rCompetitie.Decimalen = 3;
    sw::frmOvDatum w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Overzicht uitslagen op datum (c.q. speelavond)"));
    EXPECT_EQ(child<QDateEdit>(&w, QStringLiteral("DTPicker1"))->date(), kVandaag);
    EXPECT_EQ(label(&w, QStringLiteral("Label2")), QStringLiteral("15-03-2024"));
    // 25 caroms in 17 turns show as "1,470", so the moyenne is cut rather than rounded, which
    // would give 1,471. In the same way, 29 of 30 caroms show as "96,666".
    EXPECT_EQ(
        listRows(&w),
        QList<QStringList>({cells({" 1", "Pietersen, P.", "25", "17", "4", "1,470", "2", "83,333", "147,050",
                                   "", "", "15", "17", "0", "0,882", "0", "50,000", "88,230"}),
                            cells({" 3", "Jansen, J.", "29", "20", "5", "1,450", "2", "96,666", "145,000", "",
                                   "Bakker, K.L.", "10", "20", "0", "0,500", "0", "33,333", "0,000"})}));
    const QStringList koppen = {"Rnd", "Speler 1", "Car", "Brt", "HS", "Moy", "Pnt", "% Car", "% Moy",
                                "-",   "Speler 2", "Car", "Brt", "HS", "Moy", "Pnt", "% Car", "% Moy"};
    auto *lijst = w.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    // The header has 18 columns, and column 9, "-", separates the two players.
    for (int c = 0; c < 18; ++c)
        EXPECT_EQ(lijst->headerItem()->text(c), koppen.at(c));
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(OverzichtTest, PerDateRebuildsOnEveryChosenDate)
{
    writeClub();
    const QDate gisteren = kVandaag.addDays(-1);
    writeDatedGames({{gisteren, 2, 10, {101, 1, 30, 1000, 10000}, {102, 1, 30, 1000, 10000}},
                     {gisteren, 1, 10, {103, 1, 30, 1000, 10000}, {104, 1, 30, 1000, 10000}}});
    sw::frmOvDatum w;
    w.show();
    EXPECT_TRUE(listRows(&w).isEmpty());
    // Nothing to print today.
    trigger(&w, "But03");
    EXPECT_EQ(env.messages.texts(),
              QStringList{QStringLiteral("Er zijn geen uitslagen om uit te printen !")});
    EXPECT_EQ(env.messages.log().first().icon, MsgIcon::Information);
    EXPECT_EQ(env.printDialog.shown, 0);

    // A date typed and confirmed.
    auto *picker = child<QDateEdit>(&w, QStringLiteral("DTPicker1"));
    picker->setFocus();
    picker->setDate(gisteren);
    // Enter in the picker confirms the date. Label2 then shows it as dd-MM-yyyy, and both of
    // yesterday's games are listed by round.
    QTest::keyClick(picker, Qt::Key_Return);
    EXPECT_EQ(label(&w, QStringLiteral("Label2")), QStringLiteral("14-03-2024"));
    EXPECT_EQ(column(&w, 0), QStringList({" 1", " 2"}));

    // A date picked in the calendar.
    emit picker->calendarWidget()->clicked(kVandaag);
    EXPECT_TRUE(listRows(&w).isEmpty());
    // getoondeDatum records the date of the games listed, which the printout uses below.
    EXPECT_EQ(w.getoondeDatum(), kVandaag);

    // The printout's title names the date of the games listed, also when the picker has moved on.
    picker->setDate(gisteren);
    // The close-up rebuilds the list for yesterday. Moving the picker afterwards does not change
    // getoondeDatum, so the title keeps 14-03-2024.
    w.DTPicker1_CloseUp();
    picker->setDate(QDate(2020, 1, 1));
    trigger(&w, "But03");
    EXPECT_NE(
        env.printers.lastDocument().findText(QStringLiteral("Overzicht uitslagen op datum: 14-03-2024")),
        nullptr);

    // Only a click on "Rnd" sorts.
    auto *lijst = w.findChild<QTreeWidget *>(QStringLiteral("ListView1"));
    // Swapping the first row to the end gives the order 2, 1. Clicking column 2 keeps that order,
    // and clicking column 0 sorts by round again.
    lijst->takeTopLevelItem(0);
    lijst->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral(" 1")}));
    emit lijst->header()->sectionClicked(2);
    EXPECT_EQ(column(&w, 0), QStringList({" 2", " 1"}));
    emit lijst->header()->sectionClicked(0);
    EXPECT_EQ(column(&w, 0), QStringList({" 1", " 2"}));

    // No results file: the message, an empty list, the window stays.
    QFile::remove(sw::uitslagenPad());
    env.messages.clear();
    // A rebuild without a results file shows the critical message, empties the list, and keeps the
    // window open.
    w.DTPicker1_CloseUp();
    EXPECT_TRUE(listRows(&w).isEmpty());
    EXPECT_EQ(env.messages.texts(),
              QStringList{QStringLiteral(
                  "Uitslagenbestand niet gevonden !\r\nU heeft nog geen uitslagen ingevoerd,\r\nof "
                  "het bestand is beschadigd (gebruik dan Restore).")});
    EXPECT_EQ(env.messages.log().first().icon, MsgIcon::Critical);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(OverzichtTest, PerDatePrintoutThreeLinesAGameEighteenAPage)
{
    writeClub();
    // Eighteen games fill one page, and a nineteenth goes to page 2.
    for (const int aantal : {18, 19}) {
        QList<DatedGame> games;
        for (int i = 0; i < aantal; ++i)
            games.append(
                {kVandaag, 1, 20, {101, 29, 30, 14500, 10000, 5, 2}, {103, 250, 300, 12500, 10000, 12, 0}});
        writeDatedGames(games);
        for (const qint16 decimalen : {2, 3}) {
            SCOPED_TRACE(aantal * 10 + decimalen);
            sw::rCompetitie.Decimalen = decimalen;
            sw::frmOvDatum w;
            trigger(&w, "But03");
            const sw::PrintedDocument &d = env.printers.lastDocument();
            ASSERT_EQ(d.pageCount(), aantal == 18 ? 1 : 2);
            EXPECT_EQ(d.pages.first(), sw::PageOrientation::Portrait);
            EXPECT_NE(d.findText(QStringLiteral("Overzicht uitslagen op datum: 15-03-2024"), 1), nullptr);
            if (aantal == 19) {
                EXPECT_NE(d.findText(QStringLiteral("Pagina  2"), 2), nullptr);
                EXPECT_NE(d.findText(QStringLiteral("Spelers"), 2), nullptr);
                // Page 1 holds 18 games and page 2 holds 1, so the 17-game gap times 17 texts per
                // game accounts for the whole difference once the headers count alike on both
                // pages.
                EXPECT_EQ(d.textsOnPage(2).count(), d.textsOnPage(1).count() - 17 * 17);
            }
            const sw::PrintedText *rnd = d.findText(QStringLiteral("Rnd"), 1);
            ASSERT_NE(rnd, nullptr);
            EXPECT_TRUE(rnd->bold);
            // One game: round at column 8 (the blank in column 8), names at 14, numbers on their edges.
            const sw::PrintedText *ronde = d.findText(QStringLiteral(" 1"), 1);
            const sw::PrintedText *jansen = d.findText(QStringLiteral("Jansen, J."), 1);
            const sw::PrintedText *bakker = d.findText(QStringLiteral("Bakker, K.L."), 1);
            ASSERT_TRUE(ronde && jansen && bakker);
            EXPECT_FALSE(jansen->bold);
            EXPECT_EQ(jansen->fontSize, 10);
            // The round text " 1" begins at column 8, so x / 7 is one column's width and a text
            // beginning at column c is expected at the width times c-1. For example, names begin
            // at 14, so x is 13 widths.
            const double kolom = ronde->x / 7;
            EXPECT_NEAR(jansen->x, kolom * 13, 1.0);
            EXPECT_EQ(ronde->y, jansen->y);
            const double regel = bakker->y - jansen->y;
            EXPECT_GT(regel, 0);
            const bool twee = decimalen == 2;
            const struct {
                const char *tekst;
                int begin; // column where the text begins (edge minus its whole digits)
                bool speler2;
            } getallen[] = {
                {"29", 49, false},
                {"250", 48, true},
                {"20", 59, false},
                {"5", 71, false},
                {"12", 70, true},
                {twee ? "1,45" : "1,450", twee ? 82 : 81, false},
                {"2", 95, false},
                {twee ? "96,66" : "96,666", twee ? 107 : 106, false},
                {twee ? "145,00" : "145,000", twee ? 121 : 120, false},
                {twee ? "83,33" : "83,333", twee ? 107 : 106, true},
            };
            for (const auto &g : getallen) {
                const sw::PrintedText *t = nullptr;
                for (const sw::PrintedText &x : d.textsOnPage(1))
                    if (x.text == QLatin1String(g.tekst) && x.y == (g.speler2 ? bakker->y : jansen->y)) {
                        t = &x;
                        break;
                    }
                ASSERT_NE(t, nullptr) << g.tekst;
                EXPECT_NEAR(t->x, kolom * (g.begin - 1), 1.0) << g.tekst;
            }
            // The next game starts three lines down.
            const sw::PrintedText *volgende = nullptr;
            for (const sw::PrintedText &x : d.textsOnPage(1))
                if (x.text == QLatin1String("Jansen, J.") && x.y > jansen->y) {
                    volgende = &x;
                    break;
                }
            ASSERT_NE(volgende, nullptr);
            // regel is the line step between the two players of one game. The next game's Jansen
            // must be three such steps below the first.
            EXPECT_NEAR(volgende->y - jansen->y, 3 * regel, 0.5);
        }
    }
    // Two game counts times two decimal settings give four prints and four messages.
    EXPECT_EQ(env.messages.texts(), QStringList(4, QStringLiteral("Overzicht wordt uitgeprint")));
}
