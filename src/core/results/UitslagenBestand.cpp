/*
 * Reads and changes the competition's results file as fixed-length records numbered from 1,
 * through a RecordFile made anew on each call. The plain helpers read, append, rewrite or drop a
 * record by number. The gekozen variants first check that what the window chose still holds:
 * players unchanged, the pair not yet played, and the record still the same game. For append and
 * rewrite, the check and the write both happen under the folder's lock. A failing check raises
 * ChoiceGone or returns false, with nothing written.
 */
#include "results/UitslagenBestand.h"

#include "players/SpelersBestand.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"

#include <bit>

namespace sw {

RecordFile uitslagenBestand() { return RecordFile(uitslagenPad(), Uitslag::Length); }

QList<Uitslag> alleUitslagen()
{
    const QList<QByteArray> records = uitslagenBestand().readAll();
    QList<Uitslag> out;
    out.reserve(records.size()); // a season's file holds tens of thousands of games
    for (const QByteArray &b : records)
        out.append(Uitslag::fromBytes(b));
    return out;
}

int voegUitslagToe(const Uitslag &u) { return uitslagenBestand().append(u.toBytes()); }

namespace {

// The player as the window listed him, for the game's round: his number, his target and his
// moyenne are what the game is scored and stored with.
bool staatNogZo(const Speler &gekozen, qint16 ronde)
{
    // A player whose number is no longer found fails the check, whatever the round.
    const std::optional<GevondenSpeler> nu = zoekSpeler(gekozen.Nummer);
    if (!nu)
        return false;
    // Outside rounds 1 to 4 there is no round figure to compare, so the player's existence alone
    // is enough.
    if (ronde < 1 || ronde > 4)
        return true;
    // Both the round's target and its moyenne must still equal what the window listed.
    return nu->speler.Caramboles(ronde) == gekozen.Caramboles(ronde) &&
           nu->speler.Moyenne(ronde) == gekozen.Moyenne(ronde);
}

} // namespace

void voegGekozenUitslagToe(const Uitslag &u, const std::array<Speler, 2> &gekozen)
{
    // Looked at and appended under one lock: no other copy removes a player or enters the same game
    // in between.
    underFolderLockOf(uitslagenPad(), [&] {
        // The first player who fails throws out of the locked callback before the append, so
        // nothing is written.
        for (const Speler &s : gekozen)
            if (!staatNogZo(s, u.Ronde))
                throw ChoiceGone(QStringLiteral("Speler ") + rtrim(s.Achternaam) + QStringLiteral(", ") +
                                 rtrim(s.Voorletters) +
                                 QStringLiteral(" is intussen door een ander exemplaar van Stootwerk "
                                                "verwijderd of gewijzigd !\r\n"
                                                "De uitslag is niet opgeslagen; kies de spelers opnieuw."));
        if (AlGespeeld(u.Speler1.Nummer, u.Speler2.Nummer, u.Ronde))
            throw ChoiceGone(
                QStringLiteral("Deze spelers hebben intussen al tegen elkaar gespeeld in deze ronde "
                               "(ingevoerd door een ander exemplaar van Stootwerk) !\r\n"
                               "De uitslag is niet opgeslagen."));
        voegUitslagToe(u);
    });
}

void herschrijfUitslag(int recordNr, const Uitslag &u) { uitslagenBestand().write(recordNr, u.toBytes()); }

void verwijderUitslag(int recordNr)
{
    // The counter numbers records from 1 as the predicate sees them, so only the recordNr-th one
    // returns true and is dropped.
    int k = 0;
    uitslagenBestand().deleteByCopy(sCompetitieMap + kUitslagenHulpBestand,
                                    [&](const QByteArray &) { return ++k == recordNr; });
}

std::optional<Uitslag> leesUitslag(int recordNr)
{
    // Record numbers start at 1, so zero or a negative number reads nothing.
    if (recordNr < 1)
        return std::nullopt;
    const std::optional<QByteArray> b = uitslagenBestand().read(recordNr);
    if (!b)
        return std::nullopt;
    return Uitslag::fromBytes(*b);
}

bool zelfdePartij(const Uitslag &a, const Uitslag &gekozen)
{
    return a.Speler1.Nummer == gekozen.Speler1.Nummer && a.Speler2.Nummer == gekozen.Speler2.Nummer &&
           a.Ronde == gekozen.Ronde && std::bit_cast<quint64>(a.Datum) == std::bit_cast<quint64>(gekozen.Datum);
}

bool herschrijfGekozenUitslag(int recordNr, const Uitslag &gekozen, const Uitslag &nieuw)
{
    // Looked at and written under one lock: no other copy moves the game away in between.
    bool written = false;
    underFolderLockOf(uitslagenPad(), [&] {
        const std::optional<Uitslag> nu = leesUitslag(recordNr);
        // Compares every byte, which is stricter than zelfdePartij; a missing record also gives
        // false.
        written = nu && nu->toBytes() == gekozen.toBytes();
        if (written)
            herschrijfUitslag(recordNr, nieuw);
    });
    return written;
}

bool verwijderGekozenUitslag(int recordNr, const Uitslag &gekozen)
{
    // This check runs without the lock. The predicate checks again during the copy, so a file
    // changed in between drops nothing.
    const std::optional<Uitslag> nu = leesUitslag(recordNr);
    if (!nu || !zelfdePartij(*nu, gekozen))
        return false;
    // The copy drops record k only as the game it was just found to be.
    int k = 0;
    bool dropped = false;
    uitslagenBestand().deleteByCopy(sCompetitieMap + kUitslagenHulpBestand, [&](const QByteArray &b) {
        if (++k != recordNr || !zelfdePartij(Uitslag::fromBytes(b), gekozen))
            return false;
        dropped = true;
        return true;
    });
    return dropped;
}

QList<PartijVanSpeler> partijenVanSpeler(qint32 nummer)
{
    QList<PartijVanSpeler> out;
    int k = 0;
    // k follows the 1-based record number. A record with the player on both sides is listed twice,
    // once for each side.
    for (const QByteArray &b : uitslagenBestand().readAll()) {
        ++k;
        const Uitslag u = Uitslag::fromBytes(b);
        if (u.Speler1.Nummer == nummer)
            out.append({k, u, false});
        if (u.Speler2.Nummer == nummer)
            out.append({k, u, true});
    }
    return out;
}

void hernummerSpelerInUitslagen(qint32 oud, qint32 nieuw)
{
    const RecordFile file = uitslagenBestand();
    const QList<QByteArray> all = file.readAll();
    for (int i = 0; i < all.size(); ++i) {
        QByteArray b = all[i];
        bool changed = false;
        // Both offsets are tested separately. Only records where one matched are written back, at
        // i + 1 because record numbers start at 1.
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
