#pragma once

#include "records/Lid.h"

#include <QList>
#include <QString>
#include <QStringList>

// The columns of the members overview and the texts of its cells. The window shows, and its
// printout prints, exactly these texts.
namespace sw::ledenoverzicht {

// Boxes 2 to 20 of the overview: 2 the initials, 3 to 8 the address view, 9 to 20 the moyennes of
// disciplines 1 to 12 in discipline order.
constexpr int kEersteBox = 2;
constexpr int kLaatsteBox = 20;
constexpr int kEersteAdresBox = 3;
constexpr int kLaatsteAdresBox = 8;
constexpr int kEersteMoyenneBox = 9;

constexpr bool isMoyenneBox(int box)
{
    return box >= kEersteMoyenneBox && box <= kLaatsteBox;
}
constexpr int disciplineVanBox(int box)
{
    return box - kEersteMoyenneBox + 1;
}

struct Kolom {
    QString kop; // the column header
    int breedte; // twips
    bool rechts; // right-aligned
};

// The column of box 0 ("Nr"), 1 ("Naam") or 2 to 20.
Kolom kolom(int box);

// A moyenne as the overview shows it: brought down to two decimals (three for the two
// three-cushion disciplines 3 and 9), never rounded up, with a comma and no grouping.
QString moyenneTekst(Fixed moyenne, int discipline);
// The moyenne as that text shows it, for lining up printed columns.
Fixed moyenneAfgekapt(Fixed moyenne, int discipline);

// The cells of one member: the number as six digits, the surname, then the cell of each box in
// the order given.
QStringList rij(const Lid &lid, const QList<int> &boxen);

} // namespace sw::ledenoverzicht
