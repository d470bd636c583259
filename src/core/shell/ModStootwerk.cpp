/*
 * Implements the routines behind the shared state: reset, discipline names, file paths and small
 * lookups in record files. Paths join sCompetitieMap or sProgrammaMap to a file name, so those
 * folders must be set, ending in "/", before any lookup. SpelerNaam and AlGespeeld scan records
 * through RecordFile. AlGespeeld also leaves a record number in lTeller for its caller.
 */
#include "shell/ModStootwerk.h"

#include "records/RecordFile.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace sw {

void resetSharedState()
{
    sProgrammaMap.clear();
    sMeldingTitel.clear();
    sHelpTekst.clear();
    iAntwoord = 0;
    sClubNaam.clear();
    rClubNaam = {};
    sCompetitieMap.clear();
    sCompetitieBestand.clear();
    sSpelersBestand.clear();
    sUitslagenBestand.clear();
    bCompetitieGeladen = false;
    iStandaardRonde = 0;
    rCompetitie = {};
    aDisciplineNaam = {};
    rLid = {};
    rSpeler = {};
    rUitslag = {};
    rEtiketMarges = {};
    rHelpOnderwerp = {};
    iVervolg = iLidModus = iBackupSoort = iUitslagModus = 0;
    lRecordNr = 0;
    iRegelTeller = iPaginaNummer = 0;
    lTeller = lTeller2 = lTeller3 = 0;
    iAantalSpelers = 0;
    sngLogoVerhouding = 0.0f;
    cPctCar1 = cPctMoy1 = cPctCar2 = cPctMoy2 = 0;
    iUitlegSpeler = 0;
}

void vulDisciplineNamen()
{
    static const char *names[12] = {"Libre klein",      "Bandstoten klein", "Driebanden klein",
                                    "(Anker)kader 38/2", "Kader 57/2",       "Ankerkader 57/2",
                                    "Libre groot",      "Bandstoten groot", "Driebanden groot",
                                    "Ankerkader 47/2",  "Ankerkader 47/1",  "Ankerkader 71/2"};
    // Each name is padded or cut to exactly 17 characters, so "Bandstoten klein" (16) gets one
    // trailing blank; aDisciplineNaam counts from 1.
    for (int d = 1; d <= 12; ++d)
        aDisciplineNaam(d) = QString::fromLatin1(names[d - 1]).leftJustified(17, QLatin1Char(' '), true);
}

QString competitiePad() { return sCompetitieMap + sCompetitieBestand; }
QString spelersPad() { return sCompetitieMap + sSpelersBestand; }
QString uitslagenPad() { return sCompetitieMap + sUitslagenBestand; }
QString programmaPad(const QString &fileName) { return sProgrammaMap + fileName; }

// Zeros are chosen by range to make six digits: 42 gives "000042", and a number of six or more
// digits is returned unchanged.
QString ZesCijfers(qint32 lNummer)
{
    const QString digits = QString::number(lNummer);
    if (lNummer < 10)
        return QStringLiteral("00000") + digits;
    if (lNummer < 100)
        return QStringLiteral("0000") + digits;
    if (lNummer < 1000)
        return QStringLiteral("000") + digits;
    if (lNummer < 10000)
        return QStringLiteral("00") + digits;
    if (lNummer < 100000)
        return QStringLiteral("0") + digits;
    return digits;
}

bool BestandBestaat(const QString &sPad)
{
    // A path ending in a separator names a folder and is refused before the file system is asked;
    // a hidden file counts as absent.
    if (sPad.isEmpty() || sPad.endsWith(QLatin1Char('/')) || sPad.endsWith(QLatin1Char('\\')))
        return false;
    const QFileInfo info(sPad);
    if (!info.exists() || !info.isFile() || info.isHidden())
        return false;
    return true;
}

void WisCompetitieGegevens()
{
    Competitie &c = rCompetitie;
    // The text fields get 40 blanks rather than becoming empty, and PuntenInMatrix gets -1 while
    // the other numbers become 0.
    c.Naam = QString(40, QLatin1Char(' '));
    c.SubAanduiding = QString(40, QLatin1Char(' '));
    c.AutoBackup = 0;
    c.Discipline = 0;
    c.Decimalen = 0;
    c.PuntenInMatrix = -1;
    c.CarambolesMethode = c.Factor = c.Opteller = c.Afronding = c.VastAantalCar = 0;
    c.VolgordeMoyenne = c.VolgordeSerie = c.VolgordePercentage = 0;
    c.PuntenSysteem = c.PuntenWinst = c.PuntenRemise = c.PuntenVerlies = 0;
    c.ExtraPuntWinst = c.ExtraPuntRemise = c.ExtraPuntVerlies = c.WrvOpCar = 0;
    c.VastAantalBeurten = c.VastBeurtenPunten = c.VariabelBeurtenPunten = 0;
    c.PlusBeurten = c.PlusGehaald = c.PlusGehaaldPer10 = c.PlusNietGehaald = c.PlusNietGehaaldPer10 = 0;
}

QString SpelerNaam(qint32 lNummer)
{
    const RecordFile file(spelersPad(), Speler::Length);
    // A record matches when its first four bytes, read as a 32-bit number, equal lNummer. The
    // result is "Achternaam, Voorletters", both right-trimmed, or empty when no player matches.
    const auto hit = file.find([&](const QByteArray &b) { return field::i32(b, 0) == lNummer; },
                               RecordFile::Missing::Create);
    if (!hit)
        return QString();
    const Speler s = Speler::fromBytes(hit->bytes);
    return rtrim(s.Achternaam) + QStringLiteral(", ") + rtrim(s.Voorletters);
}

void TelSpelers()
{
    iAantalSpelers = 0;
    if (!BestandBestaat(spelersPad()))
        return;
    // The count is capped at 32767 so it fits the 16-bit iAantalSpelers.
    iAantalSpelers = static_cast<qint16>(qMin(RecordFile(spelersPad(), Speler::Length).count(), 32767));
}

bool AlGespeeld(qint32 lSpeler1, qint32 lSpeler2, qint16 iRonde)
{
    if (!BestandBestaat(uitslagenPad()))
        return false;
    const RecordFile file(uitslagenPad(), Uitslag::Length);
    // The round is read at offset 8 and the two players at 16 and 48, in either order: players 5
    // and 9 match a record with 9 at 16 and 5 at 48.
    const auto hit = file.find([&](const QByteArray &b) {
        if (field::i16(b, 8) != iRonde)
            return false;
        const qint32 a = field::i32(b, 16);
        const qint32 c = field::i32(b, 48);
        return (a == lSpeler1 && c == lSpeler2) || (a == lSpeler2 && c == lSpeler1);
    });
    // Without a hit, lTeller is one past the last record number.
    lTeller = hit ? hit->number : file.count() + 1;
    return hit.has_value();
}

// The length of the decimal text is taken, so -42 gives 3.
qint16 AantalCijfers(qint64 vWaarde) { return static_cast<qint16>(QString::number(vWaarde).size()); }

qint16 AantalCijfersFixed(Fixed vWaarde)
{
    // Floor division: -0.5 has the integer part -1.
    qint64 whole = vWaarde / kFixedOne;
    // C++ division truncates toward zero, so a negative value with a fraction needs one step down:
    // -1.5 becomes -1, then -2, giving 2.
    if (vWaarde % kFixedOne != 0 && vWaarde < 0)
        --whole;
    return AantalCijfers(whole);
}

qint16 AantalCijfersTekst(const QString &vWaarde)
{
    bool ok = false;
    const QString t = vWaarde.trimmed();
    // QLocale() is the default locale, so in a Dutch locale "2,7" parses, floors to 2 and gives 1.
    const double d = QLocale().toDouble(t, &ok);
    if (!ok)
        throw AppError(13, QStringLiteral("Type mismatch"));
    return AantalCijfers(static_cast<qint64>(std::floor(d)));
}

} // namespace sw
