#include "players/Hernummeren.h"

#include "players/SpelersBestand.h"
#include "records/Speler.h"
#include "records/Uitslag.h"
#include "results/UitslagenBestand.h"
#include "shell/FileOps.h"
#include "shell/ModStootwerk.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <memory>

namespace sw {
namespace {

constexpr int kNummer = 0;          // Speler.Nummer
constexpr int kZijden[] = {16, 48}; // UitslagSpeler.Nummer of Speler1 and Speler2

QByteArray leesBestand(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw fileError(f);
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw fileError(f);
    return bytes;
}

// A complete new copy of a file, under a temporary name in its folder, flushed to disk; removed
// again unless it was put in place.
std::unique_ptr<QTemporaryFile> schrijfKopie(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    auto tmp = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                                target.fileName() + QStringLiteral(".XXXXXX"));
    if (!tmp->open())
        throw fileError(*tmp);
    if (tmp->write(bytes) != bytes.size())
        throw fileError(*tmp);
    flushToDisk(*tmp);
    tmp->close();
    return tmp;
}

void plaatsKopie(QTemporaryFile &tmp, const QString &path)
{
    replaceFile(tmp.fileName(), path);
    tmp.setAutoRemove(false);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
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

void hernummerSpeler(qint32 oud, qint32 nieuw)
{
    const QString spelersPath = spelersPad();
    const QString uitslagenPath = uitslagenPad();

    // The players file: the first record with the old number only.
    const QByteArray spelersOud = leesBestand(spelersPath);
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
        uitslagenNieuw = leesBestand(uitslagenPath);
        for (qsizetype pos = 0; pos + Uitslag::Length <= uitslagenNieuw.size(); pos += Uitslag::Length) {
            for (int off : kZijden) {
                if (field::i32(uitslagenNieuw, int(pos) + off) == oud) {
                    field::setI32(uitslagenNieuw, int(pos) + off, nieuw);
                    uitslagenAnders = true;
                }
            }
        }
    }
    const bool spelersAnders = spelersNieuw != spelersOud;

    // Both copies complete before either is put in place.
    std::unique_ptr<QTemporaryFile> spelersKopie, uitslagenKopie;
    if (spelersAnders)
        spelersKopie = schrijfKopie(spelersPath, spelersNieuw);
    if (uitslagenAnders)
        uitslagenKopie = schrijfKopie(uitslagenPath, uitslagenNieuw);

    if (spelersKopie)
        plaatsKopie(*spelersKopie, spelersPath);
    if (uitslagenKopie) {
        try {
            plaatsKopie(*uitslagenKopie, uitslagenPath);
        } catch (...) {
            // The results stay on the old number, so the player goes back to it as well.
            if (spelersKopie)
                writeFileAtomically(spelersPath, spelersOud);
            throw;
        }
    }
}

} // namespace sw
