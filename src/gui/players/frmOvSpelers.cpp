#include "players/frmOvSpelers.h"

#include "platform/MessageService.h"
#include "platform/Printout.h"
#include "players/SpelersBestand.h"
#include "players/SpelersOverzicht.h"
#include "players/SpelersVenster.h"
#include "records/AppError.h"
#include "results/UitslagenBestand.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/ShellLink.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the players overview ---

const QString kPlaats = QStringLiteral("frmOvSpelers");
const QString kCaption = QStringLiteral("Overzicht aan competitie gekoppelde spelers");

const QString kSpelersbestandNietGevonden =
    regels({"Spelersbestand niet gevonden !", "U heeft nog geen spelers aan de competitie gekoppeld,",
            "of het bestand is beschadigd (gebruik dan Restore)."});

const QString kHelp = regels(
    {"U ziet hier een lijstje met alle spelers die aan de competitie zijn gekoppeld.",
     "U kunt een ronde kiezen, omdat het aantal te maken caramboles en het standaard-moyenne per ronde "
     "kunnen verschillen.",
     "Het aantal partijen dat wordt weergegeven, is het totaal aantal partijen dat een speler in deze "
     "competitie heeft gespeeld.",
     "Met de knop \"Lijst printen\" kunt u het lijstje afdrukken.", "",
     "Tip: als u op een kolomkop met een pijltje naar beneden clickt, wordt de lijst op die kolom "
     "gesorteerd."});

const QString kGereed = QStringLiteral("Overzicht wordt uitgeprint");
const QString kTitel = QStringLiteral("Overzicht gekoppelde spelers in ronde ");

// The columns a click on the header sorts (1-based).
bool sorteerbaar(int column)
{
    return column == 1 || column == 2 || column == 6;
}

// Where a row keeps the number behind a column's text.
constexpr int kWaarde = Qt::UserRole;

// A page holds 56 rows: a new page starts when more than 55 are printed and another follows.
constexpr int kRegelsPerPagina = 55;

} // namespace

frmOvSpelers::frmOvSpelers(QWidget *parent) : QWidget(parent)
{
    setObjectName(kPlaats);
    buildControls();
    guarded(kPlaats, [this] { Form_Load(); });
}

frmOvSpelers::~frmOvSpelers()
{
    // A window deleted without being closed still gives the main window back what it took.
    Form_Unload();
}

frmOvSpelers *frmOvSpelers::open()
{
    auto *w = new frmOvSpelers;
    link::toonWerkvenster(w);
    return w;
}

void frmOvSpelers::buildControls()
{
    setWindowTitle(kCaption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(4);

    outer->addWidget(maakWerkbalk(
        this,
        {{QStringLiteral("But02"), QStringLiteral("Sluiten"), QStyle::SP_DialogCloseButton},
         {QStringLiteral("But03"), QStringLiteral("Lijst printen"), QStyle::SP_FileIcon},
         {QStringLiteral("But05"), QStringLiteral("Help"), QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { guarded(kPlaats, [this, key] { Toolbar1_ButtonClick(key); }); }));

    auto *frame = new QGroupBox(QStringLiteral(" Kies ronde "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *rondes = new QHBoxLayout(frame);
    auto *groep = new QButtonGroup(this);
    groep->setExclusive(true);
    for (int i = 1; i <= 4; ++i) {
        auto *b = new QPushButton(QString::number(i), frame);
        b->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        b->setCheckable(true);
        b->setFixedSize(40, 26);
        groep->addButton(b, i);
        rondes->addWidget(b);
        Option1[static_cast<size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this,
                [this, i] { guarded(kPlaats, [this, i] { Option1_Click(i); }); });
    }
    rondes->addStretch();
    outer->addWidget(frame);

    ListView1 = maakLijst(this, QStringLiteral("ListView1"),
                          {QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("VL"),
                           QStringLiteral("St Car"), QStringLiteral("St Moy"), QStringLiteral("Partijen")},
                          {1100, 2000, 600, 800, 900, 1000});
    // The sortable columns carry a downward arrow, as the help text tells.
    const QIcon pijl = style()->standardIcon(QStyle::SP_ArrowDown);
    for (int column = 1; column <= 6; ++column)
        if (sorteerbaar(column))
            ListView1->headerItem()->setIcon(column - 1, pijl);
    for (int column : {4, 5, 6})
        ListView1->headerItem()->setTextAlignment(column - 1, Qt::AlignRight | Qt::AlignVCenter);
    outer->addWidget(ListView1, 1);

    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { guarded(kPlaats, [this, c] { ListView1_ColumnClick(c + 1); }); });
}

// --- Events ---

void frmOvSpelers::Form_Load()
{
    setFixedSize(clientWidth(7170), clientHeight(9255));
    move(0, 0);
    if (iStandaardRonde < 1 || iStandaardRonde > 4)
        throw AppError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    Option1[static_cast<size_t>(iStandaardRonde)]->setChecked(true);
    Option1_Click(iStandaardRonde);
    iRonde = iStandaardRonde;
}

void frmOvSpelers::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    geefSpelersbeheerVrij(QStringLiteral("mnuSpelersOverzicht"));
}

void frmOvSpelers::closeEvent(QCloseEvent *event)
{
    guarded(kPlaats, [this] { Form_Unload(); });
    event->accept();
}

void frmOvSpelers::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        sluit(this);
    } else if (key == QLatin1String("But03")) {
        if (ListView1->topLevelItemCount() > 0)
            PrintOverzicht();
        else
            QApplication::beep();
    } else if (key == QLatin1String("But05")) {
        toonHelp(kHelp);
    }
}

void frmOvSpelers::Option1_Click(int index)
{
    iRonde = static_cast<qint16>(index);
    VulOverzicht(iRonde);
}

void frmOvSpelers::ListView1_ColumnClick(int column)
{
    if (sorteerbaar(column))
        sorteer(ListView1, column - 1);
}

// --- List ---

void frmOvSpelers::VulOverzicht(qint16 ronde)
{
    if (!BestandBestaat(spelersPad())) {
        msgBox(kSpelersbestandNietGevonden, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    TelSpelers();
    if (iAantalSpelers == 0)
        return;
    const QList<Speler> spelers = alleSpelers();
    const QList<qint32> partijen = telPartijen(spelers, alleUitslagen());

    ListView1->clear();
    for (const Speler &s : spelers) {
        // The count of the first entry with his number (two records may share one).
        qsizetype k = 0;
        while (spelers[k].Nummer != s.Nummer)
            ++k;
        const OverzichtRij r = overzichtRij(s, ronde, partijen[k], rCompetitie.Decimalen);
        auto *item = new QTreeWidgetItem(QStringList{r.nr, r.naam, r.vl, r.stCar, r.stMoy, r.partijen});
        for (int column : {4, 5, 6})
            item->setTextAlignment(column - 1, Qt::AlignRight | Qt::AlignVCenter);
        // The values behind the texts, for lining up the printed columns.
        item->setData(3, kWaarde, qint64(s.Caramboles(ronde)));
        item->setData(4, kWaarde, qint64(s.Moyenne(ronde)));
        item->setData(5, kWaarde, qint64(partijen[k]));
        ListView1->addTopLevelItem(item);
    }
    sorteer(ListView1, 1);
}

// --- Printout ---

void frmOvSpelers::PrintKolomKoppen(Printer &p)
{
    p.setFontSize(10);
    p.setFontBold(true);
    p.tab(9);
    p.write(QStringLiteral("Nr"));
    p.tab(18);
    p.write(QStringLiteral("Naam"));
    p.tab(46);
    p.write(QStringLiteral("VL"));
    p.tab(57);
    p.write(QStringLiteral("St Car"));
    p.tab(67);
    p.write(QStringLiteral("St Moy"));
    p.tab(77);
    p.print(QStringLiteral("Partijen"));
    p.setFontBold(false);
}

void frmOvSpelers::PrintOverzicht()
{
    PrintoutSpec printout;
    printout.place = kPlaats;
    printout.doneText = kGereed;
    printout.orientation = PageOrientation::Portrait;
    printout.fontName = QStringLiteral("Times New Roman");
    const auto koppen = [this](Printer &p) { PrintKolomKoppen(p); };
    runPrintout(printout, [&](Printer &p) {
        sHelpTekst = kTitel + getalMetTeken(iRonde);
        PrintPaginaKop(p, 1, sHelpTekst, 1);
        PrintKolomKoppen(p);
        const int rijen = ListView1->topLevelItemCount();
        const int moyKolom = rCompetitie.Decimalen == 2 ? 74 : 73;
        for (lTeller3 = 1; lTeller3 <= rijen; ++lTeller3) {
            const QTreeWidgetItem *rij = ListView1->topLevelItem(lTeller3 - 1);
            p.tab(9);
            p.write(rij->text(0));
            p.tab(19);
            p.write(rij->text(1));
            p.tab(49);
            p.write(rij->text(2));
            p.tab(65 - AantalCijfers(rij->data(3, kWaarde).toLongLong()));
            p.write(rij->text(3));
            p.tab(moyKolom - AantalCijfersFixed(rij->data(4, kWaarde).toLongLong()));
            p.write(rij->text(4));
            p.tab(86 - AantalCijfers(rij->data(5, kWaarde).toLongLong()));
            p.print(rij->text(5));
            ++iRegelTeller;
            if (lTeller3 < rijen && iRegelTeller > kRegelsPerPagina)
                startNextPage(p, 1, sHelpTekst, koppen);
        }
    });
}

} // namespace sw
