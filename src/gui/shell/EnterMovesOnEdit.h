#pragma once

#include <QLineEdit>

class QKeyEvent;

namespace sw {

// A text box in which Enter moves the focus on to the next control, as Tab does, and is not typed,
// while Escape goes on to the window (whose Cancel it presses). The boxes with typing rules of
// their own derive from it.
class EnterMovesOnEdit : public QLineEdit
{
  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent *event) override;

    // Deals with Enter and Escape as above; true when the key was one of them.
    bool handleEnterOrEscape(QKeyEvent *event);
};

} // namespace sw
