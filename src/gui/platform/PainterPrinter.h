#pragma once

#include "platform/Printer.h"

#include <QPainter>
#include <memory>

class QPrinter;

namespace sw {

// The printer that puts ink on paper: a QPainter on a QPrinter, which is a real printer (through
// the print system; origin at its printable area) or a PDF file (origin at the paper's corner).
class PainterPrinter : public Printer
{
public:
    explicit PainterPrinter(std::unique_ptr<QPrinter> printer);
    ~PainterPrinter() override;

    // A printer that writes the document as a PDF file.
    static std::unique_ptr<PainterPrinter> toPdf(const QString &fileName);

    QPrinter &qprinter() { return *m_printer; }

protected:
    const QPaintDevice *metricsDevice() const override;
    void beginDocument() override;
    void drawText(double x, double y, const QString &text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2, bool filled) override;
    void drawPicture(const QImage &image, double x, double y, double width, double height) override;
    void startPage() override;
    void finishDocument() override;
    void abandonDocument() override;

private:
    void applyOrientation();
    QPen normalPen() const;
    QPointF point(double x, double y) const { return {toDevice(x), toDevice(y)}; }

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
};

} // namespace sw
