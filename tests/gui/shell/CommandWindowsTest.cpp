// The windows the main window's commands open and close: check marks, pressed buttons, switched
// items, the window-group lock and the mode each window is handed.
#include "gui/shell/CommandFixture.h"

#include "members/frmLidNieuw.h"

#include <QFile>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStringList>
#include <stdexcept>

using namespace cmdtest;

namespace {

// What each window group's lock switches off (with a competition loaded).
const std::set<QString> kLock1 = {"mnuLeden", "mnuDisciplines", "mnuDiversen", "But06"};
// Group 2's lock leaves out mnuLeden and But06, so the member windows that use it keep the members
// menu on and switch off its single items instead, as their rows in the table list.
const std::set<QString> kLock2 = {"mnuDisciplines",
                                  "mnuDiversen",
                                  "mnuBestandBackup",
                                  "mnuBestandSluiten",
                                  "mnuUitslagen",
                                  "mnuOverzichten",
                                  "mnuSpelers",
                                  "mnuMoyenne",
                                  "mnuPlanning",
                                  "But04",
                                  "But08",
                                  "But09",
                                  "But10",
                                  "But11"};
// Group 3's lock, used by the planning window, leaves out only the planning menu and its button
// But11, so those stay on while that window is open.
const std::set<QString> kLock3 = {"mnuBestandBackup",
                                  "mnuBestandSluiten",
                                  "mnuLeden",
                                  "mnuDisciplines",
                                  "mnuOverzichten",
                                  "mnuSpelers",
                                  "mnuMoyenne",
                                  "mnuDiversen",
                                  "mnuUitslagen",
                                  "But04",
                                  "But06",
                                  "But08",
                                  "But09",
                                  "But10"};
// Group 4's lock, shared by the result windows, leaves out mnuUitslagen and But08, so result entry
// can still be opened beside the change window.
const std::set<QString> kLock4 = {"mnuBestandBackup",
                                  "mnuBestandSluiten",
                                  "mnuLeden",
                                  "mnuDisciplines",
                                  "mnuOverzichten",
                                  "mnuPlanning",
                                  "mnuSpelers",
                                  "mnuMoyenne",
                                  "mnuDiversen",
                                  "But04",
                                  "But06",
                                  "But09",
                                  "But10",
                                  "But11"};
// Group 5's lock, shared by the overview windows, leaves out mnuOverzichten, But09 and But10, so
// the overview windows switch off one another through their own sibling lists rather than through
// the lock.
const std::set<QString> kLock5 = {"mnuBestandBackup",
                                  "mnuBestandSluiten",
                                  "mnuLeden",
                                  "mnuDisciplines",
                                  "mnuUitslagen",
                                  "mnuPlanning",
                                  "mnuSpelers",
                                  "mnuMoyenne",
                                  "mnuDiversen",
                                  "But04",
                                  "But06",
                                  "But08",
                                  "But11"};
// Group 6's lock, used by the players' windows, leaves out mnuSpelers, so each of those windows
// switches off only its sibling items in that menu.
const std::set<QString> kLock6 = {"mnuBestandBackup",
                                  "mnuBestandSluiten",
                                  "mnuLeden",
                                  "mnuDisciplines",
                                  "mnuUitslagen",
                                  "mnuOverzichten",
                                  "mnuPlanning",
                                  "mnuMoyenne",
                                  "mnuDiversen",
                                  "But04",
                                  "But06",
                                  "But08",
                                  "But09",
                                  "But10",
                                  "But11"};

// One row of the open-and-close test: the command, the starting state, the window expected, and
// what the main window must show while that window is open.
struct ToggleCase {
    const char *command; // what is clicked, twice
    // Whether a competition is loaded before the first click; it is handed to startFrom, and it
    // changes which items are expected to be off.
    bool loaded;
    // Object name of the one window expected to be open after the first click.
    const char *window;
    std::set<QString> marked;   // check mark and pressed button while open
    std::set<QString> disabled; // everything switched off while open
    // Global the command must set before the window loads. Null means the row checks no mode, and
    // modeValue is then never read.
    qint16 *mode = nullptr;
    qint16 modeValue = -1;
};

// Built once, on the first call, as a function-local static, and returned by reference to the
// test's loop.
const std::vector<ToggleCase> &toggleCases()
{
    // One window can be opened in several modes by different commands. frmLidNieuw gets 1 from
    // But06 and 3 from mnuLedenDelete, frmBackUp gets 1 from But04 and 2 from mnuLedenBackup, and
    // frmWijzigUitslag gets 1 or 2. mnuLedenBackup has two rows because what it switches off
    // differs with and without a competition.
    static const std::vector<ToggleCase> cases = {
        {"mnuBestandOpen",
         false,
         "frmOpenen",
         {"mnuBestandOpen", "But03"},
         kOffWithoutCompetition + kLock1 + std::set<QString>{"mnuBestandNieuw", "mnuBestandRestore"}},
        {"But04",
         true,
         "frmBackUp",
         {"mnuBestandBackup", "But04"},
         kOffWithCompetition + kLock1 +
             std::set<QString>{"mnuBestandSluiten", "mnuUitslagen", "mnuOverzichten", "mnuSpelers",
                               "mnuMoyenne", "But08", "But09", "But10"},
         &sw::iBackupSoort,
         1},
        {"But06",
         true,
         "frmLidNieuw",
         {"mnuLedenNieuw", "But06"},
         kOffWithCompetition + kLock2 +
             std::set<QString>{"mnuLedenBackup", "mnuLedenRestore", "mnuLedenDelete", "mnuLedenEtiket",
                               "mnuLedenOverzicht", "mnuLedenWijzig"},
         &sw::iLidModus,
         1},
        {"mnuLedenDelete",
         false,
         "frmLidNieuw",
         {"mnuLedenDelete"},
         kOffWithoutCompetition + kOffWithCompetition +
             std::set<QString>{"mnuDisciplines", "mnuDiversen", "mnuLedenBackup", "mnuLedenRestore",
                               "mnuLedenWijzig", "mnuLedenEtiket", "mnuLedenOverzicht", "mnuLedenNieuw",
                               "But06"},
         &sw::iLidModus,
         3},
        {"mnuLedenOverzicht",
         true,
         "frmLeden",
         {"mnuLedenOverzicht"},
         kOffWithCompetition + kLock2 +
             std::set<QString>{"mnuLedenBackup", "mnuLedenRestore", "mnuLedenDelete", "mnuLedenEtiket",
                               "mnuLedenWijzig", "mnuLedenNieuw", "But06"}},
        {"mnuLedenBackup",
         false,
         "frmBackUp",
         {"mnuLedenBackup"},
         kOffWithoutCompetition + std::set<QString>{"mnuBestand", "mnuDisciplines", "mnuDiversen",
                                                    "mnuLedenDelete", "mnuLedenEtiket", "mnuLedenNieuw",
                                                    "mnuLedenOverzicht", "mnuLedenWijzig", "mnuLedenRestore",
                                                    "But02", "But03", "But06", "But12"},
         &sw::iBackupSoort,
         2},
        {"mnuLedenBackup",
         true,
         "frmBackUp",
         {"mnuLedenBackup"},
         kOffWithCompetition + std::set<QString>{"mnuBestand",
                                                 "mnuDisciplines",
                                                 "mnuUitslagen",
                                                 "mnuOverzichten",
                                                 "mnuSpelers",
                                                 "mnuMoyenne",
                                                 "mnuDiversen",
                                                 "mnuLedenDelete",
                                                 "mnuLedenEtiket",
                                                 "mnuLedenNieuw",
                                                 "mnuLedenOverzicht",
                                                 "mnuLedenWijzig",
                                                 "mnuLedenRestore",
                                                 "But02",
                                                 "But04",
                                                 "But06",
                                                 "But08",
                                                 "But09",
                                                 "But10",
                                                 "But12"},
         &sw::iBackupSoort,
         2},
        {"But08",
         true,
         "frmInvoer",
         {"mnuUitslagenInvoer", "But08"},
         kOffWithCompetition + kLock4 + std::set<QString>{"mnuUitslagenWijzig", "mnuUitslagenDelete"}},
        {"mnuUitslagenWijzig",
         true,
         "frmWijzigUitslag",
         {"mnuUitslagenWijzig"},
         kOffWithCompetition + kLock4 + std::set<QString>{"mnuUitslagenInvoer", "mnuUitslagenDelete"},
         &sw::iUitslagModus,
         1},
        {"mnuUitslagenDelete",
         true,
         "frmWijzigUitslag",
         {"mnuUitslagenDelete"},
         kOffWithCompetition + kLock4 + std::set<QString>{"mnuUitslagenInvoer", "mnuUitslagenWijzig"},
         &sw::iUitslagModus,
         2},
        {"But09",
         true,
         "frmStand",
         {"mnuOverzichtenStand", "But09"},
         kOffWithCompetition + kLock5 +
             std::set<QString>{"mnuOverzichtenMatrix", "mnuOverzichtenSpeler", "mnuOverzichtenDatum",
                               "But10"}},
        {"mnuOverzichtenMatrix",
         true,
         "frmMatrix",
         {"mnuOverzichtenMatrix", "But10"},
         kOffWithCompetition + kLock5 +
             std::set<QString>{"mnuOverzichtenStand", "mnuOverzichtenSpeler", "mnuOverzichtenDatum",
                               "But09"}},
        {"mnuOverzichtenSpeler",
         true,
         "frmOvUitslag",
         {"mnuOverzichtenSpeler"},
         kOffWithCompetition + kLock5 +
             std::set<QString>{"mnuOverzichtenStand", "mnuOverzichtenMatrix", "mnuOverzichtenDatum", "But09",
                               "But10"}},
        {"But11", true, "frmPlanning", {"mnuPlanningAvond", "But11"}, kOffWithCompetition + kLock3},
        {"mnuSpelersNaamplaatjes",
         true,
         "frmNaamplaatjes",
         {"mnuSpelersNaamplaatjes"},
         kOffWithCompetition + kLock6 +
             std::set<QString>{"mnuSpelersToevoegen", "mnuSpelersVerwijderen", "mnuSpelersCheck",
                               "mnuSpelersBondsnummer", "mnuSpelersOverzicht"}},
        {"mnuDiversenKlok", true, "frmKlok", {"mnuDiversenKlok"}, kOffWithCompetition},
        {"But12", false, "frmHelpAlgemeen", {"mnuHelpAlgemeen", "But12"}, kOffWithoutCompetition},
    };
    return cases;
}

} // namespace

// The first click opens the window with everything its command takes; the second gives it all
// back and closes the window.
TEST_F(CommandTest, ToggleOpensAndTheSecondChoiceCloses)
{
    for (const ToggleCase &c : toggleCases()) {
        // The trace names both the command and the loaded state, so a failure can be told apart
        // between the two mnuLedenBackup rows.
        SCOPED_TRACE(testing::Message() << c.command << (c.loaded ? " loaded" : " none loaded"));
        startFrom(c.loaded);
        // standIn receives the row's mode pointer, with an empty second argument. The modes map
        // read after the first click is keyed by this window name.
        standIn(c.window, {}, c.mode);
        // The modes map is cleared after standIn and before the click, so the recorded vector
        // holds only this row's click. For But04 that gives exactly {1}.
        modes.clear();
        env.messages.clear();
        // The snapshot is taken after startFrom and before any click, so the check after the
        // second click proves that everything the first click took was given back.
        const auto before = flags();

        trigger(c.command);
        // Exactly one window, and it is this row's window; a second window opened by mistake would
        // fail here.
        EXPECT_EQ(openWindows(), QStringList{c.window});
        EXPECT_EQ(marked(), c.marked);
        EXPECT_EQ(disabled(), c.disabled);
        if (c.mode) {
            // A vector of exactly one value means the mode was recorded once, with the row's
            // number, and not overwritten or set twice.
            EXPECT_EQ(modes[c.window], std::vector<qint16>{c.modeValue})
                << "mode set before the window loads";
        }

        // The same command clicked again acts as a toggle and closes the window it opened.
        trigger(c.command);
        EXPECT_TRUE(openWindows().isEmpty());
        EXPECT_EQ(flags(), before);
        // Neither click may raise a message box.
        EXPECT_TRUE(env.messages.log().isEmpty());
    }
}

// A window that is not part of the program yet: its command still takes and gives back its
// check mark, button and lock.
TEST_F(CommandTest, CommandWithoutItsWindowStillTogglesItsLock)
{
    load();
    // The opener for frmMatrix now yields no widget, so the command runs its bookkeeping with no
    // window to open.
    sw::replaceWindowOpener("frmMatrix", [] { return static_cast<QWidget *>(nullptr); });
    const auto before = flags();

    // But10 and mnuOverzichtenMatrix are one command, and the expected marks pair them; the second
    // click uses the menu item to show that either one toggles the same state.
    trigger("But10");
    EXPECT_EQ(marked(), (std::set<QString>{"mnuOverzichtenMatrix", "But10"}));
    EXPECT_EQ(disabled(), (kOffWithCompetition + kLock5 +
                           std::set<QString>{"mnuOverzichtenStand", "mnuOverzichtenSpeler",
                                             "mnuOverzichtenDatum", "But09"}));
    // No window is open even though the lock and the check mark were applied.
    EXPECT_TRUE(openWindows().isEmpty());

    trigger("mnuOverzichtenMatrix");
    EXPECT_EQ(flags(), before);
    // The frmMatrix override is reset at the end with an empty function, after the last click that
    // could use it.
    sw::replaceWindowOpener("frmMatrix", {});
}

// A window closed by its own frame gives back, through its unload, what the second click would.
TEST_F(CommandTest, WindowClosedByItsFrameLeavesTheStateOfTheSecondClick)
{
    load();
    // standUnload is handed over with frmStand, so closing through the frame runs that unload, and
    // the unload gives back the state.
    standIn("frmStand", standUnload);
    const auto before = flags();
    trigger("mnuOverzichtenStand");
    // Clicking the menu item also presses the matching toolbar button.
    EXPECT_TRUE(window->toolButton("But09")->isChecked());
    // A sibling overview item is off while the stand window is open.
    EXPECT_FALSE(window->menuItem("mnuOverzichtenMatrix")->isEnabled());

    closeByItsFrame("frmStand");
    EXPECT_EQ(flags(), before);
}

// The member window is a real one: fixed frame at the top left, its mode handed over, and every
// way of closing it gives the members menu back.
TEST_F(CommandTest, MemberWindowOpensInAFixedFrame)
{
    // No load() here, so the real member window is exercised without a competition.
    programFiles({});
    const auto before = flags();

    trigger("But06");
    // qobject_cast yields null unless the open window really is a frmLidNieuw, which makes the
    // ASSERT below stop the test.
    auto *form = qobject_cast<sw::frmLidNieuw *>(openWindow("frmLidNieuw"));
    ASSERT_TRUE(form);
    auto *frame = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    // An equal minimum and maximum size means the frame cannot be resized.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    // With WA_DeleteOnClose the frame is destroyed when it closes, so a closed window leaves
    // nothing behind in the window list.
    EXPECT_TRUE(frame->testAttribute(Qt::WA_DeleteOnClose));
    // This title belongs to mode 1; the same class opened by mnuLedenWijzig shows a different
    // title further down.
    EXPECT_EQ(frame->windowTitle(), "Nieuw lid invoeren");
    EXPECT_EQ(marked(), (std::set<QString>{"mnuLedenNieuw", "But06"}));
    EXPECT_EQ(sw::iLidModus, 1);

    // A drag on the caption does not move it.
    const auto send = [frame](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        // The button argument stays LeftButton while the buttons argument carries what is held, so
        // NoButton on a move means hovering. Both local and global positions are given because the
        // frame may use either.
        QMouseEvent e(type, at, frame->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        // sendEvent delivers at once, with no event loop, so the position can be checked straight
        // after the release.
        QCoreApplication::sendEvent(frame, &e);
    };
    // The moves add (50,40) and then (50,40) again after the press at (60,8), inside the caption.
    // A movable frame would end up at (100,80); the check requires (0,0).
    send(QEvent::MouseMove, QPoint(60, 8), Qt::NoButton); // hovering picks the frame's operation
    send(QEvent::MouseButtonPress, QPoint(60, 8), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(110, 48), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(160, 88), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(160, 88), Qt::NoButton);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));

    // Closing by the frame must give back what a second click on But06 would.
    closeByItsFrame("frmLidNieuw");
    EXPECT_EQ(flags(), before);
    EXPECT_TRUE(openWindows().isEmpty());

    // mnuLedenWijzig opens the same form class in another mode, shown by its title, and while it
    // is open But06 is off.
    trigger("mnuLedenWijzig");
    ASSERT_TRUE(openWindow("frmLidNieuw"));
    EXPECT_EQ(openWindow("frmLidNieuw")->windowTitle(), "Bestaand lid wijzigen");
    EXPECT_FALSE(window->toolButton("But06")->isEnabled());
    trigger("mnuLedenWijzig");
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_EQ(flags(), before);
}

// A refused check while the command's window is open leaves the window open, its check mark set
// and its button pressed, so that the next click still closes it.
TEST_F(CommandTest, RefusalWhileOpenKeepsTheWindowAndItsButton)
{
    load();
    // The stand window gets its unload handler so it behaves like a real window while the refusal
    // is tested.
    standIn("frmStand", standUnload);
    trigger("mnuOverzichtenStand");
    // This snapshot is the open state, not the starting state; a refusal must leave it unchanged.
    const auto open = flags();
    // Removing the players' file makes the check the next click runs fail.
    QFile::remove(sw::spelersPad());

    // Both the button and the menu item are tried, and each must be refused in the same way.
    for (const char *command : {"But09", "mnuOverzichtenStand"}) {
        SCOPED_TRACE(command);
        env.messages.clear();
        trigger(command);
        // One message per refused click; the log is cleared before each, so the count does not add
        // up across the loop.
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_TRUE(env.messages.log()[0].text.startsWith("Spelersbestand niet gevonden !"));
        EXPECT_EQ(openWindows(), QStringList{"frmStand"});
        EXPECT_EQ(flags(), open);
    }
}

// With "Uitslagen wijzigen" open, "But08" opens (the real) result entry beside it. Whichever of the two is
// closed first, the other keeps its mode, its check mark and the lock of group 4.
TEST_F(CommandTest, TwoResultWindowsKeepEachOthersLockAndMode)
{
    load();
    // The change window gets its unload handler and the iUitslagModus pointer, so each time it is
    // opened its mode is recorded in modes under frmWijzigUitslag.
    standIn("frmWijzigUitslag", wijzigUitslagUnload, &sw::iUitslagModus);
    const auto before = flags();
    // What each window switches off on its own. Each set is the same group-4 lock plus the other
    // two result items, and these are the sets expected to stay when the other window closes.
    const std::set<QString> wijzigOpen =
        kOffWithCompetition + kLock4 + std::set<QString>{"mnuUitslagenInvoer", "mnuUitslagenDelete"};
    const std::set<QString> invoerOpen =
        kOffWithCompetition + kLock4 + std::set<QString>{"mnuUitslagenWijzig", "mnuUitslagenDelete"};

    for (const char *firstClosed : {"frmInvoer", "frmWijzigUitslag"}) {
        SCOPED_TRACE(testing::Message() << firstClosed << " closed first");
        trigger("mnuUitslagenWijzig");
        // kLock4 does not include But08, which is why result entry can still be reached while the
        // change window is open.
        ASSERT_TRUE(window->toolButton("But08")->isEnabled());
        trigger("But08");
        // The list runs in the order the windows were opened.
        EXPECT_EQ(openWindows(), (QStringList{"frmWijzigUitslag", "frmInvoer"}));
        // Three marks: the change item, plus result entry's menu item and its button.
        EXPECT_EQ(marked(), (std::set<QString>{"mnuUitslagenWijzig", "mnuUitslagenInvoer", "But08"}));

        closeByItsFrame(firstClosed);
        // The names are compared as QLatin1String so they are compared by content; two const char
        // pointers would be compared by address.
        if (QLatin1String(firstClosed) == QLatin1String("frmInvoer")) {
            EXPECT_EQ(marked(), std::set<QString>{"mnuUitslagenWijzig"});
            EXPECT_EQ(disabled(), wijzigOpen) << "the change window's lock and sibling items stay";
            // Closing result entry must not reset the mode the change window still depends on.
            EXPECT_EQ(sw::iUitslagModus, 1);
            closeByItsFrame("frmWijzigUitslag");
        } else {
            EXPECT_EQ(marked(), (std::set<QString>{"mnuUitslagenInvoer", "But08"}));
            EXPECT_EQ(disabled(), invoerOpen) << "result entry's lock and sibling items stay";
            closeByItsFrame("frmInvoer");
        }
        EXPECT_TRUE(openWindows().isEmpty());
        // After both closes, in either order, the state must equal the state before the first
        // click.
        EXPECT_EQ(flags(), before);
    }

    // The delete mode survives result entry closing beside it, and its own unload then takes
    // back the right item.
    trigger("mnuUitslagenDelete");
    trigger("But08");
    closeByItsFrame("frmInvoer");
    // The delete mode, 2, is still set after result entry closes beside it.
    EXPECT_EQ(sw::iUitslagModus, 2);
    EXPECT_EQ(marked(), std::set<QString>{"mnuUitslagenDelete"});
    closeByItsFrame("frmWijzigUitslag");
    EXPECT_EQ(flags(), before);
    // modes is never cleared in this test, so it holds one value per opening of the change window:
    // 1 from each of the two loop rounds, then 2 from the delete command.
    EXPECT_EQ(modes["frmWijzigUitslag"], (std::vector<qint16>{1, 1, 2}));
}

// A failed settings-file check closes the competition under an open working window: until that
// window is closed no other competition can be created, opened or restored, and the competition
// menus stay off when it goes.
TEST_F(CommandTest, WindowOfAClosedCompetitionHoldsTheFileCommandsUntilItCloses)
{
    // The file commands that must stay off while the working window of a closed competition is
    // still open.
    const std::set<QString> kFileCommands = {"mnuBestandNieuw", "mnuBestandOpen", "mnuBestandRestore",
                                             "But03"};

    struct Route {
        const char *name;
        std::function<void()> closeTheCompetition;
    };
    // Two ways of running the settings-file check: clicking the command again, which would
    // normally close the window, and clicking Option1(3).
    const std::vector<Route> routes = {
        {"the command again", [this] { trigger("mnuOverzichtenStand"); }},
        {"the round chooser", [this] { window->Option1(3)->click(); }},
    };
    for (const Route &route : routes) {
        SCOPED_TRACE(route.name);
        // Each route starts from a freshly loaded competition, since the previous route ended with
        // it closed.
        load();
        trigger("But09");
        // Removing the competition file makes the next check fail and close the competition.
        QFile::remove(sw::competitiePad());
        env.messages.clear();

        route.closeTheCompetition();
        // Two messages are expected, and only the second is checked, for its text.
        ASSERT_EQ(env.messages.log().size(), 2);
        EXPECT_EQ(env.messages.log()[1].text, "Competitie gesloten");
        EXPECT_FALSE(sw::bCompetitieGeladen);
        // The window stays open even on the route that clicks its own command again.
        EXPECT_EQ(openWindows(), QStringList{"frmStand"});
        EXPECT_EQ(marked(), (std::set<QString>{"mnuOverzichtenStand", "But09"}));
        const std::set<QString> off = disabled();
        // This checks containment, not equality: each listed item must be off, and other items may
        // be off as well.
        for (const QString &name : kOffWithoutCompetition + kFileCommands + kLock5)
            EXPECT_TRUE(off.count(name)) << name.toStdString() << " is on";

        closeByItsFrame("frmStand");
        // Once the window goes, exactly the no-competition set remains off; the file commands and
        // the group-5 lock are on again.
        EXPECT_EQ(disabled(), kOffWithoutCompetition);
        EXPECT_TRUE(marked().empty());
    }

    // A command whose window is not there holds nothing once its competition is gone.
    sw::replaceWindowOpener("frmMatrix", [] { return static_cast<QWidget *>(nullptr); });
    load();
    // This click only marks and locks, because the null opener gives it no window.
    trigger("mnuOverzichtenMatrix");
    QFile::remove(sw::competitiePad());
    // The second click, after the file is gone, must leave neither mark nor lock, because no
    // window is left to hold them.
    trigger("mnuOverzichtenMatrix");
    EXPECT_EQ(disabled(), kOffWithoutCompetition);
    EXPECT_TRUE(marked().empty());
    sw::replaceWindowOpener("frmMatrix", {});
}

// The new-competition wizard: no check mark; the file commands and the lock of group 1.
TEST_F(CommandTest, NewCompetitionShowsTheWizardsFirstStep)
{
    trigger("mnuBestandNieuw");
    EXPECT_EQ(openWindows(), QStringList{"frmNieuw01"});
    EXPECT_TRUE(marked().empty());
    // No competition is loaded, yet both off-sets and the group-1 lock are expected while the
    // wizard is open.
    EXPECT_EQ(disabled(), kOffWithoutCompetition + kOffWithCompetition + kLock1);
}

// Each modal command shows exactly one dialog, which is rejected at once. The test then checks the
// mode it handed over, and that the flags and the message log are unchanged.
TEST_F(CommandTest, ModalCommandsHandTheirModeAndTouchNothing)
{
    struct Case {
        const char *command;
        bool loaded;
        const char *dialog;
        qint16 *mode = nullptr;
        qint16 modeValue = -1;
    };
    // frmRestore is reached in two modes, 1 and 2, in the same way that frmBackUp is in the toggle
    // table; rows without a mode check none.
    const std::vector<Case> cases = {
        {"mnuBestandRestore", false, "frmRestore", &sw::iBackupSoort, 1},
        {"mnuLedenRestore", true, "frmRestore", &sw::iBackupSoort, 2},
        {"mnuLedenEtiket", false, "frmEtiket"},
        {"mnuDisciplinesOverzicht", true, "frmDisciplines"},
        {"mnuDiversenCompOverzicht", true, "frmOvComp"},
        {"mnuDiversenCompWijzig", true, "frmWijzigComp"},
        {"mnuDiversenBondstabelNormaal", false, "frmKlassenN"},
        {"mnuDiversenBondstabelRecreanten", false, "frmKlassenR"},
        {"mnuDiversenLogo", false, "frmLogo_laden"},
        {"mnuSpelersBondsnummer", true, "frmBondsnummer"},
        {"mnuMoyenneAanpassen", true, "frmMoyStart"},
        {"mnuDiversenClubnaam", false, "frmClubNaam"},
        {"mnuHelpInfo", true, "frmToer"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        startFrom(c.loaded);
        // The names are wrapped in QByteArray so they are compared by content. frmClubNaam and
        // frmToer get no modalStandIn, so their own dialogs are shown, and neither has a mode to
        // record.
        if (QByteArray(c.dialog) != "frmClubNaam" && QByteArray(c.dialog) != "frmToer")
            modalStandIn(c.dialog, c.mode);
        modes.clear();
        env.modal.shown.clear();
        env.messages.clear();
        const auto before = flags();
        // The next dialog is rejected as soon as it shows, so trigger returns, and the command
        // ends as if the dialog were cancelled.
        env.modal.onNext([](QDialog *d) { d->reject(); });

        trigger(c.command);
        // Exactly one dialog, named as in the row.
        EXPECT_EQ(env.modal.shown, QStringList{c.dialog});
        if (c.mode) {
            EXPECT_EQ(modes[c.dialog], std::vector<qint16>{c.modeValue});
        }
        EXPECT_EQ(flags(), before);
        EXPECT_TRUE(env.messages.log().isEmpty());
    }
}

TEST_F(CommandTest, LicenceShowsItsTwoSectionsInTheHelpBox)
{
    // Accepting closes the help box, so the text left in sHelpTekst can be read afterwards.
    env.modal.onNext([](QDialog *d) { d->accept(); });
    trigger("mnuDiversenLicence");
    EXPECT_EQ(env.modal.shown, QStringList{"frmHelp"});
    const QStringList lines = sw::sHelpTekst.split("\r\n");
    // Five parts split on CRLF: heading, text, empty line, heading, text. Only the headings and
    // the empty line are compared exactly.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "UITSLUITING AANSPRAKELIJKHEID");
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "INTELECTUEEL EIGENDOM");
    EXPECT_FALSE(lines[4].isEmpty());
}

TEST_F(CommandTest, WebsiteOpensTheAddressOrSaysWhyNot)
{
    // An opener that throws, standing for a system with no shell to hand the address to.
    struct NoShell : sw::UrlOpener {
        void open(const QUrl &, const std::function<void()> &) override
        {
            throw std::runtime_error("no shell");
        }
    } noShell;
    const struct {
        const char *name;
        bool shell, browser;
        QString text; // empty: no message
    } cases[] = {
        {"a browser shows it", true, true, {}},
        {"no browser", true, false,
         "Openen van website mislukt !\r\nEr is op deze computer geen webbrowser gevonden die de website kan "
         "openen.\r\nU kunt het adres ook zelf in een webbrowser intikken:\r\nhttps://example.org/stootwerk"},
        {"no shell", false, false, "Openen van website mislukt !"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        env.messages.clear();
        env.urls.opened.clear();
        // env.urls records the address in both shell cases; noBrowser decides whether it reports a
        // missing browser.
        env.urls.noBrowser = !c.browser;
        // The platform is switched to this case's opener just for the one click.
        sw::platform().urls = c.shell ? static_cast<sw::UrlOpener *>(&env.urls) : &noShell;
        trigger("mnuHelpWebsite");
        // Restored right after the click, before any ASSERT can leave the test, so the platform
        // never keeps a pointer to the local noShell.
        sw::platform().urls = &env.urls;
        // Only a shell records the address; the no-shell case has nothing to inspect.
        if (c.shell) {
            ASSERT_EQ(env.urls.opened.size(), 1);
            EXPECT_EQ(env.urls.opened[0], QUrl("https://example.org/stootwerk"));
        }
        if (c.text.isEmpty()) {
            EXPECT_TRUE(env.messages.log().isEmpty());
            continue;
        }
        ASSERT_EQ(env.messages.log().size(), 1);
        EXPECT_EQ(env.messages.log()[0].text, c.text);
        // Both failure texts share the same title, icon and single OK button.
        EXPECT_EQ(env.messages.log()[0].title, "Let op !");
        EXPECT_EQ(env.messages.log()[0].icon, sw::MsgIcon::Information);
        EXPECT_EQ(env.messages.log()[0].buttons, sw::MsgButtons::OK);
    }
}

// The real working windows: the command opens each, and both the second click and the window's
// own frame leave the main window as it was.
TEST_F(CommandTest, RealWorkingWindowsOpenAndCloseBothWays)
{
    struct Case {
        const char *command;
        bool loaded;
        const char *window;
        const char *item; // carries the check mark while the window is open
    };
    // The same command can appear with and without a competition (mnuLedenBackup,
    // mnuDiversenKlok), and frmBackUp and frmLidNieuw are reached through more than one command.
    const std::vector<Case> cases = {
        {"But03", false, "frmOpenen", "mnuBestandOpen"},
        {"But04", true, "frmBackUp", "mnuBestandBackup"},
        {"mnuLedenBackup", true, "frmBackUp", "mnuLedenBackup"},
        {"mnuLedenBackup", false, "frmBackUp", "mnuLedenBackup"},
        {"But06", false, "frmLidNieuw", "mnuLedenNieuw"},
        {"mnuLedenDelete", true, "frmLidNieuw", "mnuLedenDelete"},
        {"But08", true, "frmInvoer", "mnuUitslagenInvoer"},
        {"But09", true, "frmStand", "mnuOverzichtenStand"},
        {"mnuSpelersToevoegen", true, "frmKoppelen", "mnuSpelersToevoegen"},
        {"mnuSpelersVerwijderen", true, "frmOntkoppelen", "mnuSpelersVerwijderen"},
        {"mnuSpelersOverzicht", true, "frmOvSpelers", "mnuSpelersOverzicht"},
        {"But11", true, "frmPlanning", "mnuPlanningAvond"},
        {"mnuDiversenKlok", false, "frmKlok", "mnuDiversenKlok"},
        {"mnuDiversenKlok", true, "frmKlok", "mnuDiversenKlok"},
    };
    for (const Case &c : cases) {
        // Each case is run twice: closed by a second click, then by the window's own frame.
        for (const bool byFrame : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.command << (c.loaded ? " loaded" : " none loaded")
                         << (byFrame ? ", closed by its frame" : ", closed by its command"));
            // Each run starts afresh, so the frame run does not inherit the command run's state.
            startFrom(c.loaded);
            env.messages.clear();
            const auto before = flags();

            trigger(c.command);
            ASSERT_EQ(openWindows(), QStringList{c.window});
            // The row's item must carry a check mark while its window is open.
            EXPECT_TRUE(sw::hasCheckMark(window->menuItem(c.item)));

            if (byFrame)
                closeByItsFrame(c.window);
            else
                trigger(c.command);
            EXPECT_TRUE(openWindows().isEmpty());
            EXPECT_EQ(flags(), before);
            // On failure the messages are joined into the report, to show what was said.
            EXPECT_TRUE(env.messages.log().isEmpty()) << env.messages.texts().join(" | ").toStdString();
        }
    }
}
