/*
 * Hands out a printer only after the platform's print dialog accepts. The printer writes pdfFile
 * once when that is set; otherwise it is a recording printer that shares this factory's document
 * list and can be armed with the one-shot failure.
 */
#include "support/FakePrinter.h"

#include "platform/PainterPrinter.h"
#include "platform/Services.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace swtest {

std::unique_ptr<sw::Printer> FakePrinterFactory::choosePrinter()
{
    QPrinter dialogPrinter(QPrinter::HighResolution);
    if (!sw::platform().printDialog->choosePrinter(dialogPrinter))
        return nullptr;
    ++printersMade;
    if (!pdfFile.isEmpty()) {
        auto pdf = sw::PainterPrinter::toPdf(pdfFile);
        pdfFile.clear();
        return pdf;
    }
    auto printer = std::make_unique<sw::RecordingPrinter>(m_documents);
    if (failure) {
        printer->failAfter(failure->afterDrawCalls, failure->errorNumber);
        failure.reset();
    }
    return printer;
}

const sw::PrintedDocument &FakePrinterFactory::lastDocument() const
{
    // An empty list fails the test but still returns a usable reference, to a static empty
    // document.
    if (m_documents->isEmpty()) {
        ADD_FAILURE() << "nothing was printed";
        static const sw::PrintedDocument none;
        return none;
    }
    return m_documents->last();
}

} // namespace swtest
