/*
 * Runs every printout through one fixed sequence: it resets the page counters, names the document
 * after the place, gets a printer, sets orientation and font, runs the body and ends the document.
 * Each failure leaves by one of three catch clauses. Each clause aborts the document if a printer
 * was obtained and shows a single message. The error reporter lives in a function-local static, so
 * a test can replace it before the printout runs.
 */
#include "platform/Printout.h"

#include "platform/MessageService.h"
#include "platform/PrinterFactory.h"
#include "platform/Services.h"
#include "records/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/ModStootwerk.h"

#include <exception>

namespace sw {

namespace {

void reportFailure(const AppError &error, const PrintoutOptions &options)
{
    QString text;
    // Only time-out, paper and an unavailable device get the printer's own short text; every other
    // number goes to the error reporter instead of the message box.
    switch (error.number()) {
    case PrinterError::DeviceTimeout:
        text = QStringLiteral("Apparaat fout. Staat printer aan ?");
        break;
    case PrinterError::OutOfPaper:
        text = QStringLiteral("Vul papier bij !!");
        break;
    case PrinterError::DeviceUnavailable:
        text = QStringLiteral("Apparaat niet beschikbaar !!");
        break;
    default:
        printoutErrorReporter()(error, QStringLiteral("form"), options.place);
        return;
    }
    msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
}

// "frmStand" gives "Stand", "frmMatrix, lijstje" gives "Matrix".
QString documentName(const QString &place)
{
    // For example, "frmMatrix, lijstje" is cut at the comma to "frmMatrix", and the prefix is
    // stripped to "Matrix". A place that leaves nothing, such as "" or "frm", falls back to
    // "Stootwerk".
    QString name = place.section(QLatin1Char(','), 0, 0).trimmed();
    if (name.startsWith(QLatin1String("frm")))
        name = name.mid(3);
    return name.isEmpty() ? QStringLiteral("Stootwerk") : name;
}

} // namespace

ErrorReporter &printoutErrorReporter()
{
    // Initialised once with the program's report; assigning through the returned reference swaps
    // it for the rest of the run.
    static ErrorReporter reporter = ToonFoutmelding;
    return reporter;
}

bool runPrintout(const PrintoutOptions &options, const std::function<void(Printer &)> &body)
{
    iRegelTeller = 0;
    iPaginaNummer = 1;
    std::unique_ptr<Printer> printer;
    try {
        printoutDocumentName() = documentName(options.place);
        printer = platform().printers->choosePrinter();
        // Cancelling is not a failure: nothing is aborted and no message or confirmation appears.
        if (!printer)
            return false;
        printer->setOrientation(options.orientation);
        printer->setFontName(options.fontName);
        body(*printer);
        printer->endDoc();
    } catch (const FolderRefusal &refusal) {
        // Another copy at work in a folder the page reads: no fault of the printer or the program.
        if (printer)
            printer->abortDoc();
        tellFolderRefusal(refusal);
        return false;
    } catch (const AppError &error) {
        if (printer)
            printer->abortDoc();
        reportFailure(error, options);
        return false;
    } catch (const std::exception &error) {
        if (printer)
            printer->abortDoc();
        // Any other standard exception is turned into an AppError, so it takes the same route
        // through reportFailure.
        reportFailure(toAppError(error), options);
        return false;
    }
    // Reached only after endDoc succeeded; this is the only path that returns true.
    if (!options.doneText.isEmpty())
        msgBox(options.doneText, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    return true;
}

} // namespace sw
