/*
 * Builds and runs the restore dialog, which extracts a backup archive either as a competition into
 * a folder the user picks or as the members file into the program folder. The constructor reads
 * the kind from iBackupSoort, builds both folder browsers, and lets Form_Load narrow the window
 * for the members case. "Unzip nu !" runs Command1_Click: it checks the chosen archive, settles an
 * interrupted change in the target folder, plans the restore with planRestore and runs it with
 * runRestore. For a competition it then offers to open the result through openRestored. Every
 * handler runs through runGuarded, which hands it to guarded under the dialog's object name.
 */
#include "shell/frmRestore.h"
#include "shell/WindowFrame.h"

#include "platform/MessageService.h"
#include "platform/Services.h"
#include "shell/Backup.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "shell/Zip.h"
#include "widgets/FolderBrowser.h"
#include "widgets/Keyboard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace sw
{

namespace
{

// --- Texts of the restore dialog ---

const QString kCrLf = QStringLiteral("\r\n");

// Shown when "Unzip nu !" is pressed while no archive is selected in the source browser.
const QString kKiesBestand = QStringLiteral("U moet een bestand kiezen door er op te klikken !");
const QString kLedenTeruggezet = QStringLiteral("Ledenbestand succesvol teruggezet !");
// Asked only after a competition restore succeeds; "yes" leads to openRestored, "no" closes the
// dialog as accepted.
const QString kNuOpenen = QStringLiteral("Competitie succesvol teruggezet!") + kCrLf +
                          QStringLiteral("Wilt u deze competitie nu openen ?");
// Shown when openRestored reports that the restored competition file cannot be found; the dialog
// stays open.
const QString kBestandNietGevonden =
    QStringLiteral("Bestand niet gevonden !") + kCrLf +
    QStringLiteral("Er is tijdens Restore een fout opgetreden!") + kCrLf +
    QStringLiteral("Gebruik eventueel WinZip om een gemaakte backup terug te zetten!");
// Shown when the restored file opens but is not a competition settings file; the dialog stays
// open.
const QString kGeenBestand = QStringLiteral("Dit is geen Stootwerk-bestand!") + kCrLf +
                             QStringLiteral("(of het bestand is beschadigd.)");

// Another competition of the same number in the target folder would get the restored players and
// results in place of its own.
QString andereCompetitieVraag(const QString &naam)
{
    return QStringLiteral("In de gekozen map staat al een andere competitie met hetzelfde nummer: \"") +
           naam + QStringLiteral("\".") + kCrLf +
           QStringLiteral(
               "Als u doorgaat, worden de spelers en uitslagen van die competitie overschreven door die "
               "uit de backup.") +
           kCrLf + QStringLiteral("Wilt u toch doorgaan ?");
}

// The help texts for the toolbar's Help button; Toolbar1_ButtonClick picks one by m_soort.
const QString kHelpCompetitie =
    QStringLiteral("U kunt hier bestanden van een competitie die u eerder met Backup hebt veiliggesteld, "
                   "terugzetten in de map die u wenst.") +
    kCrLf + QStringLiteral("Dit gaat in drie stappen:") + kCrLf +
    QStringLiteral("Stap 1: Zoek in het linkerdeel het eerder gemaakte backup-bestand op en click op het "
                   "backup-bestand van uw keuze.") +
    kCrLf +
    QStringLiteral(
        "Stap 2: Geef in het rechterdeel aan in welke map de competitiebestanden teruggezet moeten "
        "worden. Let er op dat de map van uw keuze \"open\" is, dat kunt u zien aan de vorm van een "
        "\"open mapje\".") +
    kCrLf + QStringLiteral("Stap 3: Click op \"Unzip nu !\"") + kCrLf + kCrLf +
    QStringLiteral(
        "Let op: Als er in de door u gekozen map een (oude) competitie staat met dezelfde naam, dan "
        "wordt die competitie overschreven ! (meestal zal dat met een Restore ook de bedoeling zijn).");
const QString kHelpLeden =
    QStringLiteral(
        "U kunt hier het Ledenbestand dat u eerder met Backup hebt veiliggesteld, terugzetten in de "
        "programmamap.") +
    kCrLf + QStringLiteral("Dit gaat in twee stappen:") + kCrLf +
    QStringLiteral("Stap 1: Zoek in het linkerdeel het eerder gemaakte backup-bestand op en click op het "
                   "backup-bestand van uw keuze.") +
    kCrLf + QStringLiteral("Stap 2: Click op \"Unzip nu !\"") + kCrLf + kCrLf +
    QStringLiteral(
        "Let op: Als er in de door u gekozen map een (oud) ledenbestand staat, dan wordt dit bestand "
        "overschreven ! (meestal zal dat met een Restore ook de bedoeling zijn).");

// --- Look ---

constexpr int kTop = 1360 / 15;
// Twips at 15 per pixel: 930 gives 62 and kTop's 1360 gives 90, the pixel offset from the screen's
// available top-left that showEvent places the dialog at.
constexpr int kLeft = 930 / 15;
// The width of the button frame in the narrowed members dialog: 6735 / 15 = 449 pixels.
constexpr int kFrame3WidthLeden = 6735 / 15;

// A word-wrapped label that explains a step frame; it is owned by its parent frame.
QLabel *explanation(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The order matters: m_soort and m_zip must exist before buildControls, which connects to m_zip.
// Form_Load comes last because it sizes and hides frames that buildControls creates.
frmRestore::frmRestore(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRestore"));
    setDialogFrame(this, WindowFrame::Fixed);
    // Any value other than the competition kind is taken as the members kind, so m_soort always
    // holds one of the two.
    m_soort = iBackupSoort == kBackupCompetitie ? kBackupCompetitie : kBackupLeden;
    m_zip = new Zip(this);
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmRestore::~frmRestore() = default;

void frmRestore::toon(QWidget *parent)
{
    // The dialog lives on the stack for the length of the modal run and is destroyed when exec
    // returns.
    frmRestore dialog(parent);
    platform().modal->exec(&dialog);
}

void frmRestore::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The dialog wears the colour of a tooltip.
    setAutoFillBackground(true);
    // The window and text colours are copied from the tooltip roles of the current palette.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ToolTipText));
    setPalette(pal);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(3);

    // The toolbar reports a button by its key; But02 and But04 are the only keys, and both are
    // handled in Toolbar1_ButtonClick.
    Toolbar1 = makeToolbar(
        this, {{"But02", "Sluiten", QStyle::SP_DialogCloseButton}, {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });
    outer->addWidget(Toolbar1);

    auto *frames = new QHBoxLayout;
    frames->setSpacing(8);

    Frame1 = new QGroupBox(QStringLiteral(" Stap 1: bronbestand kiezen "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    {
        auto *v = new QVBoxLayout(Frame1);
        v->setContentsMargins(10, 6, 10, 8);
        v->addWidget(
            explanation(QStringLiteral("U kunt hier aangeven welk eerder aangemaakt backup-bestand "
                                       "teruggezet moet worden. Zoek in stations/mappen en click het "
                                       "juiste backup-bestand aan"),
                        Frame1));
        // The source browser's file pattern depends on the kind, so it is set later in Form_Load,
        // not here.
        m_bron = new FolderBrowser(Frame1);
        m_bron->setControlNames(QStringLiteral("Drive1"), QStringLiteral("Dir1"), QStringLiteral("File1"));
        m_bron->setCaptions(QStringLiteral("Kies station"), QStringLiteral("Kies map: dubbelclicken"),
                            QStringLiteral("Kies het gewenste backup- bestand door erop te clicken"));
        v->addWidget(m_bron, 1);
    }
    frames->addWidget(Frame1, 1);

    Frame2 = new QGroupBox(QStringLiteral(" Stap 2: doelmap aangeven "), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    {
        auto *v = new QVBoxLayout(Frame2);
        v->setContentsMargins(10, 6, 10, 8);
        v->addWidget(
            explanation(QStringLiteral("U kunt hier aangeven in welke map uw competitie teruggezet moet "
                                       "worden. Let op: u moet op de gekozen map dubbelclicken ! De "
                                       "gekozen map moet \"open\" zijn."),
                        Frame2));
        m_doel = new FolderBrowser(Frame2);
        m_doel->setControlNames(QStringLiteral("Drive2"), QStringLiteral("Dir2"), QStringLiteral("File2"));
        m_doel->setCaptions(
            QStringLiteral("Kies station"), QStringLiteral("Kies map: dubbelclicken"),
            QStringLiteral("U ziet hier alle competitie- bestanden die al in deze map aanwezig zijn"));
        m_doel->setPattern(QStringLiteral("*_SW???.swc"));
        v->addWidget(m_doel, 1);
        // List1 is never shown; it collects the entry names that m_zip reports during a run.
        List1 = new QListWidget(Frame2);
        List1->setObjectName(QStringLiteral("List1"));
        List1->hide();
    }
    frames->addWidget(Frame2, 1);
    outer->addLayout(frames, 1);

    Frame3 = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    {
        auto *h = new QHBoxLayout(Frame3);
        h->setContentsMargins(10, 4, 10, 8);
        h->addStretch();
        Command2 = new QPushButton(QStringLiteral("Cancel"), Frame3);
        Command2->setObjectName(QStringLiteral("Command2"));
        Command2->setToolTip(QStringLiteral("Geen restore"));
        Command1 = new QPushButton(QStringLiteral("Unzip nu !"), Frame3);
        Command1->setObjectName(QStringLiteral("Command1"));
        Command1->setToolTip(QStringLiteral("Backup-bestand terugzetten"));
        for (QPushButton *b : {Command2, Command1}) {
            // No default button: Enter that opens a folder must not also close the dialog.
            b->setAutoDefault(false);
            // screenPixels scales the 100 x 28 button size with the screen.
            b->setFixedSize(screenPixels(100), screenPixels(28));
            h->addWidget(b);
        }
    }
    // Frame3 is kept at the left; Form_Load gives it its width for the kind.
    outer->addWidget(Frame3, 0, Qt::AlignLeft);

    // Cancel closes the dialog as rejected without going through runGuarded; only Unzip runs
    // guarded.
    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Each name that m_zip lists is appended to List1, in the order it is reported.
    connect(m_zip, &Zip::entryListed, List1, [this](const QString &name) { List1->addItem(name); });
}

void frmRestore::Form_Load()
{
    const bool competitie = m_soort == kBackupCompetitie;
    setWindowTitle(competitie ? QStringLiteral("Restore Competitiebestand")
                              : QStringLiteral("Restore Ledenbestand"));
    m_bron->setPattern(backupFilePattern(m_soort));
    const int outerWidth = competitie ? kOuterWidth : kOuterWidthLeden;
    // The dialog cannot be resized; its size is the scaled outer size of the kind, passed through
    // clientWidth and clientHeight.
    setFixedSize(clientWidth(screenPixels(outerWidth)), clientHeight(screenPixels(kOuterHeight)));
    if (competitie) {
        Frame3->setFixedWidth(clientWidth(outerWidth) - 8);
    } else {
        // Only the source is chosen: the dialog is narrowed to its left half.
        Frame2->hide();
        Frame3->setFixedWidth(kFrame3WidthLeden);
    }
}

// The dialog is placed only on its first show; m_placed keeps a later show from moving it back.
void frmRestore::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *s = screen())
            move(s->availableGeometry().topLeft() + QPoint(kLeft, kTop));
    }
}

void frmRestore::keyPressEvent(QKeyEvent *event)
{
    // "Cancel" is the dialog's cancel button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command2->click();
        event->accept();
        return;
    }
    // Neither Return nor Enter falls through to QDialog, so neither can accept the dialog on its
    // own.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the button that has the focus, and nothing else.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// But02 closes the dialog exactly as Cancel does; any other key than the two is ignored.
void frmRestore::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        done(QDialog::Rejected);
    } else if (key == QLatin1String("But04")) {
        showHelp(m_soort == kBackupCompetitie ? kHelpCompetitie : kHelpLeden);
    }
}

// Each early return leaves the dialog open, so the user can correct the choice and press Unzip
// again.
void frmRestore::Command1_Click()
{
    const QString archief = m_bron->selectedFile();
    // An empty name means no file is selected in the source list; the user is told so and the
    // focus goes to that list.
    if (archief.isEmpty()) {
        sHelpTekst = kKiesBestand;
        msgBox(sHelpTekst, MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Let op"));
        moveFocus(m_bron->fileList());
        return;
    }
    // selectedFile gives only the file name; folderWithSlash makes sure the joined path has a
    // separator between folder and name.
    const QString bronMap = folderWithSlash(m_bron->folder());
    // A change that a crash interrupted in the target folder is finished before anything there is
    // looked at or replaced. Where it cannot be, nothing there may be replaced: the user has been
    // told so.
    if (finishInterruptedChangeIn(m_soort == kBackupCompetitie ? m_doel->folder() : sProgrammaMap) ==
        InterruptedChange::NotFinished)
        return;

    // Each run lists its own archive: entries of an earlier, failed run decide nothing.
    List1->clear();
    // planRestore fills plan. Its result is checked against ZipResult::Success before the question
    // and again before the run.
    RestorePlan plan;
    int result = planRestore(*m_zip, m_soort, bronMap + archief, m_doel->folder(), plan);
    // The question comes only after a successful plan that found another competition. Answering
    // "no" stops before anything is extracted.
    if (result == ZipResult::Success && !plan.otherCompetition.isEmpty()) {
        if (!askYesNo(andereCompetitieVraag(plan.otherCompetition), MsgIcon::Exclamation, 2))
            return;
    }
    // runRestore is reached only when the plan succeeded and any question was answered "yes".
    if (result == ZipResult::Success)
        result = runRestore(*m_zip, plan);
    // Any failure from either step is reported with the text zipFailureText gives for its code,
    // and the dialog stays open.
    if (result != ZipResult::Success) {
        msgBox(zipFailureText(result), MsgButtons::OK, MsgIcon::None, QString());
        return;
    }

    // A members restore ends here; there is nothing to open.
    if (m_soort != kBackupCompetitie) {
        msgBox(kLedenTeruggezet, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
        done(QDialog::Accepted);
        return;
    }
    if (!askYesNo(kNuOpenen, MsgIcon::Information, 1, QStringLiteral("Gereed"))) {
        done(QDialog::Accepted);
        return;
    }
    openRestored(plan);
}

// On either failure the restored files stay in place and the dialog remains open. Only a Loaded
// result updates the main window and closes the dialog.
void frmRestore::openRestored(const RestorePlan &plan)
{
    switch (openRestoredCompetition(plan)) {
    case RestoreOpenResult::FileNotFound:
        msgBox(kBestandNietGevonden, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    case RestoreOpenResult::NotASettingsFile:
        msgBox(kGeenBestand, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Fout !"));
        return;
    case RestoreOpenResult::Loaded:
        break;
    }
    // The loaded flag is set, then the main window is switched to its loaded state, then
    // link::BlokkeerMenu is called with group 1 and false.
    bCompetitieGeladen = true;
    link::ToonGeladenCompetitie();
    link::BlokkeerMenu(1, false);
    done(QDialog::Accepted);
}

// Every handler of this dialog goes through this one call, under the dialog's object name.
void frmRestore::runGuarded(const std::function<void()> &handler)
{
    guarded(objectName(), handler);
}

} // namespace sw
