#pragma once

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace sw {

// The answer of the matrix print dialog: 0 do not print, 1 small (30 players a sheet), 2 large
// (20 players a sheet).
inline qint16 iMatrixPrintFormaat = 0;

// "Matrix printen": asks how many players one printed sheet of the matrix may hold. Loaded anew at
// every showing, with "Groot" chosen; "Printen" answers 1 or 2, "Cancel", Escape or the close box 0.
class frmPrintMatrix : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrintMatrix(QWidget *parent = nullptr);

    // Shows the dialog modally over parent; the answer is in iMatrixPrintFormaat.
    static void toon(QWidget *parent);

private:
    void Form_Load();
    void Command1_Click(int index);
    void Command2_Click();
    void Command3_Click();

    std::array<QRadioButton *, 2> Option1{};
    std::array<QPushButton *, 3> Command1{};
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};

} // namespace sw
