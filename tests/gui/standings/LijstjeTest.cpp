#include "MatrixFixture.h"

using namespace standtest;
using sw::MsgIcon;

namespace {

QStringList onPage(const sw::PrintedDocument &d, int page, double minY = 2400)
{
    QStringList out;
    for (const sw::PrintedText &t : d.textsOnPage(page))
        if (t.y >= minY)
            out << t.text;
    return out;
}

} // namespace

TEST_F(MatrixTest, GamesStillToPlayFourToALine)
{
    writeMatrixClub();
    // Round 1: Jansen and Bakker each beat Pietersen (once entered the other way round).
    writeGames({{1, 17, {101, 21, 5, 2, 2, 21, 10000}, {102, 15, 4, 0, 0, 30, 10000}},
                {1, 20, {102, 10, 7, 0, 0, 30, 10000}, {103, 30, 7, 2, 2, 30, 15000}},
                {2, 12, {104, 30, 12, 2, 2, 30, 20000}, {101, 8, 2, 0, 0, 30, 10000}}});
    sw::frmMatrix w;
    trigger(&w, "But06");
    const sw::PrintedDocument &d = env.printers.lastDocument();
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.pages.first(), sw::PageOrientation::Portrait);
    EXPECT_NE(d.findText(QStringLiteral("Lijstje wie tegen wie in ronde  1"), 1), nullptr);
    EXPECT_NE(d.findText(QStringLiteral("Pagina  1"), 1), nullptr);
    // A game of round 2 does not count.
    EXPECT_EQ(onPage(d, 1),
              QStringList({"Bakker, K moet nog tegen:", "Jansen, J", "Visser, W", "Jansen, J moet nog tegen:",
                           "Bakker, K", "Visser, W", "Pietersen, P moet nog tegen:", "Visser, W",
                           "Visser, W moet nog tegen:", "Bakker, K", "Jansen, J", "Pietersen, P"}));
    const sw::PrintedText *kop = d.findText(QStringLiteral("Bakker, K moet nog tegen:"));
    EXPECT_TRUE(kop->bold);
    EXPECT_EQ(kop->fontSize, 11);
    EXPECT_EQ(kop->fontName, QStringLiteral("Times New Roman"));
    EXPECT_FALSE(d.findText(QStringLiteral("Visser, W"))->bold);
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Lijst wordt uitgeprint")});
    EXPECT_EQ(env.messages.log().first().title, QStringLiteral("Gereed"));

    // Round 2 after the round menu: Visser and Jansen met there.
    trigger(&w, "But0802");
    trigger(&w, "But06");
    EXPECT_NE(env.printers.lastDocument().findText(QStringLiteral("Lijstje wie tegen wie in ronde  2")),
              nullptr);
    EXPECT_EQ(onPage(env.printers.lastDocument(), 1).mid(0, 4),
              QStringList({"Bakker, K moet nog tegen:", "Jansen, J", "Pietersen, P", "Visser, W"}));
}

TEST_F(MatrixTest, GamesStillToPlayColumnsAndLines)
{
    // Without a results file everyone still plays everyone: five players have four opponents each,
    // one full line and then the single empty line.
    writeManyPlayers(6);
    sw::frmMatrix w;
    trigger(&w, "But06");
    const sw::PrintedDocument &d = env.printers.lastDocument();
    const sw::PrintedText *kop1 = d.findText(QStringLiteral("Speler01, A moet nog tegen:"));
    const sw::PrintedText *kop2 = d.findText(QStringLiteral("Speler02, A moet nog tegen:"));
    ASSERT_TRUE(kop1 && kop2);
    QList<const sw::PrintedText *> namen;
    for (const sw::PrintedText &t : d.texts)
        if (t.y > kop1->y && t.y < kop2->y)
            namen << &t;
    ASSERT_EQ(namen.size(), 5);
    const double regel = namen.at(0)->y - kop1->y;
    const double kolom = namen.at(0)->x / 5; // column 6
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(namen.at(i)->x, kolom * (30 * (i + 1) - 25), 1.0) << i;
        EXPECT_EQ(namen.at(i)->y, kop1->y + regel) << i;
    }
    // The fifth on a line of its own, then the empty line.
    EXPECT_NEAR(namen.at(4)->x, kolom * 5, 1.0);
    EXPECT_EQ(namen.at(4)->y, kop1->y + 2 * regel);
    EXPECT_EQ(kop2->y, kop1->y + 4 * regel);
}

TEST_F(MatrixTest, GamesStillToPlayPageBreaks)
{
    // Twelve players without results: each takes a heading, three lines and an empty line. After ten
    // players the counter stands at 50; the eleventh completes a line of four at 52 and goes on on
    // page 2 under his repeated heading.
    writeManyPlayers(12);
    sw::frmMatrix w;
    trigger(&w, "But06");
    const sw::PrintedDocument &d = env.printers.lastDocument();
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_NE(d.findText(QStringLiteral("Pagina  2"), 2), nullptr);
    EXPECT_NE(d.findText(QStringLiteral("Lijstje wie tegen wie in ronde  1"), 2), nullptr);
    const QStringList eerste = onPage(d, 1);
    EXPECT_EQ(eerste.mid(eerste.size() - 5), QStringList({"Speler11, A moet nog tegen:", "Speler01, A",
                                                          "Speler02, A", "Speler03, A", "Speler04, A"}));
    EXPECT_EQ(onPage(d, 2).mid(0, 9),
              QStringList({"Speler11, A moet nog tegen:", "Speler05, A", "Speler06, A", "Speler07, A",
                           "Speler08, A", "Speler09, A", "Speler10, A", "Speler12, A",
                           "Speler12, A moet nog tegen:"}));

    // Players file gone: the message and nothing printed; a cancelled printer dialog: nothing at all.
    const int made = env.printers.printersMade;
    QFile::remove(sw::spelersPad());
    env.messages.clear();
    trigger(&w, "But06");
    EXPECT_EQ(env.printers.printersMade, made);
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log().first().icon, MsgIcon::Critical);
    EXPECT_TRUE(
        env.messages.texts().first().startsWith(QStringLiteral("Spelersbestand niet gevonden !\r\n")));
    writeManyPlayers(12);
    env.messages.clear();
    env.printDialog.answers.push_back(false);
    trigger(&w, "But06");
    EXPECT_EQ(env.printers.printersMade, made);
    EXPECT_TRUE(env.messages.log().isEmpty());
}
