/*
 * Builds the last step of the new-competition wizard and saves the competition from it. The
 * constructor lays out a read-only name field and a folder browser. Form_Load then takes the
 * browser's starting folder and the trimmed name from the shared record, and every later folder
 * change rewrites the shared folder path sCompetitieMap. Command2_Click checks the name, creates
 * the settings file in that folder from a copy of the shared record, then reads it back through
 * loadCompetition. Only when both succeed does it mark the competition loaded and leave the
 * wizard; every failure ends in a message and a return without leave.
 */
#include "competitions/frmNieuw04.h"

#include "competitions/CompetitieBestand.h"
#include "competitions/CompetitieLaden.h"
#include "competitions/WizardParts.h"
#include "platform/MessageService.h"
#include "records/AppError.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "widgets/FolderBrowser.h"
#include "widgets/Keyboard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {
namespace {

// --- Texts of step 4 ---

const QString kOpgeslagen =
    crlfLines({"Competitie opgeslagen en beschikbaar voor gebruik !",
               "Let op: U moet eerst leden aan deze competitie koppelen voordat u uitslagen "
               "kunt invoeren."});
// The folder already holds a competition under every number the counter can give.
const QString kGeenVrijNummer = crlfLines({"In deze map is geen competitienummer meer vrij !",
                                           "Kies een andere map om de competitie in op te slaan."});
const QString kOngeldigeNaam =
    crlfLines({"De naam van de competitie mag alleen letters, cijfers, spaties en \"-\" "
               "bevatten !",
               "Ga terug naar het eerste invoerscherm om de naam aan te passen."});

// Steps 1 to 3 always fill a usable record; this guards the file against one that is not.
const QString kOnvolledig = crlfLines({"De competitie kon niet worden opgeslagen !",
                                       "De gegevens van de competitie zijn niet volledig of niet geldig."});

// Message for an AppError thrown while creating or loading: a fixed first line, the error's own
// description, then a hint to choose another folder, joined by CR LF like the crlfLines texts.
QString nietOpgeslagen(const AppError &e)
{
    return QStringLiteral("De competitie kon niet worden opgeslagen !\r\n") + e.description() +
           QStringLiteral("\r\nKies een andere map of probeer het opnieuw.");
}

const QString kHelpNaam = crlfLines({"De naam van uw competitie kunt u hier niet meer wijzigen. Het "
                                     "programma voegt er een paar tekens aan toe om het "
                                     "bestand te kunnen herkennen als Stootwerk-bestand.",
                                     "Wilt u de naam toch nog wijzigen, ga dan terug naar het eerste "
                                     "invoerscherm, of kies straks in het hoofdscherm "
                                     "het menu Diversen en dan Competitiegegevens Wijzigen."});
const QString kHelpStap = crlfLines(
    {"U dient hier uw competitie voor de eerste keer op te slaan.",
     "Kies met een dubbel-click de map waarin u de competitie wilt bewaren; kies zo nodig eerst een ander "
     "station.",
     "Let op !",
     "Bewaar uw competitie niet op een diskette, want dan wordt het programma erg traag. Een backup op "
     "diskette maken "
     "is wel prima.",
     "",
     "Met \"Opslaan\" slaat u de competitie op, met \"< Vorige\" keert u terug naar het vorige scherm en met "
     "\"Cancel\" breekt u de aanmaak van deze competitie af."});

} // namespace

// The controls must exist before Form_Load, because it reads the browser's folder and writes the
// name label.
frmNieuw04::frmNieuw04(QWidget *parent) : WizardStep(4, parent)
{
    buildControls();
    runGuarded([this] { Form_Load(); });
}

void frmNieuw04::buildControls()
{
    auto *frame = new QGroupBox(QStringLiteral(" Wedstrijd voor de eerste keer opslaan"), contentParent());
    frame->setObjectName(QStringLiteral("Frame1"));
    contentLayout()->addWidget(frame, 1);
    auto *g = new QGridLayout(frame);
    g->setContentsMargins(12, 10, 12, 10);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);

    g->addWidget(new QLabel(QStringLiteral("Naam wedstrijd"), frame), 0, 0);
    lblNaam = new QLabel(frame);
    lblNaam->setObjectName(QStringLiteral("Label1"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(8.25);
    lblNaam->setFont(courier);
    lblNaam->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; background: #e0e0e0; }"));
    // In a fixed-pitch font, 40 advances of 'M' make room for 40 characters of any kind; the extra
    // 12 pixels cover the border and the 4-pixel margins on each side.
    lblNaam->setFixedWidth(QFontMetrics(courier).horizontalAdvance(QLatin1Char('M')) * 40 + 12);
    lblNaam->setFixedHeight(screenPixels(22));
    lblNaam->setContentsMargins(4, 0, 4, 0);
    auto *nameHelp = makeHelpButton(arrayName("Command1", 0), frame);
    connect(nameHelp, &QPushButton::clicked, this, [this] { runGuarded([this] { showHelp(kHelpNaam); }); });
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    nameRow->addWidget(lblNaam);
    nameRow->addWidget(nameHelp);
    nameRow->addStretch();
    g->addLayout(nameRow, 0, 1);

    m_browser = new FolderBrowser(frame);
    m_browser->setObjectName(QStringLiteral("FolderBrowser"));
    m_browser->setCaptions(QStringLiteral("Kies station"), QStringLiteral("Kies map met dubbel-click"),
                           QStringLiteral("Aanwezige wedstrijden in deze map"));
    // Only files named as a competition's settings file (ending in "_SW", three characters and
    // ".swc") are listed, so the user sees which competitions the folder already holds.
    m_browser->setPattern(QStringLiteral("*_SW???.swc"));
    m_browser->setDiskPromptTitle(sMeldingTitel);
    g->addWidget(m_browser, 1, 0, 1, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(1, 1);

    // Every folder change goes to sCompetitieMap at once, so "Opslaan" saves in the folder shown
    // last.
    connect(m_browser, &FolderBrowser::folderChanged, this,
            [this](const QString &folder) { runGuarded([this, folder] { Dir1_Change(folder); }); });

    setTabOrderInputsFirst({m_browser->volumeList(), m_browser->folderList(), m_browser->fileList(), nameHelp,
                            helpButton, Command3, Command4, Command2});
}

void frmNieuw04::Form_Load()
{
    // Without this, a user who never changes folder would save into whatever folder sCompetitieMap
    // held before this step.
    sCompetitieMap = folderWithSlash(m_browser->folder());
    lblNaam->setText(rtrim(rCompetitie.Naam));
}

void frmNieuw04::Dir1_Change(const QString &folder)
{
    sCompetitieMap = folderWithSlash(folder);
}

QString frmNieuw04::stepHelp() const
{
    return kHelpStap;
}

void frmNieuw04::Command2_Click()
{
    // The name becomes part of a file name; step 1 lets only safe names through, checked once more
    // where the file is made.
    if (!isGeldigeCompetitieNaam(rtrim(rCompetitie.Naam))) {
        refuse(kOngeldigeNaam);
        return;
    }
    // createCompetition gets a copy, so it never works on rCompetitie itself; the shared record is
    // filled later by loadCompetition, from the written file.
    Competitie record = rCompetitie;
    NewCompetition made;
    try {
        made = createCompetition(sProgrammaMap, sCompetitieMap, record);
    } catch (const AppError &e) {
        msgBox(nietOpgeslagen(e), MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    // refused means the record itself was not accepted; a negative number means the file could not
    // get a free competition number in this folder.
    if (made.refused) {
        msgBox(kOnvolledig, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    if (made.nummer < 0) {
        refuse(kGeenVrijNummer);
        return;
    }
    // The new competition is loaded the way every competition is: from its file.
    SettingsFileVerdict loaded = SettingsFileVerdict::NotSettingsFile;
    try {
        loaded = loadCompetition(sCompetitieMap, made.settingsFile);
    } catch (const AppError &e) {
        msgBox(nietOpgeslagen(e), MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    // Any verdict but Ok, including a file that was written but cannot be read back, is reported
    // as incomplete data.
    if (loaded != SettingsFileVerdict::Ok) {
        msgBox(kOnvolledig, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    msgBox(kOpgeslagen, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    // The flag is set only after the file was both written and loaded back.
    bCompetitieGeladen = true;
    leave(1);
}

} // namespace sw
