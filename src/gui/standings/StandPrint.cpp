/*
 * Prints the shown standings in landscape through runPrintout: a page header, a bold line of
 * column heads, one line per standings row set out at tab columns, and a closing line with the
 * competition average and the highest series. The page count and line count live in the globals
 * iPaginaNummer and iRegelTeller, and the row number in the global lTeller3. The heads are passed
 * on as a lambda so that startNextPage can repeat them on every new page.
 */
#include "standings/StandPrint.h"

#include "platform/Printout.h"
#include "records/Fields.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"

#include <QApplication>

namespace sw
{
namespace
{

constexpr qint16 kLiggend = 2;
constexpr int kRijenPerPagina = 26; // the counter passes this after the 27th row

void printKoppen(Printer &p, bool matchpunten)
{
    p.setFontSize(12);
    p.setFontBold(true);
    // Each head stands at its tab column. The one without text, at 57, reads MP or Pnt, depending
    // on whether the standings count match points.
    const struct {
        int column;
        const char *text;
    } koppen[] = {{7, "Pos"},     {12, "Naam"},   {42, "Vl"},  {50, "Part"}, {57, nullptr},
                  {64, "Car"},    {73, "Brt"},    {82, "Moy"}, {91, "HS"},   {99, "P.moy"},
                  {111, "% car"}, {122, "% moy"}, {135, "W"},  {140, "R"}};
    for (const auto &k : koppen) {
        p.tab(k.column);
        p.write(k.text ? QString::fromLatin1(k.text)
                       : (matchpunten ? QStringLiteral("MP") : QStringLiteral("Pnt")));
    }
    p.tab(145);
    // The last head ends the line with print. Bold is then turned off, and the empty print adds a
    // blank line under the heads.
    p.print(QStringLiteral("V"));
    p.setFontBold(false);
    p.print();
}

// A number ends just before the edge column; one with decimals has its separator in it.
void rechts(Printer &p, int rand, const QString &tekst, bool regelEinde = false)
{
    // The tab is pulled left by the count AantalCijfersTekst gives for the text, so texts of
    // different lengths end at the same column.
    p.tab(rand - AantalCijfersTekst(tekst));
    if (regelEinde)
        p.print(tekst);
    else
        p.write(tekst);
}

void printRij(Printer &p, const QStringList &rij, qint32 index, bool drieDecimalen)
{
    // Columns missing from a row print as empty text, so a short row leaves its later columns
    // blank.
    const auto cel = [&rij](int i) { return i < rij.size() ? rij.at(i) : QString(); };
    // The position tab moves left by AantalCijfers of the row index, not of the text in cel(0).
    p.tab(9 - AantalCijfers(index));
    p.write(cel(0));
    p.tab(13);
    p.write(cel(1));
    p.tab(44);
    p.write(cel(2));
    rechts(p, 57, cel(3));
    rechts(p, 64, cel(4));
    rechts(p, 72, cel(5));
    rechts(p, 81, cel(6));
    // With three decimals, these two columns end one column further left than with two.
    rechts(p, drieDecimalen ? 88 : 89, cel(7));
    rechts(p, 100, cel(8));
    rechts(p, drieDecimalen ? 108 : 109, cel(9));
    rechts(p, 121, cel(10));
    rechts(p, 133, cel(11));
    rechts(p, 146, cel(12));
    rechts(p, 151, cel(13));
    rechts(p, 156, cel(14), true);
}

} // namespace

void PrintStand(const ShownStandings &stand)
{
    if (stand.rows.isEmpty()) {
        QApplication::beep();
        return;
    }
    sHelpTekst = standTitel(stand);
    const QString titel = sHelpTekst;
    // Any decimal setting other than 2 uses the three-decimal column edges.
    const bool drieDecimalen = rCompetitie.Decimalen != 2;
    const auto koppen = [&stand](Printer &p) { printKoppen(p, stand.matchpunten); };

    PrintoutOptions opdracht;
    opdracht.place = QStringLiteral("frmStand");
    opdracht.doneText = QStringLiteral("Stand wordt uitgeprint");
    opdracht.orientation = PageOrientation::Landscape;
    opdracht.fontName = QStringLiteral("Times New Roman");
    runPrintout(opdracht, [&](Printer &p) {
        PrintPaginaKop(p, kLiggend, titel, 1);
        koppen(p);
        iPaginaNummer = 1;
        iRegelTeller = 0;
        const qint32 aantal = static_cast<qint32>(stand.rows.size());
        for (lTeller3 = 1; lTeller3 <= aantal; ++lTeller3) {
            printRij(p, stand.rows.at(lTeller3 - 1), lTeller3, drieDecimalen);
            ++iRegelTeller;
            // The counter rises after each row, so it passes 26 after the 27th row and
            // startNextPage runs before the 28th. With 30 rows, 27 are printed on the first page.
            if (iRegelTeller > kRijenPerPagina)
                startNextPage(p, kLiggend, titel, koppen);
        }
        // The footer takes two lines; when they do not fit it goes to a page of its own with only the
        // page header, in the font that header leaves.
        iRegelTeller += 2;
        // Adding the footer's two lines first means a footer that would run past the limit moves
        // to a fresh page.
        if (iRegelTeller > kRijenPerPagina) {
            ++iPaginaNummer;
            p.newPage();
            PrintPaginaKop(p, kLiggend, titel, iPaginaNummer);
        }
        p.print();
        p.tab(7);
        p.print(QStringLiteral("Competitiegemiddelde: ") + rtrim(stand.gemiddelde) + QStringLiteral("     ") +
                QStringLiteral("Hoogste serie: ") + rtrim(stand.hoogsteSerieHouder) +
                QStringLiteral(" met ") + rtrim(stand.hoogsteSerie) + QStringLiteral(" caramboles"));
    });
}

} // namespace sw
