#include "shell/TeMakenCaramboles.h"

#include "players/Koppelen.h"
#include "records/Lid.h"
#include "records/RecordFile.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"

#include <limits>
#include <optional>

namespace sw {
namespace {

constexpr Fixed fx(qint64 tenThousandths)
{
    return tenThousandths;
}
constexpr Fixed kNone = ClassRow::kNoBound;

// The federation's class limits, read from the top.
constexpr ClassRow kLibreKlein[] = {
    {fx(7000), 30},   {fx(12000), 40},   {fx(17000), 60},   {fx(25000), 80},   {fx(40000), 100},
    {fx(70000), 130}, {fx(110000), 180}, {fx(200000), 250}, {fx(350000), 300}, {kNone, 350},
};
constexpr ClassRow kBandstotenKlein[] = {
    {fx(10000), 30}, {fx(15000), 40}, {fx(23000), 55}, {fx(35000), 75}, {kNone, 100},
};
constexpr ClassRow kDriebandenKlein[] = {
    {fx(4000), 20}, {fx(5500), 25}, {fx(7000), 30}, {fx(9000), 40}, {kNone, 50},
};
constexpr ClassRow kRecreanten[] = {
    {fx(3000), 15},    {fx(5000), 20},    {fx(7000), 25},   {fx(8000), 30},    {fx(10000), 35},
    {fx(12000), 40},   {fx(13000), 45},   {fx(15000), 50},  {fx(17000), 55},   {fx(19000), 60},
    {fx(22000), 65},   {fx(25000), 70},   {fx(30000), 80},  {fx(35000), 90},   {fx(40000), 100},
    {fx(50000), 120},  {fx(60000), 140},  {fx(80000), 160}, {fx(100000), 180}, {fx(110000), 200},
    {fx(130000), 225}, {fx(150000), 250}, {kNone, 300},
};

// m x factor + opteller in fixed point, rounded to a whole number. Only a damaged members file
// holds a moyenne large enough to overflow; the value is then held at the end of the range, which
// no caller can store.
qint64 formula(Fixed m, qint16 factor, qint16 opteller, qint16 afronding)
{
    Rounding r;
    switch (afronding) {
    case 1:
        r = Rounding::HalfUp;
        break;
    case 2:
        r = Rounding::Up;
        break;
    case 3:
        r = Rounding::Down;
        break;
    default:
        return 0;
    }
    Fixed x = 0;
    if (__builtin_mul_overflow(m, qint64(factor), &x) || __builtin_add_overflow(x, toFixed(opteller), &x))
        return (m < 0) != (factor < 0) ? std::numeric_limits<qint64>::min()
                                       : std::numeric_limits<qint64>::max();
    return wholePart(x, r);
}

} // namespace

std::span<const ClassRow> federationTableNormaal(int discipline)
{
    switch (discipline) {
    case 1:
        return kLibreKlein;
    case 2:
        return kBandstotenKlein;
    case 3:
        return kDriebandenKlein;
    default:
        return {};
    }
}

std::span<const ClassRow> federationTableRecreanten()
{
    return kRecreanten;
}

qint16 carambolesFromTable(std::span<const ClassRow> table, Fixed moyenne)
{
    for (const ClassRow &row : table) {
        if (!row.hasBound() || moyenne < row.below)
            return row.caramboles;
    }
    return 0;
}

std::optional<qint64> carambolesVoorMoyenne(const Competitie &c, Fixed moyenne)
{
    switch (c.CarambolesMethode) {
    case 1:
        return formula(moyenne, c.Factor, c.Opteller, c.Afronding);
    case 2:
        return carambolesFromTable(federationTableNormaal(c.Discipline), moyenne);
    case 5:
        return carambolesFromTable(federationTableRecreanten(), moyenne);
    default:
        return std::nullopt;
    }
}

qint64 TeMakenCaramboles(qint32 lNummer, qint16 iRonde, qint16 iKadrist, Fixed cMoyenne)
{
    // A buffer of our own: the shared rLid keeps what the member window holds in it.
    const RecordFile leden(programmaPad(kLedenBestand), Lid::Length);
    const auto hit = leden.find([&](const QByteArray &b) { return field::i32(b, 0) == lNummer; },
                                RecordFile::Missing::Create);
    if (!hit)
        return 0;
    const Lid lid = Lid::fromBytes(hit->bytes);
    return TeMakenCaramboles(rCompetitie, &lid, iRonde, iKadrist, cMoyenne);
}

qint64 TeMakenCaramboles(const Competitie &c, const Lid *lid, qint16 iRonde, qint16 iKadrist, Fixed cMoyenne)
{
    if (!lid)
        return 0;

    if (iKadrist == -1) {
        // Only a code that makes him a kadrist in this discipline names his kader caramboles.
        if (iRonde != 1 || !isKadrist(c.Discipline, lid->KadristDiscipline))
            return 0;
        return lid->Caramboles(lid->KadristDiscipline);
    }
    if (iKadrist != 0)
        return 0;

    // The moyenne of a discipline: the member's own in round 1, the one handed in otherwise.
    const auto moyenneVan = [&](int discipline) -> std::optional<Fixed> {
        if (iRonde != 1)
            return cMoyenne;
        if (!Arr1<Fixed, 12>::inRange(discipline))
            return std::nullopt;
        return lid->Moyenne(discipline);
    };

    switch (c.CarambolesMethode) {
    case 1:
    case 2: {
        const auto m = moyenneVan(c.Discipline);
        return m ? *carambolesVoorMoyenne(c, *m) : 0;
    }
    case 3:
        return Arr1<qint16, 12>::inRange(c.Discipline) ? lid->Caramboles(c.Discipline) : 0;
    case 4:
        return c.VastAantalCar;
    case 5:
        return *carambolesVoorMoyenne(c, *moyenneVan(1));
    default:
        return 0;
    }
}

} // namespace sw
