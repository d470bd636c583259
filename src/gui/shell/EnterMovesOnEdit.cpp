/*
 * Enter and Escape are caught before the line edit sees them; every other key goes on to the line
 * edit unchanged.
 */
#include "shell/EnterMovesOnEdit.h"

#include "widgets/Keyboard.h"

#include <QKeyEvent>

namespace sw {

void EnterMovesOnEdit::keyPressEvent(QKeyEvent *event)
{
    if (!handleEnterOrEscape(event))
        QLineEdit::keyPressEvent(event);
}

bool EnterMovesOnEdit::handleEnterOrEscape(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveFocusOn(this);
        event->accept();
        return true;
    case Qt::Key_Escape:
        // Ignored, the key travels up to the window instead of being handled by the line edit.
        event->ignore();
        return true;
    default:
        return false;
    }
}

} // namespace sw
