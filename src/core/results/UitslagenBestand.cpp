#include "results/UitslagenBestand.h"

#include "shell/ModStootwerk.h"

namespace sw {

RecordFile uitslagenBestand() { return RecordFile(uitslagenPad(), Uitslag::Length); }

QList<Uitslag> alleUitslagen()
{
    QList<Uitslag> out;
    for (const QByteArray &b : uitslagenBestand().readAll())
        out.append(Uitslag::fromBytes(b));
    return out;
}

int voegUitslagToe(const Uitslag &u) { return uitslagenBestand().append(u.toBytes()); }

void herschrijfUitslag(int recordNr, const Uitslag &u) { uitslagenBestand().write(recordNr, u.toBytes()); }

void verwijderUitslag(int recordNr)
{
    int k = 0;
    uitslagenBestand().deleteByCopy(sCompetitieMap + kUitslagenHulpBestand,
                                    [&](const QByteArray &) { return ++k == recordNr; });
}

void hernummerSpelerInUitslagen(qint32 oud, qint32 nieuw)
{
    const RecordFile file = uitslagenBestand();
    const QList<QByteArray> all = file.readAll();
    for (int i = 0; i < all.size(); ++i) {
        QByteArray b = all[i];
        bool changed = false;
        for (int off : {16, 48}) {
            if (field::i32(b, off) == oud) {
                field::setI32(b, off, nieuw);
                changed = true;
            }
        }
        if (changed)
            file.write(i + 1, b);
    }
}

} // namespace sw
