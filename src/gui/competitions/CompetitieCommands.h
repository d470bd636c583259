#pragma once

class QWidget;

// The main window's commands that open the competition windows, for the main window to call.
namespace sw {

// Bestand > "Nieuwe competitie aanmaken": the file commands and "But03"/"But04" off, window group 1
// locked, step 1 of the wizard shown. rCompetitie is not cleared: step 1 starts from what it holds.
void startNewCompetitionWizard();

// Bestand > "Bestaande competitie openen" and "But03": a toggle. Opens the window (check mark,
// "Nieuwe competitie aanmaken" and "Restore competitie" off, group 1 locked, "But03" pressed), or
// closes the open one (the three items on, "But03" raised, the lock lifted).
void toggleOpenCompetitionWindow();

// Whether the opening window is open.
bool openCompetitionWindowShown();

} // namespace sw
