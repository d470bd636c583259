// The windows the commands of the main window open, by name. A window that becomes part of the
// program gets its line in kOpeners; nothing else changes for its command.
#include "shell/CommandWindows.h"

#include "competitions/WizardStep.h"
#include "competitions/frmKlassen.h"
#include "competitions/frmOpenen.h"
#include "members/frmLidNieuw.h"
#include "platform/Services.h"
#include "players/frmKoppelen.h"
#include "players/frmOntkoppelen.h"
#include "players/frmOvSpelers.h"
#include "results/frmInvoer.h"
#include "shell/Hoofd.h"
#include "shell/ShellLink.h"
#include "shell/frmBackUp.h"
#include "shell/frmClubNaam.h"
#include "shell/frmRestore.h"
#include "shell/frmToer.h"
#include "shell/mdiHoofd.h"
#include "standings/frmMatrix.h"
#include "standings/frmOvDatum.h"
#include "standings/frmOvUitslag.h"
#include "standings/frmStand.h"

#include <QAction>
#include <QDialog>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>

namespace sw {
namespace {

// A frame the user can close but not move: a drag on its caption does nothing, and its system
// menu offers only closing.
class FixedSubWindow : public QMdiSubWindow
{
public:
    explicit FixedSubWindow(QWidget *parent = nullptr)
        : QMdiSubWindow(parent, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        if (QMenu *menu = systemMenu()) {
            menu->clear();
            QAction *close = menu->addAction(QStringLiteral("Sluiten"), this, &QWidget::close);
            close->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
        }
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() != Qt::NoButton) {
            event->accept();
            return;
        }
        QMdiSubWindow::mouseMoveEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); } // no shade or maximise
};

QWidget *showChild(QWidget *window)
{
    link::toonWerkvenster(window);
    return window;
}

// A working window through its own function that creates and shows it.
template <auto open> WindowOpener working()
{
    return [] { return static_cast<QWidget *>(open()); };
}

template <class Dialog> WindowOpener modal()
{
    return [] {
        Dialog dialog(hoofd());
        platform().modal->exec(&dialog);
        return static_cast<QWidget *>(nullptr);
    };
}

// Runs a modal window through its own show function.
WindowOpener modal(void (*showIt)(QWidget *parent))
{
    return [showIt] {
        showIt(hoofd());
        return static_cast<QWidget *>(nullptr);
    };
}

// One line per window. Windows that commands name but that are not here yet: frmLeden, frmEtiket,
// frmDisciplines, frmWijzigUitslag, frmPlanning, frmCheck,
// frmBondsnummer, frmNaamplaatjes, frmMoyStart, frmMoySpeler, frmLogo_laden, frmKlok, frmOvComp,
// frmWijzigComp, frmHelpAlgemeen.
const QHash<QString, WindowOpener> &openers()
{
    static const QHash<QString, WindowOpener> kOpeners = {
        // The wizard's steps hand over to each other; the command only shows the first.
        {QStringLiteral("frmNieuw01"),
         [] {
             showWizardStep(1);
             return static_cast<QWidget *>(nullptr);
         }},
        {QStringLiteral("frmOpenen"), [] { return showChild(new frmOpenen); }},
        {QStringLiteral("frmRestore"), modal(&frmRestore::toon)},
        {QStringLiteral("frmBackUp"), working<&frmBackUp::toon>()},
        {QStringLiteral("frmLidNieuw"), [] { return showFixedChild(new frmLidNieuw); }},
        {QStringLiteral("frmKlassenN"), modal(&showFederationTableNormaal)},
        {QStringLiteral("frmKlassenR"), modal(&showFederationTableRecreanten)},
        {QStringLiteral("frmInvoer"), working<&frmInvoer::open>()},
        {QStringLiteral("frmStand"), working<&frmStand::open>()},
        {QStringLiteral("frmMatrix"), working<&frmMatrix::open>()},
        {QStringLiteral("frmOvDatum"), working<&frmOvDatum::open>()},
        {QStringLiteral("frmOvUitslag"), working<&frmOvUitslag::open>()},
        {QStringLiteral("frmKoppelen"), working<&frmKoppelen::open>()},
        {QStringLiteral("frmOntkoppelen"), working<&frmOntkoppelen::open>()},
        {QStringLiteral("frmOvSpelers"), working<&frmOvSpelers::open>()},
        {QStringLiteral("frmClubNaam"), modal<frmClubNaam>()},
        {QStringLiteral("frmToer"), modal<frmToer>()},
    };
    return kOpeners;
}

QHash<QString, WindowOpener> &replacements()
{
    static QHash<QString, WindowOpener> map;
    return map;
}

} // namespace

WindowOpener windowOpener(const QString &windowName)
{
    if (const auto it = replacements().constFind(windowName); it != replacements().cend())
        return *it;
    return openers().value(windowName);
}

void replaceWindowOpener(const QString &windowName, WindowOpener opener)
{
    if (opener)
        replacements().insert(windowName, std::move(opener));
    else
        replacements().remove(windowName);
}

QWidget *showFixedChild(QWidget *window)
{
    QMdiArea *area = workArea();
    if (!area) {
        window->show();
        return window;
    }
    auto *sub = new FixedSubWindow;
    sub->setWidget(window);
    sub->setWindowTitle(window->windowTitle());
    area->addSubWindow(sub);
    sub->setFixedSize(sub->sizeHint());
    sub->move(0, 0);
    sub->show();
    return window;
}

} // namespace sw
