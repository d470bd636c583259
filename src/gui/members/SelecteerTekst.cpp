/*
 * Selects all text of the given line edit; a null pointer does nothing.
 */
#include "members/SelecteerTekst.h"

#include <QLineEdit>

namespace sw {

void SelecteerTekst(QLineEdit *oTekstvak)
{
    if (oTekstvak)
        oTekstvak->setSelection(0, static_cast<int>(oTekstvak->text().size()));
}

} // namespace sw
