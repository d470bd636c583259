#pragma once

#include "competitions/LogoVoorbeeld.h"

#include <QDialog>
#include <QSize>

#include <array>

class QPushButton;
class QRadioButton;

namespace sw {

class FilteredEdit;

// "Competitie-gegevens wijzigen": the settings of the loaded competition that can change without
// touching its players or results (name, sub-designation, decimals, points in the matrix, the
// automatic backup, the optional keys of the standings order), and the removal of the club logo.
// Modal. "Wijzigen" writes the fields it shows onto the record as the file holds it, and only then
// takes that record into rCompetitie; a new name renames the settings file. Cancel, Escape,
// "Sluiten" and the close box change nothing.
class frmWijzigComp : public QDialog
{
    Q_OBJECT
public:
    explicit frmWijzigComp(QWidget *parent = nullptr);

    // Shows the window modally and returns when it is closed.
    static void toon(QWidget *parent);

    // Image1's size in twips once the logo preview is shown; empty without a logo.
    QSize image1Twips() const { return m_image1Twips; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Command2_Click();
    void Command1_Click(int index);
    void Toolbar1_ButtonClick(const QString &key);

    FilteredEdit *Text1 = nullptr;
    FilteredEdit *Text2 = nullptr;
    std::array<QRadioButton *, 8> Option1{};
    std::array<QRadioButton *, 2> Option3{};
    std::array<QRadioButton *, 2> Option4{};
    std::array<QRadioButton *, 2> Option5{};
    std::array<QWidget *, 4> Frame4{};
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    LogoVoorbeeld m_logo;
    QSize m_image1Twips;
};

} // namespace sw
