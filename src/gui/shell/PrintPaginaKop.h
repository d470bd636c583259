#pragma once

#include "platform/Printer.h"

#include <QImage>
#include <QString>
#include <functional>

namespace sw {

// The club logo the main window holds (loaded from the logo file); the page header prints it.
QImage &hoofdLogo();

// The club logo with its longer side 1200 twips, its top left at x, y; nothing without a logo.
void drukLogo(Printer &printer, double x, double y);

// The header of every printed list on the current page: logo, club name, the loaded competition,
// the date of printing, the title between double rules and, when iPagina > 0, the page number.
// iRichting 1 lays it out for portrait, any other value for landscape. Leaves bold off, the size at
// 10 points when a page number was printed (else 16) and the print position at the right end of
// the lower rule, so the caller's next line starts one line below it.
void PrintPaginaKop(Printer &printer, qint16 iRichting, const QString &sTitel, qint16 iPagina);

// A page break of a list: iRegelTeller := 0, the next page number, a new page, its header and the
// list's column headings.
void startNextPage(Printer &printer, qint16 iRichting, const QString &sTitel,
                   const std::function<void(Printer &)> &columnHeadings = {});

} // namespace sw
