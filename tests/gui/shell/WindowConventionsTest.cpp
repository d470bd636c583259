// What every window shares with the others: its frame, the focus on its first input when it opens,
// Enter on a focused button or list row, the keyboard focus coming back after a modal window, and
// number boxes that change nothing on a key they refuse.
#include "gui/shell/CommandFixture.h"
#include "gui/shell/WindowOpeners.h"
#include "members/LedenBestand.h"
#include "platform/FocusReturn.h"
#include "players/SpelersBestand.h"
#include "records/SmallRecords.h"
#include "results/UitslagenBestand.h"
#include "shell/WindowFrame.h"
#include "support/FileHelpers.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using sw::WindowFrame;

struct FrameCase {
    const char *command;
    bool loaded;
    const char *window;
    WindowFrame frame;
    // The control that has the focus when the window opens: its first input, or the first command
    // of its toolbar in a window with nothing to put in.
    const char *focus;
};

// Each window's frame as its description gives it.
const std::vector<FrameCase> kWorkingWindows = {
    {"mnuBestandNieuw", false, "frmNieuw01", WindowFrame::Fixed, "Text1"},
    {"But03", false, "frmOpenen", WindowFrame::Fixed, "Drive1"},
    {"But04", true, "frmBackUp", WindowFrame::Fixed, "Text1"},
    {"But06", false, "frmLidNieuw", WindowFrame::Fixed, "Text1"},
    {"But08", true, "frmInvoer", WindowFrame::Fixed, "DTPicker1"},
    // The chooser before it is hidden in normal mode.
    {"But09", true, "frmStand", WindowFrame::Fixed, "ListView1"},
    {"mnuSpelersToevoegen", true, "frmKoppelen", WindowFrame::Fixed, "ListView1"},
    {"mnuSpelersVerwijderen", true, "frmOntkoppelen", WindowFrame::Fixed, "ListView2"},
    {"mnuSpelersOverzicht", true, "frmOvSpelers", WindowFrame::Fixed, "Option1(1)"},
    // The first box that can be ticked, past two disabled ones.
    {"mnuLedenOverzicht", false, "frmLeden", WindowFrame::Fixed, "Check1(2)"},
    {"mnuUitslagenWijzig", true, "frmWijzigUitslag", WindowFrame::Fixed, "ListView1"},
    {"mnuPlanningAvond", true, "frmPlanning", WindowFrame::FixedMovable, "Combo3"},
    {"mnuSpelersCheck", true, "frmCheck", WindowFrame::Fixed, "Option1(1)"},
    {"mnuSpelersNaamplaatjes", true, "frmNaamplaatjes", WindowFrame::Fixed, "Check1"},
    // The alarm's hour tens.
    {"mnuDiversenKlok", false, "frmKlok", WindowFrame::FixedMinimise, "VScroll1(0)"},
    {"mnuHelpAlgemeen", false, "frmHelpAlgemeen", WindowFrame::FixedMinimise, "TabStrip1"},
    // Its commands are all on its toolbar: the first of them, "Sluiten".
    {"mnuOverzichtenMatrix", true, "frmMatrix", WindowFrame::FixedMovable, "But02"},
    {"mnuOverzichtenDatum", true, "frmOvDatum", WindowFrame::Fixed, "DTPicker1"},
    {"mnuOverzichtenSpeler", true, "frmOvUitslag", WindowFrame::Fixed, "Combo1"},
};

const std::vector<FrameCase> kDialogs = {
    {"mnuBestandRestore", false, "frmRestore", WindowFrame::Fixed, "Drive1"},
    {"mnuDiversenClubnaam", false, "frmClubNaam", WindowFrame::FixedMovable, "Text1"},
    // Tables to look at, with the commands on their toolbar: the first of them, "Sluiten".
    {"mnuDiversenBondstabelNormaal", false, "frmKlassen", WindowFrame::FixedMovable, "But02"},
    {"mnuHelpInfo", false, "frmToer", WindowFrame::FixedNoClose, "Command1"},
    // The sheet format.
    {"mnuLedenEtiket", false, "frmEtiket", WindowFrame::Fixed, "Picture1(0)"},
    {"mnuDisciplinesOverzicht", false, "frmDisciplines", WindowFrame::FixedMovable, "But02"},
    {"mnuDiversenCompOverzicht", true, "frmOvComp", WindowFrame::FixedMovable, "TabStrip1"},
    {"mnuDiversenCompWijzig", true, "frmWijzigComp", WindowFrame::Fixed, "Text1"},
    {"mnuDiversenLogo", false, "frmLogo_laden", WindowFrame::Fixed, "Drive1"},
    {"mnuSpelersBondsnummer", true, "frmBondsnummer", WindowFrame::FixedMovable, "Combo1"},
    {"mnuMoyenneAanpassenRonde1", true, "frmMoySpeler", WindowFrame::FixedMovable, "ListView1"},
};

class WindowConventions : public cmdtest::CommandTest
{
protected:
    void open(const FrameCase &c)
    {
        startFrom(c.loaded);
        // The main window active, as the user's click on the command leaves it.
        QApplication::setActiveWindow(window.get());
        trigger(QString::fromLatin1(c.command));
    }

    // The control with the focus by its name; "(the window)" when the window itself (or its frame)
    // has it, as in a window without a control of its own that takes the focus.
    static std::string focusName(const QWidget *window)
    {
        const QWidget *f = QApplication::focusWidget();
        if (!f)
            return "(none)";
        if (f == window || f == window->parentWidget())
            return "(the window)";
        return window->isAncestorOf(f) ? f->objectName().toStdString() : "(elsewhere)";
    }

    // The frame's buttons, size and moving as the frame kind says.
    static void expectFrame(QWidget *frame, WindowFrame kind)
    {
        const Qt::WindowFlags flags = frame->windowFlags();
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), kind == WindowFrame::FixedMinimise);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), kind != WindowFrame::FixedNoClose);
        EXPECT_EQ(frame->minimumSize(), frame->maximumSize()) << "not of fixed size";
        EXPECT_EQ(sw::isMovable(frame), kind != WindowFrame::Fixed);
    }

    // Tab from the window's opening focus reaches every command on its toolbar.
    static void expectTabReachesTheToolbar(QWidget *window)
    {
        QStringList commands;
        for (QToolBar *bar : window->findChildren<QToolBar *>())
            for (QAction *a : bar->actions())
                if (QWidget *b = bar->widgetForAction(a);
                    qobject_cast<QToolButton *>(b) && b->isVisible() && b->isEnabled())
                    commands << a->objectName();
        QApplication::setActiveWindow(window->window());
        QStringList missed = commands;
        for (int i = 0; i < 80 && !missed.isEmpty(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || !window->isAncestorOf(focus))
                break;
            missed.removeAll(focus->objectName());
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_TRUE(missed.isEmpty())
            << "not reached by Tab: " << missed.join(QLatin1Char(' ')).toStdString();
    }

    // Enter on every focusable button, the toolbar's included, presses it, and only it. No "?" is a
    // button Enter presses from elsewhere: Enter in an input means the window's own command.
    static void expectEnterPresses(QWidget *window)
    {
        for (const QPushButton *b : window->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("?")) {
                EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
                EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
            }
        expectTabReachesTheToolbar(window);
        const auto buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons) {
            if (!qobject_cast<QPushButton *>(b) && !qobject_cast<QToolButton *>(b))
                continue;
            if (!b->isVisible() || !b->isEnabled() || b->focusPolicy() == Qt::NoFocus)
                continue;
            // Only the press is looked at here: what the button does belongs to its window's tests.
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::disconnect(b, &QAbstractButton::pressed, nullptr, nullptr);
            QObject::disconnect(b, &QAbstractButton::released, nullptr, nullptr);
            QSignalSpy clicked(b, &QAbstractButton::clicked);
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Return);
            EXPECT_EQ(clicked.count(), 1) << b->objectName().toStdString() << " " << b->text().toStdString();
        }
    }
};

TEST_F(WindowConventions, WorkingWindowsHaveTheirFrameAndEnterPressesTheirButtons)
{
    for (const FrameCase &c : kWorkingWindows) {
        SCOPED_TRACE(c.window);
        open(c);
        QWidget *w = openWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(w);
        auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        ASSERT_TRUE(frame);
        expectFrame(frame, c.frame);
        EXPECT_EQ(focusName(w), c.focus);

        // A drag on the caption moves only a movable frame.
        const QPoint before = frame->pos();
        const QPoint caption(frame->width() / 2, 6);
        QTest::mousePress(frame, Qt::LeftButton, {}, caption);
        QMouseEvent move(QEvent::MouseMove, QPointF(caption + QPoint(40, 30)), frame->mapToGlobal(QPointF(caption + QPoint(40, 30))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &move);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, caption + QPoint(40, 30));
        if (c.frame == WindowFrame::Fixed) {
            EXPECT_EQ(frame->pos(), before);
        }

        expectEnterPresses(w);
        frame->close();
        settle();
        env.messages.clear();
    }
}

TEST_F(WindowConventions, DialogsHaveTheirFrameAndEnterPressesTheirButtons)
{
    for (const FrameCase &c : kDialogs) {
        SCOPED_TRACE(c.window);
        bool seen = false;
        env.modal.onNext([&](QDialog *dialog) {
            seen = true;
            EXPECT_TRUE(dialog->objectName().startsWith(QString::fromLatin1(c.window)));
            swtest::showActive(dialog);
            expectFrame(dialog, c.frame);
            EXPECT_EQ(focusName(dialog), c.focus);
            expectEnterPresses(dialog);
            dialog->reject();
        });
        open(c);
        EXPECT_TRUE(seen);
        env.messages.clear();
    }
}

TEST_F(WindowConventions, FocusComesBackAfterAModalWindow)
{
    load();
    trigger(QStringLiteral("But08"));
    QWidget *entry = openWindow(QStringLiteral("frmInvoer"));
    ASSERT_TRUE(entry);
    QApplication::setActiveWindow(window.get());
    // A control other than the one the window starts in.
    QWidget *box = nullptr;
    for (QWidget *w : entry->findChildren<QWidget *>())
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && w != QApplication::focusWidget() &&
            w->objectName() != QLatin1String("DTPicker1"))
            box = w;
    ASSERT_TRUE(box);
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), box);
    {
        const sw::FocusReturn focus;
        QDialog dialog(window.get());
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.activateWindow();
        auto *inside = new QLineEdit(&dialog);
        inside->setFocus();
        dialog.close();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(QApplication::focusWidget(), box)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

// --- Enter on a list row ---

// Members 1 to 5 (their names sort in number order); 1 to 3 play, 4 and 5 can still be linked.
// Dekker (2) played two games. The help file holds forty topics with five keywords each.
void writeListData()
{
    const char *namen[] = {"Bakker", "Dekker", "Jansen", "Mulder", "Visser"};
    for (qint32 nr = 1; nr <= 5; ++nr) {
        sw::Lid l;
        l.Nummer = nr;
        l.Achternaam = QString::fromLatin1(namen[nr - 1]);
        l.Voorletters = QStringLiteral("A.");
        l.Moyenne(1) = 20000;
        l.Caramboles(1) = 40;
        sw::LedenBestand::append(l);
        if (nr > 3)
            continue;
        sw::Speler s;
        s.Nummer = nr;
        s.Achternaam = l.Achternaam;
        s.Voorletters = l.Voorletters;
        for (int r = 1; r <= 4; ++r) {
            s.Caramboles(r) = 40;
            s.Moyenne(r) = 20000;
        }
        sw::voegSpelerToe(s);
    }
    const std::pair<qint32, qint32> games[] = {{1, 2}, {2, 3}, {1, 3}};
    int day = 1;
    for (const auto &[a, b] : games) {
        sw::Uitslag u;
        u.Datum = sw::dateToSerial(QDate(2025, 1, day++));
        u.Ronde = 1;
        u.Beurten = 20;
        u.Speler1.Nummer = a;
        u.Speler2.Nummer = b;
        sw::voegUitslagToe(u);
    }
    QByteArray help;
    for (qint16 k = 1; k <= 40; ++k) {
        sw::HelpOnderwerp r;
        r.Nummer = k;
        r.Titel = QStringLiteral("Onderwerp %1").arg(k);
        QStringList words;
        for (int i = 1; i <= 5; ++i) {
            r.Trefwoord(i) = QStringLiteral("trefwoord%1").arg(k * 5 + i);
            words << r.Trefwoord(i);
        }
        r.Tekst = QStringLiteral("Tekst van onderwerp %1 over %2.").arg(k).arg(words.join(QLatin1Char(' ')));
        help += r.toBytes();
    }
    swtest::writeBytes(sw::helpBestandPad(), help);
}

QString labelText(QWidget *w, const char *name)
{
    return swtest::child<QLabel>(w, QString::fromLatin1(name))->text();
}

QString rowTexts(QWidget *w, const char *list, int column)
{
    const auto *l = swtest::child<QTreeWidget>(w, QString::fromLatin1(list));
    QStringList out;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        out << l->topLevelItem(i)->text(column);
    return out.join(QLatin1Char('|'));
}

void clickAt(QAbstractItemView *list, const QModelIndex &row)
{
    ASSERT_TRUE(row.isValid());
    list->scrollTo(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
}

// A row by its place under the root, so that it is found again in a new window.
QList<int> pathOf(QModelIndex row)
{
    QList<int> path;
    for (; row.isValid(); row = row.parent())
        path.prepend(row.row());
    return path;
}

QModelIndex rowAt(const QAbstractItemView *list, const QList<int> &path)
{
    QModelIndex row;
    for (int r : path)
        row = list->model()->index(r, 0, row);
    return row;
}

struct RowCase {
    const char *command;
    const char *window;
    bool modal;
    const char *list;
    QList<Qt::Key> arrows;
    // What the window needs before the list is used (a tab, a search, a scripted answer).
    std::function<void(QWidget *)> prepare;
    // What the user sees that a click on a row changes.
    std::function<QString(QWidget *)> effect;
};

class ListEnter : public cmdtest::CommandTest
{
protected:
    void SetUp() override
    {
        load();
        sw::rCompetitie.Discipline = 1;
        sw::rCompetitie.Decimalen = 2;
        write(sw::competitiePad(), sw::rCompetitie.toBytes());
        writeListData();
    }

    // Opens the case's window, runs body on it and closes it again.
    void withWindow(const RowCase &c, const std::function<void(QWidget *)> &body)
    {
        env.messages.clear();
        if (c.modal) {
            bool seen = false;
            env.modal.onNext([&](QDialog *dialog) {
                seen = true;
                swtest::showActive(dialog);
                body(dialog);
                dialog->reject();
            });
            trigger(QString::fromLatin1(c.command));
            EXPECT_TRUE(seen);
            return;
        }
        trigger(QString::fromLatin1(c.command));
        QWidget *w = openWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(w);
        QApplication::setActiveWindow(window.get());
        body(w);
        closeByItsFrame(QString::fromLatin1(c.window));
    }

    std::vector<RowCase> cases()
    {
        const auto answerNo = [this](QWidget *) { env.messages.answer(sw::Answer::No); };
        const auto messages = [this](QWidget *) { return env.messages.texts().join(QLatin1Char('|')); };
        const auto helpTab = [](QWidget *w, int tab) {
            auto *tabs = swtest::child<QTabBar>(w, QStringLiteral("TabStrip1"));
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        };
        const auto shownTopic = [](QWidget *w) {
            return labelText(w, "Label2") + QLatin1Char('|') +
                   swtest::child<QTextEdit>(w, QStringLiteral("RichTextBox1"))->textCursor().selectedText();
        };
        return {
            {"But08",
             "frmInvoer",
             false,
             "ListView1",
             {Qt::Key_Down},
             {},
             [](QWidget *w) { return labelText(w, "Label2"); }},
            {"mnuUitslagenWijzig",
             "frmWijzigUitslag",
             false,
             "ListView1",
             {Qt::Key_Down},
             {},
             [](QWidget *w) { return rowTexts(w, "ListView2", 10); }},
            {"mnuUitslagenWijzig",
             "frmWijzigUitslag",
             false,
             "ListView2",
             {Qt::Key_Down},
             [this](QWidget *w) {
                 auto *players = swtest::child<QTreeWidget>(w, QStringLiteral("ListView1"));
                 clickAt(players, rowAt(players, {1})); // Dekker and his two games
                 env.modal.onNext([this](QDialog *) { handed << QString::number(sw::lRecordNr); });
             },
             [this](QWidget *w) {
                 return handed.join(QLatin1Char(',')) + "|" + rowTexts(w, "ListView2", 10);
             }},
            {"mnuSpelersToevoegen", "frmKoppelen", false, "ListView1", {Qt::Key_Down}, answerNo, messages},
            {"mnuSpelersVerwijderen",
             "frmOntkoppelen",
             false,
             "ListView2",
             {Qt::Key_Down},
             answerNo,
             messages},
            {"mnuMoyenneAanpassenRonde1",
             "frmMoySpeler",
             true,
             "ListView1",
             {Qt::Key_Down},
             {},
             [](QWidget *w) { return labelText(w, "Label1"); }},
            // The root is open; the arrow to the right opens the first chapter.
            {"mnuHelpAlgemeen",
             "frmHelpAlgemeen",
             false,
             "tv1",
             {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down},
             {},
             shownTopic},
            {"mnuHelpAlgemeen",
             "frmHelpAlgemeen",
             false,
             "List1",
             {Qt::Key_Down, Qt::Key_Down},
             [helpTab](QWidget *w) { helpTab(w, 1); },
             shownTopic},
            {"mnuHelpAlgemeen",
             "frmHelpAlgemeen",
             false,
             "List2",
             {Qt::Key_Down},
             [helpTab](QWidget *w) {
                 helpTab(w, 2);
                 swtest::child<QLineEdit>(w, QStringLiteral("Text1"))->setText(QStringLiteral("onderwerp"));
                 QTest::mouseClick(swtest::child<QPushButton>(w, QStringLiteral("Command1")), Qt::LeftButton);
             },
             shownTopic},
        };
    }

    QStringList handed; // record numbers the change dialog was opened for
};

// Focus a list, move to a row with the arrows (nothing happens), press Enter: the window shows what
// a mouse click on that same row shows in a freshly opened window.
TEST_F(ListEnter, EnterOnTheFocusedRowDoesWhatAClickDoes)
{
    for (const RowCase &c : cases()) {
        SCOPED_TRACE(std::string(c.window) + " " + c.list);
        // The window as the case sets it up, and its list.
        const auto preparedList = [&c](QWidget *w) {
            if (c.prepare)
                c.prepare(w);
            return swtest::child<QAbstractItemView>(w, QString::fromLatin1(c.list));
        };
        handed.clear();
        QList<int> path;
        QString before;
        QString byEnter;
        withWindow(c, [&](QWidget *w) {
            QAbstractItemView *list = preparedList(w);
            ASSERT_TRUE(list);
            list->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(list->hasFocus());
            before = c.effect(w);
            for (Qt::Key arrow : c.arrows) {
                QTest::keyClick(list, arrow);
                EXPECT_EQ(c.effect(w).toStdString(), before.toStdString()) << "an arrow key acted";
            }
            path = pathOf(list->currentIndex());
            ASSERT_GE(path.size(), 1);
            QTest::keyClick(list, Qt::Key_Return);
            byEnter = c.effect(w);
        });
        EXPECT_NE(byEnter.toStdString(), before.toStdString()) << "Enter did nothing";

        handed.clear();
        QString byClick;
        withWindow(c, [&](QWidget *w) {
            QAbstractItemView *list = preparedList(w);
            ASSERT_TRUE(list);
            clickAt(list, rowAt(list, path));
            byClick = c.effect(w);
        });
        EXPECT_EQ(byEnter.toStdString(), byClick.toStdString());
        EXPECT_EQ(env.modal.pending(), 0);
    }
}

// --- Number boxes ---

class NumberBoxes : public windowtest::OpenedWindows
{
};

using windowtest::change;
using windowtest::entry;
using windowtest::kLoadedWithPlayers;
using windowtest::modal;
using windowtest::Opener;
using windowtest::working;

// Every box selects its number when it gets the focus; a key or paste it refuses leaves the number
// and the selection as they were, so the next digit still replaces the whole number.
TEST_F(NumberBoxes, ARefusedKeyOrPasteKeepsTheSelectedNumber)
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
             "mnuMoyenneAanpassenRonde1", [](QWidget *w) { OpenedWindows::pickPlayer(w, 0); },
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
            sendKey(Qt::Key_V, Qt::ControlModifier);
            unchanged("paste");
            typeChar('3');
            EXPECT_EQ(box->text(), QStringLiteral("3"));
        });
    }
}

} // namespace
