#pragma once

#include "platform/PrinterFactory.h"
#include "platform/RecordingPrinter.h"

#include <QString>
#include <memory>
#include <optional>

namespace swtest {

// Printers for tests. Each printout first goes through the (scripted) printer dialog; an accepted
// one gets a recording printer whose documents stay here for assertions, or a PDF printer when the
// test set pdfFile.
class FakePrinterFactory : public sw::PrinterFactory
{
public:
    std::unique_ptr<sw::Printer> choosePrinter() override;

    // Every document printed on a recording printer, in order.
    const QList<sw::PrintedDocument> &documents() const { return *m_documents; }
    const sw::PrintedDocument &lastDocument() const;

    // The next printer writes this PDF file instead of recording (once).
    QString pdfFile;
    // The next recording printer fails with the error number after that many drawing calls (once).
    struct Failure {
        int afterDrawCalls;
        int errorNumber;
    };
    std::optional<Failure> failure;

    int printersMade = 0;

private:
    std::shared_ptr<QList<sw::PrintedDocument>> m_documents = std::make_shared<QList<sw::PrintedDocument>>();
};

} // namespace swtest
