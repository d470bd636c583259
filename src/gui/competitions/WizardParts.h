#pragma once

#include "shell/InputBox.h"
#include "shell/WindowParts.h"
#include "shell/WorkingWindow.h"

#include <QLineEdit>
#include <QString>
#include <functional>
#include <initializer_list>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace sw {

// A text box with the typing rules of the competition windows: only the characters it allows
// come in, typed, pasted or dropped (the others are dropped), at most maxLength of them; Enter
// moves on to the next control as Tab does and is not typed; getting the focus selects the whole
// text. A text the program puts in is shown as it is.
class FilteredEdit : public InputBox
{
public:
    using CharFilter = std::function<bool(QChar)>;
    FilteredEdit(const QString &objectName, CharFilter filter, int maxLength, QWidget *parent);

    static bool isDigit(QChar c);
    static bool isPrintable(QChar c);     // character codes 32 to 126
    static bool isNameCharacter(QChar c); // A-Z, a-z, 0-9, blank and "-"
};

// The fixed-pitch font of the text boxes and lists: Courier New 9.75.
QFont boxFont();

// A number box's value: its text read as a whole number, 0 when it holds none.
int boxValue(const QLineEdit *box);
// True when the box is empty or its value is below least.
bool emptyOrBelow(const QLineEdit *box, int least);

// The "?" button of these windows: 22 pixels square; Enter presses it when it has the focus.
QPushButton *makeHelpButton(const QString &objectName, QWidget *parent);

// A radio button with its objectName.
QRadioButton *makeOption(const QString &objectName, const QString &caption, QWidget *parent);

// An exclusive group whose selected option is drawn in red and the others in the button-text
// colour; selecting an option from code colours the group too.
QButtonGroup *colouredGroup(std::initializer_list<QRadioButton *> options, QObject *owner);
QButtonGroup *plainGroup(std::initializer_list<QRadioButton *> options, QObject *owner);

// The wizard's progress list for the given step (1 to 4): done steps ticked, the current one
// bold with a triangle before it.
QGroupBox *makeProgressFrame(int step, QWidget *parent);

// The decorative picture above the progress list: a corner of a billiard table with its balls.
QLabel *makeDecorativePicture(const QSize &size, QWidget *parent);

} // namespace sw
