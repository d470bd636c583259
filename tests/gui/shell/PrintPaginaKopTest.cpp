/*
 * Tests PrintPaginaKop, the header printed at the top of each page, against a RecordingPrinter
 * that records every text, line and picture with its page, and once against a real PDF.
 * printSampleList drives a whole printout through runPrintout: header, underlined column headings,
 * then rows, with startNextPage called once iRegelTeller reaches the page limit. Before each call
 * the tests set the globals the header reads (sClubNaam, rCompetitie, bCompetitieGeladen,
 * hoofdLogo and a logo file in the program folder). Each case builds its own swtest::TestEnv. The
 * expected positions are printer coordinates taken from the recorded output.
 */
#include "shell/PrintPaginaKop.h"
#include "platform/Printout.h"
#include "platform/RecordingPrinter.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace sw;

namespace {

// Every text the header prints must be in this font.
const QString kTimes = QStringLiteral("Times New Roman");

// Name and sub-designation are padded to 40 characters; the texts the tests expect are unpadded.
void loadCompetition(const QString &naam, const QString &sub, bool loaded = true)
{
    bCompetitieGeladen = loaded;
    rCompetitie.Naam = naam.leftJustified(40);
    rCompetitie.SubAanduiding = sub.leftJustified(40);
}

// A list the way the printouts make one: header, column headings, rows in two columns, a page
// break by its own limit only when another row follows.
bool printSampleList(qint16 iRichting, int rows, int rowsPerPage)
{
    PrintoutOptions options;
    options.place = QStringLiteral("frmLeden");
    options.doneText = QStringLiteral("Ledenlijst is afgedrukt");
    options.orientation = iRichting == 1 ? PageOrientation::Portrait : PageOrientation::Landscape;
    // runPrintout receives the printing as a callback and returns whether the print succeeded; the
    // tests assert that result.
    return runPrintout(options, [&](Printer &p) {
        sHelpTekst = QStringLiteral("Ledenlijst");
        // The headings are a lambda so startNextPage can repeat them on each new page. They turn
        // underline on for the two headings and off again afterwards, so the rows print without
        // it.
        const auto headings = [](Printer &p) {
            p.setFontUnderline(true);
            p.tab(5);
            p.write(QStringLiteral("Naam"));
            p.tab(40);
            p.print(QStringLiteral("Moyenne"));
            p.setFontUnderline(false);
        };
        // The header goes first, with the current page number, before the column headings.
        PrintPaginaKop(p, iRichting, sHelpTekst, iPaginaNummer);
        headings(p);
        for (int i = 1; i <= rows; ++i) {
            // The limit is checked before a row is printed, so a page break happens only when
            // another row is still to come. With 5 rows at 3 per page, row 4 finds the counter at
            // 3 and starts page 2, which holds rows 4 and 5.
            if (iRegelTeller >= rowsPerPage)
                startNextPage(p, iRichting, sHelpTekst, headings);
            p.tab(5);
            p.write(QStringLiteral("Speler %1").arg(i));
            // Starting at column 40 minus the digit count puts the comma in column 40. For 12 the
            // text starts at column 38, so the characters "1" and "2" take columns 38 and 39 and
            // the comma falls in 40.
            p.tab(40 - AantalCijfers(i));
            p.print(QStringLiteral("%1,250").arg(i));
            ++iRegelTeller;
        }
    });
}

// Layout holds the expected header geometry per orientation: the x of the print date and of the
// page number, and where the rules end.
struct Layout {
    const char *name;
    qint16 iRichting;
    PageOrientation orientation;
    double dateX;
    double pageX;
    double ruleEnd;
};

// Each landscape x lies 4000 further right than its portrait x.
const Layout kLayouts[] = {
    {"portrait", 1, PageOrientation::Portrait, 8600, 10000, 11000},
    {"landscape", 2, PageOrientation::Landscape, 12600, 14000, 15000},
};

struct ExpectedText {
    QString text;
    double x;
    double y;
    double size;
};

// Every header text must be on the given page at exactly the given place and size, in bold and in
// Times New Roman.
void expectText(const PrintedDocument &d, int page, const ExpectedText &e)
{
    SCOPED_TRACE(e.text.toStdString());
    const PrintedText *t = d.findText(e.text, page);
    ASSERT_NE(t, nullptr) << "not on page " << page;
    EXPECT_DOUBLE_EQ(t->x, e.x);
    EXPECT_DOUBLE_EQ(t->y, e.y);
    EXPECT_DOUBLE_EQ(t->fontSize, e.size);
    EXPECT_TRUE(t->bold);
    EXPECT_EQ(t->fontName, kTimes);
}

// Every line on the page must be a horizontal rule running from x 600 to ruleEnd. The function
// returns their heights in the order they were drawn.
std::vector<double> lineYs(const PrintedDocument &d, int page, double ruleEnd)
{
    std::vector<double> ys;
    for (const PrintedLine &l : d.linesOnPage(page)) {
        EXPECT_EQ(l.kind, PrintedLine::Line);
        EXPECT_DOUBLE_EQ(l.x1, 600);
        EXPECT_DOUBLE_EQ(l.x2, ruleEnd);
        EXPECT_DOUBLE_EQ(l.y1, l.y2);
        ys.push_back(l.y1);
    }
    return ys;
}

} // namespace

TEST(PrintPaginaKop, TwoPageListCarriesTheHeaderOnEveryPage)
{
    for (const Layout &layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        swtest::TestEnv env;
        // A fixed clock makes the print date predictable: 05-03-2024.
        env.clock.current = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
        sClubNaam = QStringLiteral("Biljartclub De Keu").leftJustified(40);
        loadCompetition(QStringLiteral("Wintercompetitie 2024"), QStringLiteral("Libre klein"));

        // 5 rows with 3 per page give two pages.
        ASSERT_TRUE(printSampleList(layout.iRichting, 5, 3));

        ASSERT_EQ(env.printers.documents().size(), 1);
        const PrintedDocument &d = env.printers.lastDocument();
        EXPECT_TRUE(d.ended);
        EXPECT_EQ(d.pages, QList<PageOrientation>(2, layout.orientation));
        // No logo file was written to the program folder, so no picture is drawn.
        EXPECT_TRUE(d.pictures.isEmpty()) << "no logo file";

        // A separate printer in Times 10 serves as a ruler: it gives the line height and the
        // column positions the printout should use.
        RecordingPrinter ruler;
        ruler.setFontName(kTimes);
        ruler.setFontSize(10);
        const double line = ruler.textHeight();
        for (int page = 1; page <= 2; ++page) {
            SCOPED_TRACE(page);
            expectText(d, page, {QStringLiteral("Biljartclub De Keu"), 2000, 200, 22});
            expectText(d, page, {QStringLiteral("Wintercompetitie 2024"), 2000, 800, 16});
            expectText(d, page, {QStringLiteral("Libre klein"), 2000, 1200, 16});
            expectText(d, page, {QStringLiteral("Afdrukdatum: 05-03-2024"), layout.dateX, 1300, 10});
            expectText(d, page, {QStringLiteral("Ledenlijst"), 2000, 1800, 16});
            expectText(d, page, {QStringLiteral("Pagina  %1").arg(page), layout.pageX, 1800, 10});
            // There are two double rules, at 1700/1730 and at 2200/2230. The header ends on the
            // lower one.
            EXPECT_EQ(lineYs(d, page, layout.ruleEnd), (std::vector<double>{1700, 1730, 2200, 2230}));

            // The column headings start one line below the lower rule, in the caller's font.
            const PrintedText *heading = d.findText(QStringLiteral("Naam"), page);
            ASSERT_NE(heading, nullptr);
            EXPECT_NEAR(heading->x, ruler.columnX(5), 1e-6);
            EXPECT_NEAR(heading->y, 2230 + line, 1e-6);
            EXPECT_FALSE(heading->bold);
            EXPECT_TRUE(heading->underline);
            EXPECT_DOUBLE_EQ(heading->fontSize, 10);
        }
        // Page 1 holds 6 header texts, 2 headings and 3 rows of 2 texts each, making 14. Page 2
        // holds 6, 2 and 2 rows, making 12.
        EXPECT_EQ(d.textsOnPage(1).size(), 6 + 2 + 3 * 2);
        EXPECT_EQ(d.textsOnPage(2).size(), 6 + 2 + 2 * 2) << "the break came only because rows followed";
        const PrintedText *row4 = d.findText(QStringLiteral("Speler 4"));
        ASSERT_NE(row4, nullptr);
        EXPECT_EQ(row4->page, 2);
        // Row 4 is the first row on page 2. It lies two lines below the lower rule, one line below
        // the headings.
        EXPECT_NEAR(row4->y, 2230 + 2 * line, 1e-6);
        EXPECT_FALSE(row4->underline);
        // A number printed at column 40 minus its digit count has its separator in column 40.
        const PrintedText *moy = d.findText(QStringLiteral("4,250"));
        ASSERT_NE(moy, nullptr);
        EXPECT_NEAR(moy->x, ruler.columnX(39), 1e-6);

        // A finished print shows exactly one message: the options' doneText, as an Information box
        // titled "Gereed" with an OK button.
        ASSERT_EQ(env.messages.log().size(), 1);
        const auto &box = env.messages.log().first();
        EXPECT_EQ(box.text, QStringLiteral("Ledenlijst is afgedrukt"));
        EXPECT_EQ(box.title, QStringLiteral("Gereed"));
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_EQ(box.buttons, MsgButtons::OK);
    }
}

TEST(PrintPaginaKop, WhatTheHeaderLeavesOutAndItsStateOnReturn)
{
    struct Case {
        const char *name;
        bool competition;
        QString sub;
        QString title;
        qint16 page;
        QStringList absent; // texts that must not be printed
        int textCount;
        double sizeAfter;
    };
    // Without a loaded competition only four texts remain: club, date, title and page. With page 0
    // or a negative page the number is not printed, so the font size is left at the title's 16
    // instead of the page number's 10. An empty title, a missing page number or a blank
    // sub-designation each leave five texts.
    const Case cases[] = {
        {"no competition loaded",
         false,
         QStringLiteral("B"),
         QStringLiteral("Lijst"),
         1,
         {QStringLiteral("Najaar"), QStringLiteral("B")},
         4,
         10},
        {"blank sub-designation", true, QString(), QStringLiteral("Lijst"), 2, {}, 5, 10},
        {"page 0 prints no number", true, QStringLiteral("B"), QStringLiteral("Lijst"), 0, {}, 5, 16},
        {"negative page prints no number", true, QStringLiteral("B"), QStringLiteral("Lijst"), -1, {}, 5, 16},
        {"empty title", true, QStringLiteral("B"), QString(), 1, {}, 5, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        swtest::TestEnv env;
        sClubNaam = QStringLiteral("Club");
        loadCompetition(QStringLiteral("Najaar"), c.sub, c.competition);
        RecordingPrinter p;
        p.setFontName(QStringLiteral("Arial"));
        // Each case prints in portrait orientation.
        PrintPaginaKop(p, 1, c.title, c.page);

        // The header hands the printer back with bold off and the caller's font name, its pen at
        // the right end of the portrait rule (11000) and on the lower rule (2230).
        EXPECT_FALSE(p.fontBold());
        EXPECT_DOUBLE_EQ(p.fontSize(), c.sizeAfter);
        EXPECT_EQ(p.fontName(), QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(p.currentX(), 11000);
        EXPECT_DOUBLE_EQ(p.currentY(), 2230);

        const PrintedDocument &d = p.documents().first();
        EXPECT_EQ(d.texts.size(), c.textCount);
        for (const PrintedText &t : d.texts) {
            // No empty string is ever printed, and nothing is placed at the height of the
            // sub-designation when it is left out.
            EXPECT_FALSE(t.text.isEmpty());
            EXPECT_FALSE(c.absent.contains(t.text)) << t.text.toStdString();
            if (c.sub.isEmpty() || !c.competition) {
                EXPECT_NE(t.y, 1200) << "nothing in the place of the sub-designation";
            }
        }
        // "Pagina" followed by two spaces and the number appears only when the page number is
        // above 0.
        EXPECT_EQ(d.findText(QStringLiteral("Pagina  %1").arg(c.page)) != nullptr, c.page > 0);
        // The four rules are drawn in every case.
        EXPECT_EQ(d.lines.size(), 4);
    }
}

TEST(PrintPaginaKop, LogoIsScaledToALongSideOf1200)
{
    struct Case {
        int w;
        int h;
        double boxW;
        double boxH;
        float ratio;
    };
    // The longer side becomes 1200 and the shorter side becomes 1200 times the ratio of short to
    // long, cut to its whole part. Worked: 700x600 has ratio 600 / 700 ≈ 0.857 and a height of
    // 1028.57, which becomes 1028.
    const Case cases[] = {
        {600, 300, 1200, 600, 0.5f},
        {300, 600, 600, 1200, 0.5f},
        {1200, 1200, 1200, 1200, 1.0f},
        {700, 600, 1200, 1028, 6.0f / 7.0f}, // 1028.57: the whole part, not rounded
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        swtest::TestEnv env;
        // The 4x2 file on disk only has to exist. The picture drawn is hoofdLogo, as its pixel
        // size shows.
        ASSERT_TRUE(QImage(4, 2, QImage::Format_RGB32)
                        .save(env.programFolder() + QStringLiteral("Stootwerk_logo.bmp")));
        hoofdLogo() = QImage(c.w, c.h, QImage::Format_RGB32);
        RecordingPrinter p;
        // The logo is drawn at (600, 300) whatever the orientation.
        PrintPaginaKop(p, 2, QStringLiteral("Stand"), 1);

        const PrintedDocument &d = p.documents().first();
        ASSERT_EQ(d.pictures.size(), 1);
        const PrintedPicture &pic = d.pictures.first();
        EXPECT_DOUBLE_EQ(pic.x, 600);
        EXPECT_DOUBLE_EQ(pic.y, 300);
        EXPECT_DOUBLE_EQ(pic.width, c.boxW);
        EXPECT_DOUBLE_EQ(pic.height, c.boxH);
        // The image keeps its own pixel size; only the box it is drawn into is scaled.
        EXPECT_EQ(pic.pixels, QSize(c.w, c.h));
        EXPECT_FLOAT_EQ(sngLogoVerhouding, c.ratio);
    }
}

// With hoofdLogo set but no logo file in the program folder, no picture is drawn.
TEST(PrintPaginaKop, LogoOnlyWhenTheLogoFileExists)
{
    swtest::TestEnv env;
    sClubNaam = QStringLiteral("Club");
    hoofdLogo() = QImage(600, 300, QImage::Format_RGB32);
    RecordingPrinter p;
    PrintPaginaKop(p, 1, QStringLiteral("Stand"), 1);
    EXPECT_TRUE(p.documents().first().pictures.isEmpty());

    // A logo file the main window could not read gives it no picture: nothing to draw, no failure.
    ASSERT_TRUE(
        QImage(4, 2, QImage::Format_RGB32).save(env.programFolder() + QStringLiteral("Stootwerk_logo.bmp")));
    hoofdLogo() = QImage();
    RecordingPrinter q;
    PrintPaginaKop(q, 1, QStringLiteral("Stand"), 1);
    EXPECT_TRUE(q.documents().first().pictures.isEmpty());
    // Without the picture the header texts are still printed.
    EXPECT_EQ(q.documents().first().texts.size(), 4);
}

// The same list as a real PDF: two pages of the right orientation with every word on the paper.
TEST(PrintPaginaKop, ListRendersToPdf)
{
    for (const Layout &layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        swtest::TestEnv env;
        sClubNaam = QStringLiteral("Biljartclub De Keu");
        loadCompetition(QStringLiteral("Wintercompetitie 2024"), QStringLiteral("Libre klein"));
        QImage logo(600, 300, QImage::Format_RGB32);
        logo.fill(QColor(20, 90, 160));
        ASSERT_TRUE(logo.save(env.programFolder() + QStringLiteral("Stootwerk_logo.bmp")));
        hoofdLogo() = logo;
        const QString pdf = env.tempPath(QStringLiteral("lijst.pdf"));
        env.printers.pdfFile = pdf;

        // A page holds fewer rows across than down.
        ASSERT_TRUE(printSampleList(layout.iRichting, 60, layout.iRichting == 1 ? 45 : 33));

        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A PDF file starts with "%PDF-".
        EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
        file.close();

        QProcess info;
        // pdfinfo is an external tool; when it is missing or fails, the rest of the case is
        // skipped.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        if (!info.waitForFinished(20000) || info.exitCode() != 0)
            GTEST_SKIP() << "pdfinfo not available";
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << out.toStdString();
        const bool portrait = layout.orientation == PageOrientation::Portrait;
        // A4 in PDF points is 595 by 842. The page must either have those sizes in its orientation
        // or be reported as rotated 90 degrees.
        const double pageW = portrait ? 595 : 842;
        const double pageH = portrait ? 842 : 595;
        EXPECT_TRUE(out.contains(portrait ? QStringLiteral("595 x 842") : QStringLiteral("842 x 595")) ||
                    out.contains(QStringLiteral("Page rot:        90")))
            << out.toStdString();

        QProcess words;
        words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(words.waitForFinished(20000));
        const QString html = QString::fromUtf8(words.readAllStandardOutput());
        // The regular expression catches each word of the pdftotext -bbox output together with its
        // box. Every box must lie within the page.
        static const QRegularExpression box(QStringLiteral(
            "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
        int count = 0;
        for (auto it = box.globalMatch(html); it.hasNext(); ++count) {
            const auto m = it.next();
            SCOPED_TRACE(m.captured(5).toStdString());
            EXPECT_GE(m.captured(1).toDouble(), 0);
            EXPECT_GE(m.captured(2).toDouble(), 0);
            EXPECT_LE(m.captured(3).toDouble(), pageW);
            EXPECT_LE(m.captured(4).toDouble(), pageH);
        }
        // "Pagina" appears once per page.
        EXPECT_EQ(html.count(QStringLiteral(">Pagina<")), 2);
        // Words off the paper are not extracted at all: every row must be there.
        EXPECT_EQ(html.count(QStringLiteral(">Speler<")), 60);
        EXPECT_TRUE(html.contains(QStringLiteral(">60,250<")));
        // Each row gives at least three words ("Speler", its number and the average), so more than
        // 180 words must be found in all.
        EXPECT_GT(count, 60 * 3);

        // Keep the file and pictures of its pages for whoever wants to look at them.
        const QString keep = qEnvironmentVariable("SW_KEEP_PRINT");
        if (!keep.isEmpty()) {
            const QString name = keep + QLatin1Char('-') + QLatin1String(layout.name);
            QFile::remove(name + QStringLiteral(".pdf"));
            QFile::copy(pdf, name + QStringLiteral(".pdf"));
            QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                           QStringLiteral("50"), pdf, name});
        }
    }
}
