/*
 * Builds and runs the backup window, which zips the loaded competition or the members file under a
 * typed name into a folder picked in a folder browser. The constructor fixes the kind from
 * iBackupSoort, builds the controls and then runs Form_Load, which fills in the captions, the
 * fixed suffix and the file pattern for that kind. A click in the file list copies an existing
 * archive's name into the name box and widens what its validator lets through. Command1_Click
 * checks the source, the name and a possible overwrite, then runs runBackup with the window's Zip
 * object, whose progress feeds the bar. Form_Unload gives the main window back the menu items and
 * tool buttons for the kind that was backed up.
 */
#include "shell/frmBackUp.h"

#include "platform/MessageService.h"
#include "records/Fields.h"
#include "shell/Backup.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "shell/Zip.h"
#include "widgets/FolderBrowser.h"
#include "widgets/Keyboard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValidator>

namespace sw
{

// What the name box takes, typed or pasted: letters A-Z and a-z, digits, blank and "-", at most
// kMaxNaam characters. A name taken over from an existing archive in the file list may hold other
// characters (it is a file name that exists); those stay allowed while the user edits it.
class BackupNameValidator : public QValidator
{
  public:
    using QValidator::QValidator;
    // The name last taken from the file list. Its characters and its length stay allowed, so such
    // a name can still be edited. It is empty until File1_Click sets it, and nothing clears it
    // when the user types a different name.
    QString picked;

    // True for the characters any typed name may hold. The test compares UTF-16 code units against
    // plain ASCII ranges, so accented letters and other scripts fall outside it.
    static bool allowed(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
               u == u' ' || u == u'-';
    }

    // Never returns Intermediate: the text is either acceptable as it stands or refused, so a
    // refused keystroke or paste leaves the box as it was. The empty string is Acceptable here;
    // Command1_Click refuses it later.
    State validate(QString &input, int &) const override
    {
        // The length limit is the larger of kMaxNaam and the picked name's length. With kMaxNaam
        // 25 and a picked name of 30 characters, up to 30 are taken.
        if (input.size() > qMax<qsizetype>(frmBackUp::kMaxNaam, picked.size()))
            return Invalid;
        // Each character must be in the basic set or occur somewhere in the picked name. For
        // example, after a name holding an underscore is picked, an underscore may be typed
        // anywhere in the box.
        for (QChar c : input)
            if (!allowed(c) && !picked.contains(c))
                return Invalid;
        return Acceptable;
    }
};

namespace
{

// --- Texts of the backup window ---

const QString kCrLf = QStringLiteral("\r\n");

// Command1_Click chooses between these two messages by kind when the job's source file is missing.
// It then returns before anything is zipped, and the window stays open.
const QString kCompetitieNietGevonden = QStringLiteral("Competitiebestanden niet gevonden !") + kCrLf +
                                        QStringLiteral("Backup wordt afgebroken.");
const QString kLedenNietGevonden =
    QStringLiteral("Ledenbestand niet gevonden !") + kCrLf + QStringLiteral("Backup wordt afgebroken.");
// Given through refuse together with the name box, when the box is empty at the moment Zip is
// pressed.
const QString kGeenNaam = QStringLiteral("U moet uw backup-bestand een naam geven !");
// Asked only when an archive of that name already exists in the chosen folder. Answering no
// returns to the window before the progress shows.
const QString kOverschrijven = QStringLiteral("In deze map staat al een backup-bestand met dezelfde naam !") +
                               kCrLf + QStringLiteral("Wilt u dit bestand overschrijven ?");
// Confirms a finished backup; the window closes once this message is acknowledged.
const QString kGelukt = QStringLiteral("Backup is succesvol gemaakt.");

// The help shown is one of the two kind-specific texts followed by kHelpBeide. Each kind-specific
// text ends in a line break, so the two parts stay apart.
const QString kHelpCompetitie =
    QStringLiteral("U kunt hier een Backup maken van de competitie die momenteel is geladen. ") +
    QStringLiteral("Alle bestanden van de huidige competitie worden opgeslagen in één zip-bestand. ") +
    QStringLiteral("U moet dat zip-bestand (uw backupbestand dus) een naam geven. Het programma voegt daar "
                   "automatisch \"_SWcomp.zip\" aan toe.") +
    kCrLf;
const QString kHelpLeden =
    QStringLiteral("U kunt hier een Backup maken van het ledenbestand. ") +
    QStringLiteral("Dit ledenbestand wordt opgeslagen in een zip-bestand. ") +
    QStringLiteral("U moet dat zip-bestand (uw backupbestand dus) een naam geven. Het programma voegt daar "
                   "automatisch \"_SWleden.zip\" aan toe.") +
    kCrLf;
const QString kHelpBeide =
    QStringLiteral(
        "Geef vervolgens aan waar het backupbestand opgeslagen moet worden. Dat kan op een floppy, een "
        "zip-drive of in elke map op uw harde schijf. ") +
    QStringLiteral(
        "Let er op dat de map van uw keuze \"open\" is, dat kunt u zien aan de vorm van een \"open "
        "mapje\".") +
    kCrLf +
    QStringLiteral(
        "In het lijstje rechts ziet u welke backup bestanden er al in de gekozen map staan. Als u voor "
        "uw backupbestand een naam kiest die al bestaat, dan wordt het bestaande bestand "
        "overschreven !") +
    kCrLf +
    QStringLiteral(
        "U kunt dat uiteraard bewust doen; het oudere backupbestand vervalt dan en wordt vervangen door "
        "de laatste versie. Click dan op de naam van het bestand van uw keuze in de lijst en die naam "
        "wordt dan als naam van uw backupbestand aangehouden.");

// --- Look ---

int clientAreaWidth()
{
    // kOuterWidth is 470, which is 7050 twips at 15 twips per pixel. screenPixels scales that to
    // the screen, and clientWidth takes the frame off, leaving the fixed width that Form_Load
    // gives the window.
    return clientWidth(screenPixels(frmBackUp::kOuterWidth));
}
int clientAreaHeight()
{
    return clientHeight(screenPixels(frmBackUp::kOuterHeight));
}

} // namespace

// Any kind other than competition becomes the members kind, so m_soort holds only one of those two
// values from here on, and later changes to iBackupSoort do not reach this window. The controls
// must exist before Form_Load, because it writes into them.
frmBackUp::frmBackUp(QWidget *parent) : WorkingWindow(QStringLiteral("frmBackUp"), parent)
{
    // The window deletes itself when closed, so the destructor, and with it unloadOnce, runs after
    // every close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_soort = iBackupSoort == kBackupCompetitie ? kBackupCompetitie : kBackupLeden;
    // Parented to the window. One Zip serves every backup started from this window, and
    // buildControls wires its progress to the bar.
    m_zip = new Zip(this);
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmBackUp::~frmBackUp()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

// The window is created without a parent; with WA_DeleteOnClose it frees itself once closed.
frmBackUp *frmBackUp::toon()
{
    return showWorkingWindow(new frmBackUp);
}

// Builds every control once, top to bottom: the toolbar, then the frame with the name box and
// folder lists, then the frame with progress and buttons. Signals and tab order are wired last,
// after every widget they name exists.
void frmBackUp::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(3);

    // Toolbar.
    Toolbar1 = makeToolbar(
        this, {{"But02", "Sluiten", QStyle::SP_DialogCloseButton}, {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });
    outer->addWidget(Toolbar1);

    // The six captions are created up front because they are placed in both frames below. Caption
    // 0 sits over Label1, 1 over the name box, 2 to 4 over the lists, and 5 over the progress bar.
    for (int i = 0; i < 6; ++i) {
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(arrayName("Label2", i));
    }

    // The frame where the backup is described.
    auto *frame2 = new QGroupBox(QStringLiteral(" Backup maken "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    {
        auto *v = new QVBoxLayout(frame2);
        v->setContentsMargins(10, 6, 10, 8);
        v->setSpacing(4);

        Label1 = new QLabel(frame2);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        Label1->setAlignment(Qt::AlignCenter);
        Label1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Label1->setMinimumHeight(screenPixels(28));
        v->addWidget(Label2[0]);
        v->addWidget(Label1);
        v->addSpacing(6);

        Label2[1]->setText(QStringLiteral("Voer een naam voor uw backup-bestand in:"));
        v->addWidget(Label2[1]);
        auto *nameRow = new QHBoxLayout;
        nameRow->setSpacing(2);
        Text1 = new QLineEdit(frame2);
        Text1->setObjectName(QStringLiteral("Text1"));
        const QFont courier(QStringLiteral("Courier New"), 10);
        Text1->setFont(courier);
        // Wide enough for kMaxNaam capital Ms in the fixed-pitch font plus a margin, so a
        // full-length name shows whole.
        Text1->setFixedWidth(QFontMetrics(courier).horizontalAdvance(QString(kMaxNaam, QLatin1Char('M'))) +
                             12);
        // Parented to the name box. File1_Click reaches it through m_nameValidator to widen what
        // it accepts.
        m_nameValidator = new BackupNameValidator(Text1);
        Text1->setValidator(m_nameValidator);
        enterMovesOn({Text1}); // Enter in the name box moves on as Tab does and is not typed
        // Label4 sits right after the box in the same font and shows the suffix that Form_Load
        // sets for the kind.
        Label4 = new QLabel(frame2);
        Label4->setObjectName(QStringLiteral("Label4"));
        Label4->setFont(courier);
        nameRow->addWidget(Text1);
        nameRow->addWidget(Label4);
        nameRow->addStretch();
        v->addLayout(nameRow);
        v->addSpacing(6);

        // Drive and folder on the left, the archives already there on the right: the file list
        // is taken out of the browser into its own column.
        m_browser = new FolderBrowser(frame2);
        // The browser's own captions are blanked; captions 2 to 4 of Label2 take their place in
        // the grid below.
        m_browser->setCaptions(QString(), QString(), QString());
        Label2[2]->setText(QStringLiteral("Kies station"));
        Label2[3]->setText(QStringLiteral("Kies directory voor opslag"));
        Label2[4]->setText(QStringLiteral("Bestaande backup-files in gekozen directory"));
        Label2[4]->setWordWrap(true);
        auto *lists = new QGridLayout;
        lists->setHorizontalSpacing(10);
        lists->setVerticalSpacing(2);
        lists->addWidget(Label2[2], 0, 0);
        lists->addWidget(m_browser->volumeList(), 1, 0);
        lists->addWidget(Label2[3], 2, 0);
        lists->addWidget(m_browser->folderList(), 3, 0);
        lists->addWidget(Label2[4], 0, 1, 1, 1, Qt::AlignBottom);
        // The file list spans rows 1 to 3 of the right column, level with the drive list, the
        // folder caption and the folder list on the left.
        lists->addWidget(m_browser->fileList(), 1, 1, 3, 1);
        lists->setColumnStretch(0, 1);
        lists->setColumnStretch(1, 1);
        lists->setRowStretch(3, 1);
        v->addLayout(lists, 1);
        // Only the browser widget itself is hidden. Its three lists were added to this frame's
        // layout, which reparents them to the frame, so they stay visible.
        m_browser->hide();
    }
    outer->addWidget(frame2, 1);

    // The frame with the progress and the buttons.
    auto *frame1 = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    {
        auto *g = new QGridLayout(frame1);
        g->setContentsMargins(10, 4, 10, 8);
        g->setHorizontalSpacing(8);
        Label2[5]->setText(QStringLiteral("Voortgang backup"));
        ProgressBar1 = new QProgressBar(frame1);
        ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
        ProgressBar1->setRange(0, 100);
        ProgressBar1->setValue(0);
        ProgressBar1->setTextVisible(false);
        // The caption and the bar stay hidden until Command1_Click starts a backup.
        for (QWidget *w : {static_cast<QWidget *>(Label2[5]), static_cast<QWidget *>(ProgressBar1)}) {
            QSizePolicy sp = w->sizePolicy();
            sp.setRetainSizeWhenHidden(true); // the buttons keep their place when the bar shows
            w->setSizePolicy(sp);
            w->hide();
        }
        Command2 = new QPushButton(QStringLiteral("Cancel"), frame1);
        setCancelButton(Command2);
        Command2->setObjectName(QStringLiteral("Command2"));
        Command2->setToolTip(QStringLiteral("Geen backup maken"));
        Command1 = new QPushButton(QStringLiteral("Zip nu !"), frame1);
        Command1->setObjectName(QStringLiteral("Command1"));
        Command1->setToolTip(QStringLiteral("Backup maken"));
        for (QPushButton *b : {Command2, Command1}) {
            b->setAutoDefault(true); // Enter presses the button that has the focus
            b->setFixedSize(screenPixels(96), screenPixels(28));
        }
        g->addWidget(Label2[5], 0, 0);
        g->addWidget(ProgressBar1, 1, 0);
        g->addWidget(Command2, 0, 1, 2, 1, Qt::AlignVCenter);
        g->addWidget(Command1, 0, 2, 2, 1, Qt::AlignVCenter);
        g->setColumnStretch(0, 1);
    }
    outer->addWidget(frame1);

    // Every handler runs through runGuarded. Cancel closes the window the same way the toolbar's
    // close button does.
    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded([this] { closeWindow(); }); });
    // A click on a name in the browser's file list hands that file name to File1_Click.
    connect(m_browser, &FolderBrowser::fileClicked, this,
            [this](const QString &name) { runGuarded([=, this] { File1_Click(name); }); });
    // The Zip's progress goes straight into the bar, whose range was set to 0 to 100 above.
    connect(m_zip, &Zip::progress, ProgressBar1, &QProgressBar::setValue);

    // Tab moves from the name box through the drive, folder and file lists to Cancel and then Zip.
    setTabOrder(Text1, m_browser->volumeList());
    setTabOrder(m_browser->volumeList(), m_browser->folderList());
    setTabOrder(m_browser->folderList(), m_browser->fileList());
    setTabOrder(m_browser->fileList(), Command2);
    setTabOrder(Command2, Command1);
}

// --- Events ---

void frmBackUp::Form_Load()
{
    // Size and place are fixed at load: the computed client size, moved to (0, 0).
    setFixedSize(clientAreaWidth(), clientAreaHeight());
    move(0, 0);
    setWindowTitle(QStringLiteral("Backup"));
    // Label1 shows what is backed up: the competition's name without trailing blanks, or the
    // members file's name.
    if (m_soort == kBackupCompetitie) {
        Label2[0]->setText(QStringLiteral("Naam competitie"));
        Label1->setText(rtrim(rCompetitie.Naam));
    } else {
        Label2[0]->setText(QStringLiteral("Naam spelers-bestand"));
        Label1->setText(kLedenBestand);
    }
    // The suffix and the file pattern come from the same kind, so the file list shows archives of
    // this kind only.
    Label4->setText(backupSuffix(m_soort));
    m_browser->setPattern(backupFilePattern(m_soort));
}

// Gives back what opening the window took from the main window, in one of two ways. The
// competition kind unchecks its menu entry, re-enables a fixed set of items and buttons, raises
// But04 and releases the lock through BlokkeerMenu. The members kind re-enables its items and
// buttons itself.
void frmBackUp::Form_Unload()
{
    if (m_soort == kBackupCompetitie) {
        link::setCheckMark(QStringLiteral("mnuBestandBackup"), false);
        enableMenuItems({"mnuBestandSluiten", "mnuUitslagen", "mnuOverzichten", "mnuSpelers", "mnuMoyenne"});
        raiseToolButton(QStringLiteral("But04"));
        enableToolButtons({"But08", "But09", "But10"});
        link::BlokkeerMenu(1, false);
        return;
    }
    // The members backup took no lock: it switched the items itself.
    link::setCheckMark(QStringLiteral("mnuLedenBackup"), false);
    enableMenuItems({"mnuBestand", "mnuLedenNieuw", "mnuLedenWijzig", "mnuLedenDelete", "mnuLedenOverzicht",
                     "mnuLedenEtiket", "mnuLedenRestore", "mnuDisciplines", "mnuDiversen"});
    enableToolButtons({"But02", "But06", "But12"});
    // With a competition loaded, its menus and buttons come back; without one, only But03 is
    // enabled.
    if (bCompetitieGeladen) {
        enableMenuItems({"mnuUitslagen", "mnuOverzichten", "mnuSpelers", "mnuMoyenne"});
        enableToolButtons({"But04", "But08", "But09", "But10"});
    } else {
        enableToolButtons({"But03"});
    }
}

// But02 closes the window; But04 shows the help for this kind followed by the common part. Any
// other key does nothing.
void frmBackUp::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But04")) {
        showHelp((m_soort == kBackupCompetitie ? kHelpCompetitie : kHelpLeden) + kHelpBeide);
    }
}

// Setting picked before the text lets later edits of this name keep its extra characters and its
// length.
void frmBackUp::File1_Click(const QString &fileName)
{
    // Picking an existing archive takes its name, so that the new backup replaces it.
    const QString name = backupNameFromFileName(fileName, m_soort);
    m_nameValidator->picked = name;
    Text1->setText(name);
}

// Checks run in order: source file, then name, then overwrite. Each failing check returns with the
// window open and nothing written, and only a successful run closes the window.
void frmBackUp::Command1_Click()
{
    // The job is built from the browser's current folder and the name exactly as typed.
    BackupJob job = backupJob(m_soort, m_browser->folder(), Text1->text());
    if (!BestandBestaat(job.source)) {
        msgBox(m_soort == kBackupCompetitie ? kCompetitieNietGevonden : kLedenNietGevonden, MsgButtons::OK,
               MsgIcon::Critical, sMeldingTitel);
        return;
    }
    // The name is checked after the source, so with both missing the user is told about the
    // missing file first.
    if (Text1->text().isEmpty()) {
        refuse(kGeenNaam, Text1);
        return;
    }
    // The old archive stays until the new one is complete and takes its place.
    job.replaceAllowed = BestandBestaat(job.archive);
    // Answering no returns before the progress caption and bar are shown.
    if (job.replaceAllowed && !askYesNo(kOverschrijven, MsgIcon::Information, 2))
        return;
    // Once shown, the progress caption and bar are not hidden again, so after a failure they stay
    // visible.
    Label2[5]->show();
    ProgressBar1->show();
    const int result = runBackup(*m_zip, job);
    // A failed run reports the text for its result code and leaves the window open for another
    // try.
    if (result != ZipResult::Success) {
        msgBox(zipFailureText(result), MsgButtons::OK, MsgIcon::None, QString());
        return;
    }
    msgBox(kGelukt, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    closeWindow();
}

} // namespace sw
