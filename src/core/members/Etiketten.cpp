/*
 * Works out where the lines of address labels fall on a sheet and what they say, and keeps the
 * label margins file. A sheet format comes from a fixed table of five, and every position in twips
 * is built from millimetre margins plus the fixed column and line steps. Label text comes from
 * member records, and player labels are matched to members by number. Margins are read from record
 * 1 of the file, with defaults written back when it is missing or short, and wijzigMarges does the
 * read, change and write under one folder lock.
 */
#include "members/Etiketten.h"

#include "members/LedenBestand.h"
#include "players/SpelersBestand.h"
#include "records/RecordFile.h"
#include "shell/FileOps.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"

#include <QHash>

namespace sw::etiketten {

namespace {

constexpr std::array<Formaat, kAantalFormaten> kFormaten = {{
    {6, 2551},
    {7, 2211},
    {8, 1928},
    {10, 1531},
    {11, 1440},
}};

Etiket etiketVan(const Lid &l)
{
    return {etiketRegel(l, 1), etiketRegel(l, 2), etiketRegel(l, 3)};
}

} // namespace

Formaat formaat(int k)
{
    // at() throws std::out_of_range for any index outside 0 to 4, so a bad window index never
    // reads past the table.
    return kFormaten.at(static_cast<size_t>(k));
}

int mmNaarTwips(int mm)
{
    // mm x 56.7 exactly, in whole numbers, then down to the whole twip below.
    const int tienden = mm * 567;
    // Negative input rounds down as well: -1 gives -567 tenths, then -((567 + 9) / 10) = -57,
    // which is the floor of -56.7.
    return tienden >= 0 ? tienden / 10 : -((-tienden + 9) / 10);
}

Marges margesInTwips(int linkerMm, int topMm, int verticaalMm, int horizontaalMm)
{
    // Marges lists horizontal before vertical, while the parameters list vertical first, so the
    // last two arguments are swapped here to land in the right fields.
    return {mmNaarTwips(linkerMm), mmNaarTwips(topMm), mmNaarTwips(horizontaalMm), mmNaarTwips(verticaalMm)};
}

int etiketX(const Marges &m, int c)
{
    // Left margin 2 mm (113) and horizontal 4 mm (226): column 2 starts at 113 + 2 * (3686 + 226)
    // = 7937.
    return m.links + c * (kKolomSteek + m.horizontaal);
}

int etiketY(const Marges &m, const Formaat &f, int r, int j)
{
    return m.boven + r * (f.steek + m.verticaal) + kRegelSteek * (j - 1);
}

int aantalVellen(int n, const Formaat &f)
{
    const int perVel = 3 * f.rijen;
    // This rounds up: with 3 x 7 (21 per sheet), 22 labels give (22 + 20) / 21 = 2 sheets, and 0
    // labels give 0.
    return (n + perVel - 1) / perVel;
}

QString etiketRegel(const Lid &l, int j)
{
    switch (j) {
    case 1:
        return rtrim(l.Voorletters) + QLatin1Char(' ') + rtrim(l.Achternaam);
    case 2:
        return rtrim(l.Adres);
    case 3:
        return rtrim(l.Postcode) + QStringLiteral("  ") + rtrim(l.Plaats);
    default:
        return {};
    }
}

QList<Etiket> ledenEtiketten()
{
    QList<Etiket> out;
    for (const Lid &l : LedenBestand::all())
        out.append(etiketVan(l));
    return out;
}

QList<Etiket> spelersEtiketten()
{
    // One pass over the members file serves every player: the first member with a number wins,
    // as a scan from record 1 would find him.
    QHash<qint32, Etiket> perNummer;
    for (const Lid &l : LedenBestand::all())
        if (!perNummer.contains(l.Nummer))
            perNummer.insert(l.Nummer, etiketVan(l));
    QList<Etiket> out;
    // A player with no member gets value()'s default Etiket, which is three empty lines.
    for (const Speler &s : alleSpelers())
        out.append(perNummer.value(s.Nummer));
    return out;
}

QString MaakEtiketRegel(qint32 lNummer, qint16 iRegel)
{
    const std::optional<LedenBestand::Found> hit = LedenBestand::findByNumber(lNummer);
    return hit ? etiketRegel(hit->lid, iRegel) : QString();
}

EtiketMarges standaardMarges()
{
    EtiketMarges m;
    // The EtiketMarges accessors take format numbers 1 to kAantalFormaten, not the window's
    // 0-based index.
    for (int i = 1; i <= kAantalFormaten; ++i) {
        m.TopMarge(i) = 10;
        m.LinkerMarge(i) = 2;
        m.Horizontaal(i) = 4;
        m.Verticaal(i) = 0;
    }
    return m;
}

QString margesPad()
{
    return programmaPad(kEtikettenBestand);
}

GelezenMarges leesMarges()
{
    const QString pad = margesPad();
    const bool bestond = BestandBestaat(pad);
    if (bestond) {
        const RecordFile file(pad, EtiketMarges::Length);
        // A file too short for the whole record reads as nothing and falls through, so it is
        // written again with the defaults.
        if (const std::optional<QByteArray> record = file.read(1))
            return {EtiketMarges::fromBytes(*record), false};
    }
    const EtiketMarges standaard = standaardMarges();
    schrijfMarges(standaard);
    // hersteld is true only when a file was there and was replaced. A missing file gets its
    // defaults without a report.
    return {standaard, bestond};
}

void schrijfMarges(const EtiketMarges &marges)
{
    writeFileAtomically(margesPad(), marges.toBytes());
}

GelezenMarges wijzigMarges(const std::function<void(EtiketMarges &)> &zet)
{
    GelezenMarges gelezen;
    underFolderLockOf(margesPad(), [&] {
        // The read happens inside the lock, so zet() works on whatever another copy stored last.
        gelezen = leesMarges();
        zet(gelezen.marges);
        schrijfMarges(gelezen.marges);
    });
    return gelezen;
}

} // namespace sw::etiketten
