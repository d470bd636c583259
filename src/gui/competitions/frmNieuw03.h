#pragma once

#include "competitions/WizardStep.h"

#include <array>

class QCheckBox;
class QRadioButton;

namespace sw {

class FilteredEdit;

// Step 3 of the new-competition wizard: the point system with its numbers and options.
class frmNieuw03 : public WizardStep
{
    Q_OBJECT
public:
    explicit frmNieuw03(QWidget *parent = nullptr);

protected:
    void Command2_Click() override;
    QString stepHelp() const override;

private:
    void buildControls();
    void Form_Load();
    void Command1_Click(int index);
    // The checks of a fixed number of innings: refused below 3, asked about below 10.
    bool beurtenAccepted(FilteredEdit *box);

    std::array<QRadioButton *, 5> Option1{}; // systems 1 to 5
    std::array<QRadioButton *, 2> Option2{}; // "% car", "% moy"
    std::array<QRadioButton *, 4> Option6{}; // scoring of system 2
    std::array<QRadioButton *, 4> Option7{}; // scoring of system 3
    std::array<QCheckBox *, 3> Check1{};     // extra point at a win, draw, loss
    std::array<FilteredEdit *, 10> Text{};   // Text1 to Text9 at their own numbers
};

} // namespace sw
