/*
 * Checks the HTML standings fragment byte for byte: its title, its head, rows and foot, and the
 * escaping of text. It also checks moving the finished file into a target folder. headLines and
 * footLines rebuild the fixed table lines from the given colours and texts. crlfLines turns the
 * expected lines into CRLF-ended bytes, so they can be compared directly with what htmlFragment
 * returns.
 */
#include "standings/HtmlExport.h"
#include "records/AppError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sw;

namespace
{

// Every line ends with "\r\n", the last one too. Latin-1 conversion keeps these ASCII lines byte
// for byte.
QByteArray crlfLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &l : lines)
        out += l.toLatin1() + "\r\n";
    return out;
}

// Cells are decoded as UTF-8, so literals such as "Brûlé" become correct QStrings before they are
// escaped.
QStringList row(std::initializer_list<const char *> cells)
{
    QStringList out;
    for (const char *c : cells)
        out << QString::fromUtf8(c);
    return out;
}

// The head of the fragment for a given title line, date, colours and points head.
QStringList headLines(const QString &naam, const QString &titel, const QString &fg, const QString &bg,
                      const QString &punten)
{
    // With an empty colour this gives "<font color = >", which the escaping test expects in its
    // cells.
    const QString cell = QStringLiteral("<font color = ") + fg + QStringLiteral(">");
    // These 13 lines, the 12 column heads and the closing </tr> make the 26 head lines counted in
    // NormalStandingsByteForByte.
    QStringList l = {
        QStringLiteral("<div align=left>"),
        QStringLiteral("<table border=1 cellpadding=5 bgcolor=") + bg + QStringLiteral(">"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td align=center colspan=15><font size=5 font color =") + fg +
            QStringLiteral("><b>") + naam + QStringLiteral("</b></font></td>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td align=center colspan=11><font size=4 font color =") + fg +
            QStringLiteral("><b>") + titel + QStringLiteral("</b></font></td>"),
        QStringLiteral("<td align=center colspan=4><font size=4 font color =") + fg +
            QStringLiteral("><b>05-03-2024</b></font></td>"),
        QStringLiteral("<font size=3>"),
        QStringLiteral("</tr>"),
        QStringLiteral("<tr>"),
        QStringLiteral("<td align=center>") + cell + QStringLiteral("<b>Pos</b></td>"),
        QStringLiteral("<td>") + cell + QStringLiteral("<b>Naam</b></td>"),
        QStringLiteral("<td>") + cell + QStringLiteral("<b>VL</b></td>"),
    };
    // The points head sits second: "Pnt" in normal standings and "MP" in matchpoint standings, as
    // the tests pass it.
    for (const QString &h :
         {QStringLiteral("Prt"), punten, QStringLiteral("Car"), QStringLiteral("Brt"), QStringLiteral("Moy"),
          QStringLiteral("HS"), QStringLiteral("P.Moy"), QStringLiteral("% Car"), QStringLiteral("% Moy"),
          QStringLiteral("W"), QStringLiteral("R"), QStringLiteral("V")})
        l << QStringLiteral("<td align=center>") + cell + QStringLiteral("<b>") + h +
                 QStringLiteral("</b></td>");
    l << QStringLiteral("</tr>");
    return l;
}

// Always 10 lines: the average and the highest series, each with its label, followed by the
// closing tags.
QStringList footLines(const QString &fg, const QString &gemiddelde, const QString &houderEnSerie)
{
    const QString cell = QStringLiteral("<font color = ") + fg + QStringLiteral(">");
    return {QStringLiteral("<tr></tr>"),
            QStringLiteral("<tr>"),
            QStringLiteral("<td align=left colspan=2>") + cell + QStringLiteral("Competitiegemiddelde</td>"),
            QStringLiteral("<td align=center>") + cell + gemiddelde + QStringLiteral("</td>"),
            QStringLiteral("<td colspan=3>") + cell + QStringLiteral("Hoogste serie</td>"),
            QStringLiteral("<td colspan=9>") + cell + houderEnSerie + QStringLiteral("</td>"),
            QStringLiteral("</tr>"),
            QStringLiteral("</font>"),
            QStringLiteral("</table>"),
            QStringLiteral("</div>")};
}

// This must match the day-month-year text written into headLines.
const QDate kDatum(2024, 3, 5);

} // namespace

TEST(HtmlExport, TitleNamesTheShownRoundsAndTheMode)
{
    struct Case {
        std::array<bool, 5> rondes;
        std::array<bool, 5> plus;
        bool matchpunten;
        const char *titel;
    };
    // A plus sign at index i puts " en " before round i's digit; index 0 is never shown. For
    // example, rounds 1 and 3 with a plus at 3 give "1 en 3", while rounds 2 and 3 with no plus
    // give "23". When nothing is shown, the title keeps its trailing space.
    const Case cases[] = {
        {{false, true, false, true, false},
         {false, false, false, true, false},
         false,
         "Stand in ronde 1 en 3"},
        {{false, true, true, false, true},
         {false, false, true, false, true},
         false,
         "Stand in ronde 1 en 2 en 4"},
        {{false, false, false, true, false}, {}, true, "Stand in ronde 3 op basis van Matchpunten"},
        // A shown round without its plus sign gives the bare digit.
        {{false, false, true, true, false}, {false, false, false, false, false}, false, "Stand in ronde 23"},
        {{}, {}, false, "Stand in ronde "},
    };
    for (const Case &c : cases) {
        ShownStandings s;
        s.rondeZichtbaar = c.rondes;
        s.plusZichtbaar = c.plus;
        s.matchpunten = c.matchpunten;
        EXPECT_EQ(standTitel(s), QString::fromLatin1(c.titel));
    }
}

TEST(HtmlExport, NormalStandingsByteForByte)
{
    ShownStandings s;
    s.rondeZichtbaar = {false, true, false, true, false};
    s.plusZichtbaar = {false, false, false, true, false};
    s.rows << row({"1", "Bakker", "K.L.", "2", "4", "55", "30", "1,833", "9", "2,500", "100,000", "110,000",
                   "2", "0", "0"})
           << row({"2", "Jansen", "J.", "2", "2", "33", "27", "1,222", "5", "1,235", "65,000", "122,200", "1",
                   "0", "1"});
    s.gemiddelde = QStringLiteral("1,543");
    // Both the holder here and the competition name passed below end in spaces. The expected
    // output trims them, then puts two spaces before the series.
    s.hoogsteSerieHouder = QStringLiteral("K.L. Bakker   ");
    s.hoogsteSerie = QStringLiteral("9");

    const QString fg = QStringLiteral("#000080");
    QStringList expected =
        headLines(QStringLiteral("Clubkampioenschap"), QStringLiteral("Stand in ronde 1 en 3"), fg,
                  QStringLiteral("#C0C0C0"), QStringLiteral("Pnt"));
    const QString cell = QStringLiteral("<font color = #000080>");
    int r = 0;
    for (const QStringList &cells : s.rows) {
        ++r;
        expected << QStringLiteral("<tr>");
        // The position cell ignores cells[0]: it writes a space and the running row count.
        expected << QStringLiteral("<td align=right>") + cell + QStringLiteral(" ") + QString::number(r) +
                        QStringLiteral("</td>");
        expected << QStringLiteral("<td align=left>") + cell + cells[1] + QStringLiteral("</td>");
        expected << QStringLiteral("<td align=left>") + cell + cells[2] + QStringLiteral("</td>");
        // Cells 3 to 14 are the twelve centred figure columns, matching the twelve heads.
        for (int c = 3; c < 15; ++c)
            expected << QStringLiteral("<td align=center>") + cell + cells[c] + QStringLiteral("</td>");
        expected << QStringLiteral("</tr>");
    }
    expected << footLines(fg, QStringLiteral("1,543"), QStringLiteral("K.L. Bakker  9"));

    const QByteArray html =
        htmlFragment(s, QStringLiteral("Clubkampioenschap      "), kDatum, fg, QStringLiteral("#C0C0C0"));
    EXPECT_EQ(html, crlfLines(expected));
    // Trace: 26 head lines, plus 17 per row (<tr>, three name cells, twelve figures, </tr>) for 2
    // rows, plus 10 foot lines, gives 70.
    EXPECT_EQ(expected.size(), 26 + 2 * 17 + 10);
}

TEST(HtmlExport, EmptyMatchpointsListWithoutColours)
{
    ShownStandings s;
    s.rondeZichtbaar = {false, false, true, false, false};
    s.matchpunten = true;
    s.hoogsteSerie = QStringLiteral("0");

    QStringList expected =
        headLines(QStringLiteral("Najaar"), QStringLiteral("Stand in ronde 2 op basis van Matchpunten"),
                  QString(), QString(), QStringLiteral("MP"));
    // With no rows, no average and no holder, the foot still joins the empty holder and the series
    // with two spaces.
    expected << footLines(QString(), QString(), QStringLiteral("  0"));
    EXPECT_EQ(htmlFragment(s, QStringLiteral("Najaar"), kDatum, QString(), QString()), crlfLines(expected));
}

TEST(HtmlExport, TextsAreEscapedAndCharactersBeyondAsciiReferenced)
{
    ShownStandings s;
    s.rondeZichtbaar = {false, true, false, false, false};
    s.rows << row({"1", "Brûlé & <Zn> \"de\"", "É.", "0", "0", "0", "0", "0,00", "0", "0,00", "0,00", "0,00",
                   "0", "0", "0"});
    s.hoogsteSerieHouder = QStringLiteral("É. Brûlé & <Zn> \"de\"");
    s.hoogsteSerie = QStringLiteral("0");

    const QByteArray html =
        htmlFragment(s, QStringLiteral("BC <Groen> & Wit €"), kDatum, QString(), QString());
    // Splitting on '\n' leaves the '\r' at the end of every line. Index 3 is the name cell of the
    // head. Index 28 is the name cell of the first row, after 26 head lines, the row's <tr> and
    // its position cell.
    const QList<QByteArray> lines = html.split('\n');
    EXPECT_EQ(lines.at(3),
              QByteArray("<td align=center colspan=15><font size=5 font color =><b>BC &lt;Groen&gt; "
                         "&amp; Wit &#8364;</b></font></td>\r"));
    EXPECT_EQ(lines.at(28), QByteArray("<td align=left><font color = >Br&#251;l&#233; &amp; &lt;Zn&gt; "
                                       "&quot;de&quot;</td>\r"));
    EXPECT_EQ(lines.at(29), QByteArray("<td align=left><font color = >&#201;.</td>\r"));
    EXPECT_TRUE(html.contains("<td colspan=9><font color = >&#201;. Br&#251;l&#233; &amp; &lt;Zn&gt; "
                              "&quot;de&quot;  0</td>\r\n"));
    // After escaping, the fragment must be pure ASCII; characters beyond ASCII appear only as
    // decimal references.
    for (const char b : html)
        EXPECT_LT(static_cast<unsigned char>(b), 128u);
}

TEST(HtmlExport, MoveReplacesTheTargetWhole)
{
    QTemporaryDir dir;
    const QString van = dir.filePath(QStringLiteral("Hulpweb.html"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto read = [](const QString &path) {
        QFile f(path);
        // A missing file reads as "<missing>", so the comparison fails with a readable value.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };

    // Same file system, and across file systems (a memory file system when the machine has one).
    QStringList folders = {dir.filePath(QStringLiteral("doel"))};
    // The memory file system is used only when the temporary folder could be made there; otherwise
    // only the same-file-system case runs.
    QTemporaryDir shm(QStringLiteral("/dev/shm/sw-html-XXXXXX"));
    if (shm.isValid())
        folders << shm.path();
    for (const QString &map : folders) {
        QDir().mkpath(map);
        // The expected listing below shows that the target path adds ".html" to the given name.
        const QString naar = htmlDoelPad(map + QLatin1Char('/'), QStringLiteral("stand 1"));
        write(naar, "oud");
        write(van, "nieuw");
        verplaatsHtml(van, naar);
        EXPECT_EQ(read(naar), QByteArray("nieuw")) << map.toStdString();
        EXPECT_FALSE(QFile::exists(van));
        // Hidden files are listed too, so no scratch or leftover file may remain beside the
        // target.
        EXPECT_EQ(QDir(map).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("stand 1.html")});
    }

    // A folder that is gone: an error, and the source stays for another try.
    write(van, "nieuw");
    // The folder "weg" was never created, so the move must throw and must not consume the source.
    EXPECT_THROW(verplaatsHtml(van, dir.filePath(QStringLiteral("weg/stand.html"))), AppError);
    EXPECT_TRUE(QFile::exists(van));
}
