/*
 * Finds where text starts on each page of a PDF file, in twips from the paper's top-left corner.
 * pdfTextStarts takes the page references from the first /Kids array, then finds each page's media
 * box and content stream. streamData cuts that stream out and inflates it. readContent tokenizes
 * it, tracking the current and text matrices, and records the origin of the first shown text in
 * each BT block. An unreadable file, a missing page tree or a page without a four-number media box
 * gives an empty list.
 */
#include "support/PdfText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTransform>

#include <cctype>

namespace swtest {

namespace {

// A point is 1/72 inch and a twip 1/1440 inch, so a point is 20 twips.
constexpr double kTwipsPerPoint = 20.0;

// What stands between "n 0 obj" and "endobj".
QByteArray objectBody(const QByteArray &pdf, int number)
{
    // The number must stand alone, so looking for object 12 does not match inside "112 0 obj".
    const QRegularExpression head(QStringLiteral("(^|\\s)%1\\s+0\\s+obj").arg(number));
    const QRegularExpressionMatch m = head.match(QString::fromLatin1(pdf));
    if (!m.hasMatch())
        return {};
    const qsizetype start = m.capturedEnd();
    // The body runs to the next endobj; without one the body is empty.
    const qsizetype end = pdf.indexOf("endobj", start);
    return end < 0 ? QByteArray() : pdf.mid(start, end - start);
}

// Reads an indirect reference such as "/Length 7 0 R" and returns its object number (7 here), or
// -1 when the key has none.
int reference(const QByteArray &dictionary, const char *key)
{
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+0\\s+R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(dictionary));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The decoded bytes of a stream object.
QByteArray streamData(const QByteArray &pdf, const QByteArray &object)
{
    const qsizetype keyword = object.indexOf("stream");
    if (keyword < 0)
        return {};
    const QByteArray dictionary = object.left(keyword);
    // Skips the six letters of the keyword and the single line end after it, CRLF or LF.
    qsizetype start = keyword + 6;
    if (object.mid(start, 2) == "\r\n")
        start += 2;
    else if (object.mid(start, 1) == "\n")
        start += 1;
    qsizetype length = -1;
    // The length is either an indirect object whose body holds the number, or an integer written
    // in the dictionary itself.
    if (const int ref = reference(dictionary, "Length"); ref >= 0) {
        length = objectBody(pdf, ref).trimmed().toLongLong();
    } else {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("/Length\\s+(\\d+)")).match(QString::fromLatin1(dictionary));
        if (m.hasMatch())
            length = m.captured(1).toLongLong();
    }
    // Without a length the stream data cannot be cut out, so nothing is returned.
    if (length < 0)
        return {};
    QByteArray data = object.mid(start, length);
    if (dictionary.contains("/FlateDecode")) {
        // qUncompress wants the decoded size ahead of the zlib data; a generous guess does, as
        // page descriptions shrink far less than twentyfold.
        const quint32 guess = static_cast<quint32>(20 * data.size() + 4096);
        // The size prefix is four big-endian bytes; 1000 compressed bytes, for example, give a
        // guess of 20*1000+4096 = 24096.
        QByteArray sized(4, '\0');
        for (int b = 0; b < 4; ++b)
            sized[b] = static_cast<char>((guess >> (8 * (3 - b))) & 0xFF);
        data = qUncompress(sized + data);
    }
    return data;
}

// White space and the characters that end a name or number token.
bool isDelimiter(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || QByteArray("()<>[]{}/%").contains(c);
}

// Runs a content stream and adds where each text object's first shown text starts.
void readContent(const QByteArray &content, int page, const QRectF &mediaBox, QList<PdfTextStart> &out)
{
    // Operands pile up until an operator token arrives; every operator, handled or not, clears
    // them.
    QList<QByteArray> operands;
    QList<QTransform> saved;
    QTransform ctm;
    QTransform tm;
    QTransform tlm;
    bool shownInThisObject = false;
    // number(1) is the last operand and number(6) the sixth from the end; a missing one reads as
    // 0.
    const auto number = [&](qsizetype fromEnd) {
        return operands.value(operands.size() - fromEnd).toDouble();
    };
    // The operands a b c d e f of cm or Tm map in the same order onto QTransform's m11 m12 m21 m22
    // dx dy.
    const auto matrix = [&] {
        return QTransform(number(6), number(5), number(4), number(3), number(2), number(1));
    };

    qsizetype i = 0;
    const qsizetype n = content.size();
    while (i < n) {
        const char c = content[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '%') {
            while (i < n && content[i] != '\n' && content[i] != '\r')
                ++i;
        } else if (c == '(') {
            // A literal string: nested brackets balance, a backslash escapes.
            int depth = 0;
            const qsizetype from = i;
            // depth counts from the opening bracket, so the loop stops at its matching closing
            // bracket.
            for (; i < n; ++i) {
                if (content[i] == '\\')
                    ++i;
                else if (content[i] == '(')
                    ++depth;
                else if (content[i] == ')' && --depth == 0)
                    break;
            }
            // Steps past the closing bracket, so the whole string, brackets included, becomes one
            // operand.
            operands << content.mid(from, ++i - from);
        } else if (c == '<' && content.mid(i, 2) != "<<") {
            // A hex string runs to the next '>'; with none, i jumps to the end and scanning stops.
            const qsizetype end = content.indexOf('>', i);
            operands << content.mid(i, end - i + 1);
            i = end < 0 ? n : end + 1;
        } else if (isDelimiter(c) && c != '/') {
            operands << QByteArray(1, c);
            ++i;
        } else {
            const qsizetype from = i++;
            while (i < n && !isDelimiter(content[i]))
                ++i;
            const QByteArray token = content.mid(from, i - from);
            const char first = token[0];
            // Names and numbers are kept as operands; any other token is treated as an operator.
            if (first == '/' || first == '-' || first == '+' || first == '.' ||
                std::isdigit(static_cast<unsigned char>(first))) {
                operands << token;
                continue;
            }
            if (token == "q") {
                // q and Q save and restore only the current transformation matrix, not the text
                // matrices.
                saved << ctm;
            } else if (token == "Q") {
                if (!saved.isEmpty())
                    ctm = saved.takeLast();
            } else if (token == "cm") {
                // The new matrix is applied first, then the existing one.
                ctm = matrix() * ctm;
            } else if (token == "BT") {
                // Each BT resets both text matrices to identity and lets the next shown text be
                // recorded again.
                tm = tlm = QTransform();
                shownInThisObject = false;
            } else if (token == "Tm") {
                tm = tlm = matrix();
            } else if (token == "Td" || token == "TD") {
                // Td and TD both translate the line matrix by their two operands, and the text
                // matrix restarts from it.
                tlm = QTransform::fromTranslate(number(2), number(1)) * tlm;
                tm = tlm;
            } else if ((token == "Tj" || token == "TJ") && !shownInThisObject) {
                shownInThisObject = true;
                // Text space goes through the text matrix, then the CTM. With media box 0 0 595
                // 842 and origin (72, 770), x = 72*20 = 1440 and y = (842-770)*20 = 1440 twips.
                const QPointF p = QPointF(0, 0) * tm * ctm;
                out << PdfTextStart{page, (p.x() - mediaBox.left()) * kTwipsPerPoint,
                                    (mediaBox.bottom() - p.y()) * kTwipsPerPoint};
            }
            operands.clear();
        }
    }
}

} // namespace

QList<PdfTextStart> pdfTextStarts(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    QList<PdfTextStart> out;
    // The page tree as Qt writes it: one node whose kids are the pages, in order.
    const QRegularExpressionMatch kids =
        QRegularExpression(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]")).match(QString::fromLatin1(pdf));
    if (!kids.hasMatch())
        return {};
    const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    int page = 0;
    for (const QRegularExpressionMatch &kid : ref.globalMatch(kids.captured(1))) {
        // Pages are numbered from 1 in the order their references appear in Kids.
        ++page;
        const QByteArray pageObject = objectBody(pdf, kid.captured(1).toInt());
        const QRegularExpressionMatch box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"))
                                                .match(QString::fromLatin1(pageObject));
        const QStringList corners = box.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // One page without a four-number media box gives up the whole result, not just that page.
        if (corners.size() != 4)
            return {};
        // The media box as PDF has it: y grows upwards, so its "bottom" here is the paper's top.
        const QRectF mediaBox(QPointF(corners[0].toDouble(), corners[1].toDouble()),
                              QPointF(corners[2].toDouble(), corners[3].toDouble()));
        const int contents = reference(pageObject, "Contents");
        // A page without a content reference still counts in the page numbering.
        if (contents < 0)
            continue;
        readContent(streamData(pdf, objectBody(pdf, contents)), page, mediaBox, out);
    }
    return out;
}

} // namespace swtest
