#pragma once

// A loaded competition for the settings windows: "Clubavond" with number 007 in the test's
// competition folder, its players and results files beside it, and an optional club logo.
#include "records/Competitie.h"
#include "shell/ModStootwerk.h"
#include "support/FileHelpers.h"
#include "support/TestEnv.h"

#include <QImage>

namespace settingstest {

inline sw::Competitie clubavond()
{
    sw::Competitie c;
    c.Reserve1 = QByteArray("\x11\x22", 2);
    c.Reserve2 = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10);
    c.Kenmerk = sw::Competitie::KenmerkWaarde;
    c.StandaardRonde = 2;
    c.Naam = QStringLiteral("Clubavond").leftJustified(40);
    c.SubAanduiding = QStringLiteral("Dinsdag").leftJustified(40);
    c.AutoBackup = 0;
    c.Discipline = 1;
    c.Decimalen = 2;
    c.PuntenInMatrix = -1;
    c.CarambolesMethode = 1;
    c.Factor = 25;
    c.Opteller = 5;
    c.Afronding = 2;
    c.VolgordeMoyenne = -1;
    c.VolgordeSerie = 0;
    c.VolgordePercentage = 2;
    c.PuntenSysteem = 1;
    c.PuntenWinst = 2;
    c.PuntenRemise = 1;
    return c;
}

inline const QString kBestand = QStringLiteral("Clubavond_SW007.swc");

inline void laad(const swtest::TestEnv &env, const sw::Competitie &c = clubavond())
{
    sw::sCompetitieMap = env.competitionFolder();
    sw::sCompetitieBestand = kBestand;
    sw::sSpelersBestand = QStringLiteral("DataSpelers_SW007.sws");
    sw::sUitslagenBestand = QStringLiteral("DataUitslag_SW007.swu");
    sw::bCompetitieGeladen = true;
    sw::iStandaardRonde = c.StandaardRonde;
    sw::rCompetitie = c;
    swtest::writeBytes(sw::competitiePad(), c.toBytes());
    swtest::writeBytes(sw::spelersPad(), QByteArray(112, 'S'));
    swtest::writeBytes(sw::uitslagenPad(), QByteArray(116, 'U'));
}

// A logo of the given size in pixels (15 twips each) as the program folder's logo file.
inline void schrijfLogo(int breedte, int hoogte)
{
    QImage logo(breedte, hoogte, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.save(sw::sProgrammaMap + sw::kLogoBestand, "BMP");
}

} // namespace settingstest
