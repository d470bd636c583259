#pragma once

#include <QDialog>

namespace sw {

class ClickLabel;

// The help box: shows sHelpTekst. OK, Escape, the close box or a click on the text closes it.
class frmHelp : public QDialog
{
    Q_OBJECT
public:
    explicit frmHelp(QWidget *parent = nullptr);

private:
    void Form_Load();
    ClickLabel *m_label1 = nullptr;
};

// Shows sHelpTekst in the help box, modally; returns when it is closed.
void showHelpBox(QWidget *parent = nullptr);

} // namespace sw
