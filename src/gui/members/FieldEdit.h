#pragma once

#include "shell/InputBox.h"

namespace sw {

// A text box with the classic typing rules of the member form and the result entry: only the
// characters its kind allows come in (typed, pasted or dropped: the others are dropped), Backspace
// and the clipboard keys work, Enter moves on to the next control as Tab does. In a decimal box a
// comma counts as the point and a second point cannot come in.
//
// The longest text applies to what the user types or pastes only: a longer value put in by the
// program is shown whole, so that saving it again does not cut it.
class FieldEdit : public InputBox
{
public:
    enum class Kind {
        Digits,  // "0" to "9"
        Decimal, // "0" to "9" and one "." (a typed "," is taken as the ".")
        Text,    // character codes 32 to 126
    };

    FieldEdit(Kind kind, int maxLength, bool selectOnFocus, QWidget *parent = nullptr);
};

} // namespace sw
