/*
 * Builds a high-resolution QPrinter named after the current printout, lets the platform's printer
 * dialog set it up, and wraps it in a PainterPrinter.
 */
#include "platform/PrinterFactory.h"

#include "platform/PainterPrinter.h"
#include "platform/Services.h"

#include <QPrinter>

namespace sw {

QString &printoutDocumentName()
{
    // Shared for the whole run; runPrintout writes it before each dialog.
    static QString name;
    return name;
}

std::unique_ptr<Printer> RealPrinterFactory::choosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(printoutDocumentName());
    // A cancelled dialog yields nullptr, so no painter is created.
    if (!platform().printDialog->choosePrinter(*printer))
        return nullptr;
    return std::make_unique<PainterPrinter>(std::move(printer));
}

} // namespace sw
