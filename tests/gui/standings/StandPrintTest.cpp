/*
 * Tests the printout of the standings window by printing into a recording printer. Each test
 * writes a club, builds a frmStand that reads it, triggers the print action, and then checks the
 * recorded document: its pages, texts, positions and fonts. It also checks the messages shown. The
 * first test covers page breaks and where the footer lands near the page limit. The second covers
 * number alignment with two or three decimals. The third covers output to a PDF file.
 */
#include "StandFixture.h"
#include "platform/RecordingPrinter.h"
#include "standings/frmStand.h"

#include <QFile>
#include <QProcess>

using namespace standtest;
using sw::MsgIcon;

namespace
{

// The print command is found by its action name. Renaming "But04" in the window changes every test
// that prints through this helper.
void print(QWidget *w)
{
    w->findChild<QAction *>(QStringLiteral("But04"))->trigger();
}

// Returns a pointer into d.texts for the first footer text on any page, or null when none is
// printed. The pointer is valid only while d is unchanged.
const sw::PrintedText *footer(const sw::PrintedDocument &d)
{
    for (const sw::PrintedText &t : d.texts)
        if (t.text.startsWith(QStringLiteral("Competitiegemiddelde: ")))
            return &t;
    return nullptr;
}

} // namespace

TEST_F(StandTest, PrintoutHoldsTwentySevenRowsAPageAndFitsTheFooter)
{
    struct Case {
        int rows;
        int pages;
        bool headsOnLastPage; // the last page carries column heads
        double footerSize;
    };
    // Each row count is chosen near the page limit. For example, 25 rows fill page 1 without room
    // for the footer, so the footer goes to page 2 with no column heads and in size 10 instead of
    // 12.
    const Case cases[] = {
        {10, 1, true, 12},
        {24, 1, true, 12},
        // 25 or 26 rows: the footer does not fit and gets a page with only the page header.
        {25, 2, false, 10},
        {26, 2, false, 10},
        // After the 27th row the page breaks; the footer follows the heads of page 2.
        {27, 2, true, 12},
    };
    for (const Case &c : cases) {
        // The club is rewritten for each case, and a fresh window is built after it so that it
        // reads that club.
        writeManyPlayers(c.rows);
        sw::frmStand w;
        print(&w);
        // Read after print(): lastDocument holds only the most recent printout.
        const sw::PrintedDocument &d = env.printers.lastDocument();
        SCOPED_TRACE(c.rows);
        ASSERT_TRUE(d.ended);
        ASSERT_EQ(d.pageCount(), c.pages);
        EXPECT_EQ(d.pages, QList<sw::PageOrientation>(c.pages, sw::PageOrientation::Landscape));
        EXPECT_NE(d.findText(QStringLiteral("Pagina  1"), 1), nullptr);
        EXPECT_NE(d.findText(QStringLiteral("Stand in ronde 1"), 1), nullptr);
        EXPECT_NE(d.findText(QStringLiteral("Pos"), 1), nullptr);
        // Every row on page 1 up to the 27th.
        EXPECT_NE(d.findText(QStringLiteral("Speler%1").arg(qMin(c.rows, 27), 2, 10, QLatin1Char('0')), 1),
                  nullptr);
        if (c.pages == 2) {
            EXPECT_NE(d.findText(QStringLiteral("Pagina  2"), 2), nullptr);
            EXPECT_NE(d.findText(QStringLiteral("Stand in ronde 1"), 2), nullptr);
        }
        // For one-page cases the last page is page 1, so this is true and repeats the check above.
        // For 25 or 26 rows the heads must be absent from page 2.
        EXPECT_EQ(d.findText(QStringLiteral("Pos"), c.pages) != nullptr, c.headsOnLastPage);
        const sw::PrintedText *f = footer(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->page, c.pages);
        EXPECT_EQ(f->fontSize, c.footerSize);
        EXPECT_FALSE(f->bold);
        // Nobody has innings: the average is empty and the series 0.
        EXPECT_EQ(f->text, QStringLiteral("Competitiegemiddelde:      Hoogste serie:  met 0 caramboles"));
    }
    // There are five cases, so five prints and one message for each.
    EXPECT_EQ(env.messages.texts(), QStringList(5, QStringLiteral("Stand wordt uitgeprint")));
    EXPECT_EQ(env.messages.log().first().icon, MsgIcon::Information);
    EXPECT_EQ(env.messages.log().first().title, QStringLiteral("Gereed"));
}

TEST_F(StandTest, PrintedNumbersEndAtTheirEdgeColumn)
{
    writeClub();
    // Moyenne with its decimal separator in column 89 (two decimals) or 88 (three).
    for (const qint16 decimalen : {2, 3}) {
        sw::rCompetitie.Decimalen = decimalen;
        sw::frmStand w;
        w.findChild<QAction *>(QStringLiteral("But1402"))->trigger();
        print(&w);
        const sw::PrintedDocument &d = env.printers.lastDocument();
        SCOPED_TRACE(decimalen);
        EXPECT_NE(d.findText(QStringLiteral("Stand in ronde 1 op basis van Matchpunten"), 1), nullptr);
        const sw::PrintedText *mp = d.findText(QStringLiteral("MP"), 1);
        ASSERT_NE(mp, nullptr);
        EXPECT_TRUE(mp->bold);
        EXPECT_EQ(d.findText(QStringLiteral("Pnt"), 1), nullptr);

        // Row 1 is Bakker: position "1" starts in column 8, so one column is its x / 7.
        const sw::PrintedText *pos = d.findText(QStringLiteral("1"), 1);
        const sw::PrintedText *moy =
            d.findText(decimalen == 2 ? QStringLiteral("1,50") : QStringLiteral("1,500"), 1);
        const sw::PrintedText *car = d.findText(QStringLiteral("30"), 1);
        const sw::PrintedText *mpValue = d.findText(QStringLiteral("100"), 1);
        ASSERT_TRUE(pos && moy && car && mpValue);
        // Position "1" starts in column 8, which is 0-based offset 7, so x / 7 is one column's
        // width and each expected x is the width times a 0-based start. For two decimals, "1,50"
        // with its comma in column 89 starts in column 88, so x is 87 columns. For three decimals,
        // "1,500" with its comma in 88 starts at 87, so x is 86 columns.
        const double column = pos->x / 7;
        EXPECT_NEAR(moy->x, column * (decimalen == 2 ? 87 : 86), 1.0);
        EXPECT_NEAR(car->x, column * 69, 1.0);     // edge 72, two digits
        EXPECT_NEAR(mpValue->x, column * 60, 1.0); // edge 64, three digits
        // The position and the moyenne must share one printed row.
        EXPECT_EQ(pos->y, moy->y);
    }
}

TEST_F(StandTest, PrintoutToAPdfFile)
{
    writeClub();
    sw::iStandaardRonde = 3;
    sw::frmStand w;
    w.findChild<QAction *>(QStringLiteral("But09"))->trigger();
    const QString pdf = env.tempPath(QStringLiteral("stand.pdf"));
    // With pdfFile set, the printout is expected as a real PDF at that path, which is checked by
    // its leading "%PDF" bytes.
    env.printers.pdfFile = pdf;
    print(&w);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Stand wordt uitgeprint")});
    // When SW_KEEP_PDF names a path, a copy is kept there. The old file is removed first because
    // QFile::copy does not overwrite an existing file.
    const QString keep = qEnvironmentVariable("SW_KEEP_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
}
