#pragma once

#include "competitions/WizardStep.h"

#include <array>

class QComboBox;
class QRadioButton;

namespace sw {

class FilteredEdit;
class PictureBox;

// Step 1 of the new-competition wizard: name, sub-designation, discipline, decimals, automatic
// backup and how the matrix shows its cells.
class frmNieuw01 : public WizardStep
{
    Q_OBJECT
public:
    explicit frmNieuw01(QWidget *parent = nullptr);

protected:
    void Command2_Click() override;
    QString stepHelp() const override;

private:
    void buildControls();
    void Form_Load();
    void Command1_Click(int index);
    QWidget *sampleMatrix(bool withPoints, QWidget *parent);

    FilteredEdit *Text1 = nullptr;
    FilteredEdit *Text2 = nullptr;
    QComboBox *Combo1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};   // "2", "3" decimals
    std::array<QRadioButton *, 2> Option2{};   // automatic backup "Nee", "Ja"
    std::array<QRadioButton *, 2> Option3{};   // matrix with points, without
    std::array<PictureBox *, 10> m_headings{}; // the sample matrices' column headings
};

} // namespace sw
