/*
 * Builds the program's window frames. buttonHints maps each WindowFrame to title-bar flags.
 * showInFrame wraps a window in a FramedSubWindow inside an MDI area, while setDialogFrame sets a
 * dialog's flags and installs a DialogFrameKeeper on it. Both store the frame as an int in a
 * dynamic property, which isMovable later reads.
 */
#include "shell/WindowFrame.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace sw {
namespace {

const char *const kFrameProperty = "swWindowFrame";

Qt::WindowFlags buttonHints(WindowFrame frame)
{
    // CustomizeWindowHint makes only the listed hints show. No case adds maximise, and
    // FixedNoClose keeps just the title.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (frame) {
    case WindowFrame::Fixed:
    case WindowFrame::FixedMovable:
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case WindowFrame::FixedMinimise:
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;
        break;
    case WindowFrame::FixedNoClose:
        break;
    }
    return flags;
}

// A frame inside the work area without maximise button and, unless movable, without moving: a
// drag on its caption does nothing and its system menu offers only what the frame allows.
class FramedSubWindow : public QMdiSubWindow
{
public:
    explicit FramedSubWindow(WindowFrame frame) : QMdiSubWindow(nullptr, Qt::SubWindow | buttonHints(frame)), m_frame(frame)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setProperty(kFrameProperty, int(frame));
        if (QMenu *menu = systemMenu()) {
            // The default system menu is emptied, so only what the frame allows remains.
            // "Minimaliseren" (shading) is added for FixedMinimise, and "Sluiten" with Ctrl+F4 for
            // every frame except FixedNoClose.
            menu->clear();
            if (frame == WindowFrame::FixedMinimise)
                menu->addAction(QStringLiteral("Minimaliseren"), this, &QMdiSubWindow::showShaded);
            if (frame != WindowFrame::FixedNoClose) {
                QAction *close = menu->addAction(QStringLiteral("Sluiten"), this, &QWidget::close);
                close->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
            }
        }
    }

protected:
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // For Fixed only, a mouse move with any button held is swallowed, so dragging the caption
        // never moves the frame. Other frames move as usual.
        if (m_frame == WindowFrame::Fixed && event->buttons() != Qt::NoButton) {
            event->accept();
            return;
        }
        QMdiSubWindow::mouseMoveEvent(event);
    }
    // A double-click is swallowed, so it neither shades nor maximises the frame.
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); } // no shade or maximise

private:
    WindowFrame m_frame;
};

// Fixes a dialog's size when it is first shown and, for a fixed frame, puts it back where the
// program placed it when the user moves it (the user's moves reach it from the window system).
class DialogFrameKeeper : public QObject
{
public:
    // The dialog is the parent, so the keeper is deleted with it.
    DialogFrameKeeper(QWidget *dialog, WindowFrame frame) : QObject(dialog), m_frame(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = static_cast<QWidget *>(watched);
        // Only the first Show fixes the size and records the place; later Shows change neither.
        if (event->type() == QEvent::Show && !m_shown) {
            m_shown = true;
            dialog->setFixedSize(dialog->size());
            m_place = dialog->pos();
        } else if (event->type() == QEvent::Move && m_frame == WindowFrame::Fixed) {
            // Moves the program makes (not spontaneous) update the kept place. A user's move is
            // undone through a queued call, so the move back comes after the window system has
            // finished its own move.
            if (!event->spontaneous())
                m_place = dialog->pos();
            else if (m_shown && dialog->pos() != m_place)
                QMetaObject::invokeMethod(dialog, [dialog, place = m_place] { dialog->move(place); },
                                          Qt::QueuedConnection);
        }
        // Returning false lets the dialog still receive every event.
        return false;
    }

private:
    WindowFrame m_frame;
    bool m_shown = false;
    QPoint m_place;
};

} // namespace

QMdiSubWindow *showInFrame(QMdiArea *area, QWidget *window, WindowFrame frame)
{
    // The place is read before the window goes into the frame, whose layout then sets the window's
    // position inside it.
    const QPoint place = window->pos();
    auto *sub = new FramedSubWindow(frame);
    sub->setWidget(window);
    sub->setWindowTitle(window->windowTitle());
    area->addSubWindow(sub);
    // The fixed size is the size hint, grown to at least the minimum size hint.
    sub->setFixedSize(sub->sizeHint().expandedTo(sub->minimumSizeHint()));
    sub->move(place);
    sub->show();
    return sub;
}

void setDialogFrame(QWidget *dialog, WindowFrame frame)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | buttonHints(frame));
    dialog->setProperty(kFrameProperty, int(frame));
    dialog->installEventFilter(new DialogFrameKeeper(dialog, frame));
}

bool isMovable(const QWidget *frameOrDialog)
{
    const QVariant frame = frameOrDialog->property(kFrameProperty);
    // A widget without the property counts as movable; only Fixed is not.
    return !frame.isValid() || frame.toInt() != int(WindowFrame::Fixed);
}

} // namespace sw
