/*
 * Builds the column headers, widths and cell texts of the members overview from one table indexed
 * by box number. kolom turns a table entry into a Kolom and marks only the moyenne boxes as
 * right-aligned. rij starts every row with the six-digit number and the surname, then asks cel for
 * each requested box. cel reads the initials and address boxes from the member's fields and hands
 * the moyenne boxes to moyenneTekst, which cuts them down to two or three decimals.
 */
#include "members/LedenOverzicht.h"

#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"

#include <array>

namespace sw::ledenoverzicht {

namespace {

struct KolomDef {
    const char *kop;
    int breedte;
};

// By box: 0 and 1 always shown, 2 the initials, 3 to 8 address data, 9 to 20 the moyennes.
constexpr std::array<KolomDef, 21> kKolommen = {{
    {"Nr", 700},
    {"Naam", 1500},
    {"VL", 400},
    {"Adres", 2000},
    {"Postcode", 1000},
    {"Plaats", 1500},
    {"Telefoon", 1000},
    {"Mobiel", 1000},
    {"E-mail", 2000},
    {"Libre kl", 1160},
    {"Bandst kl", 1160},
    {"Driebnd kl", 1160},
    {"(An)kad 38/2", 1160},
    {"Kad 57/2", 1160},
    {"AnKad 57/2", 1160},
    {"Libre gr", 1160},
    {"Bandstoten gr", 1160},
    {"Driebnd gr", 1160},
    {"AnKad 47/2", 1160},
    {"AnKad 47/1", 1160},
    {"Ankad 71/2", 1160},
}};

QString cel(const Lid &l, int box)
{
    switch (box) {
    case 2:
        return rtrim(l.Voorletters);
    case 3:
        return rtrim(l.Adres);
    case 4:
        return rtrim(l.Postcode);
    case 5:
        return rtrim(l.Plaats);
    case 6:
        return rtrim(l.Telefoon);
    case 7:
        return rtrim(l.Mobiel);
    case 8:
        return rtrim(l.Email);
    default:
        break;
    }
    // Example: box 9 gives discipline 1, and box 11 gives discipline 3, which is shown with three
    // decimals.
    if (isMoyenneBox(box)) {
        const int d = disciplineVanBox(box);
        return moyenneTekst(l.Moyenne(d), d);
    }
    // Boxes 0 and 1, or any number outside 2 to 20, give an empty cell; rij already puts the
    // number and surname first.
    return {};
}

} // namespace

Kolom kolom(int box)
{
    // at() throws std::out_of_range for a box outside 0 to 20, so no box reads past the table.
    const KolomDef &k = kKolommen.at(static_cast<size_t>(box));
    return {QString::fromLatin1(k.kop), k.breedte, isMoyenneBox(box)};
}

namespace {
int decimalenVan(int discipline)
{
    // Only disciplines 3 and 9 keep three decimals; every other code, an unknown one included,
    // gets two.
    return (discipline == 3 || discipline == 9) ? 3 : 2;
}
} // namespace

QString moyenneTekst(Fixed moyenne, int discipline)
{
    return formatFixed(moyenne, decimalenVan(discipline), Rounding::Down, QLatin1Char(','));
}

Fixed moyenneAfgekapt(Fixed moyenne, int discipline)
{
    // Same decimals and rounding as moyenneTekst, so the value matches the printed text digit for
    // digit.
    return roundFixed(moyenne, decimalenVan(discipline), Rounding::Down);
}

QStringList rij(const Lid &lid, const QList<int> &boxen)
{
    QStringList cellen{ZesCijfers(lid.Nummer), rtrim(lid.Achternaam)};
    // The two fixed cells plus one for each box, in the order the caller gave.
    cellen.reserve(2 + boxen.size());
    for (int box : boxen)
        cellen << cel(lid, box);
    return cellen;
}

} // namespace sw::ledenoverzicht
