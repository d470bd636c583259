/*
 * Drives the per-player results window as a user would, then reads back what it shows. A name is
 * picked in Combo1, round boxes are clicked, and the print action is triggered. The test then
 * checks the list rows, the labels, the shared round globals, the recorded messages and the
 * printed pages. The fixture writes the club, the players and the dated games before each window
 * is built. The Decimalen and iStandaardRonde globals are also set before construction, because
 * the window reads them when it opens.
 */
#include "standings/frmOvUitslag.h"
#include "OverzichtFixture.h"

#include <QCheckBox>
#include <QComboBox>

using namespace standtest;
using sw::MsgIcon;

namespace {

// Which round labels and plus signs show: "1+2 .+4" style.
QString rondeRegel(QWidget *w)
{
    // Gives one place per round and a separator before each later round, so the string is always
    // seven characters. For example, rounds 1 and 4 shown, with the sign before round 4 visible,
    // reads "1 . .+4".
    QString out;
    for (int k = 1; k <= 4; ++k) {
        // Label5 is read only from round 2 on, since it is the sign in front of a round; the first
        // round has none.
        if (k > 1)
            out += w->findChild<QLabel *>(QStringLiteral("Label5(%1)").arg(k))->isHidden() ? QLatin1Char(' ')
                                                                                           : QLatin1Char('+');
        out += w->findChild<QLabel *>(QStringLiteral("Label4(%1)").arg(k))->isHidden() ? QLatin1Char('.')
                                                                                       : QChar(u'0' + k);
    }
    return out;
}

void kiesSpeler(QWidget *w, const QString &naam)
{
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
    // findText gives -1 for a name not in the list. An ASSERT in a void helper returns only from
    // the helper, so the test itself runs on.
    const int i = combo->findText(naam);
    ASSERT_GE(i, 0) << naam.toStdString();
    // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction. The
    // test emits it by hand so the window's handler runs.
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

void vink(QWidget *w, int k)
{
    // click() toggles the box and emits its signals just as a mouse click would, so the window's
    // round handler runs.
    w->findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(k))->click();
}

} // namespace

TEST_F(OverzichtTest, PerPlayerRoundsPlayersAndRows)
{
    writeClub();
    // Round 1's games are written out of date order, yet the rows expected below come sorted by
    // date within the round. In each row Jansen's own figures stand first, whichever side of the
    // game he played.
    writeDatedGames({
        // Round 1 out of date order; Jansen second in the earlier game.
        {QDate(2010, 1, 5), 1, 10, {101, 30, 30, 30000, 20000, 6, 2}, {103, 12, 30, 12000, 10000, 4, 0}},
        {QDate(2009, 12, 30), 1, 20, {103, 30, 30, 15000, 10000, 5, 2}, {101, 25, 30, 12500, 20000, 3, 0}},
        {QDate(2010, 2, 1), 3, 15, {104, 30, 30, 20000, 10000, 9, 2}, {101, 9, 30, 6000, 20000, 2, 0}},
    });
    // Set before the window is built, because the window reads them when it opens.
    sw::rCompetitie.Decimalen = 2;
    sw::iStandaardRonde = 3;
    sw::frmOvUitslag w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Uitslagen per speler"));
    auto *combo = child<QComboBox>(&w, QStringLiteral("Combo1"));
    // No player is chosen at first, so the list stays empty until a name is picked.
    EXPECT_EQ(combo->currentIndex(), -1);
    QStringList namen;
    for (int i = 0; i < combo->count(); ++i)
        namen << combo->itemText(i);
    // Names are "Surname, Initials", sorted. Each item carries the player number, here 101 for
    // Jansen.
    EXPECT_EQ(namen, QStringList({"Bakker, K.L.", "Jansen, J.", "Pietersen, P.", "Visser, W."}));
    EXPECT_EQ(combo->itemData(1).toInt(), 101);
    // Standard round 3 pre-checks box 3 only, which shows as ". . 3 .".
    EXPECT_TRUE(child<QCheckBox>(&w, QStringLiteral("Check1(3)"))->isChecked());
    EXPECT_EQ(rondeRegel(&w), QStringLiteral(". . 3 ."));

    // Round boxes before a player is chosen change only the labels; never a "+" before the first.
    const struct {
        int box;
        const char *regel;
    } stappen[] = {{3, ". . . ."}, {4, ". . . 4"}, {1, "1 . .+4"},
                   {3, "1 .+3+4"}, {1, ". . 3+4"}, {2, ". 2+3+4"}};
    // Each box toggles one round. Starting from ". . 3 .", box 3 gives ". . . .", box 4 gives ". .
    // . 4", and box 1 gives "1 . .+4": a "+" appears only before a shown round that follows
    // another shown round.
    for (const auto &s : stappen) {
        vink(&w, s.box);
        EXPECT_EQ(rondeRegel(&w), QString::fromLatin1(s.regel)) << s.box;
    }
    EXPECT_TRUE(listRows(&w).isEmpty());
    // After the steps rounds 2, 3 and 4 are on. Clearing 2 and 4 and setting 1 leaves rounds 1 and
    // 3.
    for (const int k : {2, 4})
        vink(&w, k);
    vink(&w, 1);
    EXPECT_EQ(rondeRegel(&w), QStringLiteral("1 .+3 ."));

    kiesSpeler(&w, QStringLiteral("Jansen, J."));
    EXPECT_EQ(label(&w, QStringLiteral("Label2")), QStringLiteral("Jansen, J."));
    // A blank separator row with all 16 cells empty.
    const QStringList leeg(16, QString());
    // Subtotal and total rows fill only the first nine columns. This pads them to the 16 that
    // listRows returns for every row.
    const auto rij = [](std::initializer_list<const char *> t) {
        QStringList c = cells(t);
        while (c.size() < 16)
            c << QString();
        return c;
    };
    // Per round, the game rows come by date, then a subtotal with the round right-aligned in two
    // places (" 1"), then a blank row; "Totaal" ends the list with an empty round cell. Figures
    // are cut, not rounded: the subtotal is 55 of 60 = 91,666 → "91,66", and the total is 64/45 =
    // 1,422 → "1,42".
    const QList<QStringList> verwacht = {
        rij({"2009-12-30", "1", "25", "20", "3", "1,25", "0", "83,33", "62,50", "Bakker, K.L.", "30", "5",
             "1,50", "2", "100,00", "150,00"}),
        rij({"2010-01-05", "1", "30", "10", "6", "3,00", "2", "100,00", "150,00", "Bakker, K.L.", "12", "4",
             "1,20", "0", "40,00", "120,00"}),
        rij({"Subtotaal", " 1", "55", "30", "6", "1,83", "2", "91,66", "91,65"}),
        leeg,
        rij({"2010-02-01", "3", "9", "15", "2", "0,60", "0", "30,00", "30,00", "Visser, W.", "30", "9",
             "2,00", "2", "100,00", "200,00"}),
        rij({"Subtotaal", " 3", "9", "15", "2", "0,60", "0", "30,00", "30,00"}),
        leeg,
        rij({"Totaal", "", "64", "45", "6", "1,42", "2", "71,11", "71,10"}),
    };
    EXPECT_EQ(listRows(&w), verwacht);
    // With rounds 1 and 3 checked, the window leaves "1" and "0" in these shared globals.
    EXPECT_EQ(sw::sRondeKeuze1, QStringLiteral("1"));
    EXPECT_EQ(sw::sRondeKeuze2, QStringLiteral("0"));

    // Choosing the same player again gives the same list; a round box rebuilds it.
    kiesSpeler(&w, QStringLiteral("Jansen, J."));
    EXPECT_EQ(listRows(&w), verwacht);
    // Clearing round 1 leaves round 3: one game, its subtotal, a blank row and the total, which
    // makes 4 rows.
    vink(&w, 1);
    EXPECT_EQ(listRows(&w).size(), 4);
    EXPECT_EQ(listRows(&w).last().at(0), QStringLiteral("Totaal"));

    // Every round cleared: an empty list, and nothing to print.
    vink(&w, 3);
    EXPECT_TRUE(listRows(&w).isEmpty());
    // But03 is the print action. With an empty list it shows one information box and never opens
    // the print dialog.
    trigger(&w, "But03");
    EXPECT_EQ(env.messages.texts(),
              QStringList{QStringLiteral("Er zijn geen uitslagen om uit te printen !")});
    EXPECT_EQ(env.messages.log().first().icon, MsgIcon::Information);
    EXPECT_EQ(env.printDialog.shown, 0);
}

// A player taken out of the players file behind the window's back: a clear message and an empty
// list, where the list used to read past the end of the standings.
TEST_F(OverzichtTest, PerPlayerChosenPlayerNoLongerInThePlayersFile)
{
    writeClub();
    // One round 1 game gives 4 rows: the game, the subtotal, a blank row and the total.
    writeDatedGames({{QDate(2010, 1, 5), 1, 10, {101, 30, 30, 30000, 20000}, {103, 12, 30, 12000, 10000}}});
    sw::iStandaardRonde = 1;
    sw::frmOvUitslag w;
    kiesSpeler(&w, QStringLiteral("Jansen, J."));
    EXPECT_EQ(listRows(&w).size(), 4);
    // Rewrites the players file without Jansen (101) while the window is still open on him.
    writePlayers({{102, "Pietersen", "P."}, {103, "Bakker", "K.L."}});
    // A round toggle rebuilds the list, which meets the missing player. The result is one
    // exclamation box and an empty list.
    vink(&w, 2);
    EXPECT_TRUE(listRows(&w).isEmpty());
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.texts().first(),
              QStringLiteral("Deze speler staat niet meer in het spelersbestand !"));
    EXPECT_EQ(env.messages.log().first().icon, MsgIcon::Exclamation);
}

TEST_F(OverzichtTest, PerPlayerPrintoutThirtySixRowsAPage)
{
    // The opponent's long name and initials test the cut to 24 characters on the printout.
    writePlayers({{101, "Jansen", "J."}, {102, "Oosterhout-Pietersen", "P.J.M.A."}});
    // Each game is one row, plus a subtotal, a blank row and the total. So 33 games make 36 rows,
    // one full page, and 34 games make 37 rows, which spills onto page 2.
    for (const int spellen : {33, 34}) {
        QList<DatedGame> games;
        for (int i = 0; i < spellen; ++i)
            games.append({QDate(2010, 1, 1).addDays(i),
                          1,
                          20,
                          {101, 250, 300, 12500, 10000, 12, 2},
                          {102, 29, 30, 14500, 10000, 5, 0}});
        writeDatedGames(games);
        for (const qint16 decimalen : {2, 3}) {
            // Tags failures with games and decimals together, e.g. 332 for 33 games at 2 decimals.
            SCOPED_TRACE(spellen * 10 + decimalen);
            sw::rCompetitie.Decimalen = decimalen;
            sw::iStandaardRonde = 1;
            sw::frmOvUitslag w;
            kiesSpeler(&w, QStringLiteral("Jansen, J."));
            // Every game here is in round 1, so the 3 added rows are its subtotal, the blank row
            // and the total.
            ASSERT_EQ(listRows(&w).size(), spellen + 3);
            trigger(&w, "But03");
            const sw::PrintedDocument &d = env.printers.lastDocument();
            // 36 rows fill one page; the 37th (the total) begins page 2 with header and headings.
            ASSERT_EQ(d.pageCount(), spellen == 33 ? 1 : 2);
            EXPECT_EQ(d.pages.first(), sw::PageOrientation::Landscape);
            for (int p = 1; p <= d.pageCount(); ++p) {
                // The page header and the column headings repeat on every page.
                EXPECT_NE(d.findText(QStringLiteral("Overzicht uitslagen speler: Jansen, J."), p), nullptr)
                    << p;
                EXPECT_NE(d.findText(QStringLiteral("Tegenstander"), p), nullptr) << p;
            }
            if (spellen == 34) {
                // The page number follows "Pagina" after two spaces.
                EXPECT_NE(d.findText(QStringLiteral("Pagina  2"), 2), nullptr);
                EXPECT_NE(d.findText(QStringLiteral("Totaal"), 2), nullptr);
            }
            const sw::PrintedText *kop = d.findText(QStringLiteral("%Moy"), 1);
            ASSERT_NE(kop, nullptr);
            EXPECT_TRUE(kop->bold);

            // A game row: date at 7, round at 23 after a blank, numbers on their edges, the opponent
            // cut to 24 characters at 96.
            const sw::PrintedText *datum = d.findText(QStringLiteral("2010-01-01"), 1);
            ASSERT_NE(datum, nullptr);
            EXPECT_FALSE(datum->bold);
            EXPECT_EQ(datum->fontSize, 10);
            // The date starts at column 7, so its x divided by 6 gives the width of one column.
            // Each field is then expected at kolom * (begin - 1), within one unit.
            const double kolom = datum->x / 6;
            // Matches text and y exactly, so only texts on the date's printed line count.
            const auto op = [&](const QString &tekst, double y) -> const sw::PrintedText * {
                for (const sw::PrintedText &t : d.textsOnPage(1))
                    if (t.text == tekst && t.y == y)
                        return &t;
                return nullptr;
            };
            // Numbers are right-aligned: with 3 decimals each text is one character longer and
            // begins one column earlier (54 against 53), so the right edges stay put.
            const bool twee = decimalen == 2;
            const struct {
                QString tekst;
                int begin;
            } velden[] = {
                {QStringLiteral(" 1"), 23},
                {QStringLiteral("250"), 29},
                {QStringLiteral("20"), 37},
                {QStringLiteral("12"), 45},
                {twee ? QStringLiteral("1,25") : QStringLiteral("1,250"), twee ? 54 : 53},
                {QStringLiteral("2"), 65},
                {twee ? QStringLiteral("83,33") : QStringLiteral("83,333"), twee ? 72 : 71},
                {twee ? QStringLiteral("125,00") : QStringLiteral("125,000"), twee ? 84 : 83},
                {QStringLiteral("Oosterhout-Pietersen, P."), 96},
                {QStringLiteral("29"), 131},
                {QStringLiteral("5"), 139},
                {twee ? QStringLiteral("1,45") : QStringLiteral("1,450"), twee ? 147 : 146},
                {QStringLiteral("0"), 158},
                {twee ? QStringLiteral("96,66") : QStringLiteral("96,666"), twee ? 167 : 166},
                {twee ? QStringLiteral("145,00") : QStringLiteral("145,000"), twee ? 179 : 178},
            };
            for (const auto &v : velden) {
                const sw::PrintedText *t = op(v.tekst, datum->y);
                ASSERT_NE(t, nullptr) << v.tekst.toStdString();
                EXPECT_NEAR(t->x, kolom * (v.begin - 1), 1.0) << v.tekst.toStdString();
            }
            // The subtotal prints its round and nothing after "% Moy"; the empty row after it is an
            // empty line and counts.
            const sw::PrintedText *sub = d.findText(QStringLiteral("Subtotaal"), 1);
            ASSERT_NE(sub, nullptr);
            QStringList opRegel;
            for (const sw::PrintedText &t : d.textsOnPage(1))
                if (t.y == sub->y)
                    opRegel << t.text;
            // Nine texts: the label, the round " 1" and seven figures. The total's line below has
            // one fewer, since its round cell is empty.
            EXPECT_EQ(opRegel.size(), 9);
            EXPECT_EQ(opRegel.at(1), QStringLiteral(" 1"));
            const sw::PrintedText *totaal = d.findText(QStringLiteral("Totaal"));
            ASSERT_NE(totaal, nullptr);
            int opTotaal = 0;
            for (const sw::PrintedText &t : d.textsOnPage(totaal->page))
                opTotaal += t.y == totaal->y;
            EXPECT_EQ(opTotaal, 8);
        }
    }
    // Two game counts times two decimal settings make four print runs, each announced once.
    EXPECT_EQ(env.messages.texts(), QStringList(4, QStringLiteral("Overzicht wordt uitgeprint")));
}
