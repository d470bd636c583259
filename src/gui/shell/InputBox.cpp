#include "shell/InputBox.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <memory>

namespace sw {

std::optional<QString> filterUserEdit(const QString &before, const QString &after, int &cursor,
                                      const InputRule &rule)
{
    // The edit replaced before's middle by after's middle; the ends they share stay.
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    const QString came = after.mid(prefix, after.size() - prefix - suffix);

    bool hasPoint = rule.decimal && (head.contains(QLatin1Char('.')) || tail.contains(QLatin1Char('.')));
    QString kept;
    for (QChar c : came) {
        if (rule.decimal && c == QLatin1Char(','))
            c = QLatin1Char('.');
        if (rule.decimal && c == QLatin1Char('.')) {
            if (hasPoint)
                continue;
            hasPoint = true;
        }
        if (rule.accepts && !rule.accepts(c))
            continue;
        kept.append(c);
    }
    const qsizetype room = std::max<qsizetype>(0, rule.maxLength - head.size() - tail.size());
    kept.truncate(room);
    if (!came.isEmpty() && kept.isEmpty())
        return std::nullopt;

    const bool cursorAfterEdit = cursor >= after.size() - suffix;
    if (cursorAfterEdit)
        cursor = int(prefix + kept.size() + (cursor - (after.size() - suffix)));
    else
        cursor = int(std::min<qsizetype>(cursor, prefix + kept.size()));
    return head + kept + tail;
}

namespace {

// Filters what the user brings into the box; the program's own texts pass as they are.
class UserEditValidator : public QValidator
{
public:
    explicit UserEditValidator(InputBox *box) : QValidator(box), m_box(box) {}
    State validate(QString &input, int &pos) const override
    {
        if (!m_box->inUserInput())
            return Acceptable;
        const std::optional<QString> shown = filterUserEdit(m_box->acceptedText(), input, pos, m_box->rule());
        if (!shown)
            return Invalid; // the line edit undoes the edit, selection included
        input = *shown;
        return Acceptable;
    }

private:
    InputBox *m_box;
};

// Marks the time in which the user's own input reaches the box.
class UserInputScope
{
public:
    explicit UserInputScope(int &depth) : m_depth(depth) { ++m_depth; }
    ~UserInputScope() { --m_depth; }

private:
    int &m_depth;
};

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

InputBox::InputBox(InputRule rule, bool selectOnFocus, QWidget *parent)
    : EnterMovesOnEdit(parent), m_rule(std::move(rule)), m_selectOnFocus(selectOnFocus)
{
    setValidator(new UserEditValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { m_accepted = text; });
}

bool InputBox::event(QEvent *event)
{
    if (!isUserInput(event->type()))
        return EnterMovesOnEdit::event(event);
    const UserInputScope scope(m_userInput);
    return EnterMovesOnEdit::event(event);
}

void InputBox::focusInEvent(QFocusEvent *event)
{
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (m_selectOnFocus) {
        selectAll();
        // The click that brings the focus would put the cursor at the mouse: it selects instead.
        m_selectOnClick = event->reason() == Qt::MouseFocusReason;
    } else if (hasSelectedText()) {
        setCursorPosition(cursor); // the box keeps its cursor, as the classic box does on Tab
    }
}

void InputBox::mousePressEvent(QMouseEvent *event)
{
    EnterMovesOnEdit::mousePressEvent(event);
    if (m_selectOnClick && event->button() == Qt::LeftButton)
        selectAll();
    m_selectOnClick = false;
}

void InputBox::contextMenuEvent(QContextMenuEvent *event)
{
    // Run the menu here, so that its paste counts as the user's input.
    const UserInputScope scope(m_userInput);
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->exec(event->globalPos());
    event->accept();
}

void InputBox::dropEvent(QDropEvent *event)
{
    // The line edit moves the cursor to the drop point before it inserts, which would lose the
    // selection even when the filter then refuses the text: a drop of nothing the box takes is
    // turned away first, and the drag's source keeps its text.
    const QString dropped = event->mimeData()->text();
    if (event->source() != this && !dropped.isEmpty() && !isReadOnly()) {
        const QString now = text();
        const int at = cursorPositionAt(event->position().toPoint());
        int cursor = at + int(dropped.size());
        if (!filterUserEdit(now, now.left(at) + dropped + now.mid(at), cursor, m_rule)) {
            event->ignore();
            return;
        }
    }
    EnterMovesOnEdit::dropEvent(event);
}

} // namespace sw
