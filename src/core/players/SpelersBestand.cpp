#include "players/SpelersBestand.h"

#include "results/UitslagenBestand.h"
#include "shell/ModStootwerk.h"

namespace sw {

RecordFile spelersBestand() { return RecordFile(spelersPad(), Speler::Length); }

QList<Speler> alleSpelers()
{
    QList<Speler> out;
    for (const QByteArray &b : spelersBestand().readAll())
        out.append(Speler::fromBytes(b));
    return out;
}

std::optional<GevondenSpeler> zoekSpeler(qint32 nummer)
{
    const auto hit = spelersBestand().find([&](const QByteArray &b) { return field::i32(b, 0) == nummer; });
    if (!hit)
        return std::nullopt;
    return GevondenSpeler{hit->number, Speler::fromBytes(hit->bytes)};
}

int voegSpelerToe(const Speler &s) { return spelersBestand().append(s.toBytes()); }

void herschrijfSpeler(int recordNr, const Speler &s) { spelersBestand().write(recordNr, s.toBytes()); }

void verwijderSpelerMetUitslagen(qint32 nummer)
{
    // His games go first: should the second step fail, no result is left naming a player who no
    // longer exists.
    if (BestandBestaat(uitslagenPad())) {
        uitslagenBestand().deleteByCopy(sCompetitieMap + kUitslagenHulpBestand, [&](const QByteArray &b) {
            return field::i32(b, 16) == nummer || field::i32(b, 48) == nummer;
        });
    }
    spelersBestand().deleteByCopy(sCompetitieMap + kSpelersHulpBestand,
                                  [&](const QByteArray &b) { return field::i32(b, 0) == nummer; });
}

} // namespace sw
