/*
 * Welcome dialog shown modally at start-up: it offers to reopen the last used competition, to go
 * straight to the main screen, a help text and a starter tip. Each time it is shown or activated,
 * it rereads the last-competition file and enables or disables the reopen button and fills the
 * labels to match. A choice sets iVervolg and m_leaving and ends the dialog through done. done
 * then runs Form_Unload once, which passes the outcome to the main window through the link
 * functions. The destructor covers a dialog that was shown but never finished through done.
 */
#include "shell/frmIni.h"
#include "shell/WindowFrame.h"

#include "platform/MessageService.h"
#include "platform/Services.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/LaatsteCompetitie.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace sw
{

namespace
{

// --- Texts of the welcome screen ---

const QString kCrLf = QStringLiteral("\r\n");

const QString kCaption = QStringLiteral("Stootwerk Welkomsscherm");
const QString kOpenLaatste = QStringLiteral("Open laatst gebruikte competitie");
const QString kGeenLaatste = QStringLiteral("Geen laatst gebruikte competitie beschikbaar");
const QString kGeenNaam = QStringLiteral("..............................");
const QString kMislukt = QStringLiteral("Openen recent gebruikte competitie mislukt !");

// Shown when reopenLastCompetition reports NotFound; the other two texts below cover FileMissing
// and NotASettingsFile.
const QString kNietGevonden = QStringLiteral("Kon geen laatst gebruikte competitie vinden !") + kCrLf +
                              QStringLiteral("Wellicht heeft u de laatste sessie verkeerd afgesloten, ") +
                              kCrLf + QStringLiteral("of heeft u nog geen competitie aaangemaakt.") + kCrLf +
                              QStringLiteral("U komt nu in het hoofdmenu uit.");
const QString kGeenBestand = QStringLiteral("Dit is geen Stootwerk-bestand!") + kCrLf +
                             QStringLiteral("(of het bestand is beschadigd; gebruik in dat geval Restore!)") +
                             kCrLf + QStringLiteral("U komt nu in het Hoofdmenu");
const QString kNietTeOpenen = QStringLiteral("Dit bestand kan niet worden geopend!") + kCrLf +
                              QStringLiteral("Het bestand is beschadigd of het is geen Stootwerk-bestand.") +
                              kCrLf + QStringLiteral("U komt nu in het hoofdmenu.");

// Shown by Command3; kStartersTip below is shown by Command4, both through showHelp.
const QString kHelp =
    QStringLiteral(
        "Als u eerder een competitie op de juiste manier hebt afgesloten, dan kunt u met de bovenste "
        "knop direct deze competitie weer openen.") +
    kCrLf +
    QStringLiteral("In alle andere gevallen (u wilt een nieuwe competitie aanmaken, of u wilt een andere "
                   "competitie openen) gebruikt u de middelste knop. ") +
    QStringLiteral("U komt dan in het Hoofdscherm van Stootwerk en u kunt daar al uw keuzes maken.");

const QString kStartersTip =
    QStringLiteral("Belangrijk om te weten !") + kCrLf + kCrLf +
    QStringLiteral("Stap 1: Voer nieuwe Leden in.") + kCrLf +
    QStringLiteral("Stap 2: Maak een Competitie aan.") + kCrLf +
    QStringLiteral("Stap 3: Koppel Leden (die u wilt) aan de Competitie.") + kCrLf + kCrLf +
    QStringLiteral("N.B. 1: Leden die aan een Competitie zijn gekoppeld, heten daar Spelers.") + kCrLf +
    kCrLf +
    QStringLiteral("N.B. 2: U kunt net zoveel Leden aanmaken als u wilt; u koppelt alleen die Leden aan een "
                   "Competitie die u wilt.") +
    kCrLf + kCrLf +
    QStringLiteral(
        "N.B. 3: U kunt net zoveel Competities aanmaken als u wilt; u kunt de Leden die u wilt aan de "
        "Competitie koppelen die u wilt.") +
    kCrLf + kCrLf +
    QStringLiteral(
        "Dus: een Lid kan meerdere malen als Speler aan verschillende Competities zijn gekoppeld.");

// The place name handed to guarded for every handler run through runGuarded, so any report it
// produces names this dialog.
const QString kPlaats = QStringLiteral("frmIni");

// --- Look ---

int clientAreaWidth()
{
    // The fixed outer size is turned into screen pixels and then into the client size that the
    // constructor passes to setFixedSize.
    return clientWidth(screenPixels(frmIni::kOuterWidth));
}
int clientAreaHeight()
{
    return clientHeight(screenPixels(frmIni::kOuterHeight));
}

// The banner's picture: three balls on the cloth.
QPixmap bannerPicture()
{
    // Transparent fill so the area outside the rounded corners shows the banner's blue; the cloth
    // rectangle is inset by 2 so its 4-pixel pen stays inside the 120 by 72 pixmap.
    QPixmap pixmap(120, 72);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 50, 20), 4));
    p.setBrush(QColor(0, 110, 50));
    p.drawRoundedRect(QRectF(2, 2, 116, 68), 8, 8);
    const struct {
        QPointF centre;
        QColor colour;
    } balls[] = {{{36, 42}, Qt::white}, {{64, 28}, QColor(240, 200, 20)}, {{88, 46}, QColor(200, 20, 20)}};
    for (const auto &ball : balls) {
        // The gradient centre lies 3 pixels up and left of the ball's centre, and its radius of 11
        // just exceeds the ball radius of 9, so each ball shows a white highlight toward the top
        // left.
        QRadialGradient shine(ball.centre - QPointF(3, 3), 11);
        shine.setColorAt(0, Qt::white);
        shine.setColorAt(1, ball.colour);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        p.setBrush(shine);
        p.drawEllipse(ball.centre, 9, 9);
    }
    return pixmap;
}

QPushButton *pictureButton(QStyle::StandardPixmap icon, const QString &name, const QString &tip,
                           QWidget *parent)
{
    // A square button of 44 screen pixels with only an icon; the label next to it in the layout
    // carries the text, and the tip repeats it on hover.
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(28, 28));
    b->setFixedSize(screenPixels(44), screenPixels(44));
    // autoDefault lets the focused button act on Enter inside the dialog.
    b->setAutoDefault(true);
    return b;
}

} // namespace

frmIni::frmIni(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIni"));
    setWindowTitle(kCaption);
    setDialogFrame(this, WindowFrame::FixedMovable);
    // Controls must exist before the size is fixed and before any show event reaches
    // Form_Activate, which uses Command1, Label1 and Label4.
    buildControls();
    setFixedSize(clientAreaWidth(), clientAreaHeight());
}

frmIni::~frmIni()
{
    // Shown and then destroyed without closing: the main window still gets its state.
    if (m_shown)
        runGuarded([this] { Form_Unload(); });
}

// The dialog lives on the stack and exec returns only after done, so Form_Unload has already run
// when this returns.
void frmIni::toon(QWidget *parent)
{
    frmIni dialog(parent);
    platform().modal->exec(&dialog);
}

void frmIni::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 6, 8, 8);
    outer->setSpacing(6);

    // Banner.
    auto *banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("Banner"));
    banner->setAutoFillBackground(true);
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::Window, QColor(0, 0, 128));
    bannerPalette.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(bannerPalette);
    {
        auto *h = new QHBoxLayout(banner);
        h->setContentsMargins(12, 8, 12, 8);
        auto *title = new QLabel(QStringLiteral("Stootwerk"), banner);
        title->setFont(QFont(QStringLiteral("Times New Roman"), 30, QFont::Bold, true));
        auto *picture = new QLabel(banner);
        picture->setPixmap(bannerPicture());
        h->addWidget(title);
        h->addStretch();
        h->addWidget(picture);
    }
    outer->addWidget(banner);

    // The three choices.
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    {
        auto *g = new QGridLayout(frame);
        g->setContentsMargins(10, 10, 10, 10);
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(6);
        // Label1 keeps this font only until Form_Activate resets its point size to 10 or 8.
        const QFont labelFont(QStringLiteral("Arial"), 10, QFont::Bold);
        Command1 = pictureButton(QStyle::SP_DialogOpenButton, QStringLiteral("Command1"),
                                 QStringLiteral("Laatst gebruikte competitie openen"), frame);
        Command2 = pictureButton(QStyle::SP_ArrowForward, QStringLiteral("Command2"),
                                 QStringLiteral("Naar hoofdscherm"), frame);
        Command3 = pictureButton(QStyle::SP_MessageBoxQuestion, QStringLiteral("Command3"),
                                 QStringLiteral("Help"), frame);
        Label1 = new QLabel(kOpenLaatste, frame);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setFont(labelFont);
        // Label4 is a white, sunken panel that holds the last competition's name or a row of dots.
        Label4 = new QLabel(frame);
        Label4->setObjectName(QStringLiteral("Label4"));
        QFont label4Font(QStringLiteral("Arial"));
        label4Font.setPointSizeF(9.75);
        Label4->setFont(label4Font);
        Label4->setAlignment(Qt::AlignCenter);
        Label4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Label4->setAutoFillBackground(true);
        QPalette white = Label4->palette();
        white.setColor(QPalette::Window, Qt::white);
        Label4->setPalette(white);
        Label4->setFixedHeight(screenPixels(24));
        Label2 = new QLabel(QStringLiteral("Direct naar Hoofdscherm"), frame);
        Label2->setObjectName(QStringLiteral("Label2"));
        Label2->setFont(labelFont);
        Label3 = new QLabel(QStringLiteral("Help bij dit welkomsscherm"), frame);
        Label3->setObjectName(QStringLiteral("Label3"));
        Label3->setFont(labelFont);

        auto *first = new QVBoxLayout;
        first->setSpacing(3);
        first->addWidget(Label1);
        first->addWidget(Label4);
        // Command1 is aligned to the top because its row holds two labels stacked in the first
        // layout.
        g->addWidget(Command1, 0, 0, Qt::AlignTop);
        g->addLayout(first, 0, 1);
        g->addWidget(Command2, 1, 0);
        g->addWidget(Label2, 1, 1);
        g->addWidget(Command3, 2, 0);
        g->addWidget(Label3, 2, 1);
        g->setColumnStretch(1, 1);
    }
    outer->addWidget(frame, 1);

    // Starter tip.
    auto *tip = new QGroupBox(QStringLiteral(" Starters Tip ! "), this);
    tip->setObjectName(QStringLiteral("Frame2"));
    {
        auto *h = new QHBoxLayout(tip);
        h->setContentsMargins(10, 4, 10, 6);
        h->setSpacing(12);
        Command4 = pictureButton(QStyle::SP_MessageBoxWarning, QStringLiteral("Command4"),
                                 QStringLiteral("Belangrijk !"), tip);
        auto *label = new QLabel(QStringLiteral("Click hier  >>"), tip);
        label->setObjectName(QStringLiteral("Label5"));
        label->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        Picture1 = new QLabel(tip);
        Picture1->setObjectName(QStringLiteral("Picture1"));
        Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
        h->addWidget(label);
        h->addWidget(Command4);
        h->addStretch();
        h->addWidget(Picture1);
    }
    outer->addWidget(tip);

    // Every button handler runs through runGuarded, so its errors are handled under kPlaats.
    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { Command3_Click(); }); });
    connect(Command4, &QPushButton::clicked, this, [this] { runGuarded([this] { Command4_Click(); }); });
}

// --- Events ---

bool frmIni::event(QEvent *event)
{
    // Any reactivation, for example after a message box or help text closes, rereads the file so
    // the labels stay current.
    if (event->type() == QEvent::WindowActivate)
        runGuarded([this] { Form_Activate(); });
    return QDialog::event(event);
}

void frmIni::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centering happens on the first show only; it uses half the outer size, so later moves by the
    // user are kept.
    if (!m_shown) {
        m_shown = true;
        if (const QScreen *s = screen())
            move(s->availableGeometry().center() - QPoint(kOuterWidth / 2, kOuterHeight / 2));
    }
    // Not every platform activates a window it shows; the labels must be right either way.
    runGuarded([this] { Form_Activate(); });
}

// Form_Activate: once a choice has been made (m_leaving), nothing is refreshed, so activations
// during closing change no labels. Otherwise iVervolg returns to 0, so that leaving without a
// choice reports nothing.
void frmIni::Form_Activate()
{
    if (m_leaving)
        return;
    iVervolg = 0;
    const LastCompetitionFile ini = readLastCompetitionFile();
    // With an offered competition, the button is enabled, Label4 shows the name taken from the
    // file's second line, and Label1 is at 10 points. Otherwise the button is disabled, the dots
    // are shown, and the longer "none available" text is set at 8 points.
    if (offersLastCompetition(ini)) {
        Command1->setEnabled(true);
        Label4->setText(lastCompetitionName(ini.line2));
        Label1->setText(kOpenLaatste);
        QFont f = Label1->font();
        f.setPointSize(10);
        Label1->setFont(f);
        return;
    }
    Command1->setEnabled(false);
    Label4->setText(kGeenNaam);
    QFont f = Label1->font();
    f.setPointSize(8);
    Label1->setFont(f);
    Label1->setText(kGeenLaatste);
}

void frmIni::Command1_Click()
{
    // An interrupted change in the last competition's folder is completed before reopening; this
    // step is skipped when no path can be read.
    if (const auto last = lastCompetitionPath(readLastCompetitionFile()))
        finishInterruptedChangeIn(last->folder);
    const ReopenResult result = reopenLastCompetition();
    // m_leaving is set before the message boxes, so the activation that follows each box does not
    // reread the file and refill the labels.
    m_leaving = true;
    // Loaded gives iVervolg 2, so Form_Unload shows the competition; every failure gives 1, so
    // Form_Unload sets the failure status text. Either way the dialog then closes.
    switch (result) {
    case ReopenResult::Loaded:
        iVervolg = 2;
        break;
    case ReopenResult::NotFound:
        msgBox(kNietGevonden, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
        iVervolg = 1;
        break;
    case ReopenResult::FileMissing:
        msgBox(kGeenBestand, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Fout !"));
        iVervolg = 1;
        break;
    case ReopenResult::NotASettingsFile:
        sHelpTekst = kNietTeOpenen;
        msgBox(sHelpTekst, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        iVervolg = 1;
        break;
    }
    done(QDialog::Accepted);
}

void frmIni::Command2_Click()
{
    m_leaving = true;
    // With iVervolg 0, Form_Unload does nothing and the main screen opens as it is.
    iVervolg = 0;
    done(QDialog::Accepted);
}

void frmIni::Command3_Click()
{
    showHelp(kHelp);
}

void frmIni::Command4_Click()
{
    showHelp(kStartersTip);
}

// done is virtual, so reject, Escape and the close button also end up here. Form_Unload runs
// before QDialog::done, so the main window is updated before exec returns.
void frmIni::done(int result)
{
    m_leaving = true;
    runGuarded([this] { Form_Unload(); });
    QDialog::done(result);
}

// Form_Unload can be reached from both done and the destructor; m_unloaded makes only the first
// call act.
void frmIni::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // iVervolg 1 puts the failure text in the competition status; 2 shows the loaded competition
    // and calls BlokkeerMenu with 1 and false; 0 leaves everything unchanged.
    if (iVervolg == 1) {
        link::setStatusCompetitie(kMislukt);
    } else if (iVervolg == 2) {
        link::ToonGeladenCompetitie();
        link::BlokkeerMenu(1, false);
    }
}

void frmIni::runGuarded(const std::function<void()> &handler)
{
    guarded(kPlaats, handler);
}

} // namespace sw
