#include "members/FieldEdit.h"

#include "members/SelecteerTekst.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace sw {
namespace {

// Refuses an edit that makes the text longer than the box allows (a paste, for one). A text the
// program set is not checked, so it stays whole.
class LengthValidator : public QValidator
{
  public:
    LengthValidator(int maxLength, QObject *parent) : QValidator(parent), m_max(maxLength) {}
    State validate(QString &input, int &) const override
    {
        return input.size() > m_max ? Invalid : Acceptable;
    }

  private:
    int m_max;
};

} // namespace

FieldEdit::FieldEdit(Kind kind, int maxLength, bool selectOnFocus, QWidget *parent)
    : EnterMovesOnEdit(parent), m_kind(kind), m_maxLength(maxLength), m_selectOnFocus(selectOnFocus)
{
    setValidator(new LengthValidator(maxLength, this));
}

bool FieldEdit::accepts(QChar c) const
{
    const char16_t u = c.unicode();
    switch (m_kind) {
    case Kind::Digits:
        return u >= '0' && u <= '9';
    case Kind::Decimal:
        return (u >= '0' && u <= '9') || u == '.';
    case Kind::Text:
        return u >= 32 && u <= 126;
    }
    return false;
}

void FieldEdit::keyPressEvent(QKeyEvent *event)
{
    if (handleEnterOrEscape(event))
        return;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Clipboard and undo keys type a control character in the classic box, which is swallowed.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo) || event->matches(QKeySequence::SelectAll)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.isEmpty()) {
        QLineEdit::keyPressEvent(event); // moves the cursor or does nothing
        return;
    }
    for (QChar c : typed) {
        if (!accepts(c)) {
            event->accept();
            return;
        }
    }
    if (text().size() - selectedText().size() + typed.size() > m_maxLength) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::focusInEvent(QFocusEvent *event)
{
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (m_selectOnFocus)
        SelecteerTekst(this);
    else if (hasSelectedText())
        setCursorPosition(cursor); // the box keeps its cursor, as the classic box does on Tab
}

} // namespace sw
