/*
 * Checks the printer layer that reports draw on, in twips, through the recording printer that
 * keeps what would be printed and the PDF painter printer that writes it. Column positions come
 * from an average character width, tab follows fixed rules about when it must break the line, and
 * each write moves the current position on. A document opens only with the first real drawing and
 * ends through endDoc or abortDoc. One test holds the two printers to the same measures, and
 * another holds a PDF's placement to the paper's corner.
 */
#include "platform/PainterPrinter.h"
#include "platform/RecordingPrinter.h"
#include "records/AppError.h"
#include "support/PdfText.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace sw;

namespace {

// The sink is handed on as given; by default none is shared. Every case measures against this one
// font so that the widths the tests assert stay fixed.
std::unique_ptr<RecordingPrinter> timesPrinter(std::shared_ptr<QList<PrintedDocument>> sink = nullptr)
{
    auto p = std::make_unique<RecordingPrinter>(std::move(sink));
    p->setFontName(QStringLiteral("Times New Roman"));
    p->setFontSize(10);
    return p;
}

} // namespace

// Times New Roman at 10 points has an average character width of 821/2048 em (80.2 twips) by the
// classic weighting; Qt's own average (about 110 twips) would push the columns off the page.
TEST(PrinterColumns, ColumnWidthIsTheWeightedAverageOfTheLowercaseLettersAndBlank)
{
    auto p = timesPrinter();
    EXPECT_NEAR(p->averageCharWidth(), 80.2, 1.0);
    // Column n starts at (n - 1) average widths, so column 1 is the left edge and column 35 lies
    // 34 widths in.
    EXPECT_DOUBLE_EQ(p->columnX(1), 0.0);
    EXPECT_DOUBLE_EQ(p->columnX(35), 34 * p->averageCharWidth());

    p->setFontBold(true);
    const double bold10 = p->averageCharWidth();
    EXPECT_GT(bold10, 82.0) << "bold letters are wider";
    // Bold stays set, so the doubled width is compared with the bold width at 10 points, not the
    // regular one.
    p->setFontSize(20);
    EXPECT_NEAR(p->averageCharWidth(), 2 * bold10, 1.0) << "the width follows the size";
}

TEST(PrinterColumns, TabFollowsTheColumnRules)
{
    struct Case {
        const char *name;
        // A start of 9.5 with column 10 puts the pen half a width past where column 10 starts (9
        // widths), which forces a new line.
        double startX; // in columns (fractions allowed) from the left
        int column;
        int expectColumn; // where the text lands
        bool nextLine;
    };
    // The last two cases separate the rules: column 0 from 0.5 is already past column 1 at x 0 and
    // breaks the line, while -4 from 0 sits exactly on column 1 and stays.
    const Case cases[] = {
        {"forward on the same line", 0, 10, 10, false},
        {"exactly at the column stays", 9, 10, 10, false},
        {"just past the column goes to the next line", 9.5, 10, 10, true},
        {"far past goes to the next line", 30, 10, 10, true},
        {"column 0 counts as 1", 0.5, 0, 1, true},
        {"negative counts as 1", 0, -4, 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto p = timesPrinter();
        const double w = p->averageCharWidth();
        p->moveTo(c.startX * w, 1000);
        p->tab(c.column);
        p->write(QStringLiteral("X"));
        const PrintedText &t = p->documents().first().texts.first();
        // Both the break and the forward move land the text at the column's start; only y tells
        // them apart, by one text height.
        EXPECT_NEAR(t.x, (c.expectColumn - 1) * w, 1e-6);
        EXPECT_NEAR(t.y, c.nextLine ? 1000 + p->textHeight() : 1000, 1e-6);
    }
}

TEST(PrinterColumns, TextAfterTextAndLineEnds)
{
    auto p = timesPrinter();
    const double h = p->textHeight();
    // One line of Times at 10 points lies between 200 and 260 twips.
    EXPECT_GT(h, 200.0);
    EXPECT_LT(h, 260.0);

    // Column 5 starts at 4 × 80.2 ≈ 321 twips, so the tab at x 200 moves forward on the same line.
    p->moveTo(200, 2230); // left of column 5
    p->tab(5);
    p->write(QStringLiteral("Naam"));
    // A write leaves the pen at the end of its text, so "Ab" follows "Naam" directly.
    p->write(QStringLiteral("Ab"));
    p->tab(5); // already past column 5: the next line
    p->print(QStringLiteral("Tweede"));
    // The CR LF splits the print into two recorded texts, each on its own line, and the print ends
    // with a line end of its own.
    p->print(QStringLiteral("Derde\r\nVierde"));

    const auto &texts = p->documents().first().texts;
    // The five texts are Naam, Ab, Tweede, Derde and Vierde; each print moves the line on by h and
    // returns x to 0.
    ASSERT_EQ(texts.size(), 5);
    const double col5 = p->columnX(5);
    EXPECT_NEAR(texts[0].x, col5, 1e-6);
    EXPECT_NEAR(texts[1].x, col5 + p->textWidth(QStringLiteral("Naam")), 1e-6);
    EXPECT_DOUBLE_EQ(texts[1].y, 2230);
    EXPECT_NEAR(texts[2].x, col5, 1e-6);
    EXPECT_NEAR(texts[2].y, 2230 + h, 1e-6);
    EXPECT_DOUBLE_EQ(texts[3].x, 0);
    EXPECT_NEAR(texts[3].y, 2230 + 2 * h, 1e-6);
    EXPECT_EQ(texts[4].text, QStringLiteral("Vierde"));
    EXPECT_NEAR(texts[4].y, 2230 + 3 * h, 1e-6);
    EXPECT_DOUBLE_EQ(p->currentX(), 0);
    EXPECT_NEAR(p->currentY(), 2230 + 4 * h, 1e-6);
}

// The recording printer stands in for the PDF printer in tests: both must measure alike, or the
// columns a test checks are not the columns on paper.
TEST(PrinterColumns, RecordingAndPdfPrintersMeasureAlike)
{
    QTemporaryDir dir;
    auto pdf = PainterPrinter::toPdf(dir.filePath(QStringLiteral("m.pdf")));
    auto rec = std::make_unique<RecordingPrinter>();
    for (Printer *p : {static_cast<Printer *>(pdf.get()), static_cast<Printer *>(rec.get())}) {
        p->setFontName(QStringLiteral("Arial"));
        p->setFontSize(12);
        p->setFontBold(true);
    }
    const QString text = QStringLiteral("Jansen, A.B.  1234,567");
    // Tolerances are in twips: a twentieth for the average width and half a twip for a whole
    // string and the line height.
    EXPECT_NEAR(pdf->averageCharWidth(), rec->averageCharWidth(), 0.05);
    EXPECT_NEAR(pdf->textWidth(text), rec->textWidth(text), 0.5);
    EXPECT_NEAR(pdf->textHeight(), rec->textHeight(), 0.5);
    // Setting fonts and measuring must leave the PDF file unopened, since a document starts only
    // with the first drawing.
    EXPECT_FALSE(pdf->documentOpen()) << "measuring opens no document";
}

TEST(PrinterDocument, NothingDrawnOpensNoDocument)
{
    auto p = timesPrinter();
    p->setOrientation(PageOrientation::Landscape);
    p->moveTo(100, 100);
    p->tab(4);
    // A print without text, an empty write and a tab only move the pen, so none of them opens a
    // document.
    p->print();
    p->write(QString());
    EXPECT_GT(p->textWidth(QStringLiteral("abc")), 0);
    p->endDoc();
    EXPECT_TRUE(p->documents().isEmpty());
}

TEST(PrinterDocument, RecordsPagesOrientationLinesPicturesAndEnd)
{
    auto p = timesPrinter();
    p->setOrientation(PageOrientation::Landscape);
    p->setFontBold(true);
    p->moveTo(100, 200);
    p->write(QStringLiteral("een"));
    // A line leaves the pen at its end point, as the next two checks show.
    p->line(600, 1700, 15000, 1700);
    EXPECT_DOUBLE_EQ(p->currentX(), 15000);
    EXPECT_DOUBLE_EQ(p->currentY(), 1700);
    EXPECT_EQ(p->page(), 1);

    // The orientation set before newPage belongs to page 2, which gives one entry per page in
    // d.pages.
    p->setOrientation(PageOrientation::Portrait);
    p->newPage();
    EXPECT_EQ(p->page(), 2);
    EXPECT_DOUBLE_EQ(p->currentX(), 0);
    EXPECT_DOUBLE_EQ(p->currentY(), 0);
    // A filled box is recorded among the lines, as the FilledBox kind, with the page it was drawn
    // on.
    p->box(10, 20, 30, 40, true);
    p->paintPicture(QImage(6, 3, QImage::Format_RGB32), 600, 300, 1200, 600);
    p->setFontBold(false);
    p->setFontItalic(true);
    p->write(QStringLiteral("twee"));
    p->endDoc();

    ASSERT_EQ(p->documents().size(), 1);
    const PrintedDocument &d = p->documents().first();
    EXPECT_TRUE(d.ended);
    EXPECT_FALSE(d.aborted);
    EXPECT_EQ(d.pages, (QList<PageOrientation>{PageOrientation::Landscape, PageOrientation::Portrait}));
    ASSERT_EQ(d.texts.size(), 2);
    EXPECT_EQ(d.texts[0].page, 1);
    EXPECT_TRUE(d.texts[0].bold);
    EXPECT_EQ(d.texts[0].fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(d.texts[1].page, 2);
    EXPECT_FALSE(d.texts[1].bold);
    EXPECT_TRUE(d.texts[1].italic);
    ASSERT_EQ(d.lines.size(), 2);
    EXPECT_EQ(d.lines[0].kind, PrintedLine::Line);
    EXPECT_EQ(d.lines[1].kind, PrintedLine::FilledBox);
    EXPECT_EQ(d.lines[1].page, 2);
    ASSERT_EQ(d.pictures.size(), 1);
    EXPECT_EQ(d.pictures[0].pixels, QSize(6, 3));
    // A picture keeps its own pixel size next to the size it was drawn at, here 1200 by 600 twips.
    EXPECT_DOUBLE_EQ(d.pictures[0].height, 600);
}

TEST(PrinterDocument, FailureIsRaisedAndTheDocumentClosedAfterIt)
{
    auto p = timesPrinter();
    // Two writes succeed and the third raises error number 27 without being recorded, which leaves
    // two texts.
    p->failAfter(2, 27);
    p->write(QStringLiteral("1"));
    p->write(QStringLiteral("2"));
    try {
        p->write(QStringLiteral("3"));
        FAIL() << "no failure raised";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), 27);
    }
    // abortDoc closes the document as aborted and never as ended, so a report that fails stops
    // with no document open.
    p->abortDoc();
    const PrintedDocument &d = p->documents().first();
    EXPECT_EQ(d.texts.size(), 2);
    EXPECT_TRUE(d.aborted);
    EXPECT_FALSE(d.ended);
    EXPECT_FALSE(p->documentOpen());
}

// A PDF file has no hardware margin: what is placed x, y twips into the page lands x, y from the
// paper's corner, in a PDF made for a file and in one chosen as "print to file" in the printer
// dialog, which leaves the page margins of the printer last shown there.
TEST(PrinterDocument, APdfPlacesFromThePapersCorner)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        std::function<std::unique_ptr<PainterPrinter>(const QString &)> make;
        PageOrientation orientation;
    };
    const Case cases[] = {
        {"made for a file", [](const QString &file) { return PainterPrinter::toPdf(file); },
         PageOrientation::Portrait},
        {"print to file in the dialog",
         [](const QString &file) {
             auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
             printer->setOutputFormat(QPrinter::PdfFormat);
             printer->setOutputFileName(file);
             // A PDF chosen through the printer dialog keeps that dialog's page margins, 12 mm on
             // every side here; the test expects the positions to ignore them.
             printer->setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
             return std::make_unique<PainterPrinter>(std::move(printer));
         },
         PageOrientation::Landscape},
    };
    // The PDF places text by its baseline, the font's ascent below the top the printer was given:
    // Liberation Sans, Arial's metric twin, rises 0.905 em, and 10 points are 200 twips.
    const double ascent = 0.905 * 200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        auto p = c.make(file);
        p->setFontName(QStringLiteral("Arial"));
        p->setFontSize(10);
        p->setOrientation(c.orientation);
        p->moveTo(283, 567);
        p->write(QStringLiteral("Eerste"));
        p->newPage();
        p->moveTo(0, 1440);
        p->write(QStringLiteral("Tweede"));
        p->endDoc();

        // The extracted start of each text is its baseline, so each y has the ascent taken off
        // before it is compared with the y given to moveTo.
        const QList<swtest::PdfTextStart> starts = swtest::pdfTextStarts(file);
        ASSERT_EQ(starts.size(), 2);
        EXPECT_EQ(starts[0].page, 1);
        EXPECT_NEAR(starts[0].x, 283, 1.0);
        // One twip of tolerance covers rounding in the PDF's coordinates and in the ascent.
        EXPECT_NEAR(starts[0].y - ascent, 567, 1.0);
        EXPECT_EQ(starts[1].page, 2);
        EXPECT_NEAR(starts[1].x, 0, 1.0);
        EXPECT_NEAR(starts[1].y - ascent, 1440, 1.0);
    }
}
