#include "players/frmKoppelen.h"

#include "members/LedenBestand.h"
#include "platform/MessageService.h"
#include "players/Koppelen.h"
#include "players/SpelersBestand.h"
#include "players/SpelersVenster.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/TeMakenCaramboles.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the linking window ---

const QString kPlaats = QStringLiteral("frmKoppelen");
const QString kCaption = QStringLiteral("Leden koppelen");

const QString kLedenbestandNietGevonden =
    regels({"Ledenbestand niet gevonden !", "U heeft nog geen leden ingevoerd,",
            "of het bestand is beschadigd (gebruik dan Restore)."});

const QString kHelp = regels(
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
    return QStringLiteral("Lid ") + rtrim(lid.Achternaam) + QStringLiteral(", ") + rtrim(lid.Voorletters) +
           QStringLiteral(" wordt niet als speler gekoppeld !") + QStringLiteral("\r\n") +
           QStringLiteral("Het aantal te maken caramboles zou ") + QString::number(caramboles) +
           QStringLiteral(" zijn; dat moet tussen 1 en 32767 liggen.") + QStringLiteral("\r\n") +
           QStringLiteral(
               "Controleer het moyenne en de caramboles van dit lid en de carambole-methode van de "
               "competitie.");
}

} // namespace

frmKoppelen::frmKoppelen(QWidget *parent) : QWidget(parent)
{
    setObjectName(kPlaats);
    buildControls();
    guarded(kPlaats, [this] { Form_Load(); });
}

frmKoppelen::~frmKoppelen()
{
    // A window deleted without being closed still gives the main window back what it took.
    Form_Unload();
}

frmKoppelen *frmKoppelen::open()
{
    auto *w = new frmKoppelen;
    link::toonWerkvenster(w);
    return w;
}

void frmKoppelen::buildControls()
{
    setWindowTitle(kCaption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(4);

    outer->addWidget(maakWerkbalk(
        this,
        {{QStringLiteral("But02"), QStringLiteral("Sluiten"), QStyle::SP_DialogCloseButton},
         {QStringLiteral("But04"), QStringLiteral("Help"), QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { guarded(kPlaats, [this, key] { Toolbar1_ButtonClick(key); }); }));

    auto *row = new QHBoxLayout;
    row->setSpacing(6);

    auto *links = new QGroupBox(QStringLiteral(" Beschikbare leden bij gekozen discipline "), this);
    links->setObjectName(QStringLiteral("Frame1"));
    auto *linksLayout = new QVBoxLayout(links);
    auto *uitleg = new QLabel(QStringLiteral("Click op lid om als speler aan competitie te koppelen"), links);
    uitleg->setObjectName(QStringLiteral("Label1"));
    linksLayout->addWidget(uitleg);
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

    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { guarded(kPlaats, [this, item] { ListView1_Click(item); }); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { guarded(kPlaats, [this, c] { ListView1_ColumnClick(c + 1); }); });
    connect(ListView2->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { guarded(kPlaats, [this, c] { ListView2_ColumnClick(c + 1); }); });
}

// --- Events ---

void frmKoppelen::Form_Load()
{
    setFixedSize(clientWidth(11100), clientHeight(9255));
    move(0, 0);
    VulSpelersLijst();
    VulLedenLijst();
}

void frmKoppelen::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    geefSpelersbeheerVrij(QStringLiteral("mnuSpelersToevoegen"));
}

void frmKoppelen::closeEvent(QCloseEvent *event)
{
    guarded(kPlaats, [this] { Form_Unload(); });
    event->accept();
}

void frmKoppelen::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        sluit(this);
    else if (key == QLatin1String("But04"))
        toonHelp(kHelp);
}

void frmKoppelen::ListView1_ColumnClick(int column)
{
    if (column == 2)
        sorteer(ListView1, column - 1);
}

void frmKoppelen::ListView2_ColumnClick(int column)
{
    if (column == 2)
        sorteer(ListView2, column - 1);
}

void frmKoppelen::ListView1_Click(QTreeWidgetItem *item)
{
    if (ListView1->topLevelItemCount() == 0 || item == nullptr)
        return;
    if (!BestandBestaat(LedenBestand::path())) {
        msgBox(kLedenbestandNietGevonden, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    if (!m_binding.nogGeladen()) {
        msgBox(kCompetitieNietMeerGeladen, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
        return;
    }
    const qint32 nummer = nummerVan(item);
    const auto gevonden = LedenBestand::findByNumber(nummer);
    if (!gevonden)
        return;
    const Lid &lid = gevonden->lid;

    iAntwoord = static_cast<qint16>(
        msgBox(vraagKoppelen(lid), MsgButtons::YesNo, MsgIcon::Information, sMeldingTitel, 1));
    if (iAntwoord != Answer::Yes)
        return;

    const bool kadrist = isKadrist(rCompetitie.Discipline, lid.KadristDiscipline);
    const qint64 caramboles = TeMakenCaramboles(lid.Nummer, 1, kadrist ? -1 : 0, 0);
    if (!isPlayableTarget(caramboles)) {
        msgBox(onspeelbaarDoel(lid, caramboles), MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
        return;
    }
    const Speler speler = nieuweSpeler(lid, rCompetitie, static_cast<qint16>(caramboles));
    voegSpelerToe(speler);

    voegSpelerRijToe(ListView2, speler);
    sorteer(ListView2, 1);
    VulLedenLijst();
}

// --- Lists ---

void frmKoppelen::VulSpelersLijst()
{
    ListView2->clear();
    if (!BestandBestaat(spelersPad()))
        return;
    for (const Speler &s : alleSpelers())
        voegSpelerRijToe(ListView2, s);
    sorteer(ListView2, 1);
}

void frmKoppelen::VulLedenLijst()
{
    ListView1->clear();
    const QList<Lid> leden = LedenBestand::all();
    if (leden.isEmpty())
        return;
    // Whether a member is a player already is looked up in the players file, which the lookup
    // creates, empty, when the competition has none yet.
    spelersBestand().touch();
    QSet<qint32> spelers;
    for (const Speler &s : alleSpelers())
        spelers.insert(s.Nummer);
    for (const Lid &lid : leden) {
        if (spelers.contains(lid.Nummer) || !magKoppelen(lid, rCompetitie))
            continue;
        ListView1->addTopLevelItem(new QTreeWidgetItem(
            QStringList{ZesCijfers(lid.Nummer), rtrim(lid.Achternaam), rtrim(lid.Voorletters)}));
    }
    sorteer(ListView1, 1);
}

} // namespace sw
