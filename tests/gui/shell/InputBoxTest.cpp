// The shared filtered text box: what the user brings in is filtered, what the program puts in is not.
#include "shell/InputBox.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool digit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
bool decimalChar(QChar c) { return digit(c) || c == QLatin1Char('.'); }

TEST(InputBox, FiltersOnlyWhatCameIn)
{
    struct Case {
        const char *what;
        QString before;
        QString after;
        int cursor;
        sw::InputRule rule;
        QString shown;
        int cursorAfter;
    };
    const sw::InputRule digits{&digit, 3, false};
    const sw::InputRule moyenne{&decimalChar, 7, true};
    const Case cases[] = {
        {"typed letter dropped", QStringLiteral("12"), QStringLiteral("12a"), 3, digits, QStringLiteral("12"), 2},
        {"paste keeps digits", QString(), QStringLiteral("-1x2"), 4, digits, QStringLiteral("12"), 2},
        {"paste cut to the room left", QStringLiteral("1"), QStringLiteral("12345"), 5, digits, QStringLiteral("123"), 3},
        {"insert in the middle", QStringLiteral("13"), QStringLiteral("1a23"), 3, digits, QStringLiteral("123"), 2},
        {"comma is the point", QStringLiteral("2"), QStringLiteral("2,40"), 4, moyenne, QStringLiteral("2.40"), 4},
        {"second point dropped", QStringLiteral("1.2"), QStringLiteral("1.2.5"), 5, moyenne, QStringLiteral("1.25"), 4},
        {"second comma dropped", QStringLiteral("1.2"), QStringLiteral("1.2,"), 4, moyenne, QStringLiteral("1.2"), 3},
        {"pasted 1,250", QString(), QStringLiteral("1,250"), 5, moyenne, QStringLiteral("1.250"), 5},
        {"deleting is never refused", QStringLiteral("a/b"), QStringLiteral("a/"), 2, digits, QStringLiteral("a/"), 2},
        {"old text over the limit stays", QStringLiteral("12345"), QStringLiteral("123456"), 6, digits,
         QStringLiteral("12345"), 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int cursor = c.cursor;
        EXPECT_EQ(sw::filterUserEdit(c.before, c.after, cursor, c.rule), c.shown);
        EXPECT_EQ(cursor, c.cursorAfter);
    }
}

TEST(InputBox, AClickIntoAFilledBoxSelectsItsText)
{
    QWidget window;
    auto *first = new sw::InputBox(sw::InputRule{&digit, 6, false}, true, &window);
    auto *box = new sw::InputBox(sw::InputRule{[](QChar c) { return c.unicode() >= 32; }, 20, false}, true, &window);
    box->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    box->setText(QStringLiteral("Jansen"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_EQ(box->selectedText(), QStringLiteral("Jansen"));
    QTest::keyClicks(box, QStringLiteral("Bakker"));
    EXPECT_EQ(box->text(), QStringLiteral("Bakker"));
    // A second click, in a box that has the focus already, places the cursor as usual.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
    // Whatever the program puts in stays as it is.
    box->setText(QStringLiteral("   Jansen"));
    EXPECT_EQ(box->text(), QStringLiteral("   Jansen"));
}

} // namespace
