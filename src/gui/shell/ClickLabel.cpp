/*
 * Emits clicked when a left-button release lands inside the label, after QLabel's own handling.
 */
#include "shell/ClickLabel.h"

#include <QMouseEvent>

namespace sw {

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace sw
