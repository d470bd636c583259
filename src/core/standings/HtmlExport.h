#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The standings as the standings window shows them, and what the printout and the HTML export make
// of them. Neither computes a figure: both take the texts of the list and the labels as they stand.
namespace sw
{

struct ShownStandings {
    // One entry per list row, top first: the 15 cell texts (Pos, Naam, VL, Part, Pnt or MP, Car,
    // Brt, Moy, HS, P.moy, % car, % moy, W, R, V).
    QList<QStringList> rows;
    // Index k (1 to 4): the number label of round k is shown.
    std::array<bool, 5> rondeZichtbaar{};
    // Index k (2 to 4): the plus sign before round k is shown.
    std::array<bool, 5> plusZichtbaar{};
    QString gemiddelde;         // the competition average label
    QString hoogsteSerieHouder; // who made the highest series
    QString hoogsteSerie;       // the highest series
    bool matchpunten = false;
};

// "Stand in ronde " with the shown rounds ("1", " en 3", ...) and, in matchpoints mode,
// " op basis van Matchpunten".
QString standTitel(const ShownStandings &s);

// A text as it may stand in HTML: &, <, > and " as entities, every character beyond ASCII as a
// numeric character reference, so the fragment reads the same whatever code page a page uses.
QString htmlText(const QString &text);

// The HTML table fragment of the standings: lines ended by CR LF, in Windows-1252 bytes. The
// colours are "#RRGGBB" texts or empty (then the browser's own colours apply).
QByteArray htmlFragment(const ShownStandings &s, const QString &competitieNaam, const QDate &datum,
                        const QString &letterKleur, const QString &achtergrondKleur);

// The file the fragment is saved as: the folder (ending in "/"), the name as typed and ".html".
QString htmlDoelPad(const QString &map, const QString &naam);

// Whether a character may stand in the name of the HTML file: letters A-Z and a-z, digits, the
// blank and "-".
bool isHtmlNaamTeken(QChar c);
// The longest name the save dialog takes.
constexpr int kHtmlNaamLengte = 25;

// Moves the written fragment to the target. The target is replaced in one step, and only by the
// complete file: a rename on the same file system, else a complete copy renamed into place, after
// which the source is removed. A failure raises an AppError and leaves the target as it was.
void verplaatsHtml(const QString &van, const QString &naar);

} // namespace sw
