/*
 * Turns the shown standings into an HTML table fragment and moves the written file into place.
 * standTitel builds the heading text, htmlText escapes every text that goes into the markup, and
 * htmlFragment strings header, rows and footer together as CR LF lines in Windows-1252 bytes.
 * verplaatsHtml then carries the scratch file to the chosen folder: by rename when both lie on one
 * device, by copy and removal otherwise.
 */
#include "standings/HtmlExport.h"

#include "records/Cp1252.h"
#include "records/Fields.h"
#include "shell/FileOps.h"
#include "shell/FolderChange.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace sw
{

QString standTitel(const ShownStandings &s)
{
    // Round 1 gets its digit with no separator, and each later shown round gets " en " only when
    // its plus sign is shown. With rounds 1 and 3 shown and the plus before 3 shown, the title is
    // "Stand in ronde 1 en 3".
    QString t = QStringLiteral("Stand in ronde ");
    if (s.rondeZichtbaar[1])
        t += QLatin1Char('1');
    for (int k = 2; k <= 4; ++k) {
        if (!s.rondeZichtbaar[k])
            continue;
        if (s.plusZichtbaar[k])
            t += QStringLiteral(" en ");
        t += QString::number(k);
    }
    if (s.matchpunten)
        t += QStringLiteral(" op basis van Matchpunten");
    return t;
}

QString htmlText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Walking code points rather than UTF-16 units gives a character outside the Basic
    // Multilingual Plane one reference for its whole value, not two for its surrogates; "é"
    // becomes "&#233;".
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'&':
            out += QStringLiteral("&amp;");
            break;
        case U'<':
            out += QStringLiteral("&lt;");
            break;
        case U'>':
            out += QStringLiteral("&gt;");
            break;
        case U'"':
            out += QStringLiteral("&quot;");
            break;
        default:
            // Every other character up to 127 is copied as it is, so the result holds only ASCII.
            if (c > 127)
                out += QStringLiteral("&#") + QString::number(quint32(c)) + QLatin1Char(';');
            else
                out += QChar(char16_t(c));
        }
    }
    return out;
}

QByteArray htmlFragment(const ShownStandings &s, const QString &competitieNaam, const QDate &datum,
                        const QString &letterKleur, const QString &achtergrondKleur)
{
    const QString fg = htmlText(letterKleur);
    const QString bg = htmlText(achtergrondKleur);
    // Every cell opens with this font tag in the escaped foreground colour.
    const QString cell = QStringLiteral("<font color = ") + fg + QLatin1Char('>');
    QStringList l;

    l << QStringLiteral("<div align=left>");
    l << QStringLiteral("<table border=1 cellpadding=5 bgcolor=") + bg + QLatin1Char('>');
    l << QStringLiteral("<tr>");
    // The name row spans all 15 columns, and the row below it, title (11) plus date (4), adds up
    // to the same 15.
    l << QStringLiteral("<td align=center colspan=15><font size=5 font color =") + fg +
             QStringLiteral("><b>") + htmlText(rtrim(competitieNaam)) + QStringLiteral("</b></font></td>");
    l << QStringLiteral("<tr>");
    l << QStringLiteral("<td align=center colspan=11><font size=4 font color =") + fg +
             QStringLiteral("><b>") + htmlText(standTitel(s)) + QStringLiteral("</b></font></td>");
    l << QStringLiteral("<td align=center colspan=4><font size=4 font color =") + fg +
             QStringLiteral("><b>") + htmlText(datum.toString(QStringLiteral("dd-MM-yyyy"))) +
             QStringLiteral("</b></font></td>");
    l << QStringLiteral("<font size=3>");
    l << QStringLiteral("</tr>");
    l << QStringLiteral("<tr>");
    l << QStringLiteral("<td align=center>") + cell + QStringLiteral("<b>Pos</b></td>");
    l << QStringLiteral("<td>") + cell + QStringLiteral("<b>Naam</b></td>");
    l << QStringLiteral("<td>") + cell + QStringLiteral("<b>VL</b></td>");
    // The three name columns plus these twelve make the 15 columns. In matchpoints mode the points
    // head reads "MP".
    const QString heads[12] = {
        QStringLiteral("Prt"),   s.matchpunten ? QStringLiteral("MP") : QStringLiteral("Pnt"),
        QStringLiteral("Car"),   QStringLiteral("Brt"),
        QStringLiteral("Moy"),   QStringLiteral("HS"),
        QStringLiteral("P.Moy"), QStringLiteral("% Car"),
        QStringLiteral("% Moy"), QStringLiteral("W"),
        QStringLiteral("R"),     QStringLiteral("V")};
    for (const QString &h : heads)
        l << QStringLiteral("<td align=center>") + cell + QStringLiteral("<b>") + h +
                 QStringLiteral("</b></td>");
    l << QStringLiteral("</tr>");

    for (qsizetype r = 0; r < s.rows.size(); ++r) {
        const QStringList &row = s.rows.at(r);
        // A row with fewer than 15 texts gives empty cells for its missing columns instead of
        // reading past its end.
        const auto text = [&row](int column) { return column < row.size() ? row.at(column) : QString(); };
        // Column 0, the Pos text of the list, is not read; the place comes from r, so the first
        // row shows " 1".
        l << QStringLiteral("<tr>");
        // The place in the list, with the blank a non-negative number is written with.
        l << QStringLiteral("<td align=right>") + cell + QLatin1Char(' ') + QString::number(r + 1) +
                 QStringLiteral("</td>");
        l << QStringLiteral("<td align=left>") + cell + htmlText(rtrim(text(1))) + QStringLiteral("</td>");
        l << QStringLiteral("<td align=left>") + cell + htmlText(rtrim(text(2))) + QStringLiteral("</td>");
        // Columns 3 to 14 are written untrimmed and centred; only the two name columns lose their
        // trailing blanks.
        for (int c = 3; c < 15; ++c)
            l << QStringLiteral("<td align=center>") + cell + htmlText(text(c)) + QStringLiteral("</td>");
        l << QStringLiteral("</tr>");
    }

    // The footer spans 2 + 1 + 3 + 9 = 15 columns: a label, the average, a label, then the holder
    // with his series.
    l << QStringLiteral("<tr></tr>");
    l << QStringLiteral("<tr>");
    l << QStringLiteral("<td align=left colspan=2>") + cell + QStringLiteral("Competitiegemiddelde</td>");
    l << QStringLiteral("<td align=center>") + cell + htmlText(s.gemiddelde) + QStringLiteral("</td>");
    l << QStringLiteral("<td colspan=3>") + cell + QStringLiteral("Hoogste serie</td>");
    l << QStringLiteral("<td colspan=9>") + cell + htmlText(rtrim(s.hoogsteSerieHouder)) +
             QStringLiteral("  ") + htmlText(s.hoogsteSerie) + QStringLiteral("</td>");
    l << QStringLiteral("</tr>");
    l << QStringLiteral("</font>");
    l << QStringLiteral("</table>");
    l << QStringLiteral("</div>");

    QString all;
    for (const QString &line : l)
        all += line + QStringLiteral("\r\n");
    // Every text in the string has either passed through htmlText or is an ASCII literal, so the
    // encoding meets no character beyond ASCII. The last line also ends in CR LF.
    return Cp1252::encode(all);
}

QString htmlDoelPad(const QString &map, const QString &naam)
{
    // No separator is added, so the folder must already end in "/".
    return map + naam + QStringLiteral(".html");
}

bool isHtmlNaamTeken(QChar c)
{
    const char16_t u = c.unicode();
    // Only ASCII letters and digits pass besides the blank and "-"; accented letters, dots and
    // slashes are refused.
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u' ' ||
           u == u'-';
}

namespace
{

// The device a path lies on, or -1 when it cannot be read.
qint64 deviceOf(const QString &path)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_dev);
}

} // namespace

void verplaatsHtml(const QString &van, const QString &naar)
{
    // The scratch file leaves the program folder and lands in the chosen one under both folders'
    // locks, as every write there.
    underFolderLocksOf(van, naar, [&] {
        const qint64 from = deviceOf(van);
        // The target may not exist yet, so its folder stands for its device.
        const qint64 to = deviceOf(QFileInfo(naar).absolutePath());
        // When either device cannot be read (-1), the copy path is taken, which also works within
        // one device.
        if (from >= 0 && from == to) {
            replaceFile(van, naar);
            return;
        }
        // A rename cannot cross file systems: put a complete copy in place, then drop the source.
        copyFileAtomically(van, naar);
        removeFile(van);
    });
}

} // namespace sw
