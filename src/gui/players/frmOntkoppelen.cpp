/*
 * Builds the window that lists the players coupled to the loaded competition and removes a clicked
 * player together with all of his results, after a yes/no question. buildControls creates the
 * list, and Form_Load places the window and fills it. ListView2_Click checks the players file and
 * the binding held in m_binding, asks for confirmation, removes the player and refills the list.
 * Form_Unload gives the menu command back.
 */
#include "players/frmOntkoppelen.h"

#include "platform/MessageService.h"
#include "players/SpelersBestand.h"
#include "players/SpelersVenster.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the removal window ---

const QString kPlaats = QStringLiteral("frmOntkoppelen");
const QString kCaption = QStringLiteral("Speler verwijderen");

const QString kVerwijderd = QStringLiteral("Speler en uitslagen verwijderd !");

const QString kHelp = crlfLines(
    {"U kunt hier spelers uit uw competitie verwijderen. Click op de gewenste speler en kies Ja.",
     "Let op 1: Alle uitslagen van deze speler (en dus ook van zijn tegenstanders!) worden verwijderd !",
     "Let op 2: De verwijdering kan niet ongedaan gemaakt worden! U kunt deze speler wel weer aan deze "
     "competitie koppelen, maar die speler heeft dan nog geen partij gespeeld."});

QString vraagVerwijderen(const QString &naam)
{
    // The three lines of the question are joined with CR LF.
    return QStringLiteral("Speler ") + naam + QStringLiteral(" wordt verwijderd !") + QStringLiteral("\r\n") +
           QStringLiteral("En alle uitslagen (ook bij al zijn tegenstanders !) worden ook verwijderd !") +
           QStringLiteral("\r\n") + QStringLiteral("Weet u het zeker ?");
}

} // namespace

frmOntkoppelen::frmOntkoppelen(QWidget *parent) : PlayersWindow(kPlaats, kCaption, parent)
{
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmOntkoppelen::~frmOntkoppelen()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

// The window is created without a parent and handed to showWorkingWindow, which returns it.
frmOntkoppelen *frmOntkoppelen::open()
{
    return showWorkingWindow(new frmOntkoppelen);
}

void frmOntkoppelen::buildControls()
{
    QVBoxLayout *outer =
        buildFrame({{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                    {"But04", "Help", QStyle::SP_MessageBoxQuestion}});

    auto *frame = new QGroupBox(QStringLiteral(" Overzicht spelers, aan competitie gekoppeld "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *layout = new QVBoxLayout(frame);
    auto *uitleg = new QLabel(QStringLiteral("Click op speler om uit competitie te verwijderen"), frame);
    uitleg->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(uitleg);
    ListView2 = maakLijst(frame, QStringLiteral("ListView2"),
                          {QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("VL"),
                           QStringLiteral("Bijzonderheden")},
                          {900, 2400, 750, 1200});
    layout->addWidget(ListView2);
    outer->addWidget(frame, 1);

    connect(ListView2, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { runGuarded([this, item] { ListView2_Click(item); }); });
    enterClicksRow({ListView2});
    onColumnClick(ListView2, [this](int c) { ListView2_ColumnClick(c); });
}

// --- Events ---

void frmOntkoppelen::Form_Load()
{
    place(6510);
    VulSpelersLijst();
}

void frmOntkoppelen::Form_Unload()
{
    geefSpelersbeheerVrij(QStringLiteral("mnuSpelersVerwijderen"));
}

void frmOntkoppelen::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        closeWindow();
    else if (key == QLatin1String("But04"))
        showHelp(kHelp);
}

void frmOntkoppelen::ListView2_ColumnClick(int column)
{
    // Header columns count from 1, so only column 2, Naam, sorts, as list column 1.
    if (column == 2)
        sorteer(ListView2, column - 1);
}

void frmOntkoppelen::ListView2_Click(QTreeWidgetItem *item)
{
    // Ignores clicks on an empty list or beside any row.
    if (ListView2->topLevelItemCount() == 0 || item == nullptr)
        return;
    if (!checkPlayersFile())
        return;
    // Stops unless stillLoaded reports the competition in m_binding as still loaded.
    if (!stillLoaded(m_binding))
        return;
    const qint32 nummer = nummerVan(item);
    const QString naam = SpelerNaam(nummer);
    if (!askYesNo(vraagVerwijderen(naam), MsgIcon::Exclamation, 2))
        return;

    // The removal runs through refreshedWhenChoiceGone with VulSpelersLijst as its refresh. After
    // the confirmation message, the list is filled again in every case.
    refreshedWhenChoiceGone([&] { verwijderSpelerMetUitslagen(nummer); }, [&] { VulSpelersLijst(); });
    msgBox(kVerwijderd, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    VulSpelersLijst();
}

// --- List ---

void frmOntkoppelen::VulSpelersLijst()
{
    // The list is cleared before the players file check, so a failing check leaves it empty.
    ListView2->clear();
    if (checkPlayersFile())
        vulSpelersLijst(ListView2);
}

} // namespace sw
