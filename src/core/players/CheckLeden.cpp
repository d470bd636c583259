#include "players/CheckLeden.h"

#include "members/LedenBestand.h"
#include "players/Koppelen.h"
#include "players/SpelersBestand.h"
#include "players/SpelersOverzicht.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"

#include <functional>

namespace sw {
namespace {

using CarArray = Arr1<qint16, 12>;

// The member's kader discipline when he counts as a kadrist in this competition. The code comes
// from a file: only a kadrist code (4 to 6 or 10 to 12) may index his caramboles.
std::optional<int> kaderDiscipline(const Lid &lid, const Competitie &c)
{
    if (!isKadrist(c.Discipline, lid.KadristDiscipline))
        return std::nullopt;
    return lid.KadristDiscipline;
}

// Free input of the caramboles with a discipline that can index the member's caramboles.
bool vrijeInvoer(const Competitie &c)
{
    return c.CarambolesMethode == 3 && CarArray::inRange(c.Discipline);
}

const QString kJa = QStringLiteral("Ja");
const QString kNee = QStringLiteral("Nee");
const QString kOnbekend = QStringLiteral("??");

std::optional<Lid> eersteLid(const QList<Lid> &leden, qint32 nummer)
{
    for (const Lid &l : leden)
        if (l.Nummer == nummer)
            return l;
    return std::nullopt;
}

} // namespace

CheckRij vergelijkSpeler(const Speler &s, const std::optional<Lid> &lid, const Competitie &c, int ronde)
{
    CheckRij r;
    const qint16 carSpeler = s.Caramboles(ronde);
    const bool kadristSpeler = s.Kadrist == -1;
    QString naamLid, vlLid, carLid, kadristLid;
    if (!lid) {
        r.geenLid = true;
        naamLid = QStringLiteral("Niet gevonden !!");
        vlLid = carLid = kadristLid = kOnbekend;
    } else {
        const std::optional<int> kd = kaderDiscipline(*lid, c);
        const bool kadristLidNu = kd.has_value();
        naamLid = rtrim(lid->Achternaam);
        vlLid = rtrim(lid->Voorletters);
        if (kd)
            carLid = getalMetTeken(lid->Caramboles(*kd));
        else if (vrijeInvoer(c))
            carLid = getalMetTeken(lid->Caramboles(c.Discipline));
        else
            carLid = QStringLiteral("N.v.t.");
        if (c.Discipline == 1 || c.Discipline == 7)
            kadristLid = kadristLidNu ? kJa : kNee;

        r.naamVerschil = rtrim(s.Achternaam) != naamLid || rtrim(s.Voorletters) != vlLid;
        if (kadristSpeler && kadristLidNu)
            r.carVerschil = carSpeler != lid->Caramboles(*kd);
        else if (kadristSpeler != kadristLidNu)
            r.kadristVerschil = true;
        else if (vrijeInvoer(c))
            r.carVerschil = carSpeler != lid->Caramboles(c.Discipline);
    }
    r.kolommen = QStringList{ZesCijfers(s.Nummer),
                             rtrim(s.Achternaam),
                             rtrim(s.Voorletters),
                             naamLid,
                             vlLid,
                             getalMetTeken(carSpeler),
                             carLid,
                             kadristSpeler ? kJa : kNee,
                             kadristLid,
                             r.verschil() ? QStringLiteral("Verschil !!") : QStringLiteral(" ")};
    return r;
}

QList<CheckRij> vergelijkSpelers(const QList<Speler> &spelers, const QList<Lid> &leden, const Competitie &c,
                                 int ronde)
{
    QList<CheckRij> out;
    out.reserve(spelers.size());
    for (const Speler &s : spelers)
        out.append(vergelijkSpeler(s, eersteLid(leden, s.Nummer), c, ronde));
    return out;
}

std::optional<qint64> carambolesVanLid(const Lid &lid, const Competitie &c)
{
    if (const std::optional<int> kd = kaderDiscipline(lid, c))
        return lid.Caramboles(*kd);
    if (vrijeInvoer(c))
        return lid.Caramboles(c.Discipline);
    return std::nullopt;
}

QList<CheckRij> VergelijkMetLeden(int ronde)
{
    return vergelijkSpelers(alleSpelers(), LedenBestand::all(), rCompetitie, ronde);
}

namespace {

// Each repair writes every player back at the place he was read from: read and written under one
// lock, so that no other copy removes or adds a player in between. repair gets every player whose
// member is in the members file, with that member, and writes him back at recordNr if it changes him.
void elkeSpelerMetZijnLid(const std::function<void(int recordNr, Speler s, const Lid &lid)> &repair)
{
    underFolderLockOf(spelersPad(), [&] {
        const QList<Lid> leden = LedenBestand::all();
        const QList<Speler> spelers = alleSpelers();
        for (int k = 0; k < spelers.size(); ++k)
            if (const std::optional<Lid> lid = eersteLid(leden, spelers[k].Nummer))
                repair(k + 1, spelers[k], *lid);
    });
}

} // namespace

void herstelNamen()
{
    elkeSpelerMetZijnLid([](int recordNr, Speler s, const Lid &lid) {
        s.Achternaam = rtrim(lid.Achternaam);
        s.Voorletters = rtrim(lid.Voorletters);
        herschrijfSpeler(recordNr, s);
    });
}

QStringList herstelCaramboles(const Competitie &c, int ronde)
{
    QStringList overgeslagen;
    elkeSpelerMetZijnLid([&](int recordNr, Speler s, const Lid &lid) {
        const std::optional<qint64> doel = carambolesVanLid(lid, c);
        if (!doel)
            return;
        if (!isGeldigDoel(*doel)) {
            overgeslagen << rtrim(s.Achternaam) + QStringLiteral(", ") + rtrim(s.Voorletters);
            return;
        }
        if (s.Caramboles(ronde) == *doel)
            return; // written back as read: nothing would change
        s.Caramboles(ronde) = static_cast<qint16>(*doel);
        herschrijfSpeler(recordNr, s);
    });
    return overgeslagen;
}

} // namespace sw
