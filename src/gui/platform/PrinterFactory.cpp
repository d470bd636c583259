#include "platform/PrinterFactory.h"

#include "platform/PainterPrinter.h"
#include "platform/Services.h"

#include <QPrinter>

namespace sw {

std::unique_ptr<Printer> RealPrinterFactory::choosePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!platform().printDialog->choosePrinter(*printer))
        return nullptr;
    return std::make_unique<PainterPrinter>(std::move(printer));
}

} // namespace sw
