/*
 * Implements the shared frame of the four wizard steps and the hand-over between them. The
 * constructor builds the content area, the picture and progress column and the button frame, and
 * connects the buttons. The buttons only set iVervolg and close the window. Form_Unload then reads
 * iVervolg and creates the next or previous step, shows the loaded competition, or takes the
 * cancel path.
 */
#include "competitions/WizardStep.h"
#include "competitions/frmNieuw01.h"
#include "competitions/frmNieuw02.h"
#include "competitions/frmNieuw03.h"
#include "competitions/frmNieuw04.h"
#include "shell/Twips.h"

#include "competitions/WizardParts.h"
#include "platform/MessageService.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "widgets/Keyboard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace sw {

namespace {

// Drawn for 96 dots per inch; it grows with the screen as the step names in it do.
int rightColumn()
{
    return screenPixels(196);
}

} // namespace

WizardStep::WizardStep(int step, QWidget *parent)
    : WorkingWindow(QStringLiteral("frmNieuw0%1").arg(step), parent), m_step(step)
{
    // Each step is deleted when it closes, and the following one is created afresh by
    // showWizardStep. This is how only one step exists at a time.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Nieuwe competitie aanmaken (stap %1)").arg(step));
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(clientAreaWidth(), clientAreaHeight());

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    m_contentWidget = new QWidget(this);
    m_content = new QVBoxLayout(m_contentWidget);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(4);
    // The stretch factor of 1 gives the step's own controls all width not taken by the fixed right
    // column.
    top->addWidget(m_contentWidget, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    right->addStretch();
    auto *pictureFrame = new QGroupBox(this);
    pictureFrame->setObjectName(QStringLiteral("FramePlaatje"));
    auto *pf = new QVBoxLayout(pictureFrame);
    pf->setContentsMargins(6, 6, 6, 6);
    pf->addWidget(
        makeDecorativePicture(QSize(rightColumn() - screenPixels(14), screenPixels(120)), pictureFrame), 0,
        Qt::AlignCenter);
    pictureFrame->setFixedWidth(rightColumn());
    right->addWidget(pictureFrame);
    QGroupBox *progress = makeProgressFrame(step, this);
    progress->setFixedWidth(rightColumn());
    right->addWidget(progress);
    top->addLayout(right);
    outer->addLayout(top, 1);

    auto *buttons = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    buttons->setObjectName(QStringLiteral("FrameStootwerk"));
    auto *h = new QHBoxLayout(buttons);
    h->setContentsMargins(10, 2, 10, 6);
    h->setSpacing(8);
    helpButton = makeHelpButton(arrayName("Command1", 6), buttons);
    h->addWidget(helpButton);
    h->addStretch();
    auto button = [&](const QString &name, const QString &caption, const QString &tip) {
        auto *b = new QPushButton(caption, buttons);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setAutoDefault(true);
        b->setFixedSize(screenPixels(96), screenPixels(26));
        h->addWidget(b);
        return b;
    };
    Command3 =
        button(QStringLiteral("Command3"), QStringLiteral("Cancel"), QStringLiteral("Aanmaak afbreken"));
    // Step 1 has no previous button, so Command4 stays null there. The connect below checks for
    // this.
    if (step > 1)
        Command4 = button(QStringLiteral("Command4"),
                          step == 4 ? QStringLiteral("< Vorige") : QStringLiteral("<< Vorige"),
                          QStringLiteral("Naar vorig stap"));
    // Only step 4 saves. The other steps move on, and their tooltips differ between step 1 and the
    // rest.
    if (step == 4)
        Command2 = button(QStringLiteral("Command2"), QStringLiteral("Opslaan"),
                          QStringLiteral("Competitie opslaan"));
    else
        Command2 =
            button(QStringLiteral("Command2"), QStringLiteral("Volgende >>"),
                   step == 1 ? QStringLiteral("Naar volgende stap") : QStringLiteral("Naar volgend stap"));
    outer->addWidget(buttons);

    // Each handler runs inside runGuarded, so a failing handler is handled there rather than
    // escaping the slot.
    connect(helpButton, &QPushButton::clicked, this,
            [this] { runGuarded([this] { showHelp(stepHelp()); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { Command3_Click(); }); });
    if (Command4)
        connect(Command4, &QPushButton::clicked, this, [this] { runGuarded([this] { Command4_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(); }); });

    // A step that shows itself starts as "left without a choice".
    iVervolg = 0;
}

WizardStep::~WizardStep()
{
    // A step deleted without being closed still hands over as a close would.
    unloadOnce();
}

void WizardStep::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // At the top left of the main window's work area.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->move(0, 0);
}

void WizardStep::leave(int vervolg)
{
    // This must be set before closeWindow, because Form_Unload reads iVervolg during the close.
    iVervolg = static_cast<qint16>(vervolg);
    closeWindow();
}

void WizardStep::Command3_Click()
{
    // Only Yes cancels. leave(0) makes the unload take the cancel path, which clears the record.
    if (askYesNo(crlfLines({"U breekt hiermee de aanmaak van een nieuwe competitie af !",
                            "Alle reeds ingevoerde gegevens gaan daarbij verloren.",
                            "Wilt u de aanmaak afbreken ?"}),
                 MsgIcon::Exclamation, 2))
        leave(0);
}

void WizardStep::Command4_Click()
{
    leave(2);
}

bool WizardStep::confirm(const QString &text, QWidget *focus)
{
    if (askYesNo(text, MsgIcon::Information, 2))
        return true;
    // On No the step stays open, and the focus goes to the box that needs attention.
    moveFocus(focus);
    return false;
}

// 1 in steps 1 to 3 opens the next step. 1 in step 4 shows the loaded competition and lifts the
// lock. 2 in steps 2 to 4 opens the previous step. Everything else, such as 0, or 2 in step 1,
// cancels.
void WizardStep::Form_Unload()
{
    const int vervolg = iVervolg;
    if (vervolg == 1 && m_step < 4) {
        showWizardStep(m_step + 1);
    } else if (vervolg == 1) {
        // After saving, the menu lock is lifted here, so the cancel path is not taken.
        link::ToonGeladenCompetitie();
        link::BlokkeerMenu(1, false);
    } else if (vervolg == 2 && m_step > 1) {
        showWizardStep(m_step - 1);
    } else {
        wizardCancelPath();
    }
}

void wizardCancelPath()
{
    // Everything entered in earlier steps is lost, because the competition record is cleared.
    WisCompetitieGegevens();
    enableMenuItems({"mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore"});
    enableToolButtons({"But03"});
    link::BlokkeerMenu(1, false);
}

// A step number outside 1 to 4 shows nothing and creates nothing.
void showWizardStep(int step)
{
    WizardStep *window = nullptr;
    switch (step) {
    case 1:
        window = new frmNieuw01;
        break;
    case 2:
        window = new frmNieuw02;
        break;
    case 3:
        window = new frmNieuw03;
        break;
    case 4:
        window = new frmNieuw04;
        break;
    default:
        return;
    }
    link::toonWerkvenster(window);
}

} // namespace sw
