#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <optional>

class QPaintDevice;

namespace sw {

enum class PageOrientation { Portrait, Landscape };

// Error numbers of the printer failures the printouts report by name.
namespace PrinterError {
constexpr int DeviceTimeout = 25;
constexpr int OutOfPaper = 27;
constexpr int DeviceUnavailable = 68;
} // namespace PrinterError

class AppError;
// The error a printer failure raises, with the description the error number carries.
AppError printerError(int number);

// The printer as the printouts use it: one document, coordinates in twips (1/1440 inch) from the
// top-left corner of the printable area (of a PDF file: the paper's corner), a print position, a
// font, and text placed by the top-left corner of its first character. The document opens at the
// first thing drawn, so a printout that draws nothing leaves no blank page. Failures are thrown as
// AppError.
class Printer
{
public:
    virtual ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Print position.
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }
    void moveTo(double x, double y)
    {
        m_x = x;
        m_y = y;
    }

    // Font of the text printed from now on.
    QString fontName() const { return m_fontName; }
    double fontSize() const { return m_fontSize; }
    bool fontBold() const { return m_bold; }
    bool fontItalic() const { return m_italic; }
    bool fontUnderline() const { return m_underline; }
    void setFontName(const QString &name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    // Colour of the text printed from now on (lines stay black); black at the start.
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color) { m_foreColor = color; }

    // Text at the print position; the position moves to the end of the text. Line breaks in the
    // text end lines.
    void write(const QString &text);
    // The same followed by a line end.
    void print(const QString &text = QString());
    // To column 1 of the next line.
    void newLine();
    // To column n of the current line, or of the next line when the position already lies beyond
    // it; n below 1 counts as 1.
    void tab(int column);
    // Left edge of column n: columns are as wide as the font's average character width.
    double columnX(int column) const;
    double averageCharWidth() const;
    double textWidth(const QString &text) const;
    // Height of one line of text in the current font.
    double textHeight() const;

    // A line of the normal line width; the print position moves to its end point.
    void line(double x1, double y1, double x2, double y2);
    // A rectangle outline, or filled in the fill colour; the print position moves to the second corner.
    void box(double x1, double y1, double x2, double y2, bool filled = false);
    // Colour of the filled boxes drawn from now on; black unless set.
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &colour) { m_fillColor = colour; }
    // The picture scaled into the box; nothing is cropped.
    void paintPicture(const QImage &image, double x, double y, double width, double height);

    // Orientation of the pages started from now on (the first page takes what is set before
    // anything is drawn).
    void setOrientation(PageOrientation orientation);
    PageOrientation orientation() const { return m_orientation; }
    // Number of the current page, from 1.
    int page() const { return m_page; }
    void newPage();
    // Ends the document and sends it; a document with nothing drawn is not opened at all.
    void endDoc();
    // Closes the document after a failure: what was drawn goes out as far as the device takes it,
    // nothing more is added, and no further error is raised.
    void abortDoc() noexcept;
    bool documentOpen() const { return m_open; }

protected:
    Printer();

    // The device the text is measured on, so that what is measured is what comes out.
    virtual const QPaintDevice *metricsDevice() const = 0;
    virtual void beginDocument() = 0;
    virtual void drawText(double x, double y, const QString &text) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawBox(double x1, double y1, double x2, double y2, bool filled) = 0;
    virtual void drawPicture(const QImage &image, double x, double y, double width, double height) = 0;
    virtual void startPage() = 0;
    virtual void finishDocument() = 0;
    virtual void abandonDocument() = 0;

    // The current font resolved for the metrics device, and its metrics there.
    const QFont &deviceFont() const;
    const QFontMetricsF &deviceMetrics() const;
    double toTwips(double deviceUnits) const;
    double toDevice(double twips) const;

private:
    void ensureOpen();
    void writeLine(const QString &text);
    void fontChanged() { m_metrics.reset(); }

    double m_x = 0;
    double m_y = 0;
    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 10;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    QColor m_foreColor = Qt::black;
    PageOrientation m_orientation = PageOrientation::Portrait;
    int m_page = 1;
    bool m_open = false;
    QColor m_fillColor = Qt::black;

    struct Metrics {
        QFont font;
        QFontMetricsF metrics;
        double averageWidth; // twips
    };
    mutable std::optional<Metrics> m_metrics;
};

// The weighted average advance of a-z and the blank with the classic weights, in the units of
// the metrics given. Column widths use this, as the fonts the printouts were laid out for defined
// their average character width.
double weightedAverageCharWidth(const QFontMetricsF &metrics);

} // namespace sw
