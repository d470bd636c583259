#pragma once

#include "shell/Twips.h"
#include "shell/WorkingWindow.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace sw {

// What the four windows of the new-competition wizard share: the caption, the size and place,
// the picture and progress list at the right, the button frame at the bottom, and the hand-over
// through iVervolg. Each step sets iVervolg to 0 when it loads; its buttons set 1 (next) or 2
// (previous) just before they close it, and its unload acts on the value: the next or previous
// step, the loaded competition after step 4, or the cancel path. Only one step exists at a time.
class WizardStep : public WorkingWindow
{
    Q_OBJECT
public:
    ~WizardStep() override;

    int step() const { return m_step; }

    // 12840 x 9255 twips with the frame; the client area is what the fixed border leaves.
    static int clientAreaWidth() { return clientWidth(twipsToPixels(12840)); }
    static int clientAreaHeight() { return clientHeight(twipsToPixels(9255)); }

protected:
    explicit WizardStep(int step, QWidget *parent);

    // Where the step puts its own controls (left of the picture and the progress list).
    QVBoxLayout *contentLayout() const { return m_content; }
    QWidget *contentParent() const { return m_contentWidget; }

    // "Volgende >>", or "Opslaan" in step 4: checks, stores and leaves with iVervolg 1.
    virtual void Command2_Click() = 0;
    // The help of the "?" in the button frame.
    virtual QString stepHelp() const = 0;

    // Leaves the step: iVervolg := vervolg, then the window unloads.
    void leave(int vervolg);
    // A Yes/No question (information icon, No preselected) under sMeldingTitel; true for Yes.
    // On No the focus goes to the box named.
    bool confirm(const QString &text, QWidget *focus);

    void showEvent(QShowEvent *event) override;

    QPushButton *Command2 = nullptr; // "Volgende >>" / "Opslaan"
    QPushButton *Command3 = nullptr; // "Cancel"
    QPushButton *Command4 = nullptr; // "<< Vorige" / "< Vorige"; none in step 1
    QPushButton *helpButton = nullptr;

private:
    void Command3_Click();
    void Command4_Click();
    void Form_Unload() override;

    int m_step;
    QWidget *m_contentWidget = nullptr;
    QVBoxLayout *m_content = nullptr;
};

// Creates step 1 to 4 afresh and shows it as a working window.
void showWizardStep(int step);

// The cancel path of every step: the record cleared, the file commands usable again, the lock
// lifted.
void wizardCancelPath();

} // namespace sw
