#pragma once

#include "records/Competitie.h"

#include <QList>
#include <QString>

// What the settings overview tells of a competition, on the screen and on paper. The screen and
// the printed list word several settings differently; each keeps its own words. A coded field
// outside its range gives an empty text (or no line), never a look-up out of range.
namespace sw {

// The name of discipline 1 to 12 in its stored form of 17 characters; "" for any other number.
QString disciplineNaamOfLeeg(qint16 discipline);

// --- Screen ---

QString jaNee(qint16 vlag);                    // "Ja" for -1, else "Nee"
QString afrondingOpScherm(qint16 afronding);   // "Normaal", "Naar boven", "Naar beneden", ""
QString puntenCodeOpScherm(qint16 code);       // "1 punt per 10% carambolepercentage", ...
QString percentageOpScherm(bool opCaramboles); // "% caramboles" or "% moyenne"

// --- Printed list ---

// One line of the printed settings: a bold heading, a line with an optional value at its own
// column, or an empty line.
struct GegevensRegel {
    enum class Soort { Kop, Regel, Leeg };
    Soort soort = Soort::Leeg;
    QString tekst;
    bool metWaarde = false;
    QString waarde;

    bool operator==(const GegevensRegel &) const = default;
};

// The printed lines after the page header, in order, for the settings and the competition folder.
QList<GegevensRegel> gegevensRegels(const Competitie &c, const QString &competitieMap);

} // namespace sw
