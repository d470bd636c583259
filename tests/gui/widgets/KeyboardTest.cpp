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

    QString focusName() const
    {
        const QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }

    // The names Tab visits from the focus control on, count presses.
    QStringList tabs(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << focusName();
        }
        return names;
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

    EXPECT_EQ(win.focusName(), QStringLiteral("name"));
    EXPECT_EQ(win.tabs(4), (QStringList{"city", "help", "ok", "name"}));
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

    EXPECT_EQ(win.focusName(), QStringLiteral("option1"));
    EXPECT_EQ(win.tabs(2), (QStringList{"after", "option1"}));

    // The arrows move the choice, and Tab then stops on the newly chosen option only.
    QTest::keyClick(options[1], Qt::Key_Down);
    EXPECT_TRUE(options[2]->isChecked());
    after->setFocus();
    EXPECT_EQ(win.tabs(2), (QStringList{"option2", "after"}));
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
