/*
 * Lets the user choose a folder and a name, then moves the just-written HTML fragment
 * (m_hulpBestand) there as the chosen file. The constructor builds the widgets, and then Form_Load
 * copies the browser's current folder into sHtmlMap. Each folder change in the browser updates
 * sHtmlMap, and Command3_Click joins it with the typed name to get the target path. done() and the
 * destructor both call Form_Unload, and m_unloaded lets it run only once; it deletes the fragment
 * if it is still there. Handlers run through runGuarded, which passes the dialog's object name and
 * the handler to guarded.
 */
#include "standings/frmOpslaanHtml.h"
#include "shell/Twips.h"
#include "shell/WindowFrame.h"

#include "platform/MessageService.h"
#include "records/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/ModStootwerk.h"
#include "shell/WindowParts.h"
#include "standings/HtmlExport.h"
#include "standings/StandState.h"
#include "widgets/FolderBrowser.h"
#include "widgets/Keyboard.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>


namespace sw
{
namespace
{

// --- Texts of the save dialog ---

const QString kGeenNaam = QStringLiteral("U moet uw bestand een naam geven van maximaal 25 tekens!");
// Shown before an existing target is overwritten; answering no leaves the dialog open so another
// name can be typed.
const QString kBestaatAl = QStringLiteral("Dit bestand bestaat al!\r\nWilt u dit bestand overschrijven?");
// Shown when the fragment has vanished between writing and saving; the dialog stays open.
const QString kHulpBestandWeg =
    QStringLiteral("Zojuist aangemaakt HTML-code niet gevonden!\r\nMaak opnieuw HTML-code aan van de stand!");
const QString kOpgeslagen = QStringLiteral("HTML-code opgeslagen!");
const QString kHelpOpslaan = QStringLiteral(
    "U kunt hier aangeven in welke map en onder welke naam u het bestand met de HTML-code wilt opslaan.\r\n"
    "De extensie \".html\" wordt automatisch toegevoegd.\r\n"
    "Let op: sommige tekens zijn uitgesloten in de bestandsnaam.\r\n"
    "Kies een map met dubbelclick en kies eventueel een ander station");

// The save failed; the old file, if any, is untouched.
QString nietOpgeslagen(const AppError &e)
{
    // reden is the plain-language reason picked from the error number; both not-found numbers get
    // the same folder text, and any other number gets the general text.
    QString reden;
    switch (e.number()) {
    case ErrorNumber::PermissionDenied:
        reden = QStringLiteral("U mag in de gekozen map niet schrijven.");
        break;
    case ErrorNumber::DiskFull:
        reden = QStringLiteral("De schijf is vol.");
        break;
    case ErrorNumber::FileNotFound:
    case ErrorNumber::PathNotFound:
        reden = QStringLiteral("De gekozen map bestaat niet (meer).");
        break;
    default:
        reden = QStringLiteral("Het bestand kon niet worden weggeschreven.");
        break;
    }
    // Heading, reason and the error's own description in parentheses; DiskFull gives "HTML-code
    // niet opgeslagen!", then "De schijf is vol.", then the description in brackets, each on its
    // own line.
    return QStringLiteral("HTML-code niet opgeslagen!\r\n") + reden + QStringLiteral("\r\n(") +
           e.description() + QLatin1Char(')');
}

// Adds '/' only when it is missing, so "C:/Data" becomes "C:/Data/" and "C:/" stays as it is;
// sHtmlMap therefore always ends in '/'.
QString metSlash(const QString &map)
{
    return map.endsWith(QLatin1Char('/')) ? map : map + QLatin1Char('/');
}

} // namespace

frmOpslaanHtml::frmOpslaanHtml(const QString &hulpBestand, QWidget *parent)
    : QDialog(parent), m_hulpBestand(hulpBestand)
{
    setObjectName(QStringLiteral("frmOpslaanHtml"));
    setWindowTitle(QStringLiteral("HTML opslaan"));
    setDialogFrame(this, WindowFrame::FixedMovable);
    buildControls();
    // Form_Load runs after buildControls because it reads the folder from m_mappen.
    runGuarded([this] { Form_Load(); });
}

frmOpslaanHtml::~frmOpslaanHtml()
{
    // Not guarded here; if done() has already unloaded, m_unloaded makes this a no-op.
    Form_Unload();
}

void frmOpslaanHtml::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The dialog cannot be resized, so the fixed positions below stay valid.
    setFixedSize(screenPixels(377), screenPixels(310));

    auto *naamLabel = new QLabel(QStringLiteral("Naam bestand"), this);
    naamLabel->setObjectName(QStringLiteral("Label1"));
    naamLabel->move(screenPixels(12), screenPixels(10));
    naamLabel->adjustSize();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont courier(QStringLiteral("Courier New"), 9);
    Text1->setFont(courier);
    // The line edit cannot hold more than kHtmlNaamLengte characters, whether typed or pasted.
    Text1->setMaxLength(kHtmlNaamLengte);
    // Typed keys are filtered below; the validator refuses pasted text with other characters.
    Text1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 \\-]*")), Text1));
    // Courier New is monospaced, so kHtmlNaamLengte 'W's plus 12 pixels of margin fit any
    // full-length name; this width is in pixels and is not passed through screenPixels.
    const int breedte =
        QFontMetrics(courier).horizontalAdvance(QString(kHtmlNaamLengte, QLatin1Char('W'))) + 12;
    Text1->setGeometry(screenPixels(12), screenPixels(26), breedte, screenPixels(22));
    Text1->installEventFilter(this);

    auto *Label3 = new QLabel(QStringLiteral(".html"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(courier);
    Label3->setFrameShape(QFrame::Box);
    Label3->setAutoFillBackground(true);
    QPalette grijs = Label3->palette();
    grijs.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Label3->setPalette(grijs);
    Label3->setAlignment(Qt::AlignCenter);
    // Placed 3 units right of the name box so ".html" reads as the end of the name.
    Label3->setGeometry(Text1->geometry().right() + screenPixels(3), screenPixels(26), screenPixels(50),
                        screenPixels(22));

    m_mappen = new FolderBrowser(this);
    m_mappen->setObjectName(QStringLiteral("Mappen"));
    m_mappen->setControlNames(QStringLiteral("Drive1"), QStringLiteral("Dir1"), QStringLiteral("File1"));
    m_mappen->setCaptions(QStringLiteral("Kies een station"), QStringLiteral("Kies een map met dubbelclick"),
                          QString());
    m_mappen->setDiskPromptTitle(QStringLiteral("Let op"));
    // Only a drive and a folder are chosen here, so the file list is hidden.
    m_mappen->fileList()->hide();
    m_mappen->setGeometry(screenRect(12, 58, 353, 200));
    // Keeps sHtmlMap in step with every folder the user opens.
    connect(m_mappen, &FolderBrowser::folderChanged, this,
            [this](const QString &map) { runGuarded([this, map] { Dir1_Change(map); }); });

    Command1 = helpButton(QStringLiteral("Command1"), this);
    Command1->setGeometry(screenRect(12, 268, 30, 30));

    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Niet opslaan"));
    Command2->setGeometry(screenRect(180, 268, 88, 30));

    Command3 = new QPushButton(QStringLiteral("Opslaan"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Opslaan in gekozen map"));
    Command3->setGeometry(screenRect(277, 268, 88, 30));

    // With auto-default off, focusing a button does not make it the default, so Enter in the name
    // box does not press Save or Cancel.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    // Cancel is the Escape button: QDialog rejects on Escape.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { Command3_Click(); }); });
}

void frmOpslaanHtml::Form_Load()
{
    // Saving without opening another folder uses the folder the browser starts in.
    sHtmlMap = metSlash(m_mappen->folder());
}

void frmOpslaanHtml::Form_Unload()
{
    // Set on the first pass so the later call from the destructor does nothing.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // A fragment that was not saved goes; a saved one has already been moved away.
    if (BestandBestaat(m_hulpBestand))
        QFile::remove(m_hulpBestand);
}

void frmOpslaanHtml::done(int result)
{
    // Runs before QDialog::done, so accept, Cancel and Escape all remove an unsaved fragment while
    // the dialog still exists.
    runGuarded([this] { Form_Unload(); });
    QDialog::done(result);
}

void frmOpslaanHtml::Dir1_Change(const QString &map)
{
    sHtmlMap = metSlash(map);
}

bool frmOpslaanHtml::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the name box are filtered; every other object and event passes through.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const QString tekst = static_cast<QKeyEvent *>(event)->text();
        // Only characters count here; Backspace and the editing and shortcut keys pass.
        if (tekst.size() == 1 && tekst.at(0).unicode() >= 0x20 && !isHtmlNaamTeken(tekst.at(0)))
            return true;
    }
    // Keys not refused above go on to normal handling.
    return QDialog::eventFilter(watched, event);
}

void frmOpslaanHtml::Command1_Click()
{
    showHelp(kHelpOpslaan);
}

void frmOpslaanHtml::Command3_Click()
{
    const QString naam = Text1->text();
    // An empty name gets a warning and focus goes back to the name box; the dialog stays open.
    if (naam.isEmpty()) {
        msgBox(kGeenNaam, MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Let op!"));
        moveFocus(Text1);
        return;
    }
    // The target is built from the folder ending in '/' and the typed name.
    const QString doel = htmlDoelPad(sHtmlMap, naam);
    // The old file stays until the new one takes its place in one step.
    if (BestandBestaat(doel) && !askYesNo(kBestaatAl, MsgIcon::Exclamation, 2, QStringLiteral("Let op!")))
        return;
    // Checked after the overwrite question, so the user may be asked about overwriting before
    // hearing that the fragment is gone.
    if (!BestandBestaat(m_hulpBestand)) {
        msgBox(kHulpBestandWeg, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    // A failed move is reported with its reason, and the dialog stays open so another folder or
    // name can be tried.
    try {
        verplaatsHtml(m_hulpBestand, doel);
    } catch (const AppError &e) {
        msgBox(nietOpgeslagen(e), MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    msgBox(kOpgeslagen, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    // accept leads to done and Form_Unload; the fragment has already been moved, so there is
    // nothing to delete.
    accept();
}

void frmOpslaanHtml::runGuarded(const std::function<void()> &handler)
{
    // Every handler goes through guarded under this dialog's object name.
    guarded(objectName(), handler);
}

} // namespace sw
