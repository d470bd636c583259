/*
 * Tests the two class-limit windows (frmKlassenN and frmKlassenR), the pages `printTables` prints
 * for each kind, and the print button with a cancelled and a completed print dialog. The window
 * tests read each table column from one multi-line label. The print test recovers each text's
 * print column from its x position and the average character width of its font. It then checks the
 * block captions, counts the rows and compares sample rows against the `Printed` cases.
 */
#include "competitions/frmKlassen.h"
#include "gui/competitions/CompetitionWindows.h"
#include "platform/RecordingPrinter.h"
#include "shell/ModStootwerk.h"
#include "shell/TeMakenCaramboles.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QToolBar>

using namespace comptest;
using sw::frmKlassen;

namespace {

// Actions are found by object name. The ASSERT only leaves this helper, so the calling hook goes
// on after a missing action.
void trigger(QWidget *window, const QString &key)
{
    QAction *a = window->findChild<QAction *>(key);
    ASSERT_NE(a, nullptr) << key.toStdString();
    a->trigger();
}

// Each label holds one table value per line, so splitting on newline gives the rows in order.
QStringList column(QWidget *window, const QString &name)
{
    return child<QLabel>(window, name)->text().split(QLatin1Char('\n'));
}

// One printed row: the three texts and their print columns.
struct PrintedRow {
    const char *lower, *upper, *caramboles;
    int lowerColumn, upperColumn, carambolesColumn;
};

// Expected printout for one kind of table: `title` is the page heading, `done` the single
// confirmation text, `blocks` the bold discipline captions in order, and `samples` some rows with
// their expected columns.
struct Printed {
    frmKlassen::Soort soort;
    const char *title;
    const char *done;
    std::vector<const char *> blocks;
    int rows; // table rows printed in all
    std::vector<PrintedRow> samples;
};

} // namespace

TEST(FederationTables, WindowsShowTheTables)
{
    swtest::TestEnv env;
    // Runs while the Normaal window is modal; it checks the tables and help, then closes the
    // window through But02.
    env.modal.onNext([&env](QDialog *d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmKlassenN"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Klasse-grenzen"));
        EXPECT_EQ(child<QLabel>(d, QStringLiteral("Label1(2)"))->text(), QStringLiteral("Bandstoten-klein"));
        // The lower bounds of one block: ten rows, from 0.00 up to 35.00.
        const QStringList lower = column(d, QStringLiteral("Text1(1)"));
        ASSERT_EQ(lower.size(), 10);
        EXPECT_EQ(lower.first(), QStringLiteral("0.00"));
        EXPECT_EQ(lower.last(), QStringLiteral("35.00"));
        EXPECT_EQ(column(d, QStringLiteral("Text2(1)")).last(), QStringLiteral("hoger"));
        EXPECT_EQ(column(d, QStringLiteral("Text3(2)")),
                  (QStringList{QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("55"),
                               QStringLiteral("75"), QStringLiteral("100")}));
        EXPECT_EQ(column(d, QStringLiteral("Text2(3)")),
                  (QStringList{QStringLiteral("0.400"), QStringLiteral("0.550"), QStringLiteral("0.700"),
                               QStringLiteral("0.900"), QStringLiteral("hoger")}));
        // Help opens a modal window of its own, so its hook is queued before But05 is triggered.
        env.modal.onNext([](QDialog *help) { help->accept(); });
        trigger(d, QStringLiteral("But05"));
        EXPECT_TRUE(
            sw::sHelpTekst.startsWith(QStringLiteral("U ziet hier van alle klassen de moyennegrenzen")));
        trigger(d, QStringLiteral("But02"));
        EXPECT_FALSE(d->isVisible());
    });
    sw::showFederationTableNormaal();

    env.modal.onNext([](QDialog *d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmKlassenR"));
        const QStringList upper = column(d, QStringLiteral("Text2(1)"));
        // Row 18's upper bound 10.00 reappears as row 19's lower bound, as consecutive classes
        // share their boundary.
        ASSERT_EQ(upper.size(), 23);
        EXPECT_EQ(upper[18], QStringLiteral("10.00"));
        EXPECT_EQ(column(d, QStringLiteral("Text1(1)"))[19], QStringLiteral("10.00"));
        EXPECT_EQ(column(d, QStringLiteral("Text3(1)")).last(), QStringLiteral("300"));
        d->accept();
    });
    sw::showFederationTableRecreanten();
    // Both queued hooks were used, so both windows really opened modally.
    EXPECT_EQ(env.modal.pending(), 0);
}

TEST(FederationTables, PrintedPage)
{
    const std::vector<Printed> cases = {
        {frmKlassen::Soort::Normaal,
         "Overzicht Klassen Normaal",
         "Klassenoverzicht wordt uitgeprint",
         {"Libre klein", "Bandstoten klein", "Driebanden klein"},
         20,
         {{"0.00 -", "0.70", "30", 20, 29, 48},
          {"4.00 -", "7.00", "130", 20, 29, 47},
          {"7.00 -", "11.00", "180", 20, 28, 47},
          {"35.00 -", "hoger", "350", 19, 28, 47},
          {"3.50 -", "hoger", "100", 19, 27, 47},
          {"0.400 -", "0.550", "25", 19, 28, 48}}},
        {frmKlassen::Soort::Recreanten,
         "Overzicht Klasse Recreanten",
         "Klasse-overzicht wordt uitgeprint",
         {"Libre klein"},
         23,
         {{"0.00 -", "0.30", "15", 20, 29, 48},
          {"8.00 -", "10.00", "180", 20, 29, 47},
          {"10.00 -", "11.00", "200", 20, 28, 47},
          {"15.00 -", "hoger", "300", 19, 28, 47}}},
    };
    for (const Printed &c : cases) {
        SCOPED_TRACE(c.title);
        swtest::TestEnv env;
        // Prints straight from the class, with no window, so only the printout and its one message
        // are checked.
        frmKlassen::printTables(c.soort);
        ASSERT_EQ(env.printers.documents().size(), 1u);
        const sw::PrintedDocument &doc = env.printers.lastDocument();
        EXPECT_TRUE(doc.ended);
        EXPECT_EQ(doc.pageCount(), 1);
        EXPECT_EQ(doc.pages[0], sw::PageOrientation::Portrait);
        ASSERT_NE(doc.findText(QString::fromLatin1(c.title)), nullptr);
        EXPECT_EQ(env.messages.texts(), QStringList{QString::fromLatin1(c.done)});
        EXPECT_EQ(env.messages.log()[0].title, QStringLiteral("Gereed"));

        // Column n lies n - 1 average widths of the text's own font from the left.
        auto averageWidth = [](bool bold) {
            sw::RecordingPrinter measure;
            measure.setFontName(QStringLiteral("Times New Roman"));
            measure.setFontSize(12);
            measure.setFontBold(bold);
            return measure.averageCharWidth();
        };
        const double regular = averageWidth(false), bold = averageWidth(true);
        // Inverts x = (column - 1) × width; for example, x equal to 17 average widths gives column
        // 18. The EXPECT_NEAR fails for a text that does not start on a column boundary.
        auto columnOf = [&](const sw::PrintedText *t) {
            const double column = t->x / (t->bold ? bold : regular) + 1;
            EXPECT_NEAR(column, std::round(column), 0.01) << t->text.toStdString();
            return static_cast<int>(std::lround(column));
        };

        // The blocks, each with its bold captions; the first starts one line below 2500 twips.
        QList<double> blockY;
        for (const char *name : c.blocks) {
            const sw::PrintedText *t = doc.findText(QString::fromLatin1(name));
            ASSERT_NE(t, nullptr) << name;
            EXPECT_TRUE(t->bold);
            EXPECT_EQ(t->fontName, QStringLiteral("Times New Roman"));
            EXPECT_EQ(t->fontSize, 12);
            EXPECT_EQ(columnOf(t), 18);
            blockY << t->y;
        }
        // 2 × 12 × 20 is two lines of 12 points at 20 twips per point, so the first caption lies
        // within two lines below 2500 twips.
        EXPECT_GT(blockY[0], 2500);
        EXPECT_LT(blockY[0], 2500 + 2 * 12 * 20);
        // Counts the repeated texts across all blocks. Row starts are the texts ending in " -"
        // below 2500 twips, which leaves out anything in the page header.
        int moy = 0, car = 0, rows = 0;
        for (const sw::PrintedText &t : doc.texts) {
            if (t.text == QLatin1String("Moy-interval")) {
                ++moy;
                EXPECT_TRUE(t.bold);
                EXPECT_EQ(columnOf(&t), 18);
            } else if (t.text == QLatin1String("Car")) {
                ++car;
                EXPECT_EQ(columnOf(&t), 45);
            } else if (t.text.endsWith(QLatin1String(" -")) && t.y > 2500) {
                ++rows;
                EXPECT_FALSE(t.bold);
            }
        }
        // Each block prints one "Moy-interval" and one "Car" caption, so both counts equal the
        // number of blocks.
        EXPECT_EQ(moy, static_cast<int>(c.blocks.size()));
        EXPECT_EQ(car, moy);
        EXPECT_EQ(rows, c.rows);

        // The sample columns show right alignment: "0.00 -" starts in column 20 and the one
        // character longer "35.00 -" in 19, and likewise "0.70" in 29 and "11.00" in 28.
        for (const PrintedRow &r : c.samples) {
            SCOPED_TRACE(r.lower);
            // The row's three texts on one line at their columns.
            const sw::PrintedText *lower = doc.findText(QString::fromLatin1(r.lower));
            ASSERT_NE(lower, nullptr);
            EXPECT_EQ(columnOf(lower), r.lowerColumn);
            const sw::PrintedText *upper = nullptr;
            const sw::PrintedText *caramboles = nullptr;
            for (const sw::PrintedText &t : doc.texts) {
                // Only texts on exactly the lower bound's line count, so equal texts from another
                // row or block are not picked up.
                if (t.y != lower->y)
                    continue;
                if (t.text == QLatin1String(r.upper))
                    upper = &t;
                if (t.text == QLatin1String(r.caramboles))
                    caramboles = &t;
            }
            ASSERT_NE(upper, nullptr);
            ASSERT_NE(caramboles, nullptr);
            EXPECT_EQ(columnOf(upper), r.upperColumn);
            EXPECT_EQ(columnOf(caramboles), r.carambolesColumn);
        }
    }
}

TEST(FederationTables, PrintButtonAndCancelledDialog)
{
    swtest::TestEnv env;
    // The single queued answer cancels the print dialog, which must then yield no document and no
    // message.
    env.printDialog.answers = {false};
    env.modal.onNext([](QDialog *d) {
        trigger(d, QStringLiteral("But03"));
        d->accept();
    });
    sw::showFederationTableRecreanten();
    EXPECT_EQ(env.printDialog.shown, 1);
    EXPECT_TRUE(env.printers.documents().isEmpty());
    EXPECT_TRUE(env.messages.log().isEmpty());

    // To a real PDF once, for a person to look at when SW_SCREENSHOT_DIR is set.
    const QString shots = qEnvironmentVariable("SW_SCREENSHOT_DIR");
    // Without the variable the PDF goes to a temporary path and is checked, but not kept.
    const QString pdf = shots.isEmpty() ? env.tempPath(QStringLiteral("klassen.pdf"))
                                        : shots + QStringLiteral("/klassenN.pdf");
    if (!shots.isEmpty())
        QDir().mkpath(shots);
    env.printers.pdfFile = pdf;
    env.modal.onNext([](QDialog *d) {
        trigger(d, QStringLiteral("But03"));
        d->accept();
    });
    sw::showFederationTableNormaal();
    // More than 1000 bytes is taken as a sign that the page content reached the file.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Klassenoverzicht wordt uitgeprint")});
}
