// The shared filtered text box: what the user brings in is filtered, what the program puts in is not.
#include "shell/InputBox.h"
#include "support/WindowHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Compares the UTF-16 code unit with the ASCII range, so digits from other scripts are not digits
// here.
bool digit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
// This predicate refuses a comma, yet the moyenne cases expect a typed or pasted comma to arrive
// as a point. The filter therefore turns a comma into a point before it asks this predicate.
bool decimalChar(QChar c) { return digit(c) || c == QLatin1Char('.'); }

TEST(InputBox, FiltersOnlyWhatCameIn)
{
    // before is the text ahead of the user's edit, after is the text the edit would give, and
    // cursor is the position in after. shown and cursorAfter are what filterUserEdit must return
    // and leave in the cursor.
    struct Case {
        const char *what;
        QString before;
        QString after;
        int cursor;
        sw::InputRule rule;
        std::optional<QString> shown; // none: the edit is refused as a whole
        int cursorAfter;
    };
    // Only the moyenne rule sets the third field, and only its cases turn a comma into a point and
    // keep a single point. The second field caps the length at 3 or 7.
    const sw::InputRule digits{&digit, 3, false};
    const sw::InputRule moyenne{&decimalChar, 7, true};
    // Two traces. "1" with "2345" pasted has room for two more under the cap of 3, so it gives
    // "123" with the cursor at 3. "13" with "a2" inserted keeps only the "2", so it gives "123"
    // and the cursor falls from 3 to 2, one place for each dropped character. Every refused case
    // leaves the cursor where it was.
    const Case cases[] = {
        {"typed letter refused", QStringLiteral("12"), QStringLiteral("12a"), 3, digits, std::nullopt, 3},
        {"letter over the selected number refused", QStringLiteral("123"), QStringLiteral("a"), 1, digits,
         std::nullopt, 1},
        {"paste of nothing usable refused", QStringLiteral("123"), QStringLiteral("1-x3"), 3, digits,
         std::nullopt, 3},
        {"digit over the selection replaces it", QStringLiteral("123"), QStringLiteral("7"), 1, digits,
         QStringLiteral("7"), 1},
        {"paste keeps digits", QString(), QStringLiteral("-1x2"), 4, digits, QStringLiteral("12"), 2},
        {"paste cut to the room left", QStringLiteral("1"), QStringLiteral("12345"), 5, digits,
         QStringLiteral("123"), 3},
        {"insert in the middle", QStringLiteral("13"), QStringLiteral("1a23"), 3, digits,
         QStringLiteral("123"), 2},
        {"comma is the point", QStringLiteral("2"), QStringLiteral("2,40"), 4, moyenne,
         QStringLiteral("2.40"), 4},
        {"second point dropped", QStringLiteral("1.2"), QStringLiteral("1.2.5"), 5, moyenne,
         QStringLiteral("1.25"), 4},
        {"second comma refused", QStringLiteral("1.2"), QStringLiteral("1.2,"), 4, moyenne, std::nullopt, 4},
        {"point over the whole moyenne taken", QStringLiteral("1.25"), QStringLiteral(","), 1, moyenne,
         QStringLiteral("."), 1},
        {"pasted 1,250", QString(), QStringLiteral("1,250"), 5, moyenne, QStringLiteral("1.250"), 5},
        {"deleting is never refused", QStringLiteral("a/b"), QStringLiteral("a/"), 2, digits,
         QStringLiteral("a/"), 2},
        {"old text over the limit stays", QStringLiteral("12345"), QStringLiteral("123456"), 6, digits,
         std::nullopt, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The filter moves the cursor through its reference argument, so each case works on its
        // own copy.
        int cursor = c.cursor;
        EXPECT_EQ(sw::filterUserEdit(c.before, c.after, cursor, c.rule), c.shown);
        EXPECT_EQ(cursor, c.cursorAfter);
    }
}

TEST(InputBox, AClickIntoAFilledBoxSelectsItsText)
{
    QWidget window;
    // This box takes the focus first, so the click below moves the focus by mouse into a filled
    // box.
    auto *first = new sw::InputBox(sw::InputRule{&digit, 6, false}, true, &window);
    // Any character from space upward passes, so the name typed below is never filtered and only
    // the selection decides what remains.
    auto *box = new sw::InputBox(sw::InputRule{[](QChar c) { return c.unicode() >= 32; }, 20, false}, true, &window);
    box->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    first->setFocus();
    box->setText(QStringLiteral("Jansen"));
    // The click lands near the right end, where an ordinary click would only place the cursor.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_EQ(box->selectedText(), QStringLiteral("Jansen"));
    // Typing over the selection replaces the whole name rather than adding to it.
    QTest::keyClicks(box, QStringLiteral("Bakker"));
    EXPECT_EQ(box->text(), QStringLiteral("Bakker"));
    // A second click, in a box that has the focus already, places the cursor as usual.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    EXPECT_FALSE(box->hasSelectedText());
    // Whatever the program puts in stays as it is.
    box->setText(QStringLiteral("   Jansen"));
    EXPECT_EQ(box->text(), QStringLiteral("   Jansen"));
}

// A box selects its number on focus; whatever it refuses then leaves the number selected, so the
// next digit still replaces it.
TEST(InputBox, ARefusedKeyPasteOrDropKeepsTextAndSelection)
{
    QWidget window;
    auto *box = new sw::InputBox(sw::InputRule{&digit, 3, false}, true, &window);
    box->setText(QStringLiteral("123"));
    swtest::showActive(&window);
    box->setFocus(Qt::TabFocusReason);
    // ASSERT rather than EXPECT, because every check below assumes the tab focus selected the
    // whole number.
    ASSERT_EQ(box->selectedText(), QStringLiteral("123"));

    // An empty undo history shows that no refused edit ever reached the text, not even to be put
    // back afterwards.
    const auto keepsAll = [box](const char *what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(box->text(), QStringLiteral("123"));
        EXPECT_EQ(box->selectedText(), QStringLiteral("123"));
        EXPECT_FALSE(box->isUndoAvailable()) << "a refused edit left a step to undo";
    };
    // The digit rule refuses each of these keys, including the point and the comma that only a
    // rule with the third field set would take.
    for (char key : {'a', 'x', '.', ',', ' '}) {
        QTest::keyClick(box, key);
        keepsAll(std::string(1, key).c_str());
    }
    // The clipboard text holds no digit, so nothing usable is left and the paste is refused as a
    // whole.
    QApplication::clipboard()->setText(QStringLiteral("-x."));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    keepsAll("paste");
    QMimeData dropped;
    dropped.setText(QStringLiteral("abc"));
    QDropEvent drop(QPointF(2, box->height() / 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    // Straight to the box: outside a real drag the application does not route a drop.
    static_cast<QObject *>(box)->event(&drop);
    // A refused drop also leaves the event unaccepted.
    EXPECT_FALSE(drop.isAccepted());
    keepsAll("drop");

    // The selection survived every refusal, so one digit still replaces the whole number.
    QTest::keyClick(box, '7');
    EXPECT_EQ(box->text(), QStringLiteral("7"));
}

} // namespace
