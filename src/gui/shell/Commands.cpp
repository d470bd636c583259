/*
 * Runs every menu and toolbar command from one table of Command entries, each naming its menu
 * item, file checks, window kind, lock group, mode variable and the items and buttons it switches
 * off. runMenuCommand and runToolbarCommand look the entry up; run makes the checks, then shows a
 * modal window or toggles a working window, with take and giveBack holding and releasing its menu
 * state. A State object parented to the main window remembers the opened windows and the holding
 * flag. reconcile recomputes the competition-dependent flags after each run, when a watched window
 * hides or is destroyed, and after a competition closes, then lets every open window take its
 * items again.
 */
#include "shell/Commands.h"

#include "platform/MessageService.h"
#include "shell/CommandWindows.h"
#include "shell/FileChecks.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/WorkingWindow.h"
#include "shell/mdiHoofd.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

namespace sw::commands {
namespace {

// Selects which check function passes calls; only Members and Players accept a short line.
enum class FileKind { Members, Players, Results, Settings, Help };

// One file check; a short line picks the short message variant with that last line.
struct FileCheck {
    FileKind file;
    // Null means the long message; passes turns it into an empty QString for checkMembersFile or
    // checkPlayersFile.
    const char *shortLine = nullptr;
};

enum class Kind {
    Toggle, // a working window: opened by the first choice, closed by the next
    Modal,  // a dialog that blocks the main window until it closes
    Launch, // a working window without check mark that hands the menus back itself (the wizard)
};

// Lives only in the static table, so each entry's address stays fixed and serves as the key of
// State::windows and as findCommand's result.
struct Command {
    const char *item;
    std::vector<FileCheck> checks;
    Kind kind;
    const char *window;
    qint16 group = 0; // window-group lock, 0 none
    // Global the window reads while it loads; take, or run for a modal command, writes modeValue
    // into it, e.g. mnuLedenWijzig sets iLidModus to 2 before frmLidNieuw opens.
    qint16 *mode = nullptr;
    qint16 modeValue = 0;
    const char *button = nullptr; // own toolbar button, pressed while the window is open
    // Switched off while the window is open; giveBack restores each through allowed rather than
    // simply turning it on.
    std::vector<const char *> offItems = {};
    std::vector<const char *> offButtons = {};
    bool (*furtherTests)() = nullptr; // after the file checks, before the window
};

// What only a loaded competition, and what only no loaded competition, may have enabled.
const std::vector<const char *> kNeedsCompetition = {"mnuBestandBackup",
                                                     "mnuBestandSluiten",
                                                     "mnuUitslagen",
                                                     "mnuOverzichten",
                                                     "mnuPlanning",
                                                     "mnuSpelers",
                                                     "mnuMoyenne",
                                                     "mnuDiversenCompOverzicht",
                                                     "mnuDiversenCompWijzig",
                                                     "But04",
                                                     "But08",
                                                     "But09",
                                                     "But10",
                                                     "But11"};
// Enabled only with no competition loaded and while State::holding is false.
const std::vector<const char *> kNeedsNoCompetition = {"mnuBestandNieuw", "mnuBestandOpen",
                                                       "mnuBestandRestore", "But03"};

// Compares by content, so a QString built from another buffer still matches the table's literal.
bool inList(const std::vector<const char *> &list, const QString &name)
{
    return std::any_of(list.begin(), list.end(), [&](const char *n) { return name == QLatin1String(n); });
}

// Drops the command's own name: allBut(kLedenItems, "mnuLedenNieuw") gives the six other Leden
// items, so the own item stays clickable and its second choice closes the window.
std::vector<const char *> allBut(const std::vector<const char *> &items, const char *own)
{
    std::vector<const char *> out;
    for (const char *i : items)
        if (qstrcmp(i, own) != 0)
            out.push_back(i);
    return out;
}

const std::vector<const char *> kLedenItems = {"mnuLedenBackup", "mnuLedenRestore",   "mnuLedenDelete",
                                               "mnuLedenEtiket", "mnuLedenOverzicht", "mnuLedenWijzig",
                                               "mnuLedenNieuw"};
const std::vector<const char *> kOverzichtenItems = {"mnuOverzichtenStand", "mnuOverzichtenMatrix",
                                                     "mnuOverzichtenSpeler", "mnuOverzichtenDatum"};
const std::vector<const char *> kSpelersItems = {"mnuSpelersToevoegen",    "mnuSpelersVerwijderen",
                                                 "mnuSpelersCheck",        "mnuSpelersBondsnummer",
                                                 "mnuSpelersNaamplaatjes", "mnuSpelersOverzicht"};

// Checks without a short line, so the long message variant is shown on failure.
constexpr FileCheck kMembers{FileKind::Members};
constexpr FileCheck kPlayers{FileKind::Players};
constexpr FileCheck kResults{FileKind::Results};
constexpr FileCheck kSettings{FileKind::Settings};
constexpr FileCheck kHelp{FileKind::Help};

// Extra tests for the mid-competition average change; a false result stops run before anything is
// taken, so no lock or mode is left set.
bool ronde1Tests()
{
    if (iStandaardRonde != 1) {
        msgBox(QStringLiteral("U kunt alleen in ronde_1 tussentijds het moyenne van een speler aanpassen !"),
               MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return false;
    }
    // Methods 3 and 4 are refused; only methods 1 and 2 pass, as the message says.
    if (rCompetitie.CarambolesMethode == 3 || rCompetitie.CarambolesMethode == 4) {
        msgBox(QStringLiteral("U kunt alleen tussentijds het moyenne van een speler aanpassen,\r\n"
                              "als het aantal te maken caramboles wordt bepaald op grond van\r\n"
                              "de moyenne-formule (methode 1) of de bondstabel (methode 2)."),
               MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return false;
    }
    return true;
}

// Every command of the menus and the toolbar, except closing the competition or the program, the
// web site and the licence text (mdiHoofdCommands.cpp).
const std::vector<Command> &table()
{
    // Built once on first use, allBut calls included. mnuUitslagenWijzig and mnuUitslagenDelete
    // share frmWijzigUitslag and group 4 but write iUitslagModus as 1 or 2, and each switches the
    // other off, so only one of the two can have the window open.
    static const std::vector<Command> kCommands = {
        // --- Bestand ---
        {.item = "mnuBestandNieuw",
         .checks = {},
         .kind = Kind::Launch,
         .window = "frmNieuw01",
         .group = 1,
         .offItems = {"mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore"},
         .offButtons = {"But03", "But04"}},
        {.item = "mnuBestandOpen",
         .checks = {},
         .kind = Kind::Toggle,
         .window = "frmOpenen",
         .group = 1,
         .button = "But03",
         .offItems = {"mnuBestandNieuw", "mnuBestandRestore"}},
        {.item = "mnuBestandRestore",
         .checks = {},
         .kind = Kind::Modal,
         .window = "frmRestore",
         .mode = &iBackupSoort,
         .modeValue = 1},
        {.item = "mnuBestandBackup",
         .checks = {kSettings},
         .kind = Kind::Toggle,
         .window = "frmBackUp",
         .group = 1,
         .mode = &iBackupSoort,
         .modeValue = 1,
         .button = "But04",
         .offItems = {"mnuBestandSluiten", "mnuUitslagen", "mnuOverzichten", "mnuSpelers", "mnuMoyenne"},
         .offButtons = {"But08", "But09", "But10"}},

        // --- Ledenbeheer ---
        {.item = "mnuLedenNieuw",
         .checks = {},
         .kind = Kind::Toggle,
         .window = "frmLidNieuw",
         .group = 2,
         .mode = &iLidModus,
         .modeValue = 1,
         .button = "But06",
         .offItems = allBut(kLedenItems, "mnuLedenNieuw")},
        {.item = "mnuLedenWijzig",
         .checks = {kMembers},
         .kind = Kind::Toggle,
         .window = "frmLidNieuw",
         .group = 2,
         .mode = &iLidModus,
         .modeValue = 2,
         .offItems = allBut(kLedenItems, "mnuLedenWijzig"),
         .offButtons = {"But06"}},
        {.item = "mnuLedenDelete",
         .checks = {{FileKind::Members, "U kunt geen leden verwijderen."}},
         .kind = Kind::Toggle,
         .window = "frmLidNieuw",
         .group = 2,
         .mode = &iLidModus,
         .modeValue = 3,
         .offItems = allBut(kLedenItems, "mnuLedenDelete"),
         .offButtons = {"But06"}},
        {.item = "mnuLedenOverzicht",
         .checks = {{FileKind::Members, "U kunt geen overzicht aanmaken."}},
         .kind = Kind::Toggle,
         .window = "frmLeden",
         .group = 2,
         .offItems = allBut(kLedenItems, "mnuLedenOverzicht"),
         .offButtons = {"But06"}},
        {.item = "mnuLedenEtiket",
         .checks = {{FileKind::Members, "U kunt geen etiketten uitprinten."}},
         .kind = Kind::Modal,
         .window = "frmEtiket"},
        // No lock: it switches nearly everything off itself, and only Planning and Help stay.
        {.item = "mnuLedenBackup",
         .checks = {kMembers},
         .kind = Kind::Toggle,
         .window = "frmBackUp",
         .mode = &iBackupSoort,
         .modeValue = 2,
         .offItems = {"mnuBestand", "mnuDisciplines", "mnuUitslagen", "mnuOverzichten", "mnuSpelers",
                      "mnuMoyenne", "mnuDiversen", "mnuLedenDelete", "mnuLedenEtiket", "mnuLedenNieuw",
                      "mnuLedenOverzicht", "mnuLedenWijzig", "mnuLedenRestore"},
         .offButtons = {"But02", "But03", "But04", "But06", "But08", "But09", "But10", "But12"}},
        {.item = "mnuLedenRestore",
         .checks = {},
         .kind = Kind::Modal,
         .window = "frmRestore",
         .mode = &iBackupSoort,
         .modeValue = 2},

        // --- Disciplines ---
        {.item = "mnuDisciplinesOverzicht", .checks = {}, .kind = Kind::Modal, .window = "frmDisciplines"},

        // --- Uitslagen ---
        {.item = "mnuUitslagenInvoer",
         .checks = {{FileKind::Players, "U kunt geen uitslagen invoeren."}, kSettings},
         .kind = Kind::Toggle,
         .window = "frmInvoer",
         .group = 4,
         .button = "But08",
         .offItems = {"mnuUitslagenDelete", "mnuUitslagenWijzig"}},
        {.item = "mnuUitslagenWijzig",
         .checks = {{FileKind::Players, "U kunt geen uitslagen wijzigen."}, kResults, kSettings},
         .kind = Kind::Toggle,
         .window = "frmWijzigUitslag",
         .group = 4,
         .mode = &iUitslagModus,
         .modeValue = 1,
         .offItems = {"mnuUitslagenDelete", "mnuUitslagenInvoer"}},
        {.item = "mnuUitslagenDelete",
         .checks = {kPlayers, kResults, kSettings},
         .kind = Kind::Toggle,
         .window = "frmWijzigUitslag",
         .group = 4,
         .mode = &iUitslagModus,
         .modeValue = 2,
         .offItems = {"mnuUitslagenWijzig", "mnuUitslagenInvoer"}},

        // --- Overzichten ---
        {.item = "mnuOverzichtenStand",
         .checks = {kMembers, kPlayers, kSettings},
         .kind = Kind::Toggle,
         .window = "frmStand",
         .group = 5,
         .button = "But09",
         .offItems = allBut(kOverzichtenItems, "mnuOverzichtenStand"),
         .offButtons = {"But10"}},
        {.item = "mnuOverzichtenMatrix",
         .checks = {kMembers, kPlayers, kSettings},
         .kind = Kind::Toggle,
         .window = "frmMatrix",
         .group = 5,
         .button = "But10",
         .offItems = allBut(kOverzichtenItems, "mnuOverzichtenMatrix"),
         .offButtons = {"But09"}},
        {.item = "mnuOverzichtenSpeler",
         .checks = {kMembers, kPlayers, kResults, kSettings},
         .kind = Kind::Toggle,
         .window = "frmOvUitslag",
         .group = 5,
         .offItems = allBut(kOverzichtenItems, "mnuOverzichtenSpeler"),
         .offButtons = {"But09", "But10"}},
        {.item = "mnuOverzichtenDatum",
         .checks = {kMembers, kPlayers, kResults, kSettings},
         .kind = Kind::Toggle,
         .window = "frmOvDatum",
         .group = 5,
         .offItems = allBut(kOverzichtenItems, "mnuOverzichtenDatum"),
         .offButtons = {"But09", "But10"}},

        // --- Planning ---
        {.item = "mnuPlanningAvond",
         .checks = {kMembers, kPlayers, kSettings},
         .kind = Kind::Toggle,
         .window = "frmPlanning",
         .group = 3,
         .button = "But11"},

        // --- Spelersbeheer ---
        {.item = "mnuSpelersToevoegen",
         .checks = {{FileKind::Members, "U kunt geen leden aan deze competitie koppelen."}, kSettings},
         .kind = Kind::Toggle,
         .window = "frmKoppelen",
         .group = 6,
         .offItems = allBut(kSpelersItems, "mnuSpelersToevoegen")},
        {.item = "mnuSpelersVerwijderen",
         .checks = {kPlayers, kSettings},
         .kind = Kind::Toggle,
         .window = "frmOntkoppelen",
         .group = 6,
         .offItems = allBut(kSpelersItems, "mnuSpelersVerwijderen")},
        {.item = "mnuSpelersCheck",
         .checks = {kMembers, kPlayers, kSettings},
         .kind = Kind::Toggle,
         .window = "frmCheck",
         .group = 6,
         .offItems = allBut(kSpelersItems, "mnuSpelersCheck")},
        {.item = "mnuSpelersBondsnummer",
         .checks = {kMembers, kPlayers, kSettings},
         .kind = Kind::Modal,
         .window = "frmBondsnummer"},
        {.item = "mnuSpelersNaamplaatjes",
         .checks = {kPlayers, kSettings},
         .kind = Kind::Toggle,
         .window = "frmNaamplaatjes",
         .group = 6,
         .offItems = allBut(kSpelersItems, "mnuSpelersNaamplaatjes")},
        {.item = "mnuSpelersOverzicht",
         .checks = {kPlayers, kSettings},
         .kind = Kind::Toggle,
         .window = "frmOvSpelers",
         .group = 6,
         .offItems = allBut(kSpelersItems, "mnuSpelersOverzicht")},

        // --- Moyennes ---
        {.item = "mnuMoyenneAanpassen",
         .checks = {kMembers, kPlayers, kResults, kSettings},
         .kind = Kind::Modal,
         .window = "frmMoyStart"},
        {.item = "mnuMoyenneAanpassenRonde1",
         .checks = {kMembers, kPlayers, kSettings},
         .kind = Kind::Modal,
         .window = "frmMoySpeler",
         .furtherTests = &ronde1Tests},

        // --- Diversen ---
        {.item = "mnuDiversenClubnaam", .checks = {}, .kind = Kind::Modal, .window = "frmClubNaam"},
        {.item = "mnuDiversenLogo", .checks = {}, .kind = Kind::Modal, .window = "frmLogo_laden"},
        {.item = "mnuDiversenKlok", .checks = {}, .kind = Kind::Toggle, .window = "frmKlok"},
        {.item = "mnuDiversenCompOverzicht",
         .checks = {kSettings},
         .kind = Kind::Modal,
         .window = "frmOvComp"},
        {.item = "mnuDiversenCompWijzig",
         .checks = {kSettings},
         .kind = Kind::Modal,
         .window = "frmWijzigComp"},
        {.item = "mnuDiversenBondstabelNormaal", .checks = {}, .kind = Kind::Modal, .window = "frmKlassenN"},
        {.item = "mnuDiversenBondstabelRecreanten",
         .checks = {},
         .kind = Kind::Modal,
         .window = "frmKlassenR"},

        // --- Help ---
        {.item = "mnuHelpAlgemeen",
         .checks = {kHelp},
         .kind = Kind::Toggle,
         .window = "frmHelpAlgemeen",
         .button = "But12"},
        {.item = "mnuHelpInfo", .checks = {}, .kind = Kind::Modal, .window = "frmToer"},
    };
    return kCommands;
}

QAction *action(const QString &name)
{
    // Names beginning with "But" are toolbar buttons ("But08" goes to toolButton); every other
    // name is a menu item.
    return name.startsWith(QLatin1String("But")) ? toolButton(name) : menuItem(name);
}

QAction *action(const char *name)
{
    return action(QString::fromLatin1(name));
}

QAction *itemOf(const Command &c)
{
    // Always the menu item, even when the command came from its toolbar button, because the check
    // mark lives there.
    return menuItem(QString::fromLatin1(c.item));
}

bool isOpen(const Command &c)
{
    // A working window counts as open exactly while its menu item has the check mark; Modal and
    // Launch commands never count, since take gives them no check mark.
    return c.kind == Kind::Toggle && hasCheckMark(itemOf(c));
}

bool holdsCompetition(const Command &c)
{
    // Working windows of groups 3 to 6 (Planning, Uitslagen, Overzichten and Spelersbeheer in the
    // table) work on the loaded competition, so they decide whether the way to another competition
    // is held shut.
    return c.kind == Kind::Toggle && c.group >= 3 && c.group <= 6;
}

// The working windows the commands opened, and whether the way to another competition is held
// shut for working windows of a competition that was closed under them.
class State : public QObject
{
public:
    using QObject::QObject;
    // QPointer turns null once the window is destroyed, which close and afterCompetitionClosed
    // test before using it.
    QHash<const Command *, QPointer<QWidget>> windows;
    // Set by reconcile while such windows stay open with no competition loaded; allowed reads it
    // for New, Open and Restore.
    bool holding = false;

    // Both a non-spontaneous hide and the window's destruction trigger reconcile, so the menus
    // follow a window that closed itself rather than through its command.
    void watch(QWidget *window)
    {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [] { reconcile(); });
    }

protected:
    // Spontaneous hides, such as those the window system causes, are ignored; the event always
    // continues to the window.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A window that has gone out of sight has run its unload if it was closed.
        if (event->type() == QEvent::Hide && !event->spontaneous())
            reconcile();
        return QObject::eventFilter(watched, event);
    }
};

State *state()
{
    // One State per main window: it is parented to that window and deleted with it, and a new main
    // window gets a fresh State.
    static QPointer<State> current;
    mdiHoofd *window = hoofd();
    // Without a main window there is nothing to track, and every caller then skips its
    // bookkeeping.
    if (!window)
        return nullptr;
    if (!current || current->parent() != window)
        current = new State(window);
    return current;
}

// The enabled flag an item or button gets back when a command lets go of it: as the loaded or
// no-competition state has it.
bool allowed(const QString &name)
{
    // e.g. "mnuUitslagen" comes back enabled only while a competition is loaded.
    if (inList(kNeedsCompetition, name))
        return bCompetitieGeladen;
    if (inList(kNeedsNoCompetition, name)) {
        const State *s = state();
        // New, Open and Restore stay off while holding, even with no competition loaded.
        return !bCompetitieGeladen && !(s && s->holding);
    }
    // Every other name, e.g. "mnuUitslagenInvoer", is simply switched on again.
    return true;
}

void setEnabled(const char *name, bool on)
{
    if (QAction *a = action(name))
        a->setEnabled(on);
}

void setPressed(const char *key, bool on)
{
    if (QAction *a = action(key))
        a->setChecked(on);
}

// What a command takes while its window is open, in the order the window expects: check mark,
// sibling items, buttons, lock, and the mode last, just before the window loads.
void take(const Command &c)
{
    // Only working windows get the check mark, which isOpen then reads.
    if (c.kind == Kind::Toggle)
        setCheckMark(itemOf(c), true);
    for (const char *name : c.offItems)
        setEnabled(name, false);
    if (c.button)
        setPressed(c.button, true);
    for (const char *key : c.offButtons)
        setEnabled(key, false);
    if (c.group)
        BlokkeerMenu(c.group, true);
    // The mode is written last, just before the window loads and reads it.
    if (c.mode)
        *c.mode = c.modeValue;
}

void giveBack(const Command &c)
{
    // The check mark is always cleared and the mode left as it is. Closing frmInvoer, for
    // instance, re-enables mnuUitslagenDelete and mnuUitslagenWijzig (neither list holds them),
    // releases But08 and lifts lock 4.
    setCheckMark(itemOf(c), false);
    for (const char *name : c.offItems)
        setEnabled(name, allowed(QString::fromLatin1(name)));
    if (c.button)
        setPressed(c.button, false);
    for (const char *key : c.offButtons)
        setEnabled(key, allowed(QString::fromLatin1(key)));
    if (c.group)
        BlokkeerMenu(c.group, false);
}

bool passes(const FileCheck &check, const std::function<void()> &beforeClose)
{
    // The short line is decoded as UTF-8, since the messages may hold non-ASCII characters.
    const QString shortLine = check.shortLine ? QString::fromUtf8(check.shortLine) : QString();
    switch (check.file) {
    case FileKind::Members:
        return checkMembersFile(shortLine);
    case FileKind::Players:
        return checkPlayersFile(shortLine);
    case FileKind::Results:
        return checkResultsFile();
    case FileKind::Settings:
        // Only the settings check receives beforeClose; run passes its syncButton here.
        return checkSettingsFile(beforeClose);
    case FileKind::Help:
        return checkHelpFile();
    }
    // Reached only for a value outside the enum; that check then fails.
    return false;
}

QWidget *show(const Command &c)
{
    // With an empty opener nothing is shown, yet for a Toggle command take has already set the
    // check mark, lock and mode.
    const WindowOpener opener = windowOpener(QString::fromLatin1(c.window));
    if (!opener)
        return nullptr; // not part of the program yet
    return opener();
}

void open(const Command &c)
{
    // Taking first means the window already sees its mode and the locked menus while it loads.
    take(c);
    QWidget *window = nullptr;
    try {
        window = show(c);
    } catch (...) {
        // A window that failed to load holds nothing.
        giveBack(c);
        // The exception goes on to the caller after the menus are released; run's reconcile is
        // then skipped.
        throw;
    }
    // A Launch opener returns nullptr, so the wizard is not tracked or watched.
    if (window) {
        State *s = state();
        if (s) {
            s->windows.insert(&c, window);
            s->watch(window);
        }
    }
}

// Releases the menus before closing, so the window's unload finds them already given back;
// windows.take drops the entry even when the window is already gone.
void close(const Command &c)
{
    giveBack(c);
    State *s = state();
    const QPointer<QWidget> window = s ? s->windows.take(&c) : nullptr;
    // The frame goes with its window; the window's own unload runs on the way.
    if (window)
        closeWorkingWindow(window);
}

// A refused check or further test leaves nothing taken; only the button is resynced, so a toolbar
// button pressed by the click goes back up when its window is not open.
void run(const Command &c)
{
    // After a refusal the command's button shows again whether its window is open.
    const auto syncButton = [&c] {
        if (c.button)
            setPressed(c.button, isOpen(c));
    };
    // Checks run in table order and the first failure ends the command, so later checks show no
    // message.
    for (const FileCheck &check : c.checks) {
        if (!passes(check, syncButton)) {
            syncButton();
            return;
        }
    }
    if (c.furtherTests && !c.furtherTests())
        return;

    switch (c.kind) {
    case Kind::Modal:
        // A modal command only sets its mode: no check mark, lock or disabled items, since the
        // dialog blocks the main window anyway.
        if (c.mode)
            *c.mode = c.modeValue;
        show(c);
        break;
    case Kind::Launch:
        open(c);
        break;
    case Kind::Toggle:
        // The same choice opens or closes, judged by the check mark.
        if (isOpen(c))
            close(c);
        else
            open(c);
        break;
    }
    // Runs after every kind, so the competition-dependent flags and the holding state match what
    // was just opened or closed.
    reconcile();
}

const Command *findCommand(const QString &name, bool byButton)
{
    for (const Command &c : table()) {
        // Searching by button finds only a command whose own button it is: "But06" finds
        // mnuLedenNieuw, while the other Leden commands merely switch it off. The first match
        // wins.
        const char *key = byButton ? c.button : c.item;
        if (key && name == QLatin1String(key))
            return &c;
    }
    return nullptr;
}

} // namespace

void runMenuCommand(const QString &item)
{
    if (const Command *c = findCommand(item, false))
        run(*c);
}

void runToolbarCommand(const QString &key)
{
    if (const Command *c = findCommand(key, true))
        run(*c);
}

// Called after the competition closes: a still-visible window of groups 3 to 6 keeps its check
// mark, so reconcile sets holding; one already hidden or destroyed gives its menus back.
void afterCompetitionClosed()
{
    State *s = state();
    if (!s)
        return;
    // A command whose window is not there has nothing to keep open for the closed competition.
    for (const Command &c : table()) {
        if (!holdsCompetition(c) || !isOpen(c))
            continue;
        const QPointer<QWidget> window = s->windows.value(&c);
        if (!window || !window->isVisible())
            giveBack(c);
    }
    reconcile();
}

void reconcile()
{
    State *s = state();
    if (!s)
        return;
    // With no competition loaded, every competition-only item and button goes off, whatever a
    // giveBack restored before.
    if (!bCompetitieGeladen)
        for (const char *name : kNeedsCompetition)
            setEnabled(name, false);

    // True while any window of groups 3 to 6 is open.
    const bool working = std::any_of(table().begin(), table().end(),
                                     [](const Command &c) { return holdsCompetition(c) && isOpen(c); });
    // Open windows with no loaded competition hold New, Open and Restore shut.
    if (working && !bCompetitieGeladen) {
        s->holding = true;
        for (const char *name : kNeedsNoCompetition)
            setEnabled(name, false);
    } else if (s->holding && !working) {
        // Holding ends once the last such window closes; the items come back only if no
        // competition was loaded in the meantime.
        s->holding = false;
        if (!bCompetitieGeladen)
            for (const char *name : kNeedsNoCompetition)
                setEnabled(name, true);
    }

    // Every window still open takes again what it needs: an unload of a window beside it may
    // have given that back.
    for (const Command &c : table())
        if (isOpen(c))
            take(c);
}

} // namespace sw::commands
