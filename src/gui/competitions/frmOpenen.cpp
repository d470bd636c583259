/*
 * Lets the user pick a competition settings file with a drive, folder and file browser and load it
 * as the current competition. Each folder that is shown first gets a try at finishing a change
 * that a crash interrupted there, and the folder is remembered when that fails. Command3_Click
 * tries once more before loading, and uses that remembered folder so the user is not told the same
 * thing twice. A successful load sets the shared iVervolg to 1 before closing. Form_Unload reads
 * iVervolg to decide whether the main window shows the loaded competition or gets its file
 * commands back.
 */
#include "competitions/frmOpenen.h"

#include "competitions/CompetitieLaden.h"
#include "competitions/WizardParts.h"
#include "platform/MessageService.h"
#include "records/AppError.h"
#include "shell/FileChecks.h"
#include "shell/ImageList.h"
#include "shell/LaatsteCompetitie.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "widgets/FolderBrowser.h"
#include "widgets/Keyboard.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace sw {
namespace {

// --- Texts of the opening window ---

const QString kCaption = QStringLiteral("Bestaande competitie openen");
// Shown when "Openen" is pressed, or a double click arrives, with no file selected in the browser.
const QString kKiesCompetitie = QStringLiteral("U moet een competitie kiezen door er op te clicken !");
// The last line is empty: the text ends in CR LF.
const QString kGeenCompetitiebestand = crlfLines(
    {"Dit bestand kan niet worden geopend!", "Het bestand is beschadigd of het is geen Stootwerk-bestand.", ""});
// A file name that would lead the other files' names out of the folder, or that no file may carry.
const QString kOnveiligeNaam =
    crlfLines({"Dit bestand kan niet worden geopend!",
               "De naam van het bestand bevat tekens die niet in een bestandsnaam mogen staan."});
const QString kHelp =
    crlfLines({"Click op de naam van de competitie van uw keuze; de naam wordt blauw. Click op Openen "
               "en het bestand wordt geladen.",
               "U kunt ook dubbelclicken op het bestand van uw keuze."});

// Same first line as kGeenCompetitiebestand, followed by the error's description.
QString nietGelezen(const AppError &e)
{
    return QStringLiteral("Dit bestand kan niet worden geopend!\r\n") + e.description();
}

} // namespace

frmOpenen::frmOpenen(QWidget *parent) : WorkingWindow(QStringLiteral("frmOpenen"), parent)
{
    // With this attribute the window deletes itself after closing, so the destructor runs and
    // calls unloadOnce.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Arial"), 8));
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmOpenen::~frmOpenen()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

void frmOpenen::buildControls()
{
    QPalette pal = palette();
    // The window takes the tooltip base colour; autoFillBackground is needed for the palette's
    // window colour to be painted at all.
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 0, 6, 6);
    outer->setSpacing(4);

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(20, 20));
    QAction *but02 = Toolbar1->addAction(imageListIcon(1), QStringLiteral("Sluiten"));
    but02->setObjectName(QStringLiteral("But02"));
    but02->setToolTip(QStringLiteral("Sluiten"));
    QAction *but04 = Toolbar1->addAction(imageListIcon(2), QStringLiteral("Help"));
    but04->setObjectName(QStringLiteral("But04"));
    but04->setToolTip(QStringLiteral("Help"));
    connect(but02, &QAction::triggered, this, [this] { runGuarded([this] { Command2_Click(); }); });
    connect(but04, &QAction::triggered, this,
            [this] { runGuarded([this] { showHelp(QStringLiteral("\r\n") + kHelp); }); });
    toolbarInTabChain(Toolbar1);
    outer->addWidget(Toolbar1);

    auto *frame = new QGroupBox(QStringLiteral(" Kies station en map voor openen competitiebestand "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *fv = new QVBoxLayout(frame);
    fv->setContentsMargins(10, 8, 10, 10);
    m_browser = new FolderBrowser(frame);
    m_browser->setObjectName(QStringLiteral("FolderBrowser"));
    m_browser->setCaptions(QStringLiteral("Kies station"), QStringLiteral("Kies map met dubbelclick"),
                           QStringLiteral("Kies competitie met dubbelclick"));
    m_browser->setPattern(QStringLiteral("*_SW???.swc"));
    m_browser->setDiskPromptTitle(QStringLiteral("Let op"));
    fv->addWidget(m_browser);
    outer->addWidget(frame, 1);

    auto *buttons = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    buttons->setObjectName(QStringLiteral("FrameStootwerk"));
    auto *h = new QHBoxLayout(buttons);
    h->setContentsMargins(10, 2, 10, 6);
    h->setSpacing(8);
    Command1 = makeHelpButton(QStringLiteral("Command1"), buttons);
    h->addWidget(Command1);
    h->addStretch();
    Command2 = new QPushButton(QStringLiteral("Cancel"), buttons);
    setCancelButton(Command2);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Geen competitie openen"));
    Command3 = new QPushButton(QStringLiteral("Openen"), buttons);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Competitie openen"));
    // Both buttons get the same fixed size in screen pixels, so the row keeps its shape.
    for (QPushButton *b : {Command2, Command3}) {
        b->setAutoDefault(true);
        b->setFixedSize(screenPixels(88), screenPixels(26));
        h->addWidget(b);
    }
    outer->addWidget(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { showHelp(kHelp); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { Command3_Click(); }); });
    connect(m_browser, &FolderBrowser::folderChanged, this,
            [this](const QString &folder) { runGuarded([this, folder] { Dir1_Change(folder); }); });
    connect(m_browser, &FolderBrowser::fileClicked, this,
            [this](const QString &name) { runGuarded([this, name] { File1_Click(name); }); });
    // A double click runs the click handler first, so the folder and title are current, then opens
    // exactly as "Openen" does, both within one guarded call.
    connect(m_browser, &FolderBrowser::fileDoubleClicked, this, [this](const QString &name) {
        runGuarded([this, name] {
            File1_Click(name);
            Command3_Click();
        });
    });
}

void frmOpenen::Form_Load()
{
    setWindowTitle(kCaption);
    // The fixed size comes from the twips sizes in the header, converted to pixels.
    setFixedSize(clientAreaWidth(), clientAreaHeight());
    sCompetitieMap = folderWithSlash(m_browser->folder());
    // Reset here so that Form_Unload treats the window as cancelled unless Command3_Click reaches
    // its successful end.
    iVervolg = 0;
    // The starting folder gets the same treatment as every folder chosen later.
    finishChangeIn(m_browser->folder());
}

void frmOpenen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Inside an MDI area the window is moved to its top-left corner on every show.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->move(0, 0);
}

void frmOpenen::Dir1_Change(const QString &folder)
{
    sCompetitieMap = folderWithSlash(folder);
    finishChangeIn(folder);
}

// A change that a crash interrupted in a folder is finished as soon as the folder is shown, so
// that the list offers the competitions as they are after it (a renamed one under its new name).
void frmOpenen::finishChangeIn(const QString &folder)
{
    const std::optional<InterruptedChange> result = tryFinishInterruptedChangeIn(folderWithSlash(folder));
    // Remembered only for a definite NotFinished; an empty optional or any other result clears it.
    // For example, showing folder "A" with NotFinished stores "A/", and showing "B" with None then
    // clears it.
    m_toldNotFinished = result == InterruptedChange::NotFinished ? folderWithSlash(folder) : QString();
    // The file list is reread whenever a change was found, finished or not, since names in the
    // folder may differ from those listed.
    if (result && *result != InterruptedChange::None)
        m_browser->refreshFiles();
}

void frmOpenen::File1_Click(const QString &fileName)
{
    // sCompetitieMap follows the browser at each click, and the title shows the full path of the
    // chosen file.
    sCompetitieMap = folderWithSlash(m_browser->folder());
    setWindowTitle(sCompetitieMap + fileName);
}

void frmOpenen::Command2_Click()
{
    closeWindow();
}

void frmOpenen::Command3_Click()
{
    const QString fileName = m_browser->selectedFile();
    if (fileName.isEmpty()) {
        refuse(kKiesCompetitie);
        return;
    }
    const QString folder = folderWithSlash(m_browser->folder());
    SettingsFileVerdict verdict = SettingsFileVerdict::NotSettingsFile;
    try {
        // Exactly the chosen file, even when its name no longer matches the stored name: that is
        // the file that exists. Should a change finished only now have renamed it, the chosen
        // competition is opened under its new name.
        const InterruptedChange result = finishInterruptedChange(folder);
        // The user is told about the result unless it is still NotFinished in the very folder
        // already reported. With "A/" stored, NotFinished in "A/" stays silent, while Finished in
        // "A/" or NotFinished in another folder is told.
        if (result != InterruptedChange::NotFinished || folder != m_toldNotFinished)
            tellInterruptedChange(folder, result);
        verdict = loadCompetition(folder, currentSettingsFile(folder, fileName));
    } catch (const AppError &e) {
        msgBox(nietGelezen(e), MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    // A refused file leaves the shared record as it was.
    switch (verdict) {
    case SettingsFileVerdict::Missing:
    case SettingsFileVerdict::NotSettingsFile:
        msgBox(kGeenCompetitiebestand, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    case SettingsFileVerdict::UnsafeName:
        msgBox(kOnveiligeNaam, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    case SettingsFileVerdict::Ok:
        break;
    }
    // The only place that sets iVervolg to 1, reached only when the verdict is Ok.
    iVervolg = 1;
    closeWindow();
}

void frmOpenen::Form_Unload()
{
    // Either pointer may be null; each is checked before use.
    QAction *open = link::menuItem(QStringLiteral("mnuBestandOpen"));
    QAction *but03 = link::toolButton(QStringLiteral("But03"));
    // After a load, the loaded competition is shown and the open command and its button are
    // unchecked and disabled. After a cancel, the open, new and restore items are enabled again
    // and But03 is raised. Both paths end with the same BlokkeerMenu call.
    if (iVervolg == 1) {
        link::ToonGeladenCompetitie();
        link::setCheckMark(QStringLiteral("mnuBestandOpen"), false);
        if (open)
            open->setEnabled(false);
        if (but03) {
            but03->setChecked(false);
            but03->setEnabled(false);
        }
    } else {
        link::setCheckMark(QStringLiteral("mnuBestandOpen"), false);
        enableMenuItems({"mnuBestandOpen", "mnuBestandNieuw", "mnuBestandRestore"});
        raiseToolButton(QStringLiteral("But03"));
    }
    link::BlokkeerMenu(1, false);
}

} // namespace sw
