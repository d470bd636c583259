// The two printouts of the matrix window: the matrix itself on sheets of 30 or 20 players, and the
// list of who still has to play whom in the round shown.
#include "standings/frmMatrix.h"

#include "platform/Printout.h"
#include "players/SpelersOverzicht.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/WindowParts.h"

#include <cmath>

namespace sw {

namespace {

// The two sheet formats: 1 small (30 players), 2 large (20 players).
struct Formaat {
    int spelers;
    const char *font;
    double grootte; // row names and cell captions
    int naamLengte; // 0: the whole row name
    int carKolom;   // "Car" in the header line
    int doelRand;   // the target ends before this column
    int w, h;       // a cell
    int celTop;     // top of row m's cells: celTop + h m
    int kopBreedte; // a column head as printed
    int offset[3];  // caption left offset for points below 10, 10 to 99, 100 and more
    int captionTop; // below the top of a cell, of its caption and of the row's name and target
};

const Formaat kKlein{30, "Arial Narrow", 10, 0, 32, 36, 400, 275, 2075, 300, {175, 100, 25}, 10};
const Formaat kGroot{20, "Arial", 12, 19, 33, 33, 600, 410, 1975, 450, {250, 150, 100}, 100};

const Formaat &formaatVan(qint16 formaat)
{
    return formaat == 1 ? kKlein : kGroot;
}

void printOp(Printer &p, double x, double y, const QString &tekst)
{
    p.moveTo(x, y);
    p.write(tekst);
}

} // namespace

void frmMatrix::matrix(qint16 formaat)
{
    const Formaat &f = formaatVan(formaat);
    const int n = iAantalSpelers();
    const int b = n / f.spelers + (n % f.spelers != 0 ? 1 : 0);
    if (b > 1) {
        const QString vraag = QStringLiteral("De matrix wordt uitgeprint op ") +
                              getalMetTeken(qint64(b) * b) + QStringLiteral(" vellen.\r\nWilt u doorgaan ?");
        if (!askYesNo(vraag, MsgIcon::Information, 1))
            return;
    }
    PrintoutOptions opdracht;
    opdracht.place = QStringLiteral("frmMatrix, matrix");
    opdracht.doneText = QStringLiteral("Matrix wordt uitgeprint");
    opdracht.orientation = PageOrientation::Landscape;
    opdracht.fontName = QString::fromLatin1(f.font);
    runPrintout(opdracht, [&](Printer &p) {
        for (int c = 1; c <= b; ++c) {
            for (int d = 1; d <= b; ++d) {
                printBlad(p, formaat, c, d, b);
                if (c != b || d != b)
                    p.newPage();
            }
        }
    });
}

void frmMatrix::printBlad(Printer &p, qint16 formaat, int c, int d, int b)
{
    const Formaat &f = formaatVan(formaat);
    const int n = iAantalSpelers();

    if (BestandBestaat(sProgrammaMap + kLogoBestand))
        drukLogo(p, 300, 300);

    p.setFontSize(12);
    p.setFontBold(true);
    QString kop = rtrim(rCompetitie.Naam);
    if (b >= 2)
        kop += QStringLiteral("   Blad ") + getalMetTeken(c) + QLatin1Char('.') + getalMetTeken(d) +
               QLatin1Char('.');
    printOp(p, 3400, 200, kop);

    // The legend: an empty square, then won, draw and lost.
    p.setFontSize(10);
    p.setFontBold(false);
    const struct {
        int top;
        QColor kleur;
        const char *tekst;
    } legenda[] = {{400, QColor(), nullptr},
                   {675, matrixraster::kGroen, "winst"},
                   {950, matrixraster::kGeel, "remise"},
                   {1225, matrixraster::kRood, "verlies"}};
    for (const auto &l : legenda) {
        p.box(1700, l.top, 2100, l.top + 275);
        if (!l.kleur.isValid())
            continue;
        p.setFillColor(l.kleur);
        p.box(1705, l.top + 5, 2105, l.top + 280, true);
        printOp(p, 2200, l.top + 25, QString::fromLatin1(l.tekst));
    }

    p.setFontBold(true);
    printOp(p, 600, 1500, QStringLiteral("Matrix in ronde ") + getalMetTeken(iMatrixRonde()));
    printOp(p, 600, 1850, QStringLiteral("Naam"));
    p.tab(f.carKolom);
    p.write(QStringLiteral("Car"));
    p.setFontBold(false);

    const int eersteRij = (c - 1) * f.spelers + 1;
    const int laatsteRij = std::min(c * f.spelers, n);
    const int eersteKolom = (d - 1) * f.spelers + 1;
    const int laatsteKolom = std::min(d * f.spelers, n);

    // Each name and its target stand on the line of the points in its own row's cells, in the same
    // font size, so that a reader follows the name across the sheet to its own results.
    p.setFontSize(f.grootte);
    for (int k = eersteRij; k <= laatsteRij; ++k) {
        const int m = k - eersteRij + 1;
        QString naam = f.naamLengte > 0 ? rijNaam(k).left(f.naamLengte) : rijNaam(k);
        const QString doel = doelTekst(k);
        const int doelKolom = f.doelRand - AantalCijfersTekst(doel);
        // A name that would reach the target's column is shortened in its surname, its initials
        // kept: the target would otherwise go to the next line, beside the next row's cells.
        p.setFontBold(false);
        const qsizetype komma = naam.lastIndexOf(QStringLiteral(", "));
        QString achternaam = komma >= 0 ? naam.left(komma) : naam;
        const QString voorletters = komma >= 0 ? naam.mid(komma) : QString();
        while (!achternaam.isEmpty() && 600 + p.textWidth(achternaam + voorletters) >= p.columnX(doelKolom))
            achternaam.chop(1);
        naam = achternaam + voorletters;
        printOp(p, 600, f.celTop + f.h * m + f.captionTop, naam);
        p.tab(doelKolom);
        p.write(doel);
    }

    for (int j = eersteKolom; j <= laatsteKolom; ++j) {
        const int m = j - eersteKolom + 1;
        p.paintPicture(matrixraster::kolomKop(rijNaam(j), 6), 3000 + f.w * m, 500, f.kopBreedte, 1800);
    }

    const QColor knop = palette().color(QPalette::Button);
    for (int k = eersteRij; k <= laatsteRij; ++k) {
        const double y = f.celTop + f.h * (k - eersteRij + 1);
        for (int j = eersteKolom; j <= laatsteKolom; ++j) {
            const double x = 3000 + f.w * (j - eersteKolom + 1);
            if (k == j) {
                p.setFillColor(Qt::black);
                p.box(x, y, x + f.w, y + f.h, true);
                continue;
            }
            const QColor kleur = celKleur(k, j);
            if (kleur == knop) {
                p.box(x, y, x + f.w, y + f.h);
            } else if (kleur == matrixraster::kGroen || kleur == matrixraster::kGeel ||
                       kleur == matrixraster::kRood) {
                p.box(x, y, x + f.w, y + f.h);
                p.setFillColor(kleur);
                p.box(x + 5, y + 5, x + f.w - 5, y + f.h - 5, true);
                if (rCompetitie.PuntenInMatrix != 0) {
                    const QString tekst = celTekst(k, j);
                    const qint64 punten = tekst.toLongLong();
                    const int offset = f.offset[punten < 10 ? 0 : (punten < 100 ? 1 : 2)];
                    printOp(p, x + offset, y + f.captionTop, tekst);
                }
            }
        }
    }
}

void frmMatrix::lijstje()
{
    const bool uitslagen = BestandBestaat(uitslagenPad());
    const qint16 ronde = iMatrixRonde();
    PrintoutOptions opdracht;
    opdracht.place = QStringLiteral("frmMatrix, lijstje");
    opdracht.doneText = QStringLiteral("Lijst wordt uitgeprint");
    opdracht.orientation = PageOrientation::Portrait;
    opdracht.fontName = QStringLiteral("Times New Roman");
    runPrintout(opdracht, [&](Printer &p) {
        iPaginaNummer = 1;
        iRegelTeller = 0;
        const QString titel = QStringLiteral("Lijstje wie tegen wie in ronde ") + getalMetTeken(ronde);
        PrintPaginaKop(p, 1, titel, 1);
        const auto romp = [&p] {
            p.setFontSize(11);
            p.moveTo(550, 2500);
        };
        const auto nieuwePagina = [&] {
            iRegelTeller = 0;
            ++iPaginaNummer;
            p.newPage();
            PrintPaginaKop(p, 1, titel, iPaginaNummer);
            romp();
        };
        romp();
        const QList<MatrixSpeler> &spelers = List1();
        const QList<QList<int>> tegen =
            nogTeSpelen(spelers, uitslagen ? leesPartijen(uitslagenPad()) : QList<Partij>(), ronde);
        const int aantal = int(spelers.size());
        for (int i = 0; i < aantal; ++i) {
            const auto kop = [&] {
                p.setFontBold(true);
                p.tab(5);
                p.print(spelers.at(i).naam + QStringLiteral(" moet nog tegen:"));
                ++iRegelTeller;
                p.setFontBold(false);
            };
            kop();
            int plaats = 1;
            for (const int o : tegen.at(i)) {
                const QString naam = rtrim(spelers.at(o).naam);
                if (plaats == 1)
                    ++iRegelTeller;
                if (plaats < 4) {
                    p.tab(30 * plaats - 24);
                    p.write(naam);
                } else {
                    p.tab(96);
                    p.print(naam);
                }
                plaats = plaats % 4 + 1;
                if (plaats == 1 && iRegelTeller > 50) {
                    nieuwePagina();
                    kop();
                }
            }
            if (plaats != 1)
                p.print();
            p.print();
            ++iRegelTeller;
            if (i < aantal - 1 && iRegelTeller > 50)
                nieuwePagina();
        }
    });
}

} // namespace sw
