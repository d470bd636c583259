#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace sw {

class FieldEdit;

// "(Bonds)nummer speler wijzigen": gives one player of the loaded competition a new number, in the
// players file and on every side of his results, after the number of his member was changed. A
// modal dialog; it closes by itself after a change.
class frmBondsnummer : public QDialog
{
    Q_OBJECT

public:
    explicit frmBondsnummer(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void Form_Load();
    void VulLijst();
    void Combo1_Click();
    void Command1_Click();
    void Toolbar1_ButtonClick(const QString &key);
    template <class F> void guardedHandler(F &&handler);

    QComboBox *Combo1 = nullptr;
    QLabel *Label2 = nullptr;
    FieldEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};

} // namespace sw
