#pragma once

#include <QDialog>

class QLineEdit;

namespace sw {

// Enters or changes the club's name: "Akkoord" stores it in the club-name file and shows it as
// the main window's caption; "Cancel" or Escape leaves everything as it was.
class frmClubNaam : public QDialog
{
    Q_OBJECT
public:
    explicit frmClubNaam(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    void Command3_Click(int index);

private:
    QLineEdit *m_text1 = nullptr;
};

} // namespace sw
