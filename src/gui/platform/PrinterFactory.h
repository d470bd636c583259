#pragma once

#include "platform/Printer.h"

#include <QString>
#include <memory>

namespace sw {

// Where a printout gets its printer: the printer dialog first, then a printer for the choice made
// there. A test installs one that records.
class PrinterFactory
{
public:
    virtual ~PrinterFactory() = default;
    // Shows the printer dialog; nullptr when the user cancelled it.
    virtual std::unique_ptr<Printer> choosePrinter() = 0;
};

// The printer dialog of platform(), then a QPainter on the QPrinter chosen there.
class RealPrinterFactory : public PrinterFactory
{
public:
    std::unique_ptr<Printer> choosePrinter() override;
};

// The name of the printout being printed ("Stand"): the printer dialog proposes a file of that name.
QString &printoutDocumentName();

} // namespace sw
