#pragma once

class QLineEdit;

namespace sw {

// Selects the whole text of a box, so that typing replaces it; called when the box gets the focus.
void SelecteerTekst(QLineEdit *oTekstvak);

} // namespace sw
