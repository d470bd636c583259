#include "competitions/InstellingenWijzigen.h"

#include "competitions/CompetitieBestand.h"
#include "shell/FileOps.h"
#include "shell/FixedMath.h"
#include "shell/FolderChange.h"

#include <QFile>
#include <QFileInfo>

namespace sw {

namespace {

constexpr int kLogoZijde = 1695;

bool isNaamTeken(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' || u == '-';
}

} // namespace

bool isTypbareCompetitieNaam(const QString &naam)
{
    if (naam.isEmpty() || naam.size() > 40 || naam.trimmed().isEmpty())
        return false;
    for (QChar c : naam)
        if (!isNaamTeken(c))
            return false;
    return true;
}

QString hernoemdInstellingenBestand(const QString &naam, const QString &huidigBestand)
{
    const QString nnn = huidigBestand.right(7).left(3);
    return rtrim(naam) + QStringLiteral("_SW") + nnn + QStringLiteral(".swc");
}

namespace {

// The stored record with the fields the change window shows taken from gewijzigd.
Competitie metVensterVelden(Competitie opgeslagen, const Competitie &gewijzigd)
{
    opgeslagen.Naam = gewijzigd.Naam;
    opgeslagen.SubAanduiding = gewijzigd.SubAanduiding;
    opgeslagen.Decimalen = gewijzigd.Decimalen;
    opgeslagen.PuntenInMatrix = gewijzigd.PuntenInMatrix;
    opgeslagen.AutoBackup = gewijzigd.AutoBackup;
    opgeslagen.VolgordeMoyenne = gewijzigd.VolgordeMoyenne;
    opgeslagen.VolgordeSerie = gewijzigd.VolgordeSerie;
    opgeslagen.VolgordePercentage = gewijzigd.VolgordePercentage;
    return opgeslagen;
}

// The settings file with a new record 1; whatever the file holds after it stays.
QByteArray metRecordEen(const QString &pad, const Competitie &record)
{
    QByteArray bytes = record.toBytes();
    if (nameExists(pad)) {
        const QByteArray oud = readWholeFile(pad);
        if (oud.size() > bytes.size())
            bytes += oud.mid(bytes.size());
    }
    return bytes;
}

// The change itself, with the folder's lock held.
InstellingenOpgeslagen schrijfLocked(const QString &map, const QString &oudBestand,
                                     const QString &nieuwBestand, const Competitie &gewijzigd,
                                     Competitie &record)
{
    const QString oudPad = map + oudBestand;
    const std::optional<Competitie> opgeslagen = leesInstellingen(oudPad);
    if (!opgeslagen || !heeftKenmerk(*opgeslagen))
        return InstellingenOpgeslagen::EldersGewijzigd;
    record = metVensterVelden(*opgeslagen, gewijzigd);
    // Every write goes through a complete new copy: a write that stops part-way leaves the old file.
    if (nieuwBestand == oudBestand) {
        writeFileAtomically(oudPad, metRecordEen(oudPad, record));
        return InstellingenOpgeslagen::Ja;
    }

    const QString nieuwPad = map + nieuwBestand;
    const std::optional<FileIdentity> oud = fileIdentity(oudPad);
    if (nameExists(nieuwPad)) {
        const std::optional<FileIdentity> nieuw = fileIdentity(nieuwPad);
        if (!oud || !nieuw || *oud != *nieuw)
            return InstellingenOpgeslagen::NaamBestaatAl;
        // Two names of one file: write it where it is, then give it the new spelling. Between the
        // two it is one settings file either way.
        writeFileAtomically(oudPad, metRecordEen(oudPad, record));
        replaceFile(oudPad, nieuwPad);
        return InstellingenOpgeslagen::Ja;
    }

    if (!oud)
        return InstellingenOpgeslagen::EldersGewijzigd;
    // The new file and the removal of the old one go together, so that no crash leaves two
    // settings files of one number. The new name keeps who may read and change the competition.
    changeFilesTogether({{nieuwPad, metRecordEen(oudPad, record), oudPad}, {oudPad, std::nullopt}});
    return InstellingenOpgeslagen::Ja;
}

} // namespace

InstellingenOpgeslagen schrijfGewijzigdeInstellingen(const QString &map, const QString &oudBestand,
                                                     const QString &nieuwBestand, const Competitie &gewijzigd,
                                                     Competitie *geschreven)
{
    // The names are looked at, the old record read and the new one written under one lock: a
    // rename or a choice of round of another copy in between is never undone or doubled by this one.
    InstellingenOpgeslagen result = InstellingenOpgeslagen::Ja;
    Competitie record;
    underFolderLock(map, [&] { result = schrijfLocked(map, oudBestand, nieuwBestand, gewijzigd, record); });
    if (geschreven && result == InstellingenOpgeslagen::Ja)
        *geschreven = record;
    return result;
}

QSize logoVoorbeeldMaat(const QSize &pictureTwips)
{
    const qint64 h = pictureTwips.height();
    const qint64 w = pictureTwips.width();
    if (h <= 0 || w <= 0)
        return {};
    if (h < w)
        return {kLogoZijde, static_cast<int>(divideRounded(kLogoZijde * h, w, Rounding::HalfEven))};
    return {static_cast<int>(divideRounded(kLogoZijde * w, h, Rounding::HalfEven)), kLogoZijde};
}

} // namespace sw
