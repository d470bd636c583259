#include "players/MoyenneAanpassing.h"

#include "records/RecordFile.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/TeMakenCaramboles.h"

namespace sw {
namespace {

// The fixed-point step of the competition's decimals; 0 for a count the adjustment does not know.
qint64 stapVan(qint16 decimalen)
{
    switch (decimalen) {
    case 2:
        return 100;
    case 3:
        return 10;
    default:
        return 0;
    }
}

// Below 0 or from a million on a value is no moyenne: the member's moyenne box takes six
// characters and a game's caramboles per innings stay far below it. Only a damaged file holds one.
constexpr Fixed kGrootsteMoyenne = toFixed(1000000) - 1;

bool isMoyenne(Fixed m)
{
    return m >= 0 && m <= kGrootsteMoyenne;
}

const Lid *eersteLid(const QList<Lid> &leden, qint32 nummer)
{
    for (const Lid &l : leden)
        if (l.Nummer == nummer)
            return &l;
    return nullptr;
}

// The round TeMakenCaramboles is asked for: after round 4 there is no round 5.
qint16 carambolesRonde(const AanpasKeuzes &k)
{
    return k.ronde == 5 ? 4 : k.ronde;
}

bool doetMee(const AanpasKeuzes &k, const Speler &s, const QList<Uitslag> &uitslagen)
{
    if (s.Kadrist != 0)
        return false;
    return k.ronde == 5 || !HeeftUitslagInRonde(uitslagen, s.Nummer, k.ronde);
}

AanpasRij rijVoor(const Competitie &c, const AanpasKeuzes &k, const Speler &s,
                  const QList<Uitslag> &uitslagen, const Lid *lid)
{
    const qint16 vorige = k.vorigeRonde();
    AanpasRij r;
    r.nummer = s.Nummer;
    r.achternaam = rtrim(s.Achternaam);
    r.voorletters = rtrim(s.Voorletters);
    r.start = s.Moyenne(vorige);
    r.vorigCar = s.Caramboles(vorige);
    if (k.cumulatief && vorige > 1)
        for (qint16 j = 1; j <= vorige; ++j)
            r.eindPerRonde.append(EindMoyenne(uitslagen, s.Nummer, j, j, c.Decimalen));
    r.eind = EindMoyenne(uitslagen, s.Nummer, k.eersteRonde(), vorige, c.Decimalen);
    r.nieuw = NieuwMoyenne(r.start, r.eind, k, c.Decimalen);
    r.nieuwCar = TeMakenCaramboles(c, lid, carambolesRonde(k), 0, r.nieuw);
    return r;
}

bool geldigeRonde(const AanpasKeuzes &k)
{
    return k.ronde >= 2 && k.ronde <= 5;
}

} // namespace

AanpasKeuzes AanpasKeuzes::huidige()
{
    return {iAanpasRonde, bAanpasCumulatief != 0, iKeuzeStijgers, iPercStijgers, iKeuzeDalers, iPercDalers};
}

bool HeeftUitslagInRonde(const QList<Uitslag> &uitslagen, qint32 nummer, qint16 ronde)
{
    for (const Uitslag &u : uitslagen)
        if (u.Ronde == ronde && (u.Speler1.Nummer == nummer || u.Speler2.Nummer == nummer))
            return true;
    return false;
}

Fixed EindMoyenne(const QList<Uitslag> &uitslagen, qint32 nummer, qint16 van, qint16 tot, qint16 decimalen)
{
    qint32 caramboles = 0;
    qint32 beurten = 0;
    for (const Uitslag &u : uitslagen) {
        if (u.Ronde < van || u.Ronde > tot)
            continue;
        // A result against oneself counts on both sides, as it was entered.
        if (u.Speler1.Nummer == nummer) {
            caramboles += u.Speler1.Car;
            beurten += u.Beurten;
        }
        if (u.Speler2.Nummer == nummer) {
            caramboles += u.Speler2.Car;
            beurten += u.Beurten;
        }
    }
    if (beurten == 0 || stapVan(decimalen) == 0)
        return 0;
    return quotientFixed(caramboles, beurten, decimalen, Rounding::Down);
}

Fixed NieuwMoyenne(Fixed s, Fixed e, const AanpasKeuzes &k, qint16 decimalen)
{
    // Damaged data gives no new moyenne; checked first, so the sums and differences below stay
    // far inside the 64-bit range.
    if (!isMoyenne(s) || !isMoyenne(e))
        return 0;
    const bool daler = e < s;
    const qint16 regel = daler ? k.keuzeDalers : k.keuzeStijgers;
    const qint16 p = daler ? k.percDalers : k.percStijgers;
    const qint64 stap = stapVan(decimalen);
    switch (regel) {
    case 1:
        return e;
    case 2:
        if (stap == 0)
            return 0;
        // (s + e) / 2 cut to the decimals, exactly: no intermediate rounding.
        return divideRounded(s + e, 2 * stap, Rounding::Down) * stap;
    case 3: {
        if (stap == 0)
            return 0;
        // The part p/100 of the difference, to four decimals; then the new moyenne cut.
        const qint64 product = qint64(p) * (daler ? s - e : e - s);
        const Fixed r = divideRounded(product, 100, Rounding::HalfEven);
        const Fixed x = daler ? s - r : s + r;
        return divideRounded(x, stap, Rounding::Down) * stap;
    }
    default:
        return 0;
    }
}

QList<AanpasRij> aanpasRijen(const Competitie &c, const AanpasKeuzes &k, const QList<Speler> &spelers,
                             const QList<Uitslag> &uitslagen, const QList<Lid> &leden)
{
    QList<AanpasRij> rijen;
    if (!geldigeRonde(k))
        return rijen;
    for (const Speler &s : spelers)
        if (doetMee(k, s, uitslagen))
            rijen.append(rijVoor(c, k, s, uitslagen, eersteLid(leden, s.Nummer)));
    return rijen;
}

namespace {

template <class T> QList<T> lees(const QString &pad, int lengte)
{
    QList<T> out;
    for (const QByteArray &b : RecordFile(pad, lengte).readAll())
        out.append(T::fromBytes(b));
    return out;
}

} // namespace

QList<AanpasRij> aanpasRijen(const AanpasKeuzes &k)
{
    return aanpasRijen(rCompetitie, k, lees<Speler>(spelersPad(), Speler::Length),
                       lees<Uitslag>(uitslagenPad(), Uitslag::Length),
                       lees<Lid>(programmaPad(kLedenBestand), Lid::Length));
}

AanpasUitkomst aanvaardAanpassing(const Competitie &c, const AanpasKeuzes &k, AanpasDoel doel,
                                  const QList<qint32> &aangevinkt, const AanpasBestanden &bestanden)
{
    AanpasUitkomst uitkomst;
    if (!geldigeRonde(k))
        return uitkomst;
    const bool spelersSchrijven = doel == AanpasDoel::Spelers || k.ronde <= 4;
    const bool ledenSchrijven = doel == AanpasDoel::SpelersEnLeden;

    const RecordFile spelersFile(bestanden.spelers, Speler::Length);
    const RecordFile ledenFile(bestanden.leden, Lid::Length);
    // Acceptance writes no result; one reading serves every row.
    const QList<Uitslag> uitslagen = lees<Uitslag>(bestanden.uitslagen, Uitslag::Length);
    const auto metNummer = [](qint32 nummer) {
        return [nummer](const QByteArray &b) { return field::i32(b, 0) == nummer; };
    };

    for (const qint32 nummer : aangevinkt) {
        const auto spelerHit = spelersFile.find(metNummer(nummer));
        if (!spelerHit)
            continue;
        Speler speler = Speler::fromBytes(spelerHit->bytes);
        const auto lidHit = ledenFile.find(metNummer(nummer));
        const std::optional<Lid> lid =
            lidHit ? std::optional<Lid>(Lid::fromBytes(lidHit->bytes)) : std::nullopt;
        const AanpasRij rij = rijVoor(c, k, speler, uitslagen, lid ? &*lid : nullptr);
        if (rij.nieuw <= 0)
            continue;
        if (spelersSchrijven && !isPlayableTarget(rij.nieuwCar)) {
            uitkomst.overgeslagen.append(rij);
            continue;
        }
        if (spelersSchrijven) {
            for (int r = k.ronde; r <= 4; ++r) {
                speler.Moyenne(r) = rij.nieuw;
                speler.Caramboles(r) = static_cast<qint16>(rij.nieuwCar);
            }
            spelersFile.write(spelerHit->number, speler.toBytes());
        }
        if (ledenSchrijven && lid) {
            Lid nieuw = *lid;
            nieuw.Moyenne(c.Discipline) = rij.nieuw;
            ledenFile.write(lidHit->number, nieuw.toBytes());
        }
        ++uitkomst.geschreven;
    }
    return uitkomst;
}

AanpasUitkomst aanvaardAanpassing(const AanpasKeuzes &k, AanpasDoel doel, const QList<qint32> &aangevinkt)
{
    return aanvaardAanpassing(rCompetitie, k, doel, aangevinkt,
                              {spelersPad(), uitslagenPad(), programmaPad(kLedenBestand)});
}

} // namespace sw
