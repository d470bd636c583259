// The help file: the topic sources' limits, and the file the build made from them.
#include "shell/HelpBestand.h"
#include "records/Cp1252.h"
#include "shell/HelpBron.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Builds a help topic source as UTF-8 in the layout leesBron reads: a "Titel:" line, one
// "Trefwoord:" line per keyword, a blank line, then the text with one extra trailing line break.
QByteArray source(const QString &title, const QStringList &keywords, const QString &text)
{
    QString s = QStringLiteral("Titel: ") + title + QLatin1Char('\n');
    for (const QString &k : keywords)
        s += QStringLiteral("Trefwoord: ") + k + QLatin1Char('\n');
    return (s + QLatin1Char('\n') + text + QLatin1Char('\n')).toUtf8();
}

} // namespace

TEST(HelpBron, FieldsMustFitTheirRecordUnchanged)
{
    // 999 two-line pieces: 1998 bytes, plus one line break of two bytes makes exactly 2000.
    const QString tekst2000 =
        QString(999, QLatin1Char('a')) + QLatin1Char('\n') + QString(999, QLatin1Char('b'));
    // One 'a' more than tekst2000: 1000 + 2 (CR LF) + 999 makes 2001 stored bytes, one past the
    // text limit.
    const QString tekst2001 =
        QString(1000, QLatin1Char('a')) + QLatin1Char('\n') + QString(999, QLatin1Char('b'));
    struct Case {
        const char *name;
        QByteArray source;
        bool ok;
    };
    // The passing first case sits at each limit that a failing case passes by one: title 30
    // against 31, keyword 25 against 26, text 2000 against 2001 bytes, and five keywords against
    // six.
    const Case cases[] = {
        {"at every limit", source(QString(30, QLatin1Char('T')), {QString(25, QLatin1Char('k'))}, tekst2000),
         true},
        // é, ë and € are single bytes in Windows-1252.
        {"code-page letters", source("Café ë €", {"één"}, "Één € per partij."), true},
        {"title of 31", source(QString(31, QLatin1Char('T')), {}, "x"), false},
        {"text of 2001 after CR LF", source("T", {}, tekst2001), false},
        {"keyword of 26", source("T", {QString(26, QLatin1Char('k'))}, "x"), false},
        {"six keywords", source("T", {"a", "b", "c", "d", "e", "f"}, "a b c d e f"), false},
        {"character outside the code page", source("T", {}, QStringLiteral("Pijl \u2192 hier")), false},
        {"control character", source("T", {}, QStringLiteral("Tab\there")), false},
        {"empty title", source("", {}, "x"), false},
        {"empty text", source("T", {}, ""), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        // Topic number 7 goes in and must come back in Nummer. A refusal shows only as a non-empty
        // error text, so a passing case means an empty error.
        const sw::HelpOnderwerp r = sw::helpbron::leesBron(c.source, 7, &error);
        EXPECT_EQ(error.isEmpty(), c.ok) << error.toStdString();
        if (c.ok) {
            EXPECT_EQ(r.Nummer, 7);
        }
    }

    QString error;
    // Trailing blank lines in the text and a keyword that holds a comma, stored as topic 36.
    const sw::HelpOnderwerp r = sw::helpbron::leesBron(
        source("Klok", {"Alarm", "Backup, competitie"}, "Regel 1\nRegel 2\n\n"), 36, &error);
    ASSERT_TRUE(error.isEmpty());
    // Line breaks become CR LF and the trailing empty lines are dropped. So "Regel 1\nRegel
    // 2\n\n", plus the helper's final newline, ends as "Regel 1\r\nRegel 2".
    EXPECT_EQ(r.Tekst, "Regel 1\r\nRegel 2");
    // The comma stays inside the keyword, and an unused third keyword reads as empty.
    EXPECT_EQ(r.Trefwoord(2), "Backup, competitie");
    EXPECT_EQ(r.Trefwoord(3), "");
    const QByteArray bytes = sw::helpbron::maakHelpBestand({r});
    // One topic gives one fixed record of 2157 bytes, with no header around it.
    ASSERT_EQ(bytes.size(), 2157);
    // The text starts at offset 32: 2 bytes of number plus the 30-byte title that starts at offset
    // 2.
    EXPECT_EQ(bytes.mid(32, 16), QByteArray("Regel 1\r\nRegel 2"));
}

TEST(HelpBestand, SearchWordsAndTheIndexWord)
{
    using W = std::array<QString, 3>;
    // Parts are split on commas and trimmed, into at most three words. The third word keeps the
    // rest, its comma included ("c, d").
    EXPECT_EQ(sw::splitsZoekwoorden("  moyenne  "), (W{"moyenne", "", ""}));
    EXPECT_EQ(sw::splitsZoekwoorden("moyenne , ronde"), (W{"moyenne", "ronde", ""}));
    EXPECT_EQ(sw::splitsZoekwoorden("a, b, c, d"), (W{"a", "b", "c, d"}));
    EXPECT_EQ(sw::splitsZoekwoorden(","), (W{"", "", ""}));

    // A keyword is cut at its comma here, but "a, b" and ", b" below keep the whole right-trimmed
    // text when one letter or none precedes the comma.
    EXPECT_EQ(sw::trefwoordZoekterm("Backup, competitie"), "Backup");
    EXPECT_EQ(sw::trefwoordZoekterm("ab, cd"), "ab");
    EXPECT_EQ(sw::trefwoordZoekterm("a, b  "), "a, b");
    EXPECT_EQ(sw::trefwoordZoekterm(", b"), ", b");

    // Matching ignores case and also hits inside longer words ("rondes" at 16). After a hit, the
    // search resumes past it, so "aaaa" gives 0 and 2, not 1. An empty word gives no positions.
    EXPECT_EQ(sw::woordPosities("Ronde, RONDE en rondes", "ronde"), QList<qsizetype>({0, 7, 16}));
    EXPECT_EQ(sw::woordPosities("aaaa", "aa"), QList<qsizetype>({0, 2}));
    EXPECT_TRUE(sw::woordPosities("tekst", "").isEmpty());
}

// The file the build made from resources/help, as the program finds it.
TEST(HelpBestand, TheShippedFileHoldsFortyTopicsTheIndexCanFind)
{
    sw::setShippedDataFolders({});
    const QString pad = sw::helpBestandPad();
    ASSERT_TRUE(QFileInfo::exists(pad)) << pad.toStdString();
    // 40 records of 2157 bytes make 86280 bytes; anything extra or short changes the size.
    EXPECT_EQ(QFileInfo(pad).size(), 40 * 2157);

    const QList<sw::HelpOnderwerp> topics = sw::leesHelpBestand(pad);
    ASSERT_EQ(topics.size(), 40);
    QString alles;
    for (int k = 1; k <= 40; ++k) {
        const sw::HelpOnderwerp &r = topics[k - 1];
        SCOPED_TRACE(k);
        // Topics are numbered 1 to 40 in file order.
        EXPECT_EQ(r.Nummer, k);
        EXPECT_FALSE(sw::rtrim(r.Titel).isEmpty());
        EXPECT_FALSE(sw::rtrim(r.Tekst).isEmpty());
        // The whole text is readable text: no '?' stands for a character the code page lacks.
        EXPECT_FALSE(sw::rtrim(r.Tekst).contains(QStringLiteral("??")));
        for (int i = 1; i <= 5; ++i) {
            const QString word = sw::rtrim(r.Trefwoord(i));
            EXPECT_FALSE(word.isEmpty()) << "keyword " << i;
            // Each keyword must fit its 25-byte field once encoded to Windows-1252.
            EXPECT_LE(sw::Cp1252::encode(word).size(), 25);
            // A click on the keyword in the index finds it in the text.
            EXPECT_FALSE(sw::woordPosities(r.Tekst, sw::trefwoordZoekterm(word)).isEmpty())
                << word.toStdString();
        }
        // All the texts are joined, so the word checks below look across the whole file.
        alles += r.Tekst;
    }
    for (const char *word :
         {"backup", "restore", "moyenne", "ronde", "stand", "matrix", "etiket", "speler", "lid", "printen",
          "caramboles", "kadrist", "periode", "planning", "klok", "uitslag", "punten"})
        EXPECT_TRUE(alles.contains(QLatin1String(word), Qt::CaseInsensitive)) << word;
    // This program keeps its data in folders and zip archives.
    EXPECT_FALSE(alles.contains(QStringLiteral("diskette"), Qt::CaseInsensitive));
    EXPECT_TRUE(alles.contains(QStringLiteral("zip-bestand"), Qt::CaseInsensitive));
}
