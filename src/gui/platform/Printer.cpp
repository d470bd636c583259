/*
 * Implements the device-independent part of the printer: print position, font and page state are
 * kept in twips, and text, line, box, picture and page calls are turned into the protected draw
 * hooks of the subclass. Font metrics are measured on the subclass's metrics device and cached
 * until a font setter clears them. The document opens at the first drawing call, and endDoc or
 * abortDoc closes it and resets page and position.
 */
#include "platform/Printer.h"

#include "records/AppError.h"

#include <QPaintDevice>
#include <QRegularExpression>
#include <algorithm>

namespace sw {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// A position at most this far past a column still counts as being in it: measured widths are
// sums of fractions and must not push text to the next line by rounding alone.
constexpr double kColumnTolerance = 0.001;

} // namespace

// Numbers without a case of their own get the generic description; the source is always Printer.
AppError printerError(int number)
{
    QString description;
    switch (number) {
    case PrinterError::DeviceTimeout:
        description = QStringLiteral("Device timeout");
        break;
    case PrinterError::OutOfPaper:
        description = QStringLiteral("Printer out of paper");
        break;
    case PrinterError::DeviceUnavailable:
        description = QStringLiteral("Device unavailable");
        break;
    default:
        description = QStringLiteral("Printer error");
        break;
    }
    return AppError(number, description, QStringLiteral("Printer"));
}

double weightedAverageCharWidth(const QFontMetricsF &metrics)
{
    // The 26 letter weights and the blank weight add up to 1000, so the division gives a weighted
    // mean: if every character advanced 10 units, the result is 10.
    static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6,  35, 20,
                                         56, 56, 17, 4,  49, 56, 71,  31, 10, 18, 3,  18, 2};
    static constexpr int kBlankWeight = 166;
    double sum = kBlankWeight * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 26; ++i)
        sum += kWeights[i] * metrics.horizontalAdvance(QLatin1Char(static_cast<char>('a' + i)));
    return sum / 1000.0;
}

Printer::Printer() = default;
Printer::~Printer() = default;

void Printer::setFontName(const QString &name)
{
    m_fontName = name;
    fontChanged();
}

void Printer::setFontSize(double points)
{
    m_fontSize = points;
    fontChanged();
}

void Printer::setFontBold(bool on)
{
    m_bold = on;
    fontChanged();
}

void Printer::setFontItalic(bool on)
{
    m_italic = on;
    fontChanged();
}

void Printer::setFontUnderline(bool on)
{
    m_underline = on;
    fontChanged();
}

const QFont &Printer::deviceFont() const
{
    deviceMetrics();
    return m_metrics->font;
}

const QFontMetricsF &Printer::deviceMetrics() const
{
    // Rebuilt only on the first call after a font setter has reset the cache.
    if (!m_metrics) {
        QFont font(m_fontName);
        font.setPointSizeF(m_fontSize);
        font.setBold(m_bold);
        font.setItalic(m_italic);
        font.setUnderline(m_underline);
        // Unhinted advances scale with the size, so the same text measures the same on every device.
        font.setHintingPreference(QFont::PreferNoHinting);
        const QPaintDevice *device = metricsDevice();
        QFont resolved(font, device);
        QFontMetricsF metrics(resolved, device);
        const double average = weightedAverageCharWidth(metrics);
        m_metrics.emplace(Metrics{resolved, metrics, 0.0});
        m_metrics->averageWidth = toTwips(average);
    }
    return m_metrics->metrics;
}

double Printer::toTwips(double deviceUnits) const
{
    // At a logical 1200 dpi, 600 device units become 600 * 1440 / 1200 = 720 twips; toDevice is
    // the exact inverse.
    return deviceUnits * kTwipsPerInch / metricsDevice()->logicalDpiX();
}

double Printer::toDevice(double twips) const
{
    return twips * metricsDevice()->logicalDpiX() / kTwipsPerInch;
}

double Printer::averageCharWidth() const
{
    deviceMetrics();
    return m_metrics->averageWidth;
}

// Column 1 starts at 0; with an average width of 100 twips, column 3 starts at 200, and column 0
// or below counts as 1.
double Printer::columnX(int column) const { return (std::max(column, 1) - 1) * averageCharWidth(); }

double Printer::textWidth(const QString &text) const { return toTwips(deviceMetrics().horizontalAdvance(text)); }

double Printer::textHeight() const { return toTwips(deviceMetrics().lineSpacing()); }

void Printer::ensureOpen()
{
    if (m_open)
        return;
    beginDocument();
    m_open = true;
    m_page = 1;
}

void Printer::writeLine(const QString &text)
{
    // Returning before ensureOpen, an empty piece neither draws nor opens the document.
    if (text.isEmpty())
        return;
    ensureOpen();
    drawText(m_x, m_y, text);
    m_x += textWidth(text);
}

void Printer::write(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // Text "a", a break, then "b" draws a, moves down a line and draws b; a trailing break only
    // moves the line.
    const QStringList parts = text.split(lineBreak);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            newLine();
        writeLine(parts[i]);
    }
}

void Printer::print(const QString &text)
{
    write(text);
    newLine();
}

void Printer::newLine()
{
    m_x = 0;
    m_y += textHeight();
}

void Printer::tab(int column)
{
    const double x = columnX(column);
    // Only the vertical position advances, so the text lands on the requested column of the next
    // line, not at column 1.
    if (m_x > x + kColumnTolerance)
        m_y += textHeight();
    m_x = x;
}

void Printer::line(double x1, double y1, double x2, double y2)
{
    ensureOpen();
    drawLine(x1, y1, x2, y2);
    moveTo(x2, y2);
}

void Printer::box(double x1, double y1, double x2, double y2, bool filled)
{
    ensureOpen();
    drawBox(x1, y1, x2, y2, filled);
    moveTo(x2, y2);
}

void Printer::paintPicture(const QImage &image, double x, double y, double width, double height)
{
    if (image.isNull())
        return;
    ensureOpen();
    drawPicture(image, x, y, width, height);
}

void Printer::setOrientation(PageOrientation orientation) { m_orientation = orientation; }

void Printer::newPage()
{
    // A newPage before anything is drawn opens the document first, and the new page then counts as
    // 2.
    ensureOpen();
    startPage();
    ++m_page;
    moveTo(0, 0);
}

void Printer::endDoc()
{
    if (m_open) {
        // Cleared before finishDocument, so a throw from it still leaves the printer closed; page
        // and position are reset only if it returns.
        m_open = false;
        finishDocument();
    }
    m_page = 1;
    moveTo(0, 0);
}

void Printer::abortDoc() noexcept
{
    if (m_open) {
        m_open = false;
        // Any exception from abandonDocument is dropped to keep abortDoc noexcept.
        try {
            abandonDocument();
        } catch (...) {
        }
    }
    m_page = 1;
    moveTo(0, 0);
}

} // namespace sw
