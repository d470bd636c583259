#include "support/WindowHelpers.h"

#include "widgets/Keyboard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace sw;
using swtest::showActive;

namespace {

// A window of named controls, laid out in a column in the order they are added.
struct Window {
    QWidget w;
    QVBoxLayout *column = new QVBoxLayout(&w);

    template <class T> T *add(const char *name, const QString &text = {})
    {
        auto *c = new T(&w);
        c->setObjectName(QLatin1String(name));
        if constexpr (std::is_base_of_v<QAbstractButton, T>)
            c->setText(text);
        column->addWidget(c);
        return c;
    }
};

// The style draws the focus mark once the focus was moved as the keyboard moves it, not after a
// plain move by the program, on every kind of control the program puts the focus on.
TEST(KeyboardTest, TheFocusMovedAsTheKeyboardDoesIsDrawn)
{
    using Make = QWidget *(*)(Window &);
    const std::pair<const char *, Make> cases[] = {
        {"button",
         [](Window &w) -> QWidget * { return w.add<QPushButton>("c", QStringLiteral("Wijzigen")); }},
        {"check box", [](Window &w) -> QWidget * { return w.add<QCheckBox>("c", QStringLiteral("Ja")); }},
        {"option", [](Window &w) -> QWidget * { return w.add<QRadioButton>("c", QStringLiteral("Neen")); }},
        {"toolbar button",
         [](Window &w) -> QWidget * {
             auto *bar = w.add<QToolBar>("bar");
             bar->addAction(QStringLiteral("Sluiten"));
             toolbarInTabChain(bar);
             return bar->widgetForAction(bar->actions().first());
         }},
    };
    for (const auto &[kind, make] : cases) {
        SCOPED_TRACE(kind);
        Window win;
        win.add<QLineEdit>("first");
        QWidget *control = make(win);
        showActive(&win.w);
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
        EXPECT_FALSE(swtest::focusMarkShown());
        moveFocus(win.w.findChild<QLineEdit *>(QStringLiteral("first")));
        moveFocus(control);
        EXPECT_TRUE(swtest::focusMarkShown());
    }
}

// A toolbar made before the window's controls still comes after them in the Tab chain, so that the
// window opens on its first control and Enter moving on from the last input never lands on a
// toolbar command. The cancel button out of sight is never a stop.
TEST(KeyboardTest, TheToolbarComesLastInTheTabChainAndTheCancelOutOfSightNever)
{
    Window win;
    auto *bar = win.add<QToolBar>("Toolbar1");
    for (const char *key : {"But02", "But04"})
        bar->addAction(QStringLiteral("Knop"))->setObjectName(QLatin1String(key));
    toolbarInTabChain(bar);
    win.add<QLineEdit>("Text1");
    win.add<QPushButton>("Command2", QStringLiteral("Wijzigen"));
    int cancelled = 0;
    QPushButton *cancel = cancelOutOfSight(&win.w, QStringLiteral("Command1"), [&cancelled] { ++cancelled; });
    showActive(&win.w);

    EXPECT_EQ(swtest::focusName(), QStringLiteral("Text1"));
    EXPECT_EQ(swtest::tabs(4), "Command2 But02 But04 Text1");
    EXPECT_FALSE(win.w.rect().intersects(cancel->geometry()));
    cancel->click();
    EXPECT_EQ(cancelled, 1);
}

TEST(KeyboardTest, TabOrderRunsThroughTheInputsThenTheButtonsAndTheWindowOpensOnTheFirstInputThatTakesIt)
{
    Window win;
    auto *help = win.add<QPushButton>("help", QStringLiteral("?"));
    auto *hidden = win.add<QLineEdit>("hidden");
    auto *disabled = win.add<QLineEdit>("disabled");
    auto *ok = win.add<QPushButton>("ok", QStringLiteral("OK"));
    auto *name = win.add<QLineEdit>("name");
    auto *city = win.add<QLineEdit>("city");
    hidden->hide();
    disabled->setEnabled(false);
    setTabOrderInputsFirst({help, hidden, disabled, name, ok, city});
    showActive(&win.w);

    EXPECT_EQ(swtest::focusName(), QStringLiteral("name"));
    EXPECT_EQ(swtest::tabs(4), "city help ok name");
}

TEST(KeyboardTest, AnOptionGroupIsOneTabStopOnItsChosenOptionAndTheWindowOpensThere)
{
    Window win;
    auto *group = new QButtonGroup(&win.w);
    QRadioButton *options[3];
    for (int i = 0; i < 3; ++i) {
        options[i] =
            win.add<QRadioButton>(QStringLiteral("option%1").arg(i).toLatin1(), QStringLiteral("Keuze"));
        group->addButton(options[i]);
    }
    auto *after = win.add<QLineEdit>("after");
    options[1]->setChecked(true);
    tabStopOnChosenOption(group);
    setTabOrderInputsFirst(&win.w);
    showActive(&win.w);

    EXPECT_EQ(swtest::focusName(), QStringLiteral("option1"));
    EXPECT_EQ(swtest::tabs(2), "after option1");

    // The arrows move the choice, and Tab then stops on the newly chosen option only.
    QTest::keyClick(options[1], Qt::Key_Down);
    EXPECT_TRUE(options[2]->isChecked());
    after->setFocus();
    EXPECT_EQ(swtest::tabs(2), "option2 after");
}

TEST(KeyboardTest, EnterMovesOnAsTabDoesPastControlsThatTakeNoFocus)
{
    Window win;
    auto *box = win.add<QCheckBox>("box", QStringLiteral("Ja"));
    auto *skipped = win.add<QLineEdit>("skipped");
    auto *next = win.add<QLineEdit>("next");
    skipped->setEnabled(false);
    enterMovesOn({box});
    showActive(&win.w);
    box->setFocus();

    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_FALSE(box->isChecked());
}

TEST(KeyboardTest, EnterOnTheFocusedRowActsAsAClickOnIt)
{
    Window win;
    auto *list = win.add<QListWidget>("list");
    list->addItems({QStringLiteral("Eerste"), QStringLiteral("Tweede")});
    int clicks = 0;
    auto *plain = win.add<QListWidget>("plain");
    plain->addItem(QStringLiteral("Enige"));
    enterClicksRow({list});
    enterClicksRow(plain, [&clicks] { ++clicks; });
    QSignalSpy clicked(list, &QListWidget::itemClicked);
    showActive(&win.w);

    list->setFocus();
    list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].value<QListWidgetItem *>()->text(), QStringLiteral("Tweede"));
    EXPECT_TRUE(list->item(1)->isSelected());

    plain->setFocus();
    plain->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QTest::keyClick(plain, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 1);
    // With Shift it is not a plain Enter, and the row is not acted on.
    QTest::keyClick(plain, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(clicks, 1);
}

TEST(KeyboardTest, HidingOrDisablingTheFocusedControlPutsTheFocusOnTheNextNamed)
{
    using PutAway = void (*)(std::initializer_list<QWidget *>, QWidget *);
    for (PutAway putAway : {PutAway(&hideKeepingFocus), PutAway(&disableKeepingFocus)}) {
        Window win;
        auto *frame = win.add<QWidget>("frame");
        auto *inner = new QLineEdit(frame);
        auto *other = win.add<QLineEdit>("other");
        auto *next = win.add<QLineEdit>("next");
        auto *unused = win.add<QLineEdit>("unused");
        showActive(&win.w);

        inner->setFocus();
        putAway({other, frame}, next);
        EXPECT_EQ(QApplication::focusWidget(), next);

        // A control that does not hold the focus goes without moving it.
        putAway({other}, unused);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

} // namespace
