#pragma once

#include <QList>
#include <QString>

namespace swtest {

// Where a text starts on a page of a PDF file: the left end of its baseline, in twips from the
// paper's top-left corner, as a reader of the paper would measure it.
struct PdfTextStart {
    int page; // from 1
    double x;
    double y;
};

// Every text shown in the PDF file, in the order it was drawn, read from the pages' content
// streams. Enough of the page description language for what Qt writes: the graphics state stack,
// "cm", the text matrix operators and the text showing operators. An empty list when the file is
// not such a PDF.
QList<PdfTextStart> pdfTextStarts(const QString &fileName);

} // namespace swtest
