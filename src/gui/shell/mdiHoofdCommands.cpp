// The commands of the main window's menus and toolbar. Each menu item and each toolbar button
// runs its handler here; an error escaping a handler is reported and the program goes on.
#include "shell/Hoofd.h"
#include "shell/mdiHoofd.h"

#include "platform/Services.h"
#include "shell/frmClubNaam.h"
#include "shell/frmToer.h"

namespace sw {

// --- Bestand ---

void mdiHoofd::mnuBestandNieuw_Click() {}
void mdiHoofd::mnuBestandOpen_Click() {}
void mdiHoofd::mnuBestandRestore_Click() {}
void mdiHoofd::mnuBestandBackup_Click() {}

void mdiHoofd::mnuBestandSluiten_Click() { SluitCompetitie(); }

// The main window's unload does the rest of the exit.
void mdiHoofd::mnuBestandExit_Click() { close(); }

// --- Ledenbeheer ---

void mdiHoofd::mnuLedenNieuw_Click() {}
void mdiHoofd::mnuLedenWijzig_Click() {}
void mdiHoofd::mnuLedenDelete_Click() {}
void mdiHoofd::mnuLedenOverzicht_Click() {}
void mdiHoofd::mnuLedenEtiket_Click() {}
void mdiHoofd::mnuLedenBackup_Click() {}
void mdiHoofd::mnuLedenRestore_Click() {}

// --- Disciplines ---

void mdiHoofd::mnuDisciplinesOverzicht_Click() {}

// --- Uitslagen ---

void mdiHoofd::mnuUitslagenInvoer_Click() {}
void mdiHoofd::mnuUitslagenWijzig_Click() {}
void mdiHoofd::mnuUitslagenDelete_Click() {}

// --- Overzichten ---

void mdiHoofd::mnuOverzichtenStand_Click() {}
void mdiHoofd::mnuOverzichtenMatrix_Click() {}
void mdiHoofd::mnuOverzichtenSpeler_Click() {}
void mdiHoofd::mnuOverzichtenDatum_Click() {}

// --- Planning ---

void mdiHoofd::mnuPlanningAvond_Click() {}

// --- Spelersbeheer ---

void mdiHoofd::mnuSpelersToevoegen_Click() {}
void mdiHoofd::mnuSpelersVerwijderen_Click() {}
void mdiHoofd::mnuSpelersCheck_Click() {}
void mdiHoofd::mnuSpelersBondsnummer_Click() {}
void mdiHoofd::mnuSpelersNaamplaatjes_Click() {}
void mdiHoofd::mnuSpelersOverzicht_Click() {}

// --- Moyennes ---

void mdiHoofd::mnuMoyenneAanpassen_Click() {}
void mdiHoofd::mnuMoyenneAanpassenRonde1_Click() {}

// --- Diversen ---

void mdiHoofd::mnuDiversenClubnaam_Click()
{
    frmClubNaam dialog(this);
    platform().modal->exec(&dialog);
}

void mdiHoofd::mnuDiversenLogo_Click() {}
void mdiHoofd::mnuDiversenKlok_Click() {}
void mdiHoofd::mnuDiversenCompOverzicht_Click() {}
void mdiHoofd::mnuDiversenCompWijzig_Click() {}
void mdiHoofd::mnuDiversenBondstabelNormaal_Click() {}
void mdiHoofd::mnuDiversenBondstabelRecreanten_Click() {}

// --- Help ---

void mdiHoofd::mnuHelpAlgemeen_Click() {}
void mdiHoofd::mnuHelpWebsite_Click() {}

void mdiHoofd::mnuHelpInfo_Click()
{
    frmToer dialog(this);
    platform().modal->exec(&dialog);
}

void mdiHoofd::mnuDiversenLicence_Click() {}

// --- Toolbar ---

void mdiHoofd::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        close();
        return;
    }
    // "But03" open, "But04" backup, "But06" members, "But08" results, "But09" standings,
    // "But10" matrix, "But11" planning, "But12" help: each as its menu command.
}

} // namespace sw
