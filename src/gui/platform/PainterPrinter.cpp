#include "platform/PainterPrinter.h"

#include "records/AppError.h"

#include <QPrinter>
#include <algorithm>

namespace sw {

PainterPrinter::PainterPrinter(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

PainterPrinter::~PainterPrinter()
{
    // A document still open here was abandoned half way: what it holds goes out as it is.
    if (m_painter.isActive())
        m_painter.end();
}

std::unique_ptr<PainterPrinter> PainterPrinter::toPdf(const QString &fileName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(fileName);
    return std::make_unique<PainterPrinter>(std::move(printer));
}

const QPaintDevice *PainterPrinter::metricsDevice() const
{
    return m_printer.get();
}

void PainterPrinter::applyOrientation()
{
    m_printer->setPageOrientation(orientation() == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
}

QPen PainterPrinter::normalPen() const
{
    // One dot of a 600 dpi printer, whatever the resolution the device reports.
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, m_printer->resolution() / 600.0));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void PainterPrinter::beginDocument()
{
    applyOrientation();
    // A PDF file has no hardware margin, so the printouts' twips count from the paper's corner
    // there; Qt would otherwise add a default page margin of its own. A real printer keeps the
    // printable area its driver reports as the origin.
    if (m_printer->outputFormat() == QPrinter::PdfFormat) {
        m_printer->setFullPage(true);
        m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    }
    if (!m_painter.begin(m_printer.get()))
        throw printerError(PrinterError::DeviceUnavailable);
}

void PainterPrinter::drawText(double x, double y, const QString &text)
{
    m_painter.setFont(deviceFont());
    m_painter.setPen(foreColor());
    m_painter.drawText(QPointF(toDevice(x), toDevice(y) + deviceMetrics().ascent()), text);
}

void PainterPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    m_painter.setPen(normalPen());
    m_painter.drawLine(point(x1, y1), point(x2, y2));
}

void PainterPrinter::drawBox(double x1, double y1, double x2, double y2, bool filled)
{
    const QRectF rect = QRectF(point(x1, y1), point(x2, y2)).normalized();
    if (filled) {
        m_painter.fillRect(rect, fillColor());
    } else {
        m_painter.setPen(normalPen());
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect);
    }
}

void PainterPrinter::drawPicture(const QImage &image, double x, double y, double width, double height)
{
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(QRectF(point(x, y), QSizeF(toDevice(width), toDevice(height))), image);
}

void PainterPrinter::startPage()
{
    applyOrientation();
    if (!m_printer->newPage())
        throw printerError(PrinterError::DeviceTimeout);
}

void PainterPrinter::finishDocument()
{
    m_painter.end();
    if (m_printer->printerState() == QPrinter::Error)
        throw printerError(PrinterError::DeviceTimeout);
}

void PainterPrinter::abandonDocument()
{
    // The print system cannot take back pages once a job is started, so the pages drawn so far go
    // out; a second failure here is not reported again.
    if (m_painter.isActive())
        m_painter.end();
}

} // namespace sw
