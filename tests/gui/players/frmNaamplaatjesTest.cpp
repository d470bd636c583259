/*
 * Drives the name-plate print window through its real widgets and checks what it prints to the
 * recording printer. The option buttons and four check boxes change the sample plates at once, and
 * they also change the printed plates. The printed plates are placed four to a landscape sheet,
 * with cut lines, a logo and the car figures. The fixture reaches widgets by object name and
 * clicks them. The shared env records printed documents, message boxes, colour and print dialog
 * answers, and a printer failure. The PDF case renders a real file and reads it back with
 * pdftotext, and it is skipped when that tool is missing.
 */
#include "players/frmNaamplaatjes.h"
#include "gui/players/PlayerWindowsFixture.h"
#include "platform/RecordingPrinter.h"
#include "shell/PrintPaginaKop.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>

using namespace playertest;

namespace {

class NamePlatesTest : public PlayerWindowsTest
{
protected:
    // The four check boxes are named Check1 to Check4; each test below uses 1 for the logo, 2 for
    // the caramboles, 3 for the small letters' initials and 4 for the large letters' initials.
    QCheckBox *check(QWidget *w, int n) { return child<QCheckBox>(w, QStringLiteral("Check%1").arg(n)); }
    // Each sample is one of four labels in a control array, indexes 0 to 3, named through
    // sw::arrayName.
    QLabel *sample(QWidget *w, const char *base, int k) { return child<QLabel>(w, sw::arrayName(base, k)); }
    void option(QWidget *w, int i)
    {
        auto *b = child<QRadioButton>(w, sw::arrayName("Option1", i));
        // The click lands 6 pixels from the left at half height, which is inside the button
        // however long its label is.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void tick(QWidget *w, int n)
    {
        QTest::mouseClick(check(w, n), Qt::LeftButton, {}, QPoint(6, check(w, n)->height() / 2));
    }

    // A logo as the main window holds it, with or without its file.
    void logo(int w, int h, bool file = true)
    {
        // The window draws this in-memory image; the logo file written below decides whether a
        // logo appears at all, as the case without a file in LogoSizesOnTheSamplesAndOnPaper
        // shows.
        sw::hoofdLogo() = QImage(w, h, QImage::Format_RGB32);
        sw::hoofdLogo().fill(Qt::darkGreen);
        if (file)
            swtest::writeBytes(sw::programmaPad(sw::kLogoBestand), "BM");
    }
    // Turns one page's cut lines into QLineF so a whole page compares with == against the
    // constants below; pages count from 1.
    static QList<QLineF> lines(const sw::PrintedDocument &d, int page)
    {
        QList<QLineF> out;
        for (const sw::PrintedLine &l : d.linesOnPage(page))
            out << QLineF(l.x1, l.y1, l.x2, l.y2);
        return out;
    }
};

// Cut lines in twips: one line across the sheet's top at y 400, one vertical line at x 15560, and
// one under each plate 2350 below its top. Plates start 2750 apart (800, 3550, 6300, 9050), so
// under(800) lies at y 3150, 400 above the next plate.
const QLineF kTop(100, 400, 16000, 400);
const QLineF kVertical(15560, 100, 15560, 11500);
QLineF under(double top)
{
    return QLineF(100, top + 2350, 16000, top + 2350);
}

TEST_F(NamePlatesTest, OptionsShowOnTheSamplePlates)
{
    std::unique_ptr<sw::frmNaamplaatjes> w;
    show(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Naamplaatjes"));
    EXPECT_TRUE(child<QRadioButton>(w.get(), QStringLiteral("Option1(0)"))->isChecked());
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(check(w.get(), n)->isChecked()) << n;
    // True only when all four samples of one label array satisfy pred.
    const auto all = [&](const char *base, const std::function<bool(QLabel *)> &pred) {
        for (int k = 0; k <= 3; ++k)
            if (!pred(sample(w.get(), base, k)))
                return false;
        return true;
    };
    const auto visible = [](QLabel *l) { return l->isVisible(); };
    const auto hidden = [](QLabel *l) { return !l->isVisible(); };
    const auto reads = [](const char *text) {
        return [text](QLabel *l) { return l->text() == QString::fromUtf8(text); };
    };
    EXPECT_TRUE(all("Label2", visible));
    EXPECT_TRUE(all("Label2", reads("Voorbeeldtekst alles")));
    EXPECT_TRUE(all("Label4", hidden));
    EXPECT_TRUE(all("Label3", hidden));
    EXPECT_TRUE(all("Image1", hidden));

    // Check1 shows the logo, Check2 the caramboles and Check3 the initials on the small-letter
    // samples.
    tick(w.get(), 1);
    EXPECT_TRUE(all("Image1", visible));
    tick(w.get(), 2);
    EXPECT_TRUE(all("Label3", visible));
    EXPECT_TRUE(all("Label3", reads("(130)")));
    tick(w.get(), 3);
    EXPECT_TRUE(all("Label2", reads("J.P. Voorbeeldtekst alles")));

    // "Groot" clears the small letters' initials, which resets their samples.
    option(w.get(), 1);
    EXPECT_TRUE(all("Label4", visible));
    EXPECT_TRUE(all("Label2", hidden));
    EXPECT_FALSE(check(w.get(), 3)->isChecked());
    EXPECT_TRUE(all("Label2", reads("Voorbeeldtekst alles")));
    // The large-letter sample holds 16 characters. "J. " takes 3 of them, leaving 13 for the text,
    // and without initials the full 16 show, as Voorbeeldteksten.
    tick(w.get(), 4);
    EXPECT_TRUE(all("Label4", reads("J. Voorbeeldteks")));
    // Going back to small letters clears Check4 in turn; Label4's text resets even though it is
    // hidden.
    option(w.get(), 0);
    EXPECT_FALSE(check(w.get(), 4)->isChecked());
    EXPECT_TRUE(all("Label4", reads("Voorbeeldteksten")));
    EXPECT_TRUE(all("Label2", visible));
    tick(w.get(), 1);
    EXPECT_TRUE(all("Image1", hidden));

    // The letter colour: chosen, then a cancelled dialog keeps it.
    env.colorDialog.answers = {QColor(0, 0, 255), std::nullopt};
    click(w.get(), QStringLiteral("Command3"));
    click(w.get(), QStringLiteral("Command3"));
    EXPECT_EQ(w->letterKleur(), QColor(0, 0, 255));
    EXPECT_TRUE(all("Label3",
                    [](QLabel *l) { return l->palette().color(QPalette::WindowText) == QColor(0, 0, 255); }));
    EXPECT_TRUE(all("Label4",
                    [](QLabel *l) { return l->palette().color(QPalette::WindowText) == QColor(0, 0, 255); }));

    // But05 is the help button; only the first help line is checked.
    EXPECT_EQ(
        helpLines([&] { clickToolbar(w.get(), QStringLiteral("But05")); }).constFirst(),
        QStringLiteral("U kunt naamplaatjes van uw spelers afdrukken; vier pel vel inclusief snijlijnen."));
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(NamePlatesTest, LogoSizesOnTheSamplesAndOnPaper)
{
    struct Case {
        int w, h;
        bool file;
        QSize sample;   // twips
        QSizeF printed; // twips, none when nothing prints
    };
    // A sample fits a 915-wide or 960-high box, and paper fits 1500 either way. A wide logo takes
    // the full width, so 200x100 gives 915 by 915*100/200 = 457.5, which rounds to 458, and prints
    // at 1500 by 750. A square or upright logo takes the full height, so 3x128 gives 960*3/128 =
    // 22.5, which rounds to 22 (to even), and prints at 1500*3/128 = 35.16, which is cut to 35.
    const Case cases[] = {
        {200, 100, true, {915, 458}, {1500, 750}},  // 457.5: to the even 458
        {3, 128, true, {22, 960}, {35, 1500}},      // 22.5: to the even 22; 35.16 cut to 35
        {100, 100, true, {960, 960}, {1500, 1500}}, // square: the upright rule
        {400, 300, true, {915, 686}, {1500, 1125}}, // 686.25 rounded
        {200, 100, false, {}, {}},                  // no logo file: nothing, and no message
    };
    writePlayers({{1, "Bos", "A."}});
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.file ? "" : " without file"));
        // Each case starts without a logo file, so the case without a file really has none left
        // from the case before.
        QFile::remove(sw::programmaPad(sw::kLogoBestand));
        logo(c.w, c.h, c.file);
        std::unique_ptr<sw::frmNaamplaatjes> w;
        show(w);
        for (int k = 0; k <= 3; ++k)
            EXPECT_EQ(sample(w.get(), "Image1", k)->property("twips").toSize(), c.sample);
        // The logo prints only with Check1 ticked; But03 prints.
        tick(w.get(), 1);
        clickToolbar(w.get(), QStringLiteral("But03"));
        const sw::PrintedDocument &d = env.printers.lastDocument();
        if (c.file) {
            ASSERT_EQ(d.pictures.size(), 1);
            // One plate printed, so the single logo sits at the first plate's top, 800, 350 in
            // from the left.
            EXPECT_EQ(d.pictures[0].x, 350);
            EXPECT_EQ(d.pictures[0].y, 800);
            EXPECT_EQ(QSizeF(d.pictures[0].width, d.pictures[0].height), c.printed);
        } else {
            EXPECT_TRUE(d.pictures.isEmpty());
        }
        // Each print leaves its confirmation message, cleared before the next case.
        env.messages.clear();
    }
}

TEST_F(NamePlatesTest, FourPlatesASheetAtTheirPlaces)
{
    // Round 2 picks each player's second caramboles figure: 31 to 34, and 5 for the fifth player.
    sw::iStandaardRonde = 2;
    writePlayers({
        {1, "Abcdefghijklmnopqrst", "A.B.", {30, 31, 30, 30}},
        {2, "de Vries", "J.", {30, 32, 30, 30}},
        {3, "Bos", "", {30, 33, 30, 30}},
        {4, "Zwart", "P.", {30, 34, 30, 30}},
        {5, "van den Heuvel", "H.", {30, 5, 30, 30}},
    });
    logo(200, 100);
    std::unique_ptr<sw::frmNaamplaatjes> w;
    show(w);
    // The plates print red, with logo, caramboles, large letters and large-letter initials;
    // Command1 prints just as But03 does.
    env.colorDialog.answers = {QColor(200, 0, 0)};
    click(w.get(), QStringLiteral("Command3"));
    tick(w.get(), 1);
    tick(w.get(), 2);
    option(w.get(), 1);
    tick(w.get(), 4);
    click(w.get(), QStringLiteral("Command1"));

    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0, QStringLiteral("Naamplaatjes worden uitgeprint"), MsgIcon::Information,
              QStringLiteral("Gereed"));
    const sw::PrintedDocument &d = env.printers.lastDocument();
    // Five players at four plates a sheet give two landscape sheets, the second holding one plate.
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.pages,
              (QList<sw::PageOrientation>{sw::PageOrientation::Landscape, sw::PageOrientation::Landscape}));
    struct Plate {
        int page;
        double top;
        QString name;
        QString car;
    };
    // Large names are cut to 16 characters with their initials, so "A. " leaves 13 letters of the
    // surname. Empty initials still leave the separating space, as " Bos" shows. The caramboles
    // print with a space before the number.
    const Plate plates[] = {
        {1, 800, "A. Abcdefghijklm", "( 31)"},
        {1, 3550, "J. de Vries", "( 32)"},
        {1, 6300, " Bos", "( 33)"},
        {1, 9050, "P. Zwart", "( 34)"},
        {2, 800, "H. van den Heuve", "( 5)"},
    };
    // Each plate prints two texts, name then caramboles, so plate i owns texts 2i and 2i+1.
    ASSERT_EQ(d.texts.size(), 10);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const sw::PrintedText &name = d.texts[2 * i];
        const sw::PrintedText &car = d.texts[2 * i + 1];
        EXPECT_EQ(name.page, plates[i].page);
        EXPECT_EQ(name.text, plates[i].name);
        // The name sits at x 1800, 200 below the plate top; the caramboles sit at x 13760, 400
        // below it; the logo sits at x 350, on the top.
        EXPECT_EQ(QPointF(name.x, name.y), QPointF(1800, plates[i].top + 200));
        EXPECT_EQ(name.fontSize, 72);
        EXPECT_EQ(name.fontName, QStringLiteral("Times New Roman"));
        EXPECT_TRUE(name.bold);
        EXPECT_EQ(name.color, QColor(200, 0, 0));
        EXPECT_EQ(car.text, plates[i].car);
        EXPECT_EQ(QPointF(car.x, car.y), QPointF(13760, plates[i].top + 400));
        EXPECT_EQ(car.fontSize, 36);
        EXPECT_EQ(car.color, QColor(200, 0, 0));
        ASSERT_GT(d.pictures.size(), i);
        EXPECT_EQ(d.pictures[i].page, plates[i].page);
        EXPECT_EQ(QPointF(d.pictures[i].x, d.pictures[i].y), QPointF(350, plates[i].top));
    }
    EXPECT_EQ(lines(d, 1),
              (QList<QLineF>{kTop, under(800), under(3550), under(6300), under(9050), kVertical}));
    EXPECT_EQ(lines(d, 2), (QList<QLineF>{kTop, under(800), kVertical}));

    // Small letters with initials, no logo and no caramboles; the options stayed as they were.
    EXPECT_TRUE(check(w.get(), 4)->isChecked());
    option(w.get(), 0);
    tick(w.get(), 3);
    tick(w.get(), 1);
    tick(w.get(), 2);
    clickToolbar(w.get(), QStringLiteral("But03"));
    const sw::PrintedDocument &small = env.printers.lastDocument();
    // Without caramboles each plate prints one text. Small names keep their full length at size
    // 48, 400 below the plate top, and the fifth plate sits on sheet two at 800.
    ASSERT_EQ(small.texts.size(), 5);
    EXPECT_TRUE(small.pictures.isEmpty());
    const QString names[] = {"A.B. Abcdefghijklmnopqrst", "J. de Vries", " Bos", "P. Zwart",
                             "H. van den Heuvel"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(small.texts[i].text, names[i]);
        EXPECT_EQ(small.texts[i].y, (i == 4 ? 800 : plates[i].top) + 400);
        EXPECT_EQ(small.texts[i].fontSize, 48);
    }

    // Large letters decide by their own box: the small letters' box ticked again changes nothing.
    option(w.get(), 1);
    tick(w.get(), 3);
    clickToolbar(w.get(), QStringLiteral("But03"));
    EXPECT_EQ(env.printers.lastDocument().texts[0].text, QStringLiteral("Abcdefghijklmnop"));
    // One confirmation for each of the three prints in this test.
    EXPECT_EQ(env.messages.log().size(), 3);
}

TEST_F(NamePlatesTest, SheetsAndCutLinesByNumberOfPlayers)
{
    struct Case {
        int players;
        QList<QList<QLineF>> pages;
    };
    const QList<QLineF> full = {kTop, under(800), under(3550), under(6300), under(9050), kVertical};
    // Zero players still give one sheet with only the vertical line. With four players the sheet
    // is full and the vertical line is drawn a second time at the same place. Five and nine
    // players start a new sheet for the plate after each fourth.
    const Case cases[] = {
        {0, {{kVertical}}},
        {1, {{kTop, under(800), kVertical}}},
        {4, {full + QList<QLineF>{kVertical}}}, // drawn twice at one place
        {5, {full, {kTop, under(800), kVertical}}},
        {9, {full, full, {kTop, under(800), kVertical}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.players);
        // The players file is removed first so each case holds only its own players.
        QFile::remove(sw::spelersPad());
        QList<PlayerData> players;
        for (int i = 1; i <= c.players; ++i)
            players.append({i, "Speler", "S."});
        writePlayers(players);
        env.messages.clear();
        std::unique_ptr<sw::frmNaamplaatjes> w;
        show(w);
        clickToolbar(w.get(), QStringLiteral("But03"));
        const sw::PrintedDocument &d = env.printers.lastDocument();
        ASSERT_EQ(d.pageCount(), c.pages.size());
        for (int p = 0; p < c.pages.size(); ++p)
            EXPECT_EQ(lines(d, p + 1), c.pages[p]) << "page " << p + 1;
        // The confirmation appears even when no player prints.
        EXPECT_EQ(env.messages.texts(), QStringList{"Naamplaatjes worden uitgeprint"});
    }
}

TEST_F(NamePlatesTest, MissingPlayersFileAndCancelledDialogPrintNothing)
{
    std::unique_ptr<sw::frmNaamplaatjes> w;
    show(w);
    // Without a players file, Command1 gives the critical message and never reaches the print
    // dialog.
    click(w.get(), QStringLiteral("Command1"));
    ASSERT_EQ(env.messages.log().size(), 1);
    expectBox(0,
              QStringLiteral("Spelersbestand niet gevonden !\r\nU heeft nog geen spelers aan de competitie "
                             "gekoppeld,\r\nof het bestand is beschadigd (gebruik dan Restore)."),
              MsgIcon::Critical, kTitel);
    EXPECT_EQ(env.printDialog.shown, 0);

    writePlayers({{1, "Bos", "A."}});
    env.messages.clear();
    // A print dialog answered false prints nothing and shows no message.
    env.printDialog.answers = {false};
    clickToolbar(w.get(), QStringLiteral("But03"));
    EXPECT_EQ(env.printDialog.shown, 1);
    EXPECT_TRUE(env.printers.documents().isEmpty());
    EXPECT_TRUE(env.messages.log().isEmpty());

    // A printer out of paper half-way: its message, no confirmation, the window stays.
    env.printers.failure = swtest::FakePrinterFactory::Failure{1, 27};
    clickToolbar(w.get(), QStringLiteral("But03"));
    EXPECT_EQ(env.messages.texts(), QStringList{"Vul papier bij !!"});
    EXPECT_TRUE(w->isVisible());

    // A standard round no player record has (a damaged settings file) stops at the caramboles.
    env.messages.clear();
    // The players were written with no caramboles list, so round 5 is only reached through the
    // settings; with Check2 ticked this ends in the general error box, which names the form.
    sw::iStandaardRonde = 5;
    tick(w.get(), 2);
    clickToolbar(w.get(), QStringLiteral("But03"));
    ASSERT_EQ(env.messages.log().size(), 1);
    EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(env.messages.log()[0].text.contains(QStringLiteral("frmNaamplaatjes")));
}

TEST_F(NamePlatesTest, PrintoutAsPdf)
{
    // Round 1 takes each player's first caramboles figure, 130 for Bos.
    sw::iStandaardRonde = 1;
    writePlayers({{1, "Jansen", "P.", {45, 0, 0, 0}},
                  {2, "de Vries-van Dijk", "K.L.", {28, 0, 0, 0}},
                  {3, "Bos", "A.", {130, 0, 0, 0}},
                  {4, "Zwart", "H.", {7, 0, 0, 0}},
                  {5, "Mulder", "J.", {60, 0, 0, 0}}});
    QImage picture(240, 160, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setBrush(QColor(0, 90, 160));
        p.drawEllipse(20, 10, 200, 140);
    }
    sw::hoofdLogo() = picture;
    swtest::writeBytes(sw::programmaPad(sw::kLogoBestand), "BM");
    std::unique_ptr<sw::frmNaamplaatjes> w;
    show(w);
    tick(w.get(), 1);
    tick(w.get(), 2);
    tick(w.get(), 3);
    env.colorDialog.answers = {QColor(0, 0, 160)};
    click(w.get(), QStringLiteral("Command3"));
    const QString pdf = env.tempPath(QStringLiteral("naamplaatjes.pdf"));
    env.printers.pdfFile = pdf;
    clickToolbar(w.get(), QStringLiteral("But03"));
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess text;
    // pdftotext writes the text to standard output through "-" and ends each page with a form
    // feed, so two form feeds mean two sheets.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForStarted())
        GTEST_SKIP() << "pdftotext not available";
    text.waitForFinished();
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("K.L. de Vries-van Dijk")));
    EXPECT_TRUE(out.contains(QStringLiteral("( 130)")));
    EXPECT_EQ(out.count(QLatin1Char('\f')), 2) << "two sheets";

    // With SW_KEEP_PDF set, the PDF is copied there; the old file is removed first because
    // QFile::copy does not overwrite.
    const QString keep = qEnvironmentVariable("SW_KEEP_PDF");
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }
}

} // namespace
