#pragma once

#include <initializer_list>

class QWidget;

namespace sw {

// A frame in the highlight colour drawn around each of these controls while it has the keyboard
// focus, whatever brought the focus there (Tab, a click, the window opening, the program). It is
// for controls the style draws no focus on, such as scroll bars and drawn pictures: without it the
// user cannot see which of them the arrow keys will change. The frame stands just outside the
// control, so that it hides none of the control's own parts, and lets every mouse click through.
void markFocus(std::initializer_list<QWidget *> controls);

} // namespace sw
