#pragma once

#include "platform/MessageService.h"
#include "shell/CompetitieBinding.h"
#include "shell/ModStootwerk.h"

#include <QString>
#include <QStyle>
#include <functional>
#include <initializer_list>

class QPushButton;
class QToolBar;
class QWidget;

// Small pieces the windows share: their texts, help and questions, and controls they all have.
class QColor;

namespace sw {

// Lines of a message or help text, joined by CR LF.
QString crlfLines(std::initializer_list<const char *> lines);

// "Option1(3)", "Command1(12)": the name of a member of a control array.
QString arrayName(const char *base, int index);

// The help box with this text (kept in sHelpTekst, where the help box reads it).
void showHelp(const QString &text);

// A refusal (exclamation icon) under sMeldingTitel; the focus then goes to the box named, if any.
void refuse(const QString &text, QWidget *focus = nullptr);

// True while the competition a window was opened for is still the loaded one; else the user is told
// that the window saves nothing.
bool stillLoaded(const CompetitieBinding &binding);

// A Yes/No question; the answer is kept in iAntwoord. True when the user answers Yes.
bool askYesNo(const QString &text, MsgIcon icon, int defaultButton, const QString &title = sMeldingTitel);

// A "?" button: Times New Roman bold, the arrow-and-question-mark pointer, never a dialog's default
// button. Its size and place are the window's.
QPushButton *helpButton(const QString &objectName, QWidget *parent, int pointSize = 12);

// A window's own toolbar, "Toolbar1": a button per entry, named by its key, with its caption as
// tooltip; a click calls onClick with the key. The keyboard reaches its buttons (toolbarInTabChain).
struct ToolbarButton {
    const char *key;
    const char *caption;
    QStyle::StandardPixmap icon;
};
QToolBar *makeToolbar(QWidget *parent, std::initializer_list<ToolbarButton> buttons,
                      const std::function<void(const QString &key)> &onClick,
                      Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly);

// Colours a control's caption (text and button text) while it is enabled; a disabled control
// keeps the grey of a disabled control. Of a frame only the title: the buttons inside keep theirs.
void setCaptionColour(QWidget *control, const QColor &colour);

} // namespace sw
