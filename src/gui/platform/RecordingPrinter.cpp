/*
 * A test printer that stores each drawing call in the current PrintedDocument of a shared list
 * instead of painting. It measures text on a 1×1 image set to the PDF printer's resolution. A
 * counter of drawing calls can throw a printer error at a chosen point. This lets a test check the
 * abort and report paths of runPrintout.
 */
#include "platform/RecordingPrinter.h"

#include "records/AppError.h"

namespace sw {

namespace {

// Resolution of the PDF printer (QPrinter::HighResolution).
constexpr int kMeasureDpi = 1200;

// Keeps the items' recorded order; page numbers are compared exactly, so page 0 matches nothing
// here.
template <typename T> QList<T> onPage(const QList<T> &items, int page)
{
    QList<T> result;
    for (const T &item : items)
        if (item.page == page)
            result << item;
    return result;
}

} // namespace

QList<PrintedText> PrintedDocument::textsOnPage(int page) const { return onPage(texts, page); }
QList<PrintedLine> PrintedDocument::linesOnPage(int page) const { return onPage(lines, page); }

// Returns the first match in drawing order, pointing into the list; the pointer holds only while
// the document is not changed.
const PrintedText *PrintedDocument::findText(const QString &text, int page) const
{
    for (const PrintedText &t : texts)
        if (t.text == text && (page == 0 || t.page == page))
            return &t;
    return nullptr;
}

// Without a sink a private list is made, reachable only through documents().
RecordingPrinter::RecordingPrinter(std::shared_ptr<QList<PrintedDocument>> sink)
    : m_sink(sink ? std::move(sink) : std::make_shared<QList<PrintedDocument>>()),
      m_device(1, 1, QImage::Format_ARGB32)
{
    // 1200 / 0.0254 = 47244.09, rounded to 47244 dots per metre on both axes.
    const int dotsPerMeter = qRound(kMeasureDpi / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

RecordingPrinter::~RecordingPrinter() = default;

void RecordingPrinter::failAfter(int drawCalls, int errorNumber)
{
    m_failAfter = drawCalls;
    m_failNumber = errorNumber;
}

const QPaintDevice *RecordingPrinter::metricsDevice() const { return &m_device; }

void RecordingPrinter::countDrawCall()
{
    // A value of -1 disables failure. The check comes before the increment, so with failAfter(2,
    // n) the third call throws after two have been recorded.
    if (m_failAfter >= 0 && m_drawCalls >= m_failAfter)
        throw printerError(m_failNumber);
    ++m_drawCalls;
}

void RecordingPrinter::beginDocument()
{
    m_drawCalls = 0;
    // Zero fails before a document is appended; any other limit is counted by countDrawCall from
    // this reset.
    if (m_failAfter == 0)
        throw printerError(m_failNumber);
    m_sink->append(PrintedDocument{});
    // Opening records page 1; each later startPage appends one more orientation.
    current().pages << orientation();
}

void RecordingPrinter::drawText(double x, double y, const QString &text)
{
    countDrawCall();
    current().texts << PrintedText{page(),    x,          y,           text,         fontName(),
                                   fontSize(), fontBold(), fontItalic(), fontUnderline(), foreColor()};
}

void RecordingPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    countDrawCall();
    // Plain lines are always recorded black, whatever the fill colour.
    current().lines << PrintedLine{page(), x1, y1, x2, y2, PrintedLine::Line, QColor(Qt::black)};
}

void RecordingPrinter::drawBox(double x1, double y1, double x2, double y2, bool filled)
{
    countDrawCall();
    current().lines << PrintedLine{page(), x1, y1, x2, y2, filled ? PrintedLine::FilledBox : PrintedLine::Box,
                                   filled ? fillColor() : QColor(Qt::black)};
}

void RecordingPrinter::drawPicture(const QImage &image, double x, double y, double width, double height)
{
    countDrawCall();
    current().pictures << PrintedPicture{page(), x, y, width, height, image.size()};
}

void RecordingPrinter::startPage()
{
    // A new page counts as a drawing call, so it can be the call that fails.
    countDrawCall();
    current().pages << orientation();
}

void RecordingPrinter::finishDocument() { current().ended = true; }

void RecordingPrinter::abandonDocument() { current().aborted = true; }

} // namespace sw
