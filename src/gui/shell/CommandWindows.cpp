// The windows the commands of the main window open, by name. A window that becomes part of the
// program gets its line in kOpeners; nothing else changes for its command.
#include "shell/CommandWindows.h"

#include "competitions/WizardStep.h"
#include "competitions/frmDisciplines.h"
#include "competitions/frmKlassen.h"
#include "competitions/frmOpenen.h"
#include "competitions/frmOvComp.h"
#include "competitions/frmWijzigComp.h"
#include "members/frmEtiket.h"
#include "members/frmLeden.h"
#include "members/frmLidNieuw.h"
#include "platform/Services.h"
#include "players/frmBondsnummer.h"
#include "players/frmCheck.h"
#include "players/frmKoppelen.h"
#include "players/frmMoySpeler.h"
#include "players/frmMoyStart.h"
#include "players/frmNaamplaatjes.h"
#include "players/frmOntkoppelen.h"
#include "players/frmOvSpelers.h"
#include "results/frmInvoer.h"
#include "results/frmPlanning.h"
#include "results/frmWijzigUitslag.h"
#include "shell/Hoofd.h"
#include "shell/ShellLink.h"
#include "shell/frmBackUp.h"
#include "shell/frmClubNaam.h"
#include "shell/frmHelpAlgemeen.h"
#include "shell/frmKlok.h"
#include "shell/frmLogo_laden.h"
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

// Shows a working window through link::toonWerkvenster without the WindowFrame::Fixed argument
// that showFixedChild passes, and hands it back so the command can close it later.
QWidget *showChild(QWidget *window)
{
    link::toonWerkvenster(window);
    return window;
}

// A working window through its own function that creates and shows it.
template <auto open> WindowOpener working()
{
    // The window's own static function both creates and shows it; the cast gives every opener the
    // same QWidget pointer result, whatever window type that function returns.
    return [] { return static_cast<QWidget *>(open()); };
}

// The dialog lives on the lambda's stack with the main window as parent, so it is destroyed as
// soon as exec returns; the opener then returns nullptr because the command has nothing left to
// close.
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
    // showIt is captured by value, so the opener stays usable after this call returns; the show
    // function runs its dialog to the end before nullptr is returned.
    return [showIt] {
        showIt(hoofd());
        return static_cast<QWidget *>(nullptr);
    };
}

// One line per window.
const QHash<QString, WindowOpener> &openers()
{
    // A function-local static built on the first lookup; a name not in it makes value() return an
    // empty std::function, which is what windowOpener hands back for a window without a line here.
    static const QHash<QString, WindowOpener> kOpeners = {
        // The wizard's steps hand over to each other; the command only shows the first.
        {QStringLiteral("frmNieuw01"),
         [] {
             // Returns nullptr as well: the later wizard steps show each other, so the command has
             // no window of its own to track or close.
             showWizardStep(1);
             return static_cast<QWidget *>(nullptr);
         }},
        {QStringLiteral("frmOpenen"), [] { return showChild(new frmOpenen); }},
        {QStringLiteral("frmRestore"), modal(&frmRestore::toon)},
        {QStringLiteral("frmBackUp"), working<&frmBackUp::toon>()},
        {QStringLiteral("frmLidNieuw"), [] { return showFixedChild(new frmLidNieuw); }},
        {QStringLiteral("frmLeden"), [] { return showFixedChild(new frmLeden); }},
        {QStringLiteral("frmEtiket"), modal<frmEtiket>()},
        {QStringLiteral("frmKlassenN"), modal(&showFederationTableNormaal)},
        {QStringLiteral("frmKlassenR"), modal(&showFederationTableRecreanten)},
        {QStringLiteral("frmDisciplines"), modal(&frmDisciplines::toon)},
        {QStringLiteral("frmOvComp"), modal(&frmOvComp::toon)},
        {QStringLiteral("frmWijzigComp"), modal(&frmWijzigComp::toon)},
        {QStringLiteral("frmInvoer"), working<&frmInvoer::open>()},
        {QStringLiteral("frmWijzigUitslag"), [] { return showFixedChild(new frmWijzigUitslag); }},
        {QStringLiteral("frmStand"), working<&frmStand::open>()},
        {QStringLiteral("frmMatrix"), working<&frmMatrix::open>()},
        {QStringLiteral("frmOvDatum"), working<&frmOvDatum::open>()},
        {QStringLiteral("frmOvUitslag"), working<&frmOvUitslag::open>()},
        {QStringLiteral("frmKoppelen"), working<&frmKoppelen::open>()},
        {QStringLiteral("frmOntkoppelen"), working<&frmOntkoppelen::open>()},
        {QStringLiteral("frmOvSpelers"), working<&frmOvSpelers::open>()},
        {QStringLiteral("frmPlanning"), working<&frmPlanning::open>()},
        {QStringLiteral("frmKlok"), working<&frmKlok::open>()},
        {QStringLiteral("frmCheck"), [] { return showFixedChild(new frmCheck); }},
        {QStringLiteral("frmBondsnummer"), modal<frmBondsnummer>()},
        {QStringLiteral("frmNaamplaatjes"), [] { return showFixedChild(new frmNaamplaatjes); }},
        {QStringLiteral("frmMoyStart"), modal(&frmMoyStart::toon)},
        {QStringLiteral("frmMoySpeler"), modal(&frmMoySpeler::toon)},
        {QStringLiteral("frmClubNaam"), modal<frmClubNaam>()},
        {QStringLiteral("frmToer"), modal<frmToer>()},
        {QStringLiteral("frmHelpAlgemeen"), working<&frmHelpAlgemeen::open>()},
        {QStringLiteral("frmLogo_laden"), modal(&frmLogo_laden::toon)},
    };
    return kOpeners;
}

// Empty until replaceWindowOpener adds to it; kept apart from kOpeners so that removing a
// replacement brings the window's own opener back unchanged.
QHash<QString, WindowOpener> &replacements()
{
    static QHash<QString, WindowOpener> map;
    return map;
}

} // namespace

WindowOpener windowOpener(const QString &windowName)
{
    // A replacement wins over the built-in line, so it can also supply an opener for a name
    // kOpeners does not have.
    if (const auto it = replacements().constFind(windowName); it != replacements().cend())
        return *it;
    return openers().value(windowName);
}

void replaceWindowOpener(const QString &windowName, WindowOpener opener)
{
    // An empty opener counts as a request to drop the replacement, after which windowOpener falls
    // back to kOpeners.
    if (opener)
        replacements().insert(windowName, std::move(opener));
    else
        replacements().remove(windowName);
}

QWidget *showFixedChild(QWidget *window)
{
    // The fixed frame is requested through WindowFrame::Fixed; showChild above passes no frame
    // argument.
    link::toonWerkvenster(window, WindowFrame::Fixed);
    return window;
}

} // namespace sw
