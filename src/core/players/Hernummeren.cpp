#include "players/Hernummeren.h"

#include "players/SpelersBestand.h"
#include "records/Speler.h"
#include "records/Uitslag.h"
#include "results/UitslagenBestand.h"
#include "shell/FileOps.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"


namespace sw {
namespace {

constexpr int kNummer = 0;          // Speler.Nummer
constexpr int kZijden[] = {16, 48}; // UitslagSpeler.Nummer of Speler1 and Speler2

// The renumbering itself, with the folder's lock held.
void hernummerLocked(qint32 oud, qint32 nieuw)
{
    const QString spelersPath = spelersPad();
    const QString uitslagenPath = uitslagenPad();

    // The players file: the first record with the old number only.
    const QByteArray spelersOud = readWholeFile(spelersPath);
    QByteArray spelersNieuw = spelersOud;
    for (qsizetype pos = 0; pos + Speler::Length <= spelersNieuw.size(); pos += Speler::Length) {
        if (field::i32(spelersNieuw, int(pos) + kNummer) == oud) {
            field::setI32(spelersNieuw, int(pos) + kNummer, nieuw);
            break;
        }
    }

    // The results file: either side of every record.
    QByteArray uitslagenNieuw;
    bool uitslagenAnders = false;
    if (BestandBestaat(uitslagenPath)) {
        uitslagenNieuw = readWholeFile(uitslagenPath);
        for (qsizetype pos = 0; pos + Uitslag::Length <= uitslagenNieuw.size(); pos += Uitslag::Length) {
            for (int off : kZijden) {
                if (field::i32(uitslagenNieuw, int(pos) + off) == oud) {
                    field::setI32(uitslagenNieuw, int(pos) + off, nieuw);
                    uitslagenAnders = true;
                }
            }
        }
    }

    // Both files change together: all or none, also across a crash.
    std::vector<FileChange> changes;
    if (spelersNieuw != spelersOud)
        changes.push_back({spelersPath, spelersNieuw});
    if (uitslagenAnders)
        changes.push_back({uitslagenPath, uitslagenNieuw});
    changeFilesTogether(changes);
}

} // namespace

bool nummerInCompetitie(qint32 nummer)
{
    for (const QByteArray &b : spelersBestand().readAll())
        if (field::i32(b, kNummer) == nummer)
            return true;
    if (BestandBestaat(uitslagenPad()))
        for (const QByteArray &b : uitslagenBestand().readAll())
            for (int off : kZijden)
                if (field::i32(b, off) == nummer)
                    return true;
    return false;
}

bool hernummerSpeler(qint32 oud, qint32 nieuw)
{
    // Checked, read, computed and written under one lock: a change another copy makes in between
    // would otherwise be undone by this one, or mixed with it.
    bool vrij = false;
    underFolderLockOf(spelersPad(), [&] {
        // The player was chosen from a list read when the window opened.
        if (!zoekSpeler(oud))
            throw gekozenSpelerWeg();
        vrij = !nummerInCompetitie(nieuw);
        if (vrij)
            hernummerLocked(oud, nieuw);
    });
    return vrij;
}

} // namespace sw
