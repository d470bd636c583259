#pragma once

#include "records/Fields.h"

namespace sw {

// The settings of a competition: record 1 of its settings file "<naam>_SWnnn.swc", 154 bytes.
struct Competitie {
    static constexpr int Length = 154;
    static constexpr qint32 KenmerkWaarde = 131213;

    QByteArray Reserve1 = QByteArray(2, '\0');
    QByteArray Reserve2 = QByteArray(10, '\0');
    qint32 Kenmerk = 0;
    qint16 StandaardRonde = 0;
    QString Naam;          // 40
    QString SubAanduiding; // 40
    qint16 AutoBackup = 0;
    qint16 Discipline = 0;
    qint16 Decimalen = 0;
    qint16 PuntenInMatrix = 0;
    qint16 CarambolesMethode = 0;
    qint16 Factor = 0;
    qint16 Opteller = 0;
    qint16 Afronding = 0;
    qint16 VastAantalCar = 0;
    qint16 VolgordeMoyenne = 0;
    qint16 VolgordeSerie = 0;
    qint16 VolgordePercentage = 0;
    qint16 PuntenSysteem = 0;
    qint16 PuntenWinst = 0;
    qint16 PuntenRemise = 0;
    qint16 PuntenVerlies = 0;
    qint16 ExtraPuntWinst = 0;
    qint16 ExtraPuntRemise = 0;
    qint16 ExtraPuntVerlies = 0;
    qint16 WrvOpCar = 0;
    qint16 VastAantalBeurten = 0;
    qint16 VastBeurtenPunten = 0;
    qint16 VariabelBeurtenPunten = 0;
    qint16 PlusBeurten = 0;
    qint16 PlusGehaald = 0;
    qint16 PlusGehaaldPer10 = 0;
    qint16 PlusNietGehaald = 0;
    qint16 PlusNietGehaaldPer10 = 0;

    static Competitie fromBytes(const QByteArray &b);
    QByteArray toBytes() const;
};

// The file names of a competition with number nnn ("001" to "995").
QString competitieNummerTekst(int nummer);
QString settingsFileName(const QString &naam, int nummer);
QString playersFileName(int nummer);
QString resultsFileName(int nummer);

// The number a settings file name carries in its seven last characters ("nnn.swc"), or -1.
int numberFromSettingsFileName(const QString &fileName);

} // namespace sw
