#include "players/frmOntkoppelen.h"

#include "platform/MessageService.h"
#include "players/SpelersBestand.h"
#include "players/SpelersVenster.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the removal window ---

const QString kPlaats = QStringLiteral("frmOntkoppelen");
const QString kCaption = QStringLiteral("Speler verwijderen");

const QString kSpelersbestandNietGevonden =
    regels({"Spelersbestand niet gevonden !", "U heeft nog geen spelers aan de competitie gekoppeld,",
            "of het bestand is beschadigd (gebruik dan Restore)."});

const QString kVerwijderd = QStringLiteral("Speler en uitslagen verwijderd !");

const QString kHelp = regels(
    {"U kunt hier spelers uit uw competitie verwijderen. Click op de gewenste speler en kies Ja.",
     "Let op 1: Alle uitslagen van deze speler (en dus ook van zijn tegenstanders!) worden verwijderd !",
     "Let op 2: De verwijdering kan niet ongedaan gemaakt worden! U kunt deze speler wel weer aan deze "
     "competitie koppelen, maar die speler heeft dan nog geen partij gespeeld."});

QString vraagVerwijderen(const QString &naam)
{
    return QStringLiteral("Speler ") + naam + QStringLiteral(" wordt verwijderd !") + QStringLiteral("\r\n") +
           QStringLiteral("En alle uitslagen (ook bij al zijn tegenstanders !) worden ook verwijderd !") +
           QStringLiteral("\r\n") + QStringLiteral("Weet u het zeker ?");
}

} // namespace

frmOntkoppelen::frmOntkoppelen(QWidget *parent) : QWidget(parent)
{
    setObjectName(kPlaats);
    buildControls();
    guarded(kPlaats, [this] { Form_Load(); });
}

frmOntkoppelen::~frmOntkoppelen()
{
    // A window deleted without being closed still gives the main window back what it took.
    Form_Unload();
}

frmOntkoppelen *frmOntkoppelen::open()
{
    auto *w = new frmOntkoppelen;
    link::toonWerkvenster(w);
    return w;
}

void frmOntkoppelen::buildControls()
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
            [this](QTreeWidgetItem *item) { guarded(kPlaats, [this, item] { ListView2_Click(item); }); });
    connect(ListView2->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { guarded(kPlaats, [this, c] { ListView2_ColumnClick(c + 1); }); });
}

// --- Events ---

void frmOntkoppelen::Form_Load()
{
    setFixedSize(clientWidth(6510), clientHeight(9255));
    move(0, 0);
    VulSpelersLijst();
}

void frmOntkoppelen::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    geefSpelersbeheerVrij(QStringLiteral("mnuSpelersVerwijderen"));
}

void frmOntkoppelen::closeEvent(QCloseEvent *event)
{
    guarded(kPlaats, [this] { Form_Unload(); });
    event->accept();
}

void frmOntkoppelen::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        sluit(this);
    else if (key == QLatin1String("But04"))
        toonHelp(kHelp);
}

void frmOntkoppelen::ListView2_ColumnClick(int column)
{
    if (column == 2)
        sorteer(ListView2, column - 1);
}

void frmOntkoppelen::ListView2_Click(QTreeWidgetItem *item)
{
    if (ListView2->topLevelItemCount() == 0 || item == nullptr)
        return;
    if (!BestandBestaat(spelersPad())) {
        msgBox(kSpelersbestandNietGevonden, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    if (!m_binding.nogGeladen()) {
        msgBox(kCompetitieNietMeerGeladen, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
        return;
    }
    const qint32 nummer = nummerVan(item);
    const QString naam = SpelerNaam(nummer);
    iAntwoord = static_cast<qint16>(
        msgBox(vraagVerwijderen(naam), MsgButtons::YesNo, MsgIcon::Exclamation, sMeldingTitel, 2));
    if (iAntwoord != Answer::Yes)
        return;

    verwijderSpelerMetUitslagen(nummer);
    msgBox(kVerwijderd, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    VulSpelersLijst();
}

// --- List ---

void frmOntkoppelen::VulSpelersLijst()
{
    ListView2->clear();
    if (!BestandBestaat(spelersPad())) {
        msgBox(kSpelersbestandNietGevonden, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    for (const Speler &s : alleSpelers())
        voegSpelerRijToe(ListView2, s);
    sorteer(ListView2, 1);
}

} // namespace sw
