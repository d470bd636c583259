/*
 * Tests the disciplines window and its printed list, and how both this window's and frmOvComp's
 * printouts report printer errors. Each window is opened through `toon`, which queues a hook on
 * `env.modal`; the hook runs while the dialog is modal, inspects it and closes it, and `toon`
 * returns only afterwards. Window and print contents depend on the globals `bCompetitieGeladen`
 * and `rCompetitie.Discipline`, and on the competition file path. So each case sets these before
 * the window opens, and builds a fresh `TestEnv`.
 */
#include "competitions/frmDisciplines.h"
#include "competitions/frmOvComp.h"
#include "platform/RecordingPrinter.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <functional>

using sw::MsgIcon;
using swtest::child;

namespace {

// Queues the hook for the next modal dialog and opens the window without a parent. A `pending()`
// of zero afterwards shows the hook was used, so a window that never went modal fails the test.
void toon(swtest::TestEnv &env, const std::function<void(QDialog *)> &hook)
{
    env.modal.onNext(hook);
    sw::frmDisciplines::toon(nullptr);
    ASSERT_EQ(env.modal.pending(), 0);
}

// Index k holds the name of discipline k + 1, so discipline 9 is "Driebanden groot" at index 8;
// both the window test and the print test rely on this order.
const char *const kNamen[12] = {"Libre klein",       "Bandstoten klein", "Driebanden klein",
                                "(Anker)kader 38/2", "Kader 57/2",       "Ankerkader 57/2",
                                "Libre groot",       "Bandstoten groot", "Driebanden groot",
                                "Ankerkader 47/2",   "Ankerkader 47/1",  "Ankerkader 71/2"};

} // namespace

TEST(Disciplines, TwelveNamesAndTheLoadedOneBold)
{
    // `vet` is discipline - 1 only when a competition is loaded and the discipline lies in 1..12;
    // for example {true, 12, 11} bolds Label2(11), while {false, 9, -1}, {true, 0, -1} and {true,
    // 13, -1} bold nothing.
    const struct {
        bool geladen;
        qint16 discipline;
        int vet; // Label2 index in bold, -1 none
    } cases[] = {{false, 9, -1}, {true, 9, 8}, {true, 1, 0}, {true, 12, 11}, {true, 0, -1}, {true, 13, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.discipline);
        swtest::TestEnv env;
        // Set before `toon`, because the window reads these globals when it is shown.
        sw::bCompetitieGeladen = c.geladen;
        sw::rCompetitie.Discipline = c.discipline;
        toon(env, [&c](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), "Disciplines");
            // 5490 by 4365 twips with the frame: 366 by 291 pixels.
            EXPECT_EQ(d->size(), QSize(366 - 8, 291 - 34));
            EXPECT_EQ(child<QGroupBox>(d, "Frame1")->title(), " Standaard disciplines ");
            for (int k = 0; k < 12; ++k) {
                EXPECT_EQ(child<QLabel>(d, QStringLiteral("Label1(%1)").arg(k))->text(),
                          QString::number(k + 1));
                auto *naam = child<QLabel>(d, QStringLiteral("Label2(%1)").arg(k));
                EXPECT_EQ(naam->text(), kNamen[k]);
                EXPECT_EQ(naam->font().bold(), k == c.vet) << k;
            }
            // Closing the dialog ends the modal loop so `toon` can return and check the queue.
            d->accept();
        });
    }
}

TEST(Disciplines, PrintedListAndHelp)
{
    swtest::TestEnv env;
    toon(env, [&env](QDialog *d) {
        d->findChild<QAction *>("But03")->trigger();
        // The help window is itself modal, so its closing hook must be queued before But05 opens
        // it.
        env.modal.onNext([](QDialog *help) { help->accept(); });
        d->findChild<QAction *>("But05")->trigger();
        d->findChild<QAction *>("But02")->trigger();
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(sw::sHelpTekst,
              "U ziet hier een overzicht van alle disciplines die u met Stootwerk kunt spelen.\r\n"
              "Als er een competitie is geladen, is de gebruikte discipline vet weergegeven.\r\n"
              "Met de knop Printen in de menubalk kunt u een lijstje met alle disciplines uitprinten.");
    swtest::expectBox(env.messages, 0, "Lijstje wordt uitgeprint", MsgIcon::Information, "Gereed");

    // Exactly one document, so the help and close actions printed nothing.
    ASSERT_EQ(env.printers.documents().size(), 1);
    const sw::PrintedDocument &doc = env.printers.lastDocument();
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0], sw::PageOrientation::Portrait);
    EXPECT_NE(doc.findText("Overzicht Disciplines"), nullptr);
    for (const sw::PrintedText &t : doc.texts)
        EXPECT_FALSE(t.text.startsWith("Pagina")) << "page 0 prints no page number";

    sw::RecordingPrinter measure;
    measure.setFontName("Times New Roman");
    measure.setFontSize(12);
    double y = 2500 + measure.textHeight(); // one empty line below 2500 twips
    // Rows step down by one 12-point text height each, so row n lies at 2500 + n heights.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        const QString nummer = QStringLiteral(" %1").arg(n);
        const sw::PrintedText *t = doc.findText(nummer);
        ASSERT_NE(t, nullptr);
        // The last digit stands in column 27: one digit starts in column 26, two in 25.
        EXPECT_NEAR(t->x, measure.columnX(n < 10 ? 26 : 25), 0.5);
        EXPECT_NEAR(t->y, y, 0.5);
        EXPECT_EQ(t->fontSize, 12);
        EXPECT_FALSE(t->bold);
        const sw::PrintedText *naam = nullptr;
        // Names are compared after `rtrim`, so trailing blanks in the printed text do not matter;
        // the last matching text found is the one checked.
        for (const sw::PrintedText &s : doc.texts)
            if (sw::rtrim(s.text) == QLatin1String(kNamen[n - 1]))
                naam = &s;
        ASSERT_NE(naam, nullptr);
        EXPECT_NEAR(naam->x, measure.columnX(32), 0.5);
        EXPECT_NEAR(naam->y, y, 0.5);
        y += measure.textHeight();
    }
}

TEST(Disciplines, PrinterFailuresOfBothPrintouts)
{
    const struct {
        const char *venster;
        void (*print)();
        int fout;
        const char *melding; // the box's text, or a line the error report holds
    } cases[] = {
        {"frmDisciplines", &sw::frmDisciplines::PrintLijstje, 27, "Vul papier bij !!"},
        {"frmDisciplines", &sw::frmDisciplines::PrintLijstje, 57, "In form : frmDisciplines"},
        {"frmOvComp", &sw::frmOvComp::PrintGegevens, 68, "Apparaat niet beschikbaar !!"},
        {"frmOvComp", &sw::frmOvComp::PrintGegevens, 57, "In form : frmOvComp"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.venster + std::to_string(c.fout));
        swtest::TestEnv env;
        // Points the printouts at a competition file in the test's folder that exists with 154
        // zero bytes, so the failure comes from the printer rather than a missing file.
        sw::sCompetitieMap = env.competitionFolder();
        sw::sCompetitieBestand = "A_SW001.swc";
        swtest::writeBytes(sw::competitiePad(), QByteArray(154, '\0'));
        env.printers.failure = {{5, c.fout}};
        c.print();
        ASSERT_EQ(env.messages.log().size(), 1);
        // The text is split on CRLF and one whole line must match, so a one-line box must equal
        // `melding` exactly, while a multi-line error report needs only the line naming the
        // window.
        EXPECT_TRUE(env.messages.log()[0].text.split("\r\n").contains(c.melding))
            << env.messages.log()[0].text.toStdString();
    }
}
