#include "competitions/WizardParts.h"
#include "members/FieldEdit.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window that notes the keys its boxes pass on to it.
class KeyCatcher : public QWidget
{
  public:
    QList<int> keys;

  protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Both kinds of typing-rule box: Enter moves the focus to the next control without typing or
// reaching the window; Escape reaches the window (its Cancel); other keys type as usual.
TEST(EnterMovesOnEditTest, EnterMovesOnAndEscapeReachesTheWindowInEveryRuledBox)
{
    swtest::TestEnv env;
    const std::pair<const char *, std::function<QLineEdit *(QWidget *)>> kinds[] = {
        {"member box", [](QWidget *p) { return new sw::FieldEdit(sw::FieldEdit::Kind::Text, 20, true, p); }},
        {"wizard box",
         [](QWidget *p) {
             return new sw::FilteredEdit(QStringLiteral("Text1"), &sw::FilteredEdit::isPrintable, 20, p);
         }},
    };
    for (const auto &[name, make] : kinds) {
        SCOPED_TRACE(name);
        KeyCatcher window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *first = make(&window);
        auto *next = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(next);
        swtest::showActive(&window);

        first->setFocus();
        QTest::keyClicks(first, QStringLiteral("ab"));
        for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            first->setFocus();
            QTest::keyClick(first, enter);
            EXPECT_EQ(window.focusWidget(), next);
        }
        EXPECT_EQ(first->text(), QStringLiteral("ab"));
        EXPECT_TRUE(window.keys.isEmpty());

        first->setFocus();
        QTest::keyClick(first, Qt::Key_Escape);
        EXPECT_EQ(window.keys, QList<int>{Qt::Key_Escape});
        EXPECT_EQ(window.focusWidget(), first);
        EXPECT_EQ(first->text(), QStringLiteral("ab"));
    }
}

} // namespace
