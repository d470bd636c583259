#pragma once

#include "platform/MessageService.h"
#include "shell/ModStootwerk.h"

#include <QString>
#include <initializer_list>

class QPushButton;
class QWidget;

namespace sw {

// Lines of a message or help text, joined by CR LF.
QString crlfLines(std::initializer_list<const char *> lines);

// The help box with this text (kept in sHelpTekst, where the help box reads it).
void showHelp(const QString &text);

// A Yes/No question; the answer is kept in iAntwoord. True when the user answers Yes.
bool askYesNo(const QString &text, MsgIcon icon, int defaultButton, const QString &title = sMeldingTitel);

// A "?" button: Times New Roman bold, the arrow-and-question-mark pointer. Its size and place are
// the window's.
QPushButton *helpButton(const QString &objectName, QWidget *parent, int pointSize = 12);

} // namespace sw
