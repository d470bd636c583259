#pragma once

#include "shell/EnterMovesOnEdit.h"

namespace sw {

// A text box with the classic typing rules: only the characters its kind allows can be typed,
// Backspace works, Enter moves on to the next control as Tab does, and every other character
// (control characters, so also the clipboard shortcuts) is swallowed. Keys that type nothing
// (arrows, Home, End, Delete) work as usual; Escape goes on to the window.
//
// The longest text applies to what the user types or pastes only: a longer value put in by the
// program is shown whole, so that saving it again does not cut it.
class FieldEdit : public EnterMovesOnEdit
{
  public:
    enum class Kind {
        Digits,  // "0" to "9"
        Decimal, // "0" to "9" and "."
        Text,    // character codes 32 to 126
    };

    FieldEdit(Kind kind, int maxLength, bool selectOnFocus, QWidget *parent = nullptr);

    bool accepts(QChar c) const;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

  private:
    Kind m_kind;
    int m_maxLength;
    bool m_selectOnFocus;
};

} // namespace sw
