#pragma once

#include "platform/Printer.h"

#include <QString>
#include <functional>

namespace sw {

class AppError;

// What one printout states of its own; the rest is the same for every printout.
struct PrintoutOptions {
    QString place;    // where the error report says the failure happened: "frmLeden", "frmMatrix, lijstje"
    QString doneText; // the closing confirmation under "Gereed"; empty: none
    PageOrientation orientation = PageOrientation::Portrait;
    QString fontName = QStringLiteral("Times New Roman");
};

// Runs a printout the way every printout runs: the counters reset, the printer dialog (cancelled:
// nothing printed, no message), orientation and font name set, the body, the end of the document
// and the printout's confirmation. A failure on the way ends the printout with one box: the
// printer's own message for time-out, paper and an unavailable device, else the error report.
// True when the document was ended and confirmed.
bool runPrintout(const PrintoutOptions &options, const std::function<void(Printer &)> &body);

// The error report a failed printout shows, given the kind of place ("form") and the place: the
// program's error report, unless a test puts another one here.
using ErrorReporter = std::function<void(const AppError &, const QString &sSoort, const QString &sPlaats)>;
ErrorReporter &printoutErrorReporter();

} // namespace sw
