#include "competitions/InstellingenWijzigen.h"

#include "competitions/CompetitieBestand.h"
#include "shell/FileOps.h"
#include "shell/FixedMath.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace sw {

namespace {

constexpr int kLogoZijde = 1695;

bool isNaamTeken(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' || u == '-';
}

// A name entry of the folder, also when it is a link that leads nowhere.
bool naamBestaat(const QString &path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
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

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
}

InstellingenOpgeslagen schrijfGewijzigdeInstellingen(const QString &map, const QString &oudBestand,
                                                     const QString &nieuwBestand, const Competitie &record)
{
    const QString oudPad = map + oudBestand;
    if (nieuwBestand == oudBestand) {
        schrijfInstellingen(oudPad, record);
        return InstellingenOpgeslagen::Ja;
    }

    const QString nieuwPad = map + nieuwBestand;
    const std::optional<FileIdentity> oud = fileIdentity(oudPad);
    if (naamBestaat(nieuwPad)) {
        const std::optional<FileIdentity> nieuw = fileIdentity(nieuwPad);
        if (!oud || !nieuw || *oud != *nieuw)
            return InstellingenOpgeslagen::NaamBestaatAl;
        // Two names of one file: write it where it is, then give it the new spelling.
        schrijfInstellingen(oudPad, record);
        replaceFile(oudPad, nieuwPad);
        return InstellingenOpgeslagen::Ja;
    }

    writeFileAtomically(nieuwPad, record.toBytes());
    if (!oud)
        return InstellingenOpgeslagen::Ja;
    const std::optional<FileIdentity> geschreven = fileIdentity(nieuwPad);
    if (geschreven && *geschreven == *oud)
        return InstellingenOpgeslagen::Ja;
    QFile oudBestandFile(oudPad);
    if (!oudBestandFile.remove()) {
        const AppError fout = fileError(oudBestandFile);
        QFile::remove(nieuwPad);
        throw fout;
    }
    return InstellingenOpgeslagen::Ja;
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
