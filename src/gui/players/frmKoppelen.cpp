/*
 * Links members to the loaded competition as players. The left list holds the members who may be
 * linked and are not players yet; the right list holds the players. A click on a member asks for
 * confirmation and links him through koppelGekozenLid. On success the new player's row is added to
 * the right list and the left list is read again, which drops him from it. When the link is
 * refused because of its caramboles target, a message gives the reason and the lists are left as
 * they were.
 */
#include "players/frmKoppelen.h"

#include "members/LedenBestand.h"
#include "platform/MessageService.h"
#include "players/Koppelen.h"
#include "players/SpelersBestand.h"
#include "players/SpelersVenster.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/TeMakenCaramboles.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the linking window ---

const QString kPlaats = QStringLiteral("frmKoppelen");
// The window title, passed to PlayersWindow.
const QString kCaption = QStringLiteral("Leden koppelen");

// Shown by the toolbar's Help key (But04).
const QString kHelp = crlfLines(
    {"U kunt hier leden aan uw competitie koppelen.",
     "Een lid dat aan de competitie is gekoppeld, heet in die competitie een speler.",
     "Click in de linkerlijst op een lid om hem als speler aan de competitie te koppelen; het lid verdwijnt "
     "dan uit de linkerlijst en staat voortaan in de rechterlijst.",
     "In de linkerlijst staan alleen de leden die aan deze competitie gekoppeld kunnen worden.",
     "Mist u een lid, kijk dan bij dat lid of er een moyenne is ingevuld bij de discipline van deze "
     "competitie, of (bij vrije invoer van caramboles) een aantal te maken caramboles.",
     "",
     "Spelers verwijdert u uit de competitie met het menu \"Spelersbeheer\" en dan \"Spelers verwijderen "
     "uit competitie\"."});

QString vraagKoppelen(const Lid &lid)
{
    return QStringLiteral("Lid ") + rtrim(lid.Achternaam) + QStringLiteral(" als speler koppelen ?");
}

// A target outside what a player record holds, or one nobody can reach (0 or less), would be
// stored wrapped or would make every game of his impossible to enter: such a link is refused.
QString onspeelbaarDoel(const Lid &lid, qint64 caramboles)
{
    // For a target of 0 the message reads "Het aantal te maken caramboles zou 0 zijn; dat moet
    // tussen 1 en 32767 liggen."
    return QStringLiteral("Lid ") + rtrim(lid.Achternaam) + QStringLiteral(", ") + rtrim(lid.Voorletters) +
           QStringLiteral(" wordt niet als speler gekoppeld !") + QStringLiteral("\r\n") +
           QStringLiteral("Het aantal te maken caramboles zou ") + QString::number(caramboles) +
           QStringLiteral(" zijn; dat moet tussen 1 en 32767 liggen.") + QStringLiteral("\r\n") +
           QStringLiteral(
               "Controleer het moyenne en de caramboles van dit lid en de carambole-methode van de "
               "competitie.");
}

} // namespace

frmKoppelen::frmKoppelen(QWidget *parent) : PlayersWindow(kPlaats, kCaption, parent)
{
    buildControls();
    // Form_Load runs guarded, so a failure while reading either list is reported as an error of
    // this window.
    runGuarded([this] { Form_Load(); });
}

// unloadOnce keeps the hand-back from running twice when the window was closed before it was
// deleted.
frmKoppelen::~frmKoppelen()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

// Creates the window and passes it to showWorkingWindow, returning whatever that call returns.
frmKoppelen *frmKoppelen::open()
{
    return showWorkingWindow(new frmKoppelen);
}

void frmKoppelen::buildControls()
{
    QVBoxLayout *outer =
        buildFrame({{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                    {"But04", "Help", QStyle::SP_MessageBoxQuestion}});

    auto *row = new QHBoxLayout;
    row->setSpacing(6);

    auto *links = new QGroupBox(QStringLiteral(" Beschikbare leden bij gekozen discipline "), this);
    links->setObjectName(QStringLiteral("Frame1"));
    auto *linksLayout = new QVBoxLayout(links);
    auto *uitleg = new QLabel(QStringLiteral("Click op lid om als speler aan competitie te koppelen"), links);
    uitleg->setObjectName(QStringLiteral("Label1"));
    linksLayout->addWidget(uitleg);
    // The member's number, name and initials, filled by VulLedenLijst.
    ListView1 =
        maakLijst(links, QStringLiteral("ListView1"),
                  {QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("Vl")}, {900, 2700, 900});
    linksLayout->addWidget(ListView1);
    row->addWidget(links, 1);

    // Two grey arrows between the frames, as decoration.
    auto *pijlen = new QLabel(QStringLiteral("\u25B6\n\n\u25B6"), this);
    pijlen->setObjectName(QStringLiteral("Pijlen"));
    pijlen->setAlignment(Qt::AlignCenter);
    pijlen->setStyleSheet(QStringLiteral("color: #808080; font-size: 20pt;"));
    row->addWidget(pijlen);

    auto *rechts = new QGroupBox(QStringLiteral(" Overzicht spelers, aan competitie gekoppeld "), this);
    rechts->setObjectName(QStringLiteral("Frame2"));
    auto *rechtsLayout = new QVBoxLayout(rechts);
    // An empty line where the left frame has its instruction, so that both lists line up.
    auto *leeg = new QLabel(QStringLiteral(" "), rechts);
    rechtsLayout->addWidget(leeg);
    ListView2 = maakLijst(rechts, QStringLiteral("ListView2"),
                          {QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("VL"),
                           QStringLiteral("Bijzonderheden")},
                          {900, 1900, 750, 1200});
    rechtsLayout->addWidget(ListView2);
    row->addWidget(rechts, 1);
    outer->addLayout(row, 1);

    // A single click links: ListView1_Click asks for confirmation first; enterClicksRow is given
    // the left list.
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { runGuarded([this, item] { ListView1_Click(item); }); });
    enterClicksRow({ListView1});
    onColumnClick(ListView1, [this](int c) { ListView1_ColumnClick(c); });
    onColumnClick(ListView2, [this](int c) { ListView2_ColumnClick(c); });
}

// --- Events ---

void frmKoppelen::Form_Load()
{
    // The window is placed before the lists are filled.
    place(11100);
    VulSpelersLijst();
    // The players are read first; VulLedenLijst reads the players file again on its own to leave
    // out the members who already play.
    VulLedenLijst();
}

void frmKoppelen::Form_Unload()
{
    geefSpelersbeheerVrij(QStringLiteral("mnuSpelersToevoegen"));
}

void frmKoppelen::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        closeWindow();
    else if (key == QLatin1String("But04"))
        showHelp(kHelp);
}

void frmKoppelen::ListView1_ColumnClick(int column)
{
    // Only column 2, the name, sorts; sorteer takes the column 0-based.
    if (column == 2)
        sorteer(ListView1, column - 1);
}

// In the players list too, only the name column sorts.
void frmKoppelen::ListView2_ColumnClick(int column)
{
    if (column == 2)
        sorteer(ListView2, column - 1);
}

void frmKoppelen::ListView1_Click(QTreeWidgetItem *item)
{
    // An empty list or a click beside the rows gives no item, and then nothing happens.
    if (ListView1->topLevelItemCount() == 0 || item == nullptr)
        return;
    if (!checkMembersFile())
        return;
    // Linking stops when the competition this window was bound to is no longer loaded.
    if (!stillLoaded(m_binding))
        return;
    // The member is looked up again by the number shown in the row, not taken from the state the
    // list had when it was filled.
    const qint32 nummer = nummerVan(item);
    const auto gevonden = LedenBestand::findByNumber(nummer);
    if (!gevonden) {
        // The list was read earlier; another copy removed or renumbered the member since.
        VulLedenLijst();
        // The left list is refreshed before the error is raised, so it is already current when the
        // report appears.
        throw gekozenLidGewijzigd();
    }
    const Lid &lid = gevonden->lid;

    // Answering no leaves both lists untouched.
    if (!askYesNo(vraagKoppelen(lid), MsgIcon::Information, 1))
        return;

    // Refused: both lists as the files stand now.
    const Koppeling k = refreshedWhenChoiceGone([&] { return koppelGekozenLid(lid); },
                                                [&] {
                                                    VulSpelersLijst();
                                                    VulLedenLijst();
                                                });
    // A refused target changes neither list; only the message names the reason.
    if (!k.gekoppeld) {
        msgBox(onspeelbaarDoel(lid, k.caramboles), MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
        return;
    }
    const Speler &speler = k.speler;

    // Only the new row is added and the list sorted again on the name, without reading the players
    // file again.
    voegSpelerRijToe(ListView2, speler);
    sorteer(ListView2, 1);
    // The member is a player now, so reading the left list again drops him from it.
    VulLedenLijst();
}

// --- Lists ---

void frmKoppelen::VulSpelersLijst()
{
    ListView2->clear();
    // Without a players file the right list stays empty.
    if (BestandBestaat(spelersPad()))
        vulSpelersLijst(ListView2);
}

void frmKoppelen::VulLedenLijst()
{
    ListView1->clear();
    const QList<Lid> leden = LedenBestand::all();
    // Without members the left list stays empty and the players file is left alone.
    if (leden.isEmpty())
        return;
    // Whether a member is a player already is looked up in the players file, which the lookup
    // creates, empty, when the competition has none yet.
    spelersBestand().touch();
    // The numbers of the current players, so that each member needs only one lookup.
    QSet<qint32> spelers;
    for (const Speler &s : alleSpelers())
        spelers.insert(s.Nummer);
    for (const Lid &lid : leden) {
        // A member is left out when he plays already or when magKoppelen rejects him for this
        // competition.
        if (spelers.contains(lid.Nummer) || !magKoppelen(lid, rCompetitie))
            continue;
        // The number is shown through ZesCijfers; nummerVan reads that text back when the row is
        // clicked.
        ListView1->addTopLevelItem(new QTreeWidgetItem(
            QStringList{ZesCijfers(lid.Nummer), rtrim(lid.Achternaam), rtrim(lid.Voorletters)}));
    }
    // The members are shown sorted on the name, column 1 counted from 0.
    sorteer(ListView1, 1);
}

} // namespace sw
