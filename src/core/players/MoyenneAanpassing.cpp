#include "players/MoyenneAanpassing.h"

#include "members/LedenBestand.h"
#include "records/AppError.h"
#include "records/RecordFile.h"
#include "shell/FixedMath.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "shell/TeMakenCaramboles.h"

#include <QHash>
#include <algorithm>
#include <array>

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

// The first member record of every number, for the caramboles of the rows.
QHash<qint32, const Lid *> eersteLeden(const QList<Lid> &leden)
{
    QHash<qint32, const Lid *> eerste;
    eerste.reserve(leden.size());
    for (const Lid &l : leden)
        if (!eerste.contains(l.Nummer))
            eerste.insert(l.Nummer, &l);
    return eerste;
}

// The round TeMakenCaramboles is asked for: after round 4 there is no round 5.
qint16 carambolesRonde(const AanpasKeuzes &k)
{
    return k.ronde == 5 ? 4 : k.ronde;
}

Fixed eindMoyenneUit(qint64 caramboles, qint64 beurten, qint16 decimalen)
{
    if (beurten == 0 || stapVan(decimalen) == 0)
        return 0;
    return quotientFixed(caramboles, beurten, decimalen, Rounding::Down);
}

// What the rows need of the results, gathered in one pass: per player number his caramboles and
// innings of each round 1 to 4 (both sides of every result count) and whether he played in it.
// The rows never look at other rounds.
class UitslagTotalen
{
public:
    explicit UitslagTotalen(const QList<qint32> &nummers)
    {
        m_totalen.reserve(nummers.size());
        for (const qint32 n : nummers)
            m_totalen.insert(n, {});
    }

    void tel(qint16 ronde, qint16 beurten, qint32 nummer, qint16 caramboles)
    {
        if (ronde < 1 || ronde > 4)
            return;
        const auto it = m_totalen.find(nummer);
        if (it == m_totalen.end())
            return;
        const int r = ronde - 1;
        it->caramboles[r] += caramboles;
        it->beurten[r] += beurten;
        it->gespeeld[r] = true;
    }

    void tel(const Uitslag &u)
    {
        // A result against oneself counts on both sides, as it was entered.
        tel(u.Ronde, u.Beurten, u.Speler1.Nummer, u.Speler1.Car);
        tel(u.Ronde, u.Beurten, u.Speler2.Nummer, u.Speler2.Car);
    }

    // A results-file record as read, without making an Uitslag of it.
    void telRecord(const QByteArray &b)
    {
        const qint16 ronde = field::i16(b, 8);
        const qint16 beurten = field::i16(b, 14);
        for (const int blok : {16, 48})
            tel(ronde, beurten, field::i32(b, blok), field::i16(b, blok + 8));
    }

    bool heeftUitslagInRonde(qint32 nummer, qint16 ronde) const
    {
        const Totaal *t = van(nummer);
        return t && ronde >= 1 && ronde <= 4 && t->gespeeld[ronde - 1];
    }

    Fixed eindMoyenne(qint32 nummer, qint16 vanRonde, qint16 totRonde, qint16 decimalen) const
    {
        qint64 caramboles = 0;
        qint64 beurten = 0;
        if (const Totaal *t = van(nummer)) {
            for (int r = std::max<int>(vanRonde, 1); r <= std::min<int>(totRonde, 4); ++r) {
                caramboles += t->caramboles[r - 1];
                beurten += t->beurten[r - 1];
            }
        }
        return eindMoyenneUit(caramboles, beurten, decimalen);
    }

private:
    struct Totaal {
        std::array<qint64, 4> caramboles{};
        std::array<qint64, 4> beurten{};
        std::array<bool, 4> gespeeld{};
    };

    const Totaal *van(qint32 nummer) const
    {
        const auto it = m_totalen.constFind(nummer);
        return it == m_totalen.constEnd() ? nullptr : &*it;
    }

    QHash<qint32, Totaal> m_totalen;
};

QList<qint32> nummersVan(const QList<Speler> &spelers)
{
    QList<qint32> nummers;
    nummers.reserve(spelers.size());
    for (const Speler &s : spelers)
        nummers.append(s.Nummer);
    return nummers;
}

bool doetMee(const AanpasKeuzes &k, const Speler &s, const UitslagTotalen &totalen)
{
    if (s.Kadrist != 0)
        return false;
    return k.ronde == 5 || !totalen.heeftUitslagInRonde(s.Nummer, k.ronde);
}

AanpasRij rijVoor(const Competitie &c, const AanpasKeuzes &k, const Speler &s, const UitslagTotalen &totalen,
                  const Lid *lid)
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
            r.eindPerRonde.append(totalen.eindMoyenne(s.Nummer, j, j, c.Decimalen));
    r.eind = totalen.eindMoyenne(s.Nummer, k.eersteRonde(), vorige, c.Decimalen);
    r.nieuw = NieuwMoyenne(r.start, r.eind, k, c.Decimalen);
    r.nieuwCar = TeMakenCaramboles(c, lid, carambolesRonde(k), 0, r.nieuw);
    return r;
}

QList<AanpasRij> rijenUit(const Competitie &c, const AanpasKeuzes &k, const QList<Speler> &spelers,
                          const UitslagTotalen &totalen, const QList<Lid> &leden)
{
    QList<AanpasRij> rijen;
    const QHash<qint32, const Lid *> lidVan = eersteLeden(leden);
    for (const Speler &s : spelers)
        if (doetMee(k, s, totalen))
            rijen.append(rijVoor(c, k, s, totalen, lidVan.value(s.Nummer)));
    return rijen;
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
    // Added up in 64 bits, as the rows do: a damaged file of many huge games cannot overflow them.
    qint64 caramboles = 0;
    qint64 beurten = 0;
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
    return eindMoyenneUit(caramboles, beurten, decimalen);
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
    if (!geldigeRonde(k))
        return {};
    UitslagTotalen totalen(nummersVan(spelers));
    for (const Uitslag &u : uitslagen)
        totalen.tel(u);
    return rijenUit(c, k, spelers, totalen, leden);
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
    if (!geldigeRonde(k))
        return {};
    const QList<Speler> spelers = lees<Speler>(spelersPad(), Speler::Length);
    UitslagTotalen totalen(nummersVan(spelers));
    RecordFile(uitslagenPad(), Uitslag::Length).forEach([&](const QByteArray &b) { totalen.telRecord(b); });
    return rijenUit(rCompetitie, k, spelers, totalen, lees<Lid>(programmaPad(kLedenBestand), Lid::Length));
}

namespace {

AanpasUitkomst aanvaardVergrendeld(const Competitie &c, const AanpasKeuzes &k, AanpasDoel doel,
                                   const QList<qint32> &aangevinkt, const AanpasBestanden &bestanden,
                                   const QList<AanpasRij> *getoond)
{
    AanpasUitkomst uitkomst;
    if (!geldigeRonde(k))
        return uitkomst;
    const bool spelersSchrijven = doel == AanpasDoel::Spelers || k.ronde <= 4;
    const bool ledenSchrijven = doel == AanpasDoel::SpelersEnLeden;

    const RecordFile spelersFile(bestanden.spelers, Speler::Length);
    const RecordFile ledenFile(bestanden.leden, Lid::Length);
    // Acceptance writes no result; one reading serves every row.
    UitslagTotalen totalen(aangevinkt);
    RecordFile(bestanden.uitslagen, Uitslag::Length).forEach([&](const QByteArray &b) {
        totalen.telRecord(b);
    });
    const auto metNummer = [](qint32 nummer) {
        return [nummer](const QByteArray &b) { return field::i32(b, 0) == nummer; };
    };

    // What the user accepted is the list as it stood: every ticked row must still come out the same
    // before any of them is written, or none is.
    if (getoond) {
        for (const qint32 nummer : aangevinkt) {
            const auto rij = std::find_if(getoond->begin(), getoond->end(),
                                          [nummer](const AanpasRij &r) { return r.nummer == nummer; });
            const auto spelerHit = spelersFile.find(metNummer(nummer));
            bool staat = false;
            if (rij != getoond->end() && spelerHit) {
                const Speler speler = Speler::fromBytes(spelerHit->bytes);
                const auto lidHit = ledenFile.find(metNummer(nummer));
                const std::optional<Lid> lid =
                    lidHit ? std::optional<Lid>(Lid::fromBytes(lidHit->bytes)) : std::nullopt;
                staat = doetMee(k, speler, totalen) &&
                        rijVoor(c, k, speler, totalen, lid ? &*lid : nullptr).zelfdeCijfers(*rij);
            }
            if (!staat)
                throw ChoiceGone(QStringLiteral(
                    "De lijst klopt niet meer: een ander exemplaar van Stootwerk heeft intussen spelers, "
                    "uitslagen of leden gewijzigd !\r\n"
                    "Er is niets aangepast; controleer de lijst en kies opnieuw."));
        }
    }

    for (const qint32 nummer : aangevinkt) {
        const auto spelerHit = spelersFile.find(metNummer(nummer));
        if (!spelerHit)
            continue;
        Speler speler = Speler::fromBytes(spelerHit->bytes);
        const auto lidHit = ledenFile.find(metNummer(nummer));
        const std::optional<Lid> lid =
            lidHit ? std::optional<Lid>(Lid::fromBytes(lidHit->bytes)) : std::nullopt;
        const AanpasRij rij = rijVoor(c, k, speler, totalen, lid ? &*lid : nullptr);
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

} // namespace

AanpasUitkomst aanvaardAanpassing(const Competitie &c, const AanpasKeuzes &k, AanpasDoel doel,
                                  const QList<qint32> &aangevinkt, const AanpasBestanden &bestanden,
                                  const QList<AanpasRij> *getoond)
{
    // Each player and member is written back at the place he was found: found and written under
    // the locks of both folders, so that no other copy moves a record in between.
    AanpasUitkomst uitkomst;
    underFolderLocksOf(bestanden.spelers, bestanden.leden,
                       [&] { uitkomst = aanvaardVergrendeld(c, k, doel, aangevinkt, bestanden, getoond); });
    return uitkomst;
}

bool zetRonde1Moyenne(int recordNr, qint32 nummer, Fixed moyenne, std::optional<qint16> caramboles)
{
    bool lidGevonden = false;
    underFolderLocksOf(spelersPad(), LedenBestand::path(), [&] {
        const RecordFile spelers(spelersPad(), Speler::Length);
        const std::optional<QByteArray> bytes = spelers.read(recordNr);
        if (!bytes || Speler::fromBytes(*bytes).Nummer != nummer)
            throw ChoiceGone(QStringLiteral(
                "De gekozen speler staat niet meer op zijn plaats in het spelersbestand (een ander "
                "exemplaar van Stootwerk heeft het intussen gewijzigd) !\r\n"
                "Er is niets gewijzigd; kies de speler opnieuw in de lijst."));
        Speler s = Speler::fromBytes(*bytes);
        s.Moyenne(1) = moyenne;
        if (caramboles)
            s.Caramboles(1) = *caramboles;
        spelers.write(recordNr, s.toBytes());

        if (const auto lid = LedenBestand::findByNumber(nummer)) {
            LedenBestand::rewrite(lid->recordNr, nummer,
                                  [moyenne](Lid &l) { l.Moyenne(rCompetitie.Discipline) = moyenne; });
            lidGevonden = true;
        }
    });
    return lidGevonden;
}

AanpasUitkomst aanvaardAanpassing(const AanpasKeuzes &k, AanpasDoel doel, const QList<qint32> &aangevinkt,
                                  const QList<AanpasRij> *getoond)
{
    return aanvaardAanpassing(rCompetitie, k, doel, aangevinkt,
                              {spelersPad(), uitslagenPad(), programmaPad(kLedenBestand)}, getoond);
}

} // namespace sw
