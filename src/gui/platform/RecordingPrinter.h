#pragma once

#include "platform/Printer.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <memory>

namespace sw {

// What a recording printer saw, one entry per drawing call, positions in twips.
struct PrintedText {
    int page;
    double x;
    double y;
    QString text;
    QString fontName;
    double fontSize;
    bool bold;
    bool italic;
    bool underline;
    QColor color;
};

struct PrintedLine {
    enum Kind { Line, Box, FilledBox };
    int page;
    double x1;
    double y1;
    double x2;
    double y2;
    Kind kind;
    QColor colour = Qt::black; // of a filled box
};

struct PrintedPicture {
    int page;
    double x;
    double y;
    double width;
    double height;
    QSize pixels;
};

struct PrintedDocument {
    QList<PageOrientation> pages; // one entry per page, its orientation
    QList<PrintedText> texts;
    QList<PrintedLine> lines;
    QList<PrintedPicture> pictures;
    bool ended = false;   // sent with endDoc
    bool aborted = false; // closed after a failure

    int pageCount() const { return static_cast<int>(pages.size()); }
    QList<PrintedText> textsOnPage(int page) const;
    QList<PrintedLine> linesOnPage(int page) const;
    // The first text on the page (any page when 0) that reads exactly so; nullptr when none.
    const PrintedText *findText(const QString &text, int page = 0) const;
};

// A printer that records every drawing call instead of drawing. It measures text on a device of
// the PDF printer's resolution, so columns fall where they fall on paper.
class RecordingPrinter : public Printer
{
public:
    // Documents are appended to the sink (shared with whoever inspects them afterwards).
    explicit RecordingPrinter(std::shared_ptr<QList<PrintedDocument>> sink = nullptr);
    ~RecordingPrinter() override;

    const QList<PrintedDocument> &documents() const { return *m_sink; }

    // Makes the printer fail with this error number once this many drawing calls have succeeded in
    // the current document (0: opening the document fails).
    void failAfter(int drawCalls, int errorNumber);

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
    PrintedDocument &current() { return m_sink->last(); }
    void countDrawCall();

    std::shared_ptr<QList<PrintedDocument>> m_sink;
    QImage m_device;
    int m_drawCalls = 0;
    int m_failAfter = -1;
    int m_failNumber = 0;
};

} // namespace sw
