/*
 * Tests runPrintout, which shows the print dialog, resets the global line counter and page number,
 * hands a Printer to a drawing callback, then ends the document and confirms with the options'
 * doneText. Each test builds its own TestEnv, whose fakes record dialogs shown, printed documents
 * and message boxes. The error paths are checked one by one. Printer failure numbers get their own
 * exclamation box. AppError and library exceptions go to the error report naming options.place,
 * which printoutErrorReporter() can replace. FolderBusy gets a refusal box. Each failure path
 * aborts the started document and shows no confirmation.
 */
#include "platform/Printout.h"
#include "records/AppError.h"
#include "shell/FolderLock.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace sw;

namespace {

// The options every test shares: place is the form name the error report prints, doneText is the
// confirmation expected on success, and Landscape is checked against the recorded page list.
PrintoutOptions ledenSpec()
{
    PrintoutOptions options;
    options.place = QStringLiteral("frmLeden");
    options.doneText = QStringLiteral("Ledenlijst is afgedrukt");
    options.orientation = PageOrientation::Landscape;
    return options;
}

// Five rows, one text each.
void fiveRows(Printer &p)
{
    // Numbered 1 to 5, so a finished document holds exactly five texts.
    for (int i = 1; i <= 5; ++i)
        p.print(QStringLiteral("Rij %1").arg(i));
}

} // namespace

TEST(Printout, SetsOrientationAndFontThenEndsAndConfirms)
{
    swtest::TestEnv env;
    // Both globals start away from their reset values, so the callback can prove runPrintout set
    // them to 0 and 1 before drawing.
    iRegelTeller = 9;
    iPaginaNummer = 3;
    QString fontSeen;
    PageOrientation orientationSeen = PageOrientation::Portrait;
    // The lambda copies out what the printer reports; the checks inside only run if runPrintout
    // called the callback at all.
    EXPECT_TRUE(runPrintout(ledenSpec(), [&](Printer &p) {
        EXPECT_EQ(iRegelTeller, 0);
        EXPECT_EQ(iPaginaNummer, 1);
        fontSeen = p.fontName();
        orientationSeen = p.orientation();
        fiveRows(p);
    }));
    EXPECT_EQ(env.printDialog.shown, 1);
    // ledenSpec sets no font, so this font comes from runPrintout itself.
    EXPECT_EQ(fontSeen, QStringLiteral("Times New Roman"));
    EXPECT_EQ(orientationSeen, PageOrientation::Landscape);
    const PrintedDocument &d = env.printers.lastDocument();
    EXPECT_TRUE(d.ended);
    // Five rows fit on one page, so one page is recorded, in the orientation from the options.
    EXPECT_EQ(d.pages, QList<PageOrientation>{PageOrientation::Landscape});
    EXPECT_EQ(d.texts.size(), 5);

    // ASSERT, so first() below is never called on an empty log.
    ASSERT_EQ(env.messages.log().size(), 1);
    const auto &box = env.messages.log().first();
    EXPECT_EQ(box.text, QStringLiteral("Ledenlijst is afgedrukt"));
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.title, QStringLiteral("Gereed"));
    EXPECT_EQ(box.buttons, MsgButtons::OK);
}

TEST(Printout, CancelledDialogPrintsNothingAndSaysNothing)
{
    swtest::TestEnv env;
    // The first and only dialog answer is cancel.
    env.printDialog.answers = {false};
    iRegelTeller = 9;
    iPaginaNummer = 3;
    bool ran = false;
    EXPECT_FALSE(runPrintout(ledenSpec(), [&](Printer &) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(env.printDialog.shown, 1);
    EXPECT_TRUE(env.printers.documents().isEmpty());
    EXPECT_TRUE(env.messages.log().isEmpty());
    // The counters are reset even though the dialog was cancelled and the callback never ran.
    EXPECT_EQ(iRegelTeller, 0);
    EXPECT_EQ(iPaginaNummer, 1);
}

TEST(Printout, PrintoutThatDrawsNothingLeavesNoBlankPage)
{
    swtest::TestEnv env;
    // A font change alone draws nothing: no document is recorded, yet the printout counts as done
    // and still confirms.
    EXPECT_TRUE(runPrintout(ledenSpec(), [](Printer &p) { p.setFontSize(12); }));
    EXPECT_TRUE(env.printers.documents().isEmpty());
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Ledenlijst is afgedrukt")});
}

TEST(Printout, PrinterFailuresEndThePrintoutWithTheirOwnMessage)
{
    struct Case {
        int number;
        int afterDrawCalls;
        QString text;
    };
    // Each case gives the printer failure number, how many draws succeed before the fake fails,
    // and the box text; 25 and 68 fail on the first draw, 27 on the third.
    const Case cases[] = {
        {25, 0, QStringLiteral("Apparaat fout. Staat printer aan ?")},
        {27, 2, QStringLiteral("Vul papier bij !!")},
        {68, 0, QStringLiteral("Apparaat niet beschikbaar !!")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        swtest::TestEnv env;
        // The fake printer factory fails the draw that follows afterDrawCalls successful ones,
        // with the given number.
        env.printers.failure = swtest::FakePrinterFactory::Failure{c.afterDrawCalls, c.number};
        int rowsAttempted = 0;
        EXPECT_FALSE(runPrintout(ledenSpec(), [&](Printer &p) {
            for (int i = 1; i <= 5; ++i) {
                ++rowsAttempted;
                p.print(QStringLiteral("Rij %1").arg(i));
            }
        }));
        // The counter includes the failing call, so for case 27 it is 2 + 1 = 3; a higher count
        // would mean the loop went on after the failure.
        EXPECT_EQ(rowsAttempted, c.afterDrawCalls + 1) << "no row after the failure";
        // With no successful draw no document was started; otherwise it was aborted, not ended,
        // and holds only the rows drawn before the failure.
        if (c.afterDrawCalls > 0) {
            const PrintedDocument &d = env.printers.lastDocument();
            EXPECT_TRUE(d.aborted);
            EXPECT_FALSE(d.ended);
            EXPECT_EQ(d.texts.size(), c.afterDrawCalls);
        } else {
            EXPECT_TRUE(env.printers.documents().isEmpty());
        }
        // The failure box takes the place of the confirmation.
        ASSERT_EQ(env.messages.log().size(), 1) << "one box, no confirmation";
        const auto &box = env.messages.log().first();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.title, QStringLiteral("Let op!"));
        EXPECT_EQ(box.buttons, MsgButtons::OK);
    }
}

TEST(Printout, AnyOtherFailureGoesToTheErrorReportNamingThePlace)
{
    swtest::TestEnv env;
    PrintoutOptions options = ledenSpec();
    // A place with a comma shows that the text goes into the report as it stands.
    options.place = QStringLiteral("frmMatrix, lijstje");
    const auto failing = [](Printer &p) {
        p.print(QStringLiteral("Rij 1"));
        throw AppError(13, QStringLiteral("Type mismatch"));
    };

    EXPECT_FALSE(runPrintout(options, failing));
    ASSERT_EQ(env.messages.log().size(), 1);
    const auto &box = env.messages.log().first();
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    // The report's lines are joined by CRLF: number, description, source, form, a blank line, and
    // a last line whose start alone is pinned.
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 5),
              (QStringList{QStringLiteral("Error nummer:  13"), QStringLiteral("Beschrijving: Type mismatch"),
                           QStringLiteral("In source: Stootwerk"),
                           QStringLiteral("In form : frmMatrix, lijstje"), QString()}));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Gaarne melden aan ")));
    // The report text is also kept in sHelpTekst.
    EXPECT_EQ(sHelpTekst, box.text);
    // One row was drawn before the throw, so a document exists and it is aborted.
    EXPECT_TRUE(env.printers.lastDocument().aborted);

    // The program's own error report, once installed, is the one shown.
    const ErrorReporter saved = printoutErrorReporter();
    QStringList calls;
    printoutErrorReporter() = [&](const AppError &e, const QString &soort, const QString &plaats) {
        // Records the error number, the kind and the place, so the check below can see all three
        // were passed.
        calls << QStringLiteral("%1|%2|%3").arg(e.number()).arg(soort, plaats);
    };
    EXPECT_FALSE(runPrintout(options, failing));
    // Restored right after the call, before any check, so the replacement cannot reach later
    // tests.
    printoutErrorReporter() = saved;
    EXPECT_EQ(calls, QStringList{QStringLiteral("13|form|frmMatrix, lijstje")});
    // Still one box from the first run: the installed reporter replaced the message box.
    EXPECT_EQ(env.messages.log().size(), 1);
}

// The painting printer reports a device it cannot open as unavailable.
TEST(Printout, UnwritablePdfIsAnUnavailableDevice)
{
    swtest::TestEnv env;
    // The folder "geen-map" is not created, so the PDF cannot be opened.
    env.printers.pdfFile = env.tempPath(QStringLiteral("geen-map/lijst.pdf"));
    // fiveRows is passed directly as the callback.
    EXPECT_FALSE(runPrintout(ledenSpec(), fiveRows));
    // The unopenable device gets the same text as failure number 68.
    EXPECT_EQ(env.messages.texts(), QStringList{QStringLiteral("Apparaat niet beschikbaar !!")});
}

// A failure that is not ours gets the number every handler gives such a failure, with its own text.
TEST(Printout, ALibraryFailureGoesToTheErrorReportToo)
{
    swtest::TestEnv env;
    EXPECT_FALSE(runPrintout(ledenSpec(), [](Printer &p) {
        p.print(QStringLiteral("Rij 1"));
        throw std::runtime_error("kapot");
    }));
    ASSERT_EQ(env.messages.log().size(), 1) << "the report, no confirmation";
    const auto &box = env.messages.log().first();
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    // At least four lines, so lines[3] below is in range.
    ASSERT_GE(lines.size(), 4);
    // A non-AppError exception gets number 5, and its what() text becomes the description.
    EXPECT_EQ(lines[0], QStringLiteral("Error nummer:  5"));
    EXPECT_EQ(lines[1], QStringLiteral("Beschrijving: kapot"));
    EXPECT_EQ(lines[3], QStringLiteral("In form : frmLeden"));
    EXPECT_TRUE(env.printers.lastDocument().aborted);
}

// A page that finds a folder held by another copy of the program: the printout ends and the user is
// told as everywhere else, never with the error report.
TEST(Printout, AFolderRefusalIsToldAsARefusal)
{
    swtest::TestEnv env;
    const ErrorReporter saved = printoutErrorReporter();
    int reports = 0;
    printoutErrorReporter() = [&](const AppError &, const QString &, const QString &) { ++reports; };
    // The refusal text below is built from this folder path.
    const FolderBusy busy(QStringLiteral("/club/competities"));
    EXPECT_FALSE(runPrintout(ledenSpec(), [&](Printer &p) {
        p.print(QStringLiteral("Rij 1"));
        // The callback throws the FolderBusy object after one row has been drawn.
        throw busy;
    }));
    printoutErrorReporter() = saved;
    // The reporter was never called: a folder refusal does not go to the error report.
    EXPECT_EQ(reports, 0);
    ASSERT_EQ(env.messages.log().size(), 1) << "the refusal, no confirmation";
    const auto &box = env.messages.log().first();
    EXPECT_EQ(box.text, QStringLiteral("De map /club/competities wordt op dit moment door een ander exemplaar "
                                       "van Stootwerk gewijzigd; probeer het over enkele ogenblikken opnieuw."));
    EXPECT_EQ(box.icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.title, QStringLiteral("Let op!"));
    EXPECT_TRUE(env.printers.lastDocument().aborted);
}
