// Where the keyboard focus is after a message box of the real message service: on the box a refusal
// names, or on the control the window chooses after a question, once everything has settled; and
// where the keys go next, sent to whichever control has the focus.
#include "competitions/InstellingenWijzigen.h"
#include "competitions/WizardStep.h"
#include "gui/competitions/SettingsFixture.h"
#include "gui/shell/WindowOpeners.h"
#include "members/LedenBestand.h"
#include "platform/RealMessageService.h"
#include "platform/Services.h"
#include "players/SpelersBestand.h"
#include "results/UitslagenBestand.h"
#include "standings/frmOpslaanHtml.h"
#include "support/FileHelpers.h"
#include "support/WindowHelpers.h"
#include "widgets/FolderBrowser.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

class FocusAfterMessage : public windowtest::OpenedWindows
{
protected:
    FocusAfterMessage()
    {
        sw::platform().messages = &m_real;
        // Each box is answered as a user answers it: Enter on its preselected button, or a press on
        // the button the case asks for. The timer looks for a box every 10 ms.
        m_answerer.setInterval(10);
        QObject::connect(&m_answerer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            shown << box->text();
            QWidget *key = box;
            if (!answers.empty()) {
                key = box->button(answers.front());
                answers.pop_front();
                ASSERT_TRUE(key);
                key->setFocus();
            }
            QTest::keyClick(key, key == box ? Qt::Key_Return : Qt::Key_Space);
        });
        m_answerer.start();
    }
    ~FocusAfterMessage() override { sw::platform().messages = &env.messages; }

    // A box closes inside the press that opened it; what it leaves behind comes later: the window
    // under it made active again by the window system, and the focus handed back after that. Waits
    // until the window is active, then lets what is queued by then run.
    static void settleOn(QWidget *window)
    {
        // A window that does not come back is caught by the checks that follow.
        static_cast<void>(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000));
        QCoreApplication::processEvents();
    }

    // Presses the button from the keyboard, as the user does after tabbing to it, then lets the
    // window system and the queued events have their turn.
    static void press(QPushButton *button)
    {
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QWidget *window = button->window();
        QTest::keyClick(button, Qt::Key_Space);
        settleOn(window);
    }

    // A key as the keyboard sends it, then the same settling as after a press.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "the focus is nowhere";
        QWidget *window = focus->window();
        sendKey(k, modifiers);
        settleOn(window);
    }

    QStringList shown;
    std::deque<QMessageBox::StandardButton> answers;

private:
    sw::RealMessageService m_real;
    QTimer m_answerer;
};

using namespace windowtest;
using swtest::focusName;

struct Case {
    const char *name;
    // Opens the window and fills it so that the button meets a refusal or a question; returns the
    // window, or runs the rest itself for a modal window (then returns nullptr).
    Opener open;
    const char *button;
    std::vector<QMessageBox::StandardButton> answers; // empty: Enter on the preselected button
    const char *message;                              // how the (first) box's text starts
    const char *focus;
};

// A step of the new-competition wizard, shown as the step before it shows it, prepared by fill.
auto wizardStep(int step, std::function<void(QWidget *)> fill)
{
    return [=](OpenedWindows &t, const std::function<void(QWidget *)> &) -> QWidget * {
        sw::WisCompetitieGegevens();
        sw::showWizardStep(step);
        QWidget *w = t.openWindow(QStringLiteral("frmNieuw0%1").arg(step));
        if (w)
            fill(w);
        return w;
    };
}

// The players check, with one member renamed since he became a player.
auto checkWithARenamedMember()
{
    return [](OpenedWindows &t, const std::function<void(QWidget *)> &) -> QWidget * {
        t.load();
        t.playersAndAGame();
        for (auto [nummer, naam] : {std::pair{1001, "Jansen"}, std::pair{1002, "de Vries-Bakker"}}) {
            sw::Lid l;
            l.Nummer = nummer;
            l.Achternaam = QString::fromLatin1(naam);
            l.Voorletters = QStringLiteral("J.");
            sw::LedenBestand::append(l);
        }
        t.trigger(QStringLiteral("mnuSpelersCheck"));
        return t.openWindow(QStringLiteral("frmCheck"));
    };
}

void click(QWidget *window, const char *name)
{
    auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_TRUE(button) << name;
    button->click();
}

const std::vector<Case> kCases = {
    {"new member without a surname",
     working("But06", false, "frmLidNieuw"),
     "Command3",
     {},
     "U moet een achternaam",
     "Text3"},
    {"new member without a moyenne, Yes to entering one",
     working("But06", false, "frmLidNieuw", [](QWidget *w) { OpenedWindows::setText(w, "Text3", "Jansen"); }),
     "Command3",
     {QMessageBox::Yes},
     "",
     "Text11(1)"},
    {"new competition without a name",
     working("mnuBestandNieuw", false, "frmNieuw01"),
     "Command2",
     {},
     "",
     "Text1"},
    {"backup without a file name",
     working("But04", true, "frmBackUp", [](QWidget *w) { OpenedWindows::setText(w, "Text1", ""); }),
     "Command1",
     {},
     "",
     "Text1"},
    {"competition settings without a name",
     modal("mnuDiversenCompWijzig", [](QWidget *w) { OpenedWindows::setText(w, "Text1", ""); }),
     "Command2",
     {},
     "",
     "Text1"},
    {"federation number without a member",
     modal("mnuSpelersBondsnummer", [](QWidget *) {}),
     "Command1",
     {},
     "",
     "Combo1"},
    {"entry without innings", entry(1, "40", ""), "Command4", {}, "", "Text4"},
    {"entry, No to other innings",
     entry(2, "40", "25"),
     "Command4",
     {QMessageBox::No},
     "U heeft het standaard aantal",
     "Text4"},
    {"entry, Yes to a game not played out",
     entry(1, "30", "20"),
     "Command4",
     {QMessageBox::Yes},
     "Partij is niet uitgespeeld",
     "Command6"},
    {"change without innings", change(1, ""), "Command1", {}, "", "Text2"},
    {"change, No to other innings", change(2, "25"), "Command1", {}, "U heeft het standaard aantal", "Text2"},
    {"wizard step 2 without a number of caramboles",
     wizardStep(2,
                [](QWidget *w) {
                    click(w, "Option1(3)");
                    OpenedWindows::setText(w, "Text3", "2");
                }),
     "Command2",
     {},
     "U moet hier een getal invoeren groter",
     "Text3"},
    {"wizard step 3 with two innings",
     wizardStep(3,
                [](QWidget *w) {
                    click(w, "Option1(1)");
                    OpenedWindows::setText(w, "Text4", "2");
                }),
     "Command2",
     {},
     "U moet hier een aantal beurten",
     "Text4"},
    {"wizard step 3, No to few points for a win",
     wizardStep(3,
                [](QWidget *w) {
                    click(w, "Option1(0)");
                    OpenedWindows::setText(w, "Text1", "0");
                }),
     "Command2",
     {QMessageBox::No},
     "Uw spelers krijgen wel heel weinig punten",
     "Text1"},
    {"player's moyenne too small",
     modal(
         "mnuMoyenneAanpassenRonde1",
         [](QWidget *w) {
             OpenedWindows::pickPlayer(w, 0);
             OpenedWindows::setText(w, "Text1", "0.05");
         },
         kLoadedWithPlayers),
     "Command1",
     {},
     "U moet een moyenne invullen",
     "Text1"},
    {"moyenne adjustment without a percentage",
     modal("mnuMoyenneAanpassen",
           [](QWidget *w) {
               click(w, "Option1(3)");
               click(w, "Option2(2)");
               OpenedWindows::setText(w, "Text1(0)", "");
           }),
     "Command1",
     {},
     "U moet bij deze keuze een percentage",
     "Text1(0)"},
    {"web page without a file name",
     onItsOwn(
         [](OpenedWindows &t) -> std::unique_ptr<QDialog> {
             return std::make_unique<sw::frmOpslaanHtml>(t.env.tempPath(QStringLiteral("Hulpweb.html")),
                                                         t.window.get());
         },
         [](QWidget *w) { OpenedWindows::setText(w, "Text1", ""); }),
     "Command3",
     {},
     "U moet uw bestand een naam geven",
     "Text1"},
    // The repaired names leave their frame disabled, the button that had the focus with it.
    {"players check, names repaired",
     checkWithARenamedMember(),
     "Command1",
     {},
     "Namen en/of voornamen bij spelers aangepast !",
     "ListView1"},
    {"restore without an archive",
     modal(
         "mnuBestandRestore", [](QWidget *) {}, kNothingLoaded),
     "Command1",
     {},
     "U moet een bestand kiezen",
     "File1"},
};

TEST_F(FocusAfterMessage, FocusIsWhereTheWindowPutsItAfterTheBox)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        answers.assign(c.answers.begin(), c.answers.end());
        const auto run = [&](QWidget *w) {
            ASSERT_TRUE(w);
            auto *button = w->findChild<QPushButton *>(QString::fromLatin1(c.button));
            ASSERT_TRUE(button);
            QWidget *target = w->findChild<QWidget *>(QString::fromLatin1(c.focus));
            ASSERT_TRUE(target);
            press(button);
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.front().startsWith(QString::fromLatin1(c.message)))
                << shown.front().toStdString();
            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(QApplication::activeWindow(), w->window());
            EXPECT_EQ(focusName().toStdString(), c.focus);
            EXPECT_EQ(QApplication::focusWidget(), target);
        };
        withWindow(c.open, run);
    }
}

// The evening's next game straight from the keyboard: after "Akkoord: opslaan" and Enter on the
// confirmation the focus is on the players list, also when a calculator button was used before.
TEST_F(FocusAfterMessage, AfterAStoredGameTheArrowsAndEnterPickTheNextGame)
{
    struct Case {
        const char *name;
        bool calculator;
    };
    for (const Case &c :
         {Case{"saved straight after the check", false}, Case{"calculator used first", true}}) {
        SCOPED_TRACE(c.name);
        shown.clear();
        withWindow(
            [&](OpenedWindows &t, const std::function<void(QWidget *)> &) -> QWidget * {
                t.load();
                sw::rCompetitie.PuntenSysteem = 1;
                sw::rCompetitie.PuntenWinst = 2;
                sw::rCompetitie.PuntenRemise = 1;
                t.playersAndAGame();
                t.addPlayer(1003, "Zwart"); // listed after de Vries and Jansen
                t.trigger(QStringLiteral("But08"));
                return t.openWindow(QStringLiteral("frmInvoer"));
            },
            [&](QWidget *w) {
                ASSERT_TRUE(w);
                pickPlayer(w, 0);
                pickPlayer(w, 1); // Jansen, the current row from now on
                for (auto [box, text] : {std::pair{"Text3", "40"},
                                         {"Text4", "20"},
                                         {"Text5", "5"},
                                         {"Text6", "20"},
                                         {"Text7", "4"}})
                    setText(w, box, text);
                press(w->findChild<QPushButton *>(QStringLiteral("Command4")));
                ASSERT_EQ(focusName(), QStringLiteral("Command6"));
                if (c.calculator) {
                    env.modal.onNext([](QDialog *explanation) { explanation->reject(); });
                    press(w->findChild<QPushButton *>(QStringLiteral("Command7(0)")));
                    QApplication::setActiveWindow(window.get());
                }
                press(w->findChild<QPushButton *>(QStringLiteral("Command6")));
                EXPECT_EQ(shown, QStringList{QStringLiteral("Uitslag opgeslagen !")});
                EXPECT_EQ(sw::alleUitslagen().size(), 2);
                EXPECT_EQ(QApplication::activeWindow(), w->window());
                ASSERT_EQ(focusName(), QStringLiteral("ListView1"));

                key(Qt::Key_Down);
                key(Qt::Key_Return);
                key(Qt::Key_Up);
                key(Qt::Key_Return);
                EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                          QStringLiteral("Zwart, J."));
                EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label4"))->text(),
                          QStringLiteral("Jansen, J."));
                EXPECT_EQ(focusName(), QStringLiteral("ListView1"));
            });
        EXPECT_EQ(env.modal.pending(), 0);
    }
}

// "Aanpassen (in ronde 1)" opens on its list: Enter picks the framed player instead of pressing the
// cancel button out of sight, and the digits typed next replace his moyenne. Cancel and "Wijzigen"
// hide the frame that has the focus and hand it back to the list.
TEST_F(FocusAfterMessage, TheRoundOneWindowOpensOnItsListAndTypingGoesToTheMoyenne)
{
    for (const char *leave : {"Command2", "Command1"}) {
        SCOPED_TRACE(leave);
        shown.clear();
        withWindow(modal(
                       "mnuMoyenneAanpassenRonde1",
                       [](QWidget *) {
                           sw::rCompetitie.Factor = 25; // 1.75 gives 44 caramboles to make
                           sw::rCompetitie.Afronding = 1;
                       },
                       kLoadedWithPlayers),
                   [&](QWidget *w) {
                       ASSERT_TRUE(w);
                       EXPECT_EQ(focusName(), QStringLiteral("ListView1"));
                       key(Qt::Key_Return);
                       EXPECT_TRUE(w->isVisible()) << "Enter closed the window";
                       EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                                 QStringLiteral("de Vries"));
                       ASSERT_EQ(focusName(), QStringLiteral("Text1"));
                       for (char c : {'1', ',', '7', '5'})
                           typeChar(c);
                       EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(),
                                 QStringLiteral("1.75"));
                       press(w->findChild<QPushButton *>(QString::fromLatin1(leave)));
                       EXPECT_TRUE(w->isVisible());
                       EXPECT_EQ(focusName(), QStringLiteral("ListView1"));
                       // Only "Wijzigen" stores the typed moyenne, and confirms it.
                       const bool stored = QByteArray(leave) == "Command1";
                       EXPECT_EQ(shown.size(), stored ? 1 : 0) << shown.join(QLatin1Char('|')).toStdString();
                       EXPECT_EQ(sw::alleSpelers().at(1).Moyenne(1), stored ? 17500 : 20000); // de Vries
                   });
    }
}

} // namespace

// A folder with a stopped rename, shown in the open window: once the box that tells so is closed,
// the focus is back in the folder list the user came from, and the keyboard goes on to the renamed
// competition and opens it.
TEST_F(FocusAfterMessage, AChangeFinishedWhileChoosingLeavesTheKeyboardInTheOpenWindow)
{
    const QString folder = env.competitionFolder();
    QDir().mkpath(folder);
    sw::Competitie c = settingstest::clubavond();
    swtest::writeBytes(folder + QStringLiteral("Clubavond_SW007.swc"), c.toBytes());
    c.Naam = QStringLiteral("Winter").leftJustified(40);
    {
        swtest::CrashBeforeStep crash(0);
        EXPECT_THROW(sw::schrijfGewijzigdeInstellingen(folder, QStringLiteral("Clubavond_SW007.swc"),
                                                       QStringLiteral("Winter_SW007.swc"), c),
                     swtest::Crash);
    }

    trigger(QStringLiteral("mnuBestandOpen"));
    QWidget *w = openWindow(QStringLiteral("frmOpenen"));
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(window.get());
    auto *browser = w->findChild<sw::FolderBrowser *>(QStringLiteral("FolderBrowser"));
    ASSERT_TRUE(browser);
    browser->folderList()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusName(), QStringLiteral("Dir1"));
    shown.clear();
    ASSERT_TRUE(browser->setFolder(folder)); // as Enter on the folder's row opens it
    settleOn(window.get());
    EXPECT_EQ(shown, QStringList{QStringLiteral(
                         "Een eerder onderbroken wijziging van de competitiebestanden is alsnog voltooid.")});
    ASSERT_EQ(focusName(), QStringLiteral("Dir1"));

    key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), QStringLiteral("File1"));
    key(Qt::Key_Down);
    EXPECT_EQ(browser->selectedFile(), QStringLiteral("Winter_SW007.swc"));
    shown.clear();
    key(Qt::Key_Return);
    EXPECT_EQ(shown, QStringList());
    EXPECT_TRUE(sw::bCompetitieGeladen);
    EXPECT_EQ(sw::sCompetitieBestand, QStringLiteral("Winter_SW007.swc"));
    settle();
    if (sw::bCompetitieGeladen)
        trigger(QStringLiteral("mnuBestandSluiten"));
}
