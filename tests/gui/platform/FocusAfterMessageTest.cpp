// Where the keyboard focus is after a message box of the real message service: on the box a refusal
// names, or on the control the window chooses after a question, once everything has settled. Also
// where it goes when the window hides the control that had it, and what a box does with a key it
// refuses, driven by keys sent to whichever control has the focus.
#include "competitions/InstellingenWijzigen.h"
#include "competitions/WizardStep.h"
#include "gui/competitions/SettingsFixture.h"
#include "gui/shell/CommandFixture.h"
#include "members/LedenBestand.h"
#include "platform/RealMessageService.h"
#include "platform/Services.h"
#include "players/SpelersBestand.h"
#include "results/BerekenPunten.h"
#include "results/UitslagenBestand.h"
#include "results/frmWijzig.h"
#include "standings/frmOpslaanHtml.h"
#include "support/FileHelpers.h"
#include "widgets/FolderBrowser.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <deque>

namespace {

class FocusAfterMessage : public cmdtest::CommandTest
{
public:
    // For the table's openers.
    using CommandTest::env;
    using CommandTest::load;
    using CommandTest::openWindow;
    using CommandTest::trigger;
    using CommandTest::window;

protected:
    FocusAfterMessage()
    {
        sw::platform().messages = &m_real;
        // Each box is answered as a user answers it: Enter on its preselected button, or a press on
        // the button the case asks for.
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

    // Presses the button from the keyboard, as the user does after tabbing to it, then lets the
    // window system and the queued events have their turn.
    static void press(QPushButton *button)
    {
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
        for (int i = 0; i < 10; ++i)
            QTest::qWait(10);
    }

    static QString focusName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                           : QStringLiteral("(none)");
    }

    // A key as the keyboard sends it: to whichever control has the focus.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "the focus is nowhere";
        QTest::keyClick(focus, k, modifiers);
        for (int i = 0; i < 5; ++i)
            QTest::qWait(10);
    }
    static void typeChar(char c)
    {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "the focus is nowhere";
        QTest::keyClick(focus, c);
    }

public:
    // Two players in the loaded competition and one game between them in round 3.
    void playersAndAGame()
    {
        addPlayer(1001, "Jansen");
        addPlayer(1002, "de Vries");
        sw::Uitslag u;
        u.Datum = sw::dateToSerial(QDate(2024, 3, 5));
        u.Ronde = 3; // not the round the entry window starts in
        u.Beurten = 20;
        u.Uitgespeeld = -1;
        u.Speler1 = {.Nummer = 1001, .CarStandaard = 40, .Car = 40, .MoyStandaard = 20000, .HS = 6};
        u.Speler2 = {.Nummer = 1002, .CarStandaard = 40, .Car = 30, .MoyStandaard = 20000, .HS = 5};
        sw::BerekenCijfers(u);
        ASSERT_TRUE(sw::BerekenPunten(u));
        sw::voegUitslagToe(u);
    }

    static void pickPlayer(QWidget *window, int row)
    {
        auto *list = window->findChild<QTreeWidget *>(QStringLiteral("ListView1"));
        ASSERT_TRUE(list);
        QTreeWidgetItem *item = list->topLevelItem(row);
        ASSERT_TRUE(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }

    void addPlayer(qint32 nummer, const char *naam)
    {
        sw::Speler s;
        s.Nummer = nummer;
        s.Achternaam = QString::fromLatin1(naam);
        s.Voorletters = QStringLiteral("J.");
        s.Moyenne(1) = 20000;
        s.Caramboles(1) = 40;
        sw::voegSpelerToe(s);
    }

    // Opens the window as open says and runs body on it, then closes what is still open.
    using Opener = std::function<QWidget *(FocusAfterMessage &, const std::function<void(QWidget *)> &)>;
    void withWindow(const Opener &open, const std::function<void(QWidget *)> &body)
    {
        if (QWidget *w = open(*this, body)) {
            QApplication::setActiveWindow(window.get());
            body(w);
            w->parentWidget()->close();
            settle();
        }
        if (sw::bCompetitieGeladen)
            trigger(QStringLiteral("mnuBestandSluiten"));
    }

    static void setText(QWidget *window, const char *box, const char *text)
    {
        auto *edit = window->findChild<QLineEdit *>(QString::fromLatin1(box));
        ASSERT_TRUE(edit) << box;
        edit->setText(QString::fromLatin1(text));
    }

protected:
    QStringList shown;
    std::deque<QMessageBox::StandardButton> answers;

private:
    sw::RealMessageService m_real;
    QTimer m_answerer;
};

struct Case {
    const char *name;
    // Opens the window and fills it so that the button meets a refusal or a question; returns the
    // window, or runs the rest itself for a modal window (then returns nullptr).
    std::function<QWidget *(FocusAfterMessage &, const std::function<void(QWidget *)> &)> open;
    const char *button;
    std::vector<QMessageBox::StandardButton> answers; // empty: Enter on the preselected button
    const char *message;                              // how the (first) box's text starts
    const char *focus;
};

// A working window opened by its command, prepared by fill.
auto working(const char *command, bool loaded, const char *window, std::function<void(QWidget *)> fill = {})
{
    return [=](FocusAfterMessage &t, const std::function<void(QWidget *)> &) -> QWidget * {
        if (loaded)
            t.load();
        t.trigger(QString::fromLatin1(command));
        QWidget *w = t.openWindow(QString::fromLatin1(window));
        if (w && fill)
            fill(w);
        return w;
    };
}

// What is on disk before a window opens.
using Prepare = std::function<void(FocusAfterMessage &)>;
const Prepare kLoaded = [](FocusAfterMessage &t) { t.load(); };
const Prepare kNothingLoaded = [](FocusAfterMessage &) {};
const Prepare kLoadedWithPlayers = [](FocusAfterMessage &t) {
    t.load();
    t.playersAndAGame();
};

// A modal window opened by its command; the case runs while it is open.
auto modal(const char *command, std::function<void(QWidget *)> fill, Prepare prepare = kLoaded)
{
    return [=](FocusAfterMessage &t, const std::function<void(QWidget *)> &run) -> QWidget * {
        prepare(t);
        t.env.modal.onNext([=](QDialog *dialog) {
            dialog->show();
            QApplication::setActiveWindow(dialog);
            fill(dialog);
            run(dialog);
            dialog->reject();
        });
        t.trigger(QString::fromLatin1(command));
        EXPECT_EQ(t.env.modal.pending(), 0);
        return nullptr;
    };
}

// The entry window with both players picked and a game typed in.
auto entry(qint16 system, const char *car1, const char *innings)
{
    return [=](FocusAfterMessage &t, const std::function<void(QWidget *)> &) -> QWidget * {
        t.load();
        sw::rCompetitie.PuntenSysteem = system;
        sw::rCompetitie.PuntenWinst = 2;
        sw::rCompetitie.PuntenRemise = 1;
        sw::rCompetitie.VastAantalBeurten = 30;
        sw::rCompetitie.VastBeurtenPunten = 1;
        t.playersAndAGame();
        t.trigger(QStringLiteral("But08"));
        QWidget *w = t.openWindow(QStringLiteral("frmInvoer"));
        if (!w)
            return nullptr;
        FocusAfterMessage::pickPlayer(w, 0);
        FocusAfterMessage::pickPlayer(w, 1);
        for (auto [box, text] :
             {std::pair{"Text3", car1}, {"Text4", innings}, {"Text5", "3"}, {"Text6", "20"}, {"Text7", "4"}})
            FocusAfterMessage::setText(w, box, text);
        return w;
    };
}

// A dialog made by make and shown on its own, as the window that opens it shows it; the case runs
// while it is open.
auto onItsOwn(std::function<std::unique_ptr<QDialog>(FocusAfterMessage &)> make,
              std::function<void(QWidget *)> fill = {})
{
    return [=](FocusAfterMessage &t, const std::function<void(QWidget *)> &run) -> QWidget * {
        const std::unique_ptr<QDialog> dialog = make(t);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        if (fill)
            fill(dialog.get());
        run(dialog.get());
        return nullptr;
    };
}

// The change dialog of the stored game, as its list window shows it.
auto change(qint16 system, const char *innings)
{
    return onItsOwn(
        [=](FocusAfterMessage &t) -> std::unique_ptr<QDialog> {
            t.load();
            sw::rCompetitie.PuntenSysteem = system;
            sw::rCompetitie.PuntenWinst = 2;
            sw::rCompetitie.PuntenRemise = 1;
            sw::rCompetitie.VastAantalBeurten = 30;
            t.playersAndAGame();
            sw::iUitslagModus = 1;
            sw::lRecordNr = 1;
            return std::make_unique<sw::frmWijzig>(t.window.get());
        },
        [=](QWidget *w) { FocusAfterMessage::setText(w, "Text2", innings); });
}

// A step of the new-competition wizard, shown as the step before it shows it, prepared by fill.
auto wizardStep(int step, std::function<void(QWidget *)> fill)
{
    return [=](FocusAfterMessage &t, const std::function<void(QWidget *)> &) -> QWidget * {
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
    return [](FocusAfterMessage &t, const std::function<void(QWidget *)> &) -> QWidget * {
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
     working("But06", false, "frmLidNieuw",
             [](QWidget *w) { FocusAfterMessage::setText(w, "Text3", "Jansen"); }),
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
     working("But04", true, "frmBackUp", [](QWidget *w) { FocusAfterMessage::setText(w, "Text1", ""); }),
     "Command1",
     {},
     "",
     "Text1"},
    {"competition settings without a name",
     modal("mnuDiversenCompWijzig", [](QWidget *w) { FocusAfterMessage::setText(w, "Text1", ""); }),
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
                    FocusAfterMessage::setText(w, "Text3", "2");
                }),
     "Command2",
     {},
     "U moet hier een getal invoeren groter",
     "Text3"},
    {"wizard step 3 with two innings",
     wizardStep(3,
                [](QWidget *w) {
                    click(w, "Option1(1)");
                    FocusAfterMessage::setText(w, "Text4", "2");
                }),
     "Command2",
     {},
     "U moet hier een aantal beurten",
     "Text4"},
    {"wizard step 3, No to few points for a win",
     wizardStep(3,
                [](QWidget *w) {
                    click(w, "Option1(0)");
                    FocusAfterMessage::setText(w, "Text1", "0");
                }),
     "Command2",
     {QMessageBox::No},
     "Uw spelers krijgen wel heel weinig punten",
     "Text1"},
    {"player's moyenne too small",
     modal(
         "mnuMoyenneAanpassenRonde1",
         [](QWidget *w) {
             FocusAfterMessage::pickPlayer(w, 0);
             FocusAfterMessage::setText(w, "Text1", "0.05");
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
               FocusAfterMessage::setText(w, "Text1(0)", "");
           }),
     "Command1",
     {},
     "U moet bij deze keuze een percentage",
     "Text1(0)"},
    {"web page without a file name",
     onItsOwn(
         [](FocusAfterMessage &t) -> std::unique_ptr<QDialog> {
             return std::make_unique<sw::frmOpslaanHtml>(t.env.tempPath(QStringLiteral("Hulpweb.html")),
                                                         t.window.get());
         },
         [](QWidget *w) { FocusAfterMessage::setText(w, "Text1", ""); }),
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
            [&](FocusAfterMessage &t, const std::function<void(QWidget *)> &) -> QWidget * {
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

// Every box selects its number when it gets the focus; a key or paste it refuses leaves the number
// and the selection as they were, so the next digit still replaces the whole number.
TEST_F(FocusAfterMessage, ARefusedKeyOrPasteKeepsTheSelectedNumber)
{
    struct Case {
        const char *name;
        Opener open;
        const char *box;
        const char *number;
        const char *refusedKeys;
    };
    const Case cases[] = {
        {"member's number", working("But06", false, "frmLidNieuw"), "Text1", "1234", "ax.,- "},
        {"innings of the result entry", entry(1, "40", "20"), "Text4", "20", "ax.,-"},
        {"innings of the result change", change(1, "20"), "Text2", "20", "ax.,-"},
        {"federation number", modal("mnuSpelersBondsnummer", [](QWidget *) {}), "Text1", "4321", "ax.,"},
        {"round-1 moyenne",
         modal(
             "mnuMoyenneAanpassenRonde1", [](QWidget *w) { FocusAfterMessage::pickPlayer(w, 0); },
             kLoadedWithPlayers),
         "Text1", "1.25", "ax-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        withWindow(c.open, [&](QWidget *w) {
            ASSERT_TRUE(w);
            auto *box = w->findChild<QLineEdit *>(QString::fromLatin1(c.box));
            ASSERT_TRUE(box);
            ASSERT_TRUE(box->isEnabled());
            const QString number = QString::fromLatin1(c.number);
            box->setText(number);
            box->clearFocus(); // the box may have it already: it selects when it gets it
            box->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), box);
            ASSERT_EQ(box->selectedText(), number);
            const auto unchanged = [&](const std::string &what) {
                EXPECT_EQ(box->text(), number) << what;
                EXPECT_EQ(box->selectedText(), number) << what;
            };
            for (const char *k = c.refusedKeys; *k; ++k) {
                typeChar(*k);
                unchanged(std::string("key ") + *k);
            }
            QApplication::clipboard()->setText(QStringLiteral("abc"));
            key(Qt::Key_V, Qt::ControlModifier);
            unchanged("paste");
            typeChar('3');
            EXPECT_EQ(box->text(), QStringLiteral("3"));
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
    for (int i = 0; i < 10; ++i)
        QTest::qWait(10);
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
