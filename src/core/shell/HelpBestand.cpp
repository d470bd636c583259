/*
 * Reads help topics from a shipped record file of fixed-length records and supports searching
 * them. A topic is found by its number: first at the matching record, otherwise by scanning the
 * file. A search field is split into up to three comma-separated words. Text counts as a hit when
 * it contains every given word, ignoring case.
 */
#include "shell/HelpBestand.h"

#include "records/RecordFile.h"
#include "shell/ModStootwerk.h"
#include "shell/ShippedData.h"


namespace sw {

namespace {

// Blanks only, on both sides, as the search words are trimmed.
QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

} // namespace

QString helpBestandPad()
{
    return shippedDataFile(kHelpBestand);
}

QList<HelpOnderwerp> leesHelpBestand(const QString &pad)
{
    QList<HelpOnderwerp> out;
    for (const QByteArray &b : RecordFile(pad, HelpOnderwerp::Length).readAll())
        out << HelpOnderwerp::fromBytes(b);
    return out;
}

std::optional<HelpOnderwerp> leesHelpOnderwerp(const QString &pad, int n)
{
    // Record numbers start at 1, so zero or a negative number finds nothing without reading the
    // file.
    if (n < 1)
        return std::nullopt;
    const auto b = RecordFile(pad, HelpOnderwerp::Length).read(n);
    if (!b)
        return std::nullopt;
    return HelpOnderwerp::fromBytes(*b);
}

std::optional<HelpOnderwerp> zoekHelpOnderwerp(const QString &pad, int nummer)
{
    // A sound file holds topic n at record n; a file put together otherwise is searched.
    if (auto r = leesHelpOnderwerp(pad, nummer); r && r->Nummer == nummer)
        return r;
    const RecordFile file(pad, HelpOnderwerp::Length);
    // The first record whose number matches wins, so a duplicate later in the file is never
    // returned.
    const auto hit =
        file.find([nummer](const QByteArray &b) { return HelpOnderwerp::fromBytes(b).Nummer == nummer; });
    if (!hit)
        return std::nullopt;
    return HelpOnderwerp::fromBytes(hit->bytes);
}

QString trefwoordZoekterm(const QString &entry)
{
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    // The left part is used only when the comma stands at index 2 or later: "ab,c" gives "ab". No
    // comma (index -1) or a comma at index 0 or 1 falls through to the whole entry, right-trimmed.
    if (comma + 1 >= 3)
        return entry.left(comma);
    return rtrim(entry);
}

std::array<QString, 3> splitsZoekwoorden(const QString &field)
{
    const QString s = rtrim(field);
    std::array<QString, 3> w;
    const qsizetype p = s.indexOf(QLatin1Char(','));
    if (p < 0) {
        w[0] = s;
    } else {
        w[0] = s.left(p);
        // Only the first two commas split the field, so "a, b ,c,d" gives "a", "b" and "c,d".
        const qsizetype q = s.indexOf(QLatin1Char(','), p + 1);
        if (q < 0) {
            w[1] = s.mid(p + 1);
        } else {
            w[1] = s.mid(p + 1, q - p - 1);
            w[2] = s.mid(q + 1);
        }
    }
    for (QString &word : w)
        word = trimBlanks(word);
    return w;
}

bool isZoekTreffer(const QString &tekst, const std::array<QString, 3> &woorden)
{
    const auto occurs = [&tekst](const QString &w) { return tekst.contains(w, Qt::CaseInsensitive); };
    if (!occurs(woorden[0]))
        return false;
    if (woorden[1].isEmpty())
        return true;
    if (!occurs(woorden[1]))
        return false;
    return woorden[2].isEmpty() || occurs(woorden[2]);
}

QList<qsizetype> woordPosities(const QString &text, const QString &word)
{
    QList<qsizetype> out;
    if (word.isEmpty())
        return out;
    for (qsizetype pos = text.indexOf(word, 0, Qt::CaseInsensitive); pos >= 0;
         pos = text.indexOf(word, pos + word.size(), Qt::CaseInsensitive))
        out << pos;
    return out;
}

} // namespace sw
