// The members overview and the labels window reached from the main window's menus and toolbar,
// and pictures of both for a person to look at.
#include "gui/shell/CommandFixture.h"
#include "members/frmEtiket.h"
#include "members/frmLeden.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

using cmdtest::kOffWithCompetition;
using cmdtest::kOffWithoutCompetition;
using cmdtest::operator+;

namespace {

// Members commands that the open overview switches off, on top of the base set.
const std::set<QString> kLedenOff = {"mnuLedenBackup", "mnuLedenRestore", "mnuLedenDelete", "mnuLedenEtiket",
                                     "mnuLedenWijzig", "mnuLedenNieuw",   "But06"};
// Commands the overview's group lock disables when a competition is loaded.
const std::set<QString> kLock2Loaded = {"mnuDisciplines",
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
// The same lock when no competition is loaded.
const std::set<QString> kLock2None = {"mnuDisciplines", "mnuDiversen",       "mnuBestandNieuw",
                                      "mnuBestandOpen", "mnuBestandRestore", "But03"};

class MembersCommands : public cmdtest::CommandTest
{
protected:
    // Writes n members straight into the members file. Numbers are 11, 22, … and surnames cycle
    // through ten names. Each discipline's moyenne is (i*7919 + d*3571) % 60000, e.g. i=1, d=1
    // gives 11490, so every value stays below 60000.
    void writeMembers(int n)
    {
        const sw::RecordFile file(sw::programmaPad(sw::kLedenBestand), sw::Lid::Length);
        for (int i = 1; i <= n; ++i) {
            sw::Lid l;
            l.Nummer = i * 11;
            l.Voorletters = QStringLiteral("J.");
            l.Achternaam = QStringList{"Jansen", "de Vries", "Bakker", "Visser",   "Smit",
                                       "Meijer", "de Boer",  "Mulder", "de Groot", "Bos"}[(i - 1) % 10];
            l.Adres = QStringLiteral("Dorpsstraat %1").arg(i);
            l.Postcode = QStringLiteral("1621 AB");
            l.Plaats = QStringLiteral("Hoorn");
            l.Telefoon = QStringLiteral("0229-12345%1").arg(i % 10);
            l.Email = QStringLiteral("lid%1@voorbeeld.nl").arg(i);
            for (int d = 1; d <= 12; ++d)
                l.Moyenne(d) = (i * 7919 + d * 3571) % 60000;
            file.append(l.toBytes());
        }
    }
};

// Each of the six cases takes a snapshot of the command flags and expects the same flags, no open
// window and no messages after closing.
TEST_F(MembersCommands, OverviewTakesGroupTwoAndEveryWayOfClosingGivesItBack)
{
    enum class Close { Command, OwnButton, Frame };
    for (const bool loaded : {false, true}) {
        for (const Close how : {Close::Command, Close::OwnButton, Close::Frame}) {
            SCOPED_TRACE(testing::Message() << (loaded ? "loaded" : "none loaded") << ", way " << int(how));
            if (loaded)
                load();
            programFiles({});
            env.messages.clear();
            const auto before = flags();

            trigger("mnuLedenOverzicht");
            ASSERT_EQ(openWindows(), QStringList{"frmLeden"});
            EXPECT_EQ(marked(), std::set<QString>{"mnuLedenOverzicht"});
            // Disabled commands are the base set for the load state, plus that state's lock, plus
            // the overview's own commands.
            EXPECT_EQ(disabled(),
                      (loaded ? kOffWithCompetition + kLock2Loaded : kOffWithoutCompetition + kLock2None) +
                          kLedenOff);
            // The overview sits in a fixed-size MDI frame at the top left, without a maximize
            // button.
            auto *frame = qobject_cast<QMdiSubWindow *>(openWindow("frmLeden")->parentWidget());
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->pos(), QPoint(0, 0));
            EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
            EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_EQ(frame->windowTitle(), QStringLiteral("Overzicht leden"));

            switch (how) {
            case Close::Command:
                trigger("mnuLedenOverzicht");
                break;
            case Close::OwnButton: {
                QWidget *w = openWindow("frmLeden");
                auto *bar = w->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
                QTest::mouseClick(bar->widgetForAction(w->findChild<QAction *>(QStringLiteral("But02"))),
                                  Qt::LeftButton);
                // Lets the close that the button starts finish before the checks.
                settle();
                break;
            }
            case Close::Frame:
                closeByItsFrame("frmLeden");
                break;
            }
            EXPECT_TRUE(openWindows().isEmpty());
            EXPECT_EQ(flags(), before);
            EXPECT_TRUE(env.messages.log().isEmpty());
        }
    }
}

// The labels dialog is modal, so the hook inspects it while it is open and then closes it.
TEST_F(MembersCommands, LabelsWindowIsModalAndTakesNoLock)
{
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        if (loaded)
            load();
        programFiles({});
        const auto before = flags();
        // Starts opposite to the expected value, so a hook that never runs fails the check.
        bool spelersKeuze = !loaded;
        std::map<QString, std::pair<bool, bool>> during;
        env.modal.onNext([&](QDialog *d) {
            during = flags();
            spelersKeuze = d->findChild<QRadioButton *>(QStringLiteral("Option1(1)"))->isEnabled();
            d->close();
        });
        trigger("mnuLedenEtiket");
        EXPECT_EQ(env.modal.shown.last(), QStringLiteral("frmEtiket"));
        // Flags during the dialog equal those before it, so no lock was taken.
        EXPECT_EQ(during, before);
        // The players option is enabled only with a competition loaded.
        EXPECT_EQ(spelersKeuze, loaded);
        EXPECT_EQ(flags(), before);
    }
}

TEST_F(MembersCommands, Screenshots)
{
    if (swtest::screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    sw::sClubNaam = QStringLiteral("Biljartvereniging De Keu");
    load();
    writeMembers(40);
    window->resize(1280, 900);
    QTest::qWait(50);

    trigger("mnuLedenOverzicht");
    QWidget *w = openWindow("frmLeden");
    ASSERT_TRUE(w);
    const auto tick = [w](int i) {
        auto *b = w->findChild<QCheckBox *>(QStringLiteral("Check1(%1)").arg(i));
        // Clicks near the left edge at mid-height, on the box itself.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    };
    for (int i : {2, 3, 5, 6})
        tick(i);
    QTest::qWait(50);
    swtest::saveScreenshot(window.get(), QStringLiteral("frmLeden_adres"));
    auto *moy = w->findChild<QRadioButton *>(QStringLiteral("Option1(1)"));
    QTest::mouseClick(moy, Qt::LeftButton, {}, QPoint(8, moy->height() / 2));
    for (int i : {9, 10, 11, 15, 17})
        tick(i);
    QTest::qWait(50);
    swtest::saveScreenshot(window.get(), QStringLiteral("frmLeden_moyenne"));
    // Closes the overview before the labels dialog is opened.
    trigger("mnuLedenOverzicht");

    env.modal.onNext([](QDialog *d) {
        // Shown explicitly so it is painted before being grabbed.
        d->show();
        QTest::qWait(50);
        swtest::saveScreenshot(d, QStringLiteral("frmEtiket"));
        QTest::mouseClick(d->findChild<QWidget *>(QStringLiteral("Picture1(3)")), Qt::LeftButton);
        swtest::saveScreenshot(d, QStringLiteral("frmEtiket_3x10"));
        // One format frame enlarged, to see the arrows of its margin bars.
        const QPixmap frame = d->findChild<QWidget *>(QStringLiteral("Frame1(3)"))->grab();
        // Scaled three times to make the margin arrows visible.
        frame.scaled(frame.size() * 3)
            .save(swtest::screenshotFolder() + QStringLiteral("/frmEtiket_frame_x3.png"));
        d->close();
    });
    trigger("mnuLedenEtiket");
}

} // namespace
