#pragma once

#include "shell/EnterMovesOnEdit.h"

#include <QString>
#include <functional>
#include <optional>

class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QMouseEvent;

namespace sw {

// What a filtered box lets in: its characters, its longest text, and whether it holds a decimal
// number (a comma counts as the point, and a second point cannot come in).
struct InputRule {
    std::function<bool(QChar)> accepts;
    int maxLength = 32767;
    bool decimal = false;
};

// Applies rule to an edit of the user that turned before into after: the characters that came in
// are filtered (the others dropped, a comma read as the point in a decimal box) and cut to what
// the longest text leaves room for; what was there stays as it was. cursor follows the edit.
// An edit that brought characters in and keeps none of them (a refused key, a paste of nothing the
// box takes) is refused as a whole: no value, and the box keeps its text and its selection. A
// typed key replaces the selection only when the box takes it, so a stray letter over a selected
// number does not wipe the number.
std::optional<QString> filterUserEdit(const QString &before, const QString &after, int &cursor,
                                      const InputRule &rule);

// A text box whose character rule applies to everything the user brings in: typing, paste from
// the keyboard or the menu, the middle-button paste and drag and drop. A text the program puts in
// is shown as it is, so that saving it again does not change it. Enter moves on to the next
// control, Escape goes on to the window. With selectOnFocus, getting the focus selects the whole
// text however it comes, by a mouse click too, so that typing replaces it.
class InputBox : public EnterMovesOnEdit
{
public:
    InputBox(InputRule rule, bool selectOnFocus, QWidget *parent = nullptr);

    bool accepts(QChar c) const { return m_rule.accepts(c); }
    const InputRule &rule() const { return m_rule; }
    // Whether an edit now comes from the user (and so is filtered).
    bool inUserInput() const { return m_userInput > 0; }
    // The text as it was before the edit being checked.
    const QString &acceptedText() const { return m_accepted; }

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    InputRule m_rule;
    bool m_selectOnFocus;
    bool m_selectOnClick = false;
    int m_userInput = 0;
    QString m_accepted;
};

} // namespace sw
