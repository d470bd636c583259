#pragma once

#include "records/Competitie.h"
#include "records/Lid.h"
#include "records/SmallRecords.h"
#include "records/Speler.h"
#include "records/Uitslag.h"

#include <QString>

// The program-wide state that every window shares, and the small routines every subsystem uses.
namespace sw {

// Folder where the program keeps its data files; always ends in "/".
inline QString sProgrammaMap;
inline QString sMeldingTitel;
inline QString sHelpTekst;
inline qint16 iAntwoord = 0;
inline QString sClubNaam;
inline ClubNaamRecord rClubNaam;

// The loaded competition.
inline QString sCompetitieMap; // ends in "/"
inline QString sCompetitieBestand;
inline QString sSpelersBestand;
inline QString sUitslagenBestand;
inline bool bCompetitieGeladen = false;
inline qint16 iStandaardRonde = 0;
inline Competitie rCompetitie;

inline Arr1<QString, 12> aDisciplineNaam;

// Shared record buffers.
inline Lid rLid;
inline Speler rSpeler;
inline Uitslag rUitslag;
inline EtiketMarges rEtiketMarges;
inline HelpOnderwerp rHelpOnderwerp;

// Hand-over between windows.
inline qint16 iVervolg = 0;
inline qint16 iLidModus = 0;
inline qint16 iBackupSoort = 0;
inline qint16 iUitslagModus = 0;
inline qint32 lRecordNr = 0;

// Printing and scratch counters.
inline qint16 iRegelTeller = 0;
inline qint16 iPaginaNummer = 0;
inline qint32 lTeller = 0;
inline qint32 lTeller2 = 0;
inline qint32 lTeller3 = 0;
inline qint16 iAantalSpelers = 0;
inline float sngLogoVerhouding = 0.0f;
inline Fixed cPctCar1 = 0;
inline Fixed cPctMoy1 = 0;
inline Fixed cPctCar2 = 0;
inline Fixed cPctMoy2 = 0;
inline qint16 iUitlegSpeler = 0; // 1 or 2: whose points the explanation shows

// Every shared variable back to its value before start-up (tests use this between cases).
void resetSharedState();

// The twelve discipline names, as the main window fills them at load.
void vulDisciplineNamen();

// Full paths of the loaded competition's files and of the program's own files.
QString competitiePad();
QString spelersPad();
QString uitslagenPad();
QString programmaPad(const QString &fileName);

// Fixed file names in the program folder.
inline const QString kLedenBestand = QStringLiteral("LedenSW.dat");
inline const QString kHulpLedenBestand = QStringLiteral("HulpLedenSW.dat");
inline const QString kClubNaamBestand = QStringLiteral("Clubnaam_Stootwerk.dat");
inline const QString kEtikettenBestand = QStringLiteral("Etiketten_SW.dat");
inline const QString kHelpBestand = QStringLiteral("StootwerkHelp.hlp");
inline const QString kIndexBestand = QStringLiteral("IndexSW.dat");
inline const QString kIniBestand = QStringLiteral("Stootwerk.ini");
inline const QString kLogoBestand = QStringLiteral("Stootwerk_logo.bmp");
inline const QString kHulpWebBestand = QStringLiteral("Hulpweb.html");
inline const QString kSpelersHulpBestand = QStringLiteral("Spelers_hulp.dat");
inline const QString kUitslagenHulpBestand = QStringLiteral("Uitslagen_hulp.dat");

// --- Shared routines ---

QString ZesCijfers(qint32 lNummer);
bool BestandBestaat(const QString &sPad);
void WisCompetitieGegevens();
// Opens the players file as the original did: a missing one is created empty.
QString SpelerNaam(qint32 lNummer);
void TelSpelers();
bool AlGespeeld(qint32 lSpeler1, qint32 lSpeler2, qint16 iRonde);

// Length of the text of a number's integer part (rounded towards minus infinity), minus sign
// included. The text form is read in the user's number format; a text that is not a number raises
// error 13 (type mismatch).
qint16 AantalCijfers(qint64 vWaarde);
qint16 AantalCijfersFixed(Fixed vWaarde);
qint16 AantalCijfersTekst(const QString &vWaarde);

} // namespace sw
