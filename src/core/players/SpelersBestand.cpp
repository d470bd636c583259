#include "players/SpelersBestand.h"

#include "results/UitslagenBestand.h"
#include "shell/FileOps.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"

#include <QFile>

#include <cerrno>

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

ChoiceGone gekozenSpelerWeg()
{
    return ChoiceGone(
        QStringLiteral("De gekozen speler staat niet meer in de competitie (een ander exemplaar van "
                       "Stootwerk heeft hem intussen verwijderd of zijn nummer gewijzigd) !\r\n"
                       "Er is niets gewijzigd; kies de speler opnieuw."));
}

void verwijderSpelerMetUitslagen(qint32 nummer)
{
    // Read, computed and written under one lock: a change another copy makes in between would
    // otherwise be undone by this one, or mixed with it.
    underFolderLockOf(spelersPad(), [&] {
        // The copies of both files are complete before either replaces its file, and the two replace
        // all or none, also when the program dies between them: no result is left naming a player who
        // no longer exists, and no player loses his games while staying in the list.
        const auto zonder = [](const RecordFile &file, const std::function<bool(const QByteArray &)> &drop) {
            QByteArray kept;
            file.forEach([&](const QByteArray &b) {
                if (!drop(b))
                    kept += b;
            });
            return kept;
        };
        // Scratch files of the plain names, left over from an interrupted run of an older version.
        QFile::remove(sCompetitieMap + kUitslagenHulpBestand);
        QFile::remove(sCompetitieMap + kSpelersHulpBestand);

        std::vector<FileChange> changes;
        if (BestandBestaat(uitslagenPad()))
            changes.push_back({uitslagenPad(), zonder(uitslagenBestand(), [&](const QByteArray &b) {
                                   return field::i32(b, 16) == nummer || field::i32(b, 48) == nummer;
                               })});
        if (!BestandBestaat(spelersPad()))
            throw fileError(spelersPad(), ENOENT);
        // The question was asked about a player the window listed; he may have gone since.
        if (!zoekSpeler(nummer))
            throw gekozenSpelerWeg();
        changes.push_back({spelersPad(), zonder(spelersBestand(), [&](const QByteArray &b) {
                               return field::i32(b, 0) == nummer;
                           })});
        changeFilesTogether(changes);
    });
}

} // namespace sw
