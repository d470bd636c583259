/*
 * Prints the header at the top of each page of a printed list, and starts new list pages.
 * PrintPaginaKop draws the logo, the club name, the loaded competition, the print date, the title
 * between double rules and the page number at fixed twip positions, taking the right-hand
 * positions from the orientation. startNextPage resets the shared line counter, raises the shared
 * page number, starts a new page and then prints the header before the caller's column headings.
 * The logo is the single static image from hoofdLogo; drukLogo sizes it and stores its aspect
 * ratio in the shared sngLogoVerhouding.
 */
#include "shell/PrintPaginaKop.h"

#include "platform/Services.h"
#include "shell/ModStootwerk.h"

#include <cmath>

namespace sw {

QImage &hoofdLogo()
{
    // A function-local static, so one image lives for the whole run and every caller shares it; it
    // stays null until something loads it.
    static QImage logo;
    return logo;
}

namespace {

void printAt(Printer &printer, double x, double y, const QString &text)
{
    printer.moveTo(x, y);
    printer.print(text);
}

} // namespace

void drukLogo(Printer &printer, double x, double y)
{
    const QImage &logo = hoofdLogo();
    // A logo file the main window could not read leaves no picture to size the box by.
    if (logo.isNull())
        return;
    const int h = logo.height();
    const int w = logo.width();
    // Example: a logo 800 wide and 400 high gives a ratio of 0.5 and is printed 1200 by 600. One
    // 400 wide and 800 high also gives 0.5 and is printed 600 by 1200. A square logo takes the
    // else branch and is printed 1200 by 1200.
    if (h < w) {
        sngLogoVerhouding = static_cast<float>(h) / static_cast<float>(w);
        printer.paintPicture(logo, x, y, 1200, std::floor(1200.0f * sngLogoVerhouding));
    } else {
        sngLogoVerhouding = static_cast<float>(w) / static_cast<float>(h);
        printer.paintPicture(logo, x, y, std::floor(1200.0f * sngLogoVerhouding), 1200);
    }
}

void PrintPaginaKop(Printer &printer, qint16 iRichting, const QString &sTitel, qint16 iPagina)
{
    const bool staand = iRichting == 1;
    const double xRegelEinde = staand ? 11000 : 15000;

    // The logo is printed only when its file exists in the program folder; drukLogo also skips a
    // file that could not be read.
    if (BestandBestaat(sProgrammaMap + kLogoBestand))
        drukLogo(printer, 600, 300);

    printer.setFontSize(22);
    printer.setFontBold(true);
    printAt(printer, 2000, 200, rtrim(sClubNaam));

    printer.setFontSize(16);
    if (bCompetitieGeladen) {
        printAt(printer, 2000, 800, rtrim(rCompetitie.Naam));
        printAt(printer, 2000, 1200, rtrim(rCompetitie.SubAanduiding));
    }

    printer.setFontSize(10);
    printAt(printer, staand ? 8600 : 12600, 1300,
            QStringLiteral("Afdrukdatum: ") + platform().clock->today().toString(QStringLiteral("dd-MM-yyyy")));

    // Two rules 30 twips apart form the double rule. They end at 11000 in portrait and at 15000 in
    // landscape.
    printer.line(600, 1700, xRegelEinde, 1700);
    printer.line(600, 1730, xRegelEinde, 1730);

    printer.setFontSize(16);
    printAt(printer, 2000, 1800, sTitel);

    if (iPagina > 0) {
        printer.setFontSize(10);
        // The blank stands in the place of the sign of a number that is not negative.
        printAt(printer, staand ? 10000 : 14000, 1800, QStringLiteral("Pagina  ") + QString::number(iPagina));
    }

    printer.line(600, 2200, xRegelEinde, 2200);
    printer.line(600, 2230, xRegelEinde, 2230);

    printer.setFontBold(false);
}

void startNextPage(Printer &printer, qint16 iRichting, const QString &sTitel,
                   const std::function<void(Printer &)> &columnHeadings)
{
    // The counter is cleared and the page number raised before the header, so the header prints
    // the new number.
    iRegelTeller = 0;
    ++iPaginaNummer;
    printer.newPage();
    PrintPaginaKop(printer, iRichting, sTitel, iPaginaNummer);
    // An empty columnHeadings (the default) means nothing follows the header.
    if (columnHeadings)
        columnHeadings(printer);
}

} // namespace sw
