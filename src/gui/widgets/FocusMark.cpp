#include "widgets/FocusMark.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace sw {
namespace {

// Width of the frame in pixels; it lies just outside the control.
constexpr int kWidth = 2;

// A see-through widget beside the control, over it in its parent, showing only the frame. It
// follows the control's place and size, and goes with it.
class FocusFrame : public QWidget
{
public:
    explicit FocusFrame(QWidget *control) : QWidget(control->parentWidget()), m_control(control)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_control) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::EnabledChange:
                follow();
                break;
            default:
                break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor colour = m_control ? m_control->palette().color(QPalette::Active, QPalette::Highlight)
                                        : palette().color(QPalette::Active, QPalette::Highlight);
        p.setPen(QPen(colour, kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        const qreal half = kWidth / 2.0;
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

private:
    void follow()
    {
        QWidget *c = m_control;
        // The focus leaves a control that is hidden or disabled, but the events may come in
        // either order.
        const bool shown = c && c->hasFocus() && c->isVisible() && c->isEnabled();
        if (!shown) {
            hide();
            return;
        }
        setGeometry(c->geometry().adjusted(-kWidth, -kWidth, kWidth, kWidth));
        raise();
        show();
        update();
    }

    QPointer<QWidget> m_control;
};

} // namespace

void markFocus(std::initializer_list<QWidget *> controls)
{
    for (QWidget *c : controls)
        if (c && c->parentWidget())
            new FocusFrame(c);
}

} // namespace sw
