/*
 * Turns one UTF-8 topic source into a help record and joins finished records into the help file's
 * bytes. leesBron reads the title line, then the keyword lines, then requires an empty line, then
 * takes the text. Each field passes through fits, which calls isCp1252Tekst before counting
 * encoded bytes against the field's width. The first fault stops reading, leaves a message in
 * error and returns an empty record.
 */
#include "shell/HelpBron.h"

#include "records/Cp1252.h"

#include <QStringList>

namespace sw::helpbron {

namespace {

const QString kTitel = QStringLiteral("Titel:");
const QString kTrefwoord = QStringLiteral("Trefwoord:");

// The code page is checked first, so the byte count matches what the record will hold; a 31-byte
// title against width 30 gives "de titel is 31 bytes, meer dan 30". error must not be null.
bool fits(const QString &value, int width, const QString &what, QString *error)
{
    if (!isCp1252Tekst(value)) {
        *error = what + QStringLiteral(" bevat een teken dat niet in Windows-1252 past");
        return false;
    }
    const qsizetype bytes = Cp1252::encode(value).size();
    if (bytes > width) {
        *error = what + QStringLiteral(" is %1 bytes, meer dan %2").arg(bytes).arg(width);
        return false;
    }
    return true;
}

} // namespace

bool isCp1252Tekst(const QString &text)
{
    // CR and LF pass because the text's lines are joined with CR LF, which the record keeps.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n')
            continue;
        // Control characters (C0, DEL and the C1 range the code page leaves to them) are no text.
        if (u < 0x20 || (u >= 0x7F && u < 0xA0))
            return false;
        // '?' is what the code page writes for a character it cannot hold.
        if (u != u'?' && Cp1252::encodeChar(c) == '?')
            return false;
    }
    // An empty text holds no bad character and so passes.
    return true;
}

HelpOnderwerp leesBron(const QByteArray &utf8, qint16 nummer, QString *error)
{
    // With dummy in place of a null error, every later write to *error is valid.
    QString dummy;
    if (!error)
        error = &dummy;
    error->clear();
    const QString source = QString::fromUtf8(utf8);
    // fromUtf8 replaces bytes it cannot decode, so a re-encoding that differs from the input shows
    // invalid UTF-8.
    if (source.toUtf8() != utf8) {
        *error = QStringLiteral("geen geldige UTF-8");
        return {};
    }
    // Splitting on LF and then chopping one CR accepts both LF and CR LF sources.
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);

    HelpOnderwerp r;
    r.Nummer = nummer;
    qsizetype i = 0;
    if (lines.isEmpty() || !lines[0].startsWith(kTitel)) {
        *error = QStringLiteral("regel 1 moet met \"Titel:\" beginnen");
        return {};
    }
    r.Titel = lines[0].mid(kTitel.size()).trimmed();
    if (r.Titel.isEmpty()) {
        *error = QStringLiteral("de titel is leeg");
        return {};
    }
    if (!fits(r.Titel, kTitelBreedte, QStringLiteral("de titel"), error))
        return {};
    int keywords = 0;
    // The counter rises before the check, so a sixth keyword line is refused; Trefwoord counts
    // from 1.
    for (i = 1; i < lines.size() && lines[i].startsWith(kTrefwoord); ++i) {
        if (++keywords > kTrefwoorden) {
            *error = QStringLiteral("meer dan vijf trefwoorden");
            return {};
        }
        const QString word = lines[i].mid(kTrefwoord.size()).trimmed();
        if (!fits(word, kTrefwoordBreedte, QStringLiteral("trefwoord %1").arg(keywords), error))
            return {};
        r.Trefwoord(keywords) = word;
    }
    if (i >= lines.size() || !lines[i].isEmpty()) {
        *error = QStringLiteral("na de trefwoorden hoort een lege regel te staan (regel %1)").arg(i + 1);
        return {};
    }
    QStringList text = lines.mid(i + 1);
    // Only trailing lines that are blank or all whitespace are dropped; blank lines inside or
    // before the text stay.
    while (!text.isEmpty() && text.last().trimmed().isEmpty())
        text.removeLast();
    r.Tekst = text.join(QStringLiteral("\r\n"));
    if (r.Tekst.isEmpty()) {
        *error = QStringLiteral("de tekst is leeg");
        return {};
    }
    // The width is checked after joining, so each line break costs two bytes.
    if (!fits(r.Tekst, kTekstBreedte, QStringLiteral("de tekst"), error))
        return {};
    return r;
}

QByteArray maakHelpBestand(const QList<HelpOnderwerp> &onderwerpen)
{
    QByteArray out;
    // Records are laid end to end in list order with nothing between them.
    for (const HelpOnderwerp &r : onderwerpen)
        out += r.toBytes();
    return out;
}

} // namespace sw::helpbron
