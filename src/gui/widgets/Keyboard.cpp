#include "widgets/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace sw {

void moveFocus(QWidget *control)
{
    if (!control)
        return;
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // Already there (for instance after a modal box): only the mark was missing.
    if (control->window()->focusWidget() == control)
        control->update();
    else
        control->setFocus(Qt::TabFocusReason);
}

void moveFocusOn(QWidget *from)
{
    QWidget *next = from->nextInFocusChain();
    if (!next)
        return;
    // The next control that takes the focus, as Tab would find it.
    while (next != from &&
           (!next->isVisible() || !next->isEnabled() || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    moveFocus(next);
}

namespace {

// The window's own controls in its focus chain: the parts Qt builds inside a control (named
// "qt_...") move with the control.
bool ownControl(const QWidget *w, const QWidget *window)
{
    return window->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !w->focusProxy() &&
           !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

bool onToolbar(const QWidget *w)
{
    return qobject_cast<const QToolButton *>(w) && qobject_cast<const QToolBar *>(w->parentWidget());
}

// Runs once, when the window is first shown: its controls are then all made, and as its load left
// them (hidden, disabled, options chosen). Owned by owner, so that nothing runs once that is gone.
class OnFirstShow : public QObject
{
public:
    OnFirstShow(QObject *owner, QWidget *window, std::function<void()> run)
        : QObject(owner), m_window(window), m_run(std::move(run))
    {
        m_window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window || event->type() != QEvent::Show)
            return false;
        m_window->removeEventFilter(this);
        deleteLater();
        m_run();
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_run;
};

bool takesTabFocus(const QWidget *w, const QWidget *window)
{
    return w->isVisibleTo(window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// The window's opening focus: the first of the candidates that takes it, an option group at its
// chosen option, wherever that stands in the group.
void focusFirstOf(const QList<QPointer<QWidget>> &candidates, const QWidget *window)
{
    for (const QPointer<QWidget> &candidate : candidates) {
        QWidget *w = candidate;
        if (auto *option = qobject_cast<QAbstractButton *>(w); option && option->group())
            if (QAbstractButton *chosen = option->group()->checkedButton())
                w = chosen;
        if (w && takesTabFocus(w, window)) {
            moveFocus(w);
            return;
        }
    }
}

// Puts the toolbar's buttons after the last of the window's own controls.
void putToolbarLast(QWidget *window, QToolBar *bar, const QList<QPointer<QWidget>> &buttons)
{
    QWidget *last = nullptr;
    QList<QPointer<QWidget>> controls;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (ownControl(w, window) && !onToolbar(w)) {
            last = w;
            controls << w;
        }
    // Qt sees the last control and the first of the chain as neighbours when only the window
    // stands between them, and would leave a button at the start of the chain there (where the
    // window's opening focus would land on it). For the move the bar itself is a stop before
    // its buttons.
    const Qt::FocusPolicy policy = bar->focusPolicy();
    bar->setFocusPolicy(Qt::TabFocus);
    for (QWidget *b : buttons) {
        if (!b)
            continue;
        if (last)
            QWidget::setTabOrder(last, b);
        last = b;
    }
    bar->setFocusPolicy(policy);
    // A working window is activated in its frame before its controls see the show, while the
    // toolbar still led the chain: the opening focus went to the toolbar's first command, where
    // Enter would press it. It goes to the window's first control instead.
    if (QWidget *focus = window->focusWidget(); focus && buttons.contains(focus))
        focusFirstOf(controls, window);
}

} // namespace

void toolbarInTabChain(QToolBar *bar)
{
    QList<QPointer<QWidget>> buttons;
    for (QAction *a : bar->actions()) {
        auto *b = qobject_cast<QToolButton *>(bar->widgetForAction(a));
        if (!b)
            continue;
        b->setObjectName(a->objectName());
        b->setFocusPolicy(Qt::TabFocus);
        buttons << b;
    }
    // The window as made: a working window is later put in a frame of the main window's.
    QWidget *window = bar->window();
    new OnFirstShow(bar, window, [window, bar, buttons] { putToolbarLast(window, bar, buttons); });
}

QPushButton *cancelOutOfSight(QWidget *window, const QString &objectName, const std::function<void()> &press)
{
    auto *b = new QPushButton(window);
    b->setObjectName(objectName);
    // Above the window's top left corner, whatever its size.
    b->setGeometry(-40, -40, 20, 20);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, window, press);
    return b;
}

void setTabOrderInputsFirst(const QList<QWidget *> &controls, QWidget *noInput)
{
    QList<QWidget *> order;
    QList<QWidget *> buttons;
    for (QWidget *w : controls) {
        if (!w)
            continue;
        (qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w) ? buttons : order) << w;
    }
    QList<QPointer<QWidget>> inputs(order.begin(), order.end());
    if (noInput)
        inputs << noInput;
    order << buttons;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    if (!order.isEmpty()) {
        // Left to itself Qt would put the opening focus on the first control made, often a "?"
        // button, where what the user types goes nowhere.
        QWidget *window = order.first()->window();
        new OnFirstShow(window, window, [window, inputs] { focusFirstOf(inputs, window); });
    }
}

void setTabOrderInputsFirst(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (ownControl(w, window))
            controls << w;
    setTabOrderInputsFirst(controls);
}

void tabStopOnChosenOption(QButtonGroup *group)
{
    const auto update = [group] {
        const QAbstractButton *chosen = group->checkedButton();
        for (QAbstractButton *b : group->buttons()) {
            const int policy = b->focusPolicy();
            const bool stop = !chosen || b == chosen;
            b->setFocusPolicy(Qt::FocusPolicy(stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
        }
    };
    QObject::connect(group, &QButtonGroup::buttonToggled, group, update);
    update();
}

namespace {

class EnterMovesOnFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        if (!isPlainEnter(static_cast<QKeyEvent *>(event)))
            return false;
        moveFocusOn(static_cast<QWidget *>(watched));
        return true;
    }
};

} // namespace

void enterMovesOn(const QList<QWidget *> &controls)
{
    for (QWidget *w : controls) {
        if (!w)
            continue;
        static EnterMovesOnFilter *const filter = new EnterMovesOnFilter(qApp);
        w->installEventFilter(filter);
    }
}

namespace {

// One per list, owned by it. Without an action of its own it sends the list's clicked signal, so
// that whatever a click on the row runs (itemClicked included) runs for Enter too.
class EnterClicksRowFilter : public QObject
{
public:
    EnterClicksRowFilter(QAbstractItemView *list, std::function<void()> click)
        : QObject(list), m_list(list), m_click(std::move(click))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_list || event->type() != QEvent::KeyPress ||
            !isPlainEnter(static_cast<QKeyEvent *>(event)))
            return false;
        // A list the user tabbed into shows its first row framed but not yet chosen; Enter chooses
        // the framed row, as a click would. Without any row, Enter does nothing.
        const QModelIndex row = m_list->currentIndex();
        if (!row.isValid())
            return true;
        m_list->setCurrentIndex(row);
        m_list->scrollTo(row);
        if (m_click)
            m_click();
        else
            emit m_list->clicked(row);
        return true;
    }

private:
    QAbstractItemView *m_list;
    std::function<void()> m_click;
};

} // namespace

void enterClicksRow(std::initializer_list<QAbstractItemView *> lists)
{
    for (QAbstractItemView *list : lists)
        enterClicksRow(list, {});
}

void enterClicksRow(QAbstractItemView *list, const std::function<void()> &click)
{
    if (list)
        list->installEventFilter(new EnterClicksRowFilter(list, click));
}

namespace {

// The window's own focus control is asked, not the application's: after a modal box the window
// may not be active yet, and then only it knows which control the focus returns to.
bool holdsFocus(const QWidget *control)
{
    const QWidget *focus = control->window()->focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// The list as a list view, or nullptr while it is being destroyed: a model that goes with its view
// still signals then, when only the widget part of the view is left.
QAbstractItemView *listAlive(QWidget *list)
{
    return qobject_cast<QAbstractItemView *>(list);
}

// One per list, owned by it.
class CurrentRowShown : public QObject
{
public:
    explicit CurrentRowShown(QAbstractItemView *list) : QObject(list), m_list(list)
    {
        list->installEventFilter(this);
        // A model set later is not followed: the lists this serves keep the one they were made with.
        QAbstractItemModel *model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &CurrentRowShown::whileHeld);
        connect(model, &QAbstractItemModel::modelReset, this, &CurrentRowShown::whileHeld);
        connect(model, &QAbstractItemModel::layoutChanged, this, &CurrentRowShown::whileHeld);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A click makes the clicked row current itself.
        if (watched == m_list && event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason)
            firstRowCurrent();
        return false;
    }

private:
    void whileHeld()
    {
        if (listAlive(m_list) && holdsFocus(m_list))
            firstRowCurrent();
    }

    void firstRowCurrent()
    {
        QAbstractItemView *list = listAlive(m_list);
        if (!list || list->currentIndex().isValid() || !list->selectionModel())
            return;
        const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
        if (first.isValid())
            list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    }

    QWidget *m_list;
};

} // namespace

void showCurrentRow(QAbstractItemView *list)
{
    if (list)
        new CurrentRowShown(list);
}

void leaveWhenEmptied(QAbstractItemView *list, QWidget *next)
{
    if (!list || !next)
        return;
    QWidget *const widget = list;
    const QPointer<QWidget> then(next);
    const auto leave = [widget, then] {
        QAbstractItemView *view = listAlive(widget);
        if (view && then && view->model()->rowCount(view->rootIndex()) == 0 && holdsFocus(view))
            moveFocus(then);
    };
    QObject::connect(list->model(), &QAbstractItemModel::rowsRemoved, list, leave);
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, list, leave);
}

namespace {

void putAway(std::initializer_list<QWidget *> controls, QWidget *next, void (*away)(QWidget *))
{
    bool held = false;
    for (QWidget *c : controls)
        held = held || (c && holdsFocus(c));
    // Moved before the controls go, so that Qt does not first pass the focus along the Tab order.
    if (held && next)
        moveFocus(next);
    for (QWidget *c : controls)
        if (c)
            away(c);
    if (held && next && next->window()->focusWidget() != next)
        moveFocus(next);
}

} // namespace

void hideKeepingFocus(std::initializer_list<QWidget *> controls, QWidget *next)
{
    putAway(controls, next, [](QWidget *c) { c->setVisible(false); });
}

void disableKeepingFocus(std::initializer_list<QWidget *> controls, QWidget *next)
{
    putAway(controls, next, [](QWidget *c) { c->setEnabled(false); });
}

bool isPlainEnter(const QKeyEvent *key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace sw
