#pragma once

#include "competitions/WizardStep.h"

#include <array>

class QRadioButton;

namespace sw {

class FilteredEdit;

// Step 2 of the new-competition wizard: the caramboles method with its numbers, and the order of
// the standings after the points.
class frmNieuw02 : public WizardStep
{
    Q_OBJECT
public:
    explicit frmNieuw02(QWidget *parent = nullptr);

protected:
    void Command2_Click() override;
    QString stepHelp() const override;

private:
    void buildControls();
    void Form_Load();
    void Command1_Click(int index);
    void Command5_Click();
    void Command6_Click();

    std::array<QRadioButton *, 5> Option1{}; // methods 1, 2-A, 3, 4, 2-B
    std::array<QRadioButton *, 3> Option2{}; // rounding
    std::array<QRadioButton *, 2> Option3{}; // "% car", "% moy"
    std::array<QRadioButton *, 2> Option4{}; // highest moyenne "Nee", "Ja"
    std::array<QRadioButton *, 2> Option5{}; // highest series "Nee", "Ja"
    FilteredEdit *Text1 = nullptr;
    FilteredEdit *Text2 = nullptr;
    FilteredEdit *Text3 = nullptr;
};

} // namespace sw
