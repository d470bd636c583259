// The commands of the main window's menus and toolbar. Most run from the command table
// (Commands.cpp); the few that open no window are here. An error escaping a handler is reported
// and the program goes on.
#include "shell/Hoofd.h"
#include "shell/mdiHoofd.h"

#include "platform/MessageService.h"
#include "platform/Services.h"
#include "shell/Commands.h"
#include "shell/ModStootwerk.h"
#include "shell/Settings.h"
#include "shell/WindowParts.h"

#include <QUrl>
#include <stdexcept>

namespace sw {
namespace {

// Turns the Latin-1 item name into a QString and hands it to commands::runMenuCommand, so each
// menu handler below needs only the one call.
void run(const char *item)
{
    commands::runMenuCommand(QString::fromLatin1(item));
}

QString licenceText()
{
    // The paragraphs are passed as separate entries; the empty entry leaves a blank line between
    // the two sections of the text.
    return crlfLines(
        {"UITSLUITING AANSPRAKELIJKHEID",
         "Dit programma wordt kosteloos ter beschikking gesteld en u gebruikt het op eigen risico. "
         "De maker is niet aansprakelijk voor enige schade, van welke aard ook, die voortvloeit "
         "uit het gebruik van dit programma of uit het niet kunnen gebruiken ervan, het verlies "
         "van gegevens daaronder begrepen. Maak daarom regelmatig een backup van uw competities "
         "en van uw ledenbestand.",
         "", "INTELECTUEEL EIGENDOM",
         "Het programma, de helpteksten en de afbeeldingen blijven eigendom van de maker. U mag "
         "het programma vrij gebruiken en ongewijzigd aan anderen doorgeven, mits u er geen "
         "vergoeding voor vraagt. Het is niet toegestaan het programma te wijzigen, te "
         "ontleden of onder een andere naam te verspreiden."});
}

// Used twice: alone when opening the website throws, and as the first line of the longer text
// shown when no browser is found.
const QString kWebsiteMislukt = QStringLiteral("Openen van website mislukt !");

QString geenBrowserText()
{
    // The explanation comes first and the web address last, on a line of its own, so that the user
    // can read it off and type it into a browser.
    return kWebsiteMislukt + QStringLiteral("\r\n") +
           crlfLines({"Er is op deze computer geen webbrowser gevonden die de website kan openen.",
                      "U kunt het adres ook zelf in een webbrowser intikken:"}) +
           QStringLiteral("\r\n") + settings::kWebAdres;
}

} // namespace

// --- Bestand ---

void mdiHoofd::mnuBestandNieuw_Click()
{
    // Each menu handler passes its own method name, without the _Click suffix, as the key for the
    // command table.
    run("mnuBestandNieuw");
}
void mdiHoofd::mnuBestandOpen_Click()
{
    run("mnuBestandOpen");
}
void mdiHoofd::mnuBestandRestore_Click()
{
    run("mnuBestandRestore");
}
void mdiHoofd::mnuBestandBackup_Click()
{
    run("mnuBestandBackup");
}

// Closing the competition goes straight to SluitCompetitie instead of through the command table.
void mdiHoofd::mnuBestandSluiten_Click()
{
    SluitCompetitie();
}

// The main window's unload does the rest of the exit.
void mdiHoofd::mnuBestandExit_Click()
{
    close();
}

// --- Ledenbeheer ---

void mdiHoofd::mnuLedenNieuw_Click()
{
    run("mnuLedenNieuw");
}
void mdiHoofd::mnuLedenWijzig_Click()
{
    run("mnuLedenWijzig");
}
void mdiHoofd::mnuLedenDelete_Click()
{
    run("mnuLedenDelete");
}
void mdiHoofd::mnuLedenOverzicht_Click()
{
    run("mnuLedenOverzicht");
}
void mdiHoofd::mnuLedenEtiket_Click()
{
    run("mnuLedenEtiket");
}
void mdiHoofd::mnuLedenBackup_Click()
{
    run("mnuLedenBackup");
}
void mdiHoofd::mnuLedenRestore_Click()
{
    run("mnuLedenRestore");
}

// --- Disciplines ---

void mdiHoofd::mnuDisciplinesOverzicht_Click()
{
    run("mnuDisciplinesOverzicht");
}

// --- Uitslagen ---

void mdiHoofd::mnuUitslagenInvoer_Click()
{
    run("mnuUitslagenInvoer");
}
void mdiHoofd::mnuUitslagenWijzig_Click()
{
    run("mnuUitslagenWijzig");
}
void mdiHoofd::mnuUitslagenDelete_Click()
{
    run("mnuUitslagenDelete");
}

// --- Overzichten ---

void mdiHoofd::mnuOverzichtenStand_Click()
{
    run("mnuOverzichtenStand");
}
void mdiHoofd::mnuOverzichtenMatrix_Click()
{
    run("mnuOverzichtenMatrix");
}
void mdiHoofd::mnuOverzichtenSpeler_Click()
{
    run("mnuOverzichtenSpeler");
}
void mdiHoofd::mnuOverzichtenDatum_Click()
{
    run("mnuOverzichtenDatum");
}

// --- Planning ---

void mdiHoofd::mnuPlanningAvond_Click()
{
    run("mnuPlanningAvond");
}

// --- Spelersbeheer ---

void mdiHoofd::mnuSpelersToevoegen_Click()
{
    run("mnuSpelersToevoegen");
}
void mdiHoofd::mnuSpelersVerwijderen_Click()
{
    run("mnuSpelersVerwijderen");
}
void mdiHoofd::mnuSpelersCheck_Click()
{
    run("mnuSpelersCheck");
}
void mdiHoofd::mnuSpelersBondsnummer_Click()
{
    run("mnuSpelersBondsnummer");
}
void mdiHoofd::mnuSpelersNaamplaatjes_Click()
{
    run("mnuSpelersNaamplaatjes");
}
void mdiHoofd::mnuSpelersOverzicht_Click()
{
    run("mnuSpelersOverzicht");
}

// --- Moyennes ---

void mdiHoofd::mnuMoyenneAanpassen_Click()
{
    run("mnuMoyenneAanpassen");
}
void mdiHoofd::mnuMoyenneAanpassenRonde1_Click()
{
    run("mnuMoyenneAanpassenRonde1");
}

// --- Diversen ---

void mdiHoofd::mnuDiversenClubnaam_Click()
{
    run("mnuDiversenClubnaam");
}
void mdiHoofd::mnuDiversenLogo_Click()
{
    run("mnuDiversenLogo");
}
void mdiHoofd::mnuDiversenKlok_Click()
{
    run("mnuDiversenKlok");
}
void mdiHoofd::mnuDiversenCompOverzicht_Click()
{
    run("mnuDiversenCompOverzicht");
}
void mdiHoofd::mnuDiversenCompWijzig_Click()
{
    run("mnuDiversenCompWijzig");
}
void mdiHoofd::mnuDiversenBondstabelNormaal_Click()
{
    run("mnuDiversenBondstabelNormaal");
}
void mdiHoofd::mnuDiversenBondstabelRecreanten_Click()
{
    run("mnuDiversenBondstabelRecreanten");
}

// --- Help ---

void mdiHoofd::mnuHelpAlgemeen_Click()
{
    run("mnuHelpAlgemeen");
}

// A shell that cannot be reached, and a system without a browser for the address, are both reported;
// the second names the address, so that the user can still get there.
void mdiHoofd::mnuHelpWebsite_Click()
{
    // Both failure paths share this box (OK button, information icon, the same caption), so the
    // user sees the same kind of message whichever way the open fails.
    const auto mislukt = [](const QString &text) {
        msgBox(text, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Let op !"));
    };
    try {
        // With no URL service registered, the throw sends control to the catch below, so the user
        // still gets the short failure message instead of nothing happening.
        if (!platform().urls)
            throw std::runtime_error("no shell");
        // The lambda is handed to the URL service as its failure handler; when it runs, it shows
        // the longer text that ends with the address.
        platform().urls->open(QUrl(settings::kWebAdres), [mislukt] { mislukt(geenBrowserText()); });
    } catch (...) {
        // Catches the missing-service case above and any exception thrown by open itself; these
        // get only the short line, without the address.
        mislukt(kWebsiteMislukt);
    }
}

void mdiHoofd::mnuHelpInfo_Click()
{
    run("mnuHelpInfo");
}

void mdiHoofd::mnuDiversenLicence_Click()
{
    // The licence text is built here and shown with showHelp, so this command does not go through
    // the command table.
    showHelp(licenceText());
}

// --- Toolbar ---

void mdiHoofd::Toolbar1_ButtonClick(const QString &key)
{
    // Toolbar key But02 closes the main window, the same call the Exit menu makes; the return
    // keeps that key out of the toolbar command table.
    if (key == QLatin1String("But02")) {
        close();
        return;
    }
    // Every other key is passed unchanged to the toolbar command table.
    commands::runToolbarCommand(key);
}

} // namespace sw
