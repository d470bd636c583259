/*
 * Compares every player of the loaded competition with his member for a chosen round and offers
 * repairs for names and caramboles. Form_Load places the window and selects the standard round,
 * which runs the first comparison. Each round button runs VergelijkMetLeden again, and so does
 * each repair after it has finished, so the list and the frames show the files as they stand after
 * every action. A row that differs can enable up to four frames; only the name frame and the
 * carambole frame hold a repair button. Handlers run under runGuarded, and the unload hands the
 * players menu back once.
 */
#include "players/frmCheck.h"

#include "platform/MessageService.h"
#include "players/CheckLeden.h"
#include "players/SpelersOverzicht.h"
#include "players/SpelersVenster.h"
#include "records/AppError.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the check window ---

const QString kPlaats = QStringLiteral("frmCheck");
// The window title, passed to PlayersWindow.
const QString kCaption = QStringLiteral("Check op wijzigingen");

// Shown only until the first comparison; VergelijkMetLeden replaces it with one of the two texts
// below, which end in an exclamation mark.
const QString kGeenVerschillenStart = QStringLiteral("Er zijn geen verschillen geconstateerd");
const QString kGeenVerschillen = QStringLiteral("Er zijn geen verschillen geconstateerd !");
const QString kVerschillen = QStringLiteral("Er zijn verschillen geconstateerd !");
const QString kNamenAangepast = QStringLiteral("Namen en/of voornamen bij spelers aangepast !");
const QString kCarAangepast = QStringLiteral("Caramboles bij spelers aangepast !");

// Lists the players whose caramboles were skipped, one per line after the explanation; for two
// players A and B the text ends with the line A and then the line B.
QString nietAangepast(const QStringList &spelers)
{
    return QStringLiteral(
               "Bij deze spelers is het aantal te maken caramboles niet aangepast, omdat het aantal "
               "bij het lid niet tussen 1 en 32767 ligt:") +
           QStringLiteral("\r\n") + spelers.join(QStringLiteral("\r\n"));
}

// The help texts below are reached through Command2_Click by index: 0 names, 1 round, 2
// caramboles, 3 kadrist, 4 no member found.
const QString kHelpNamen = crlfLines(
    {"U heeft, nadat deze competitie is aangemaakt, van een of meerdere leden die aan deze competitie zijn "
     "gekoppeld de achternaam en/of de voornaam aangepast.",
     "U kunt met de knop \"Herstellen bij Spelers\" deze wijzigingen doorvoeren bij de spelergegevens; "
     "de spelers krijgen dan dezelfde naam als bij de ledengegevens.",
     "",
     "N.B. Het doorvoeren van deze wijzigingen heeft geen enkel effect op de stand, het moyenne of het "
     "standaard aantal te maken caramboles."});

const QString kHelpRonde = crlfLines(
    {"Over het algemeen is het niet nodig een ronde te kiezen om verschillen tussen Spelers en Leden te "
     "constateren, met één uitzondering, n.l. als u bij de aanmaak van deze competitie hebt gekozen om het "
     "aantal te maken caramboles zelf in te voeren (dus niet op basis van een moyenne-formule).",
     "Het aantal te maken caramboles van de Spelers wordt dan overgenomen van de Leden.",
     "Heeft u de moyennes aangepast, wijzig dan eerst bij de Leden het aantal te maken caramboles; daarna "
     "kunt "
     "u die wijziging hier bij de Spelers overnemen.",
     "In dat geval moet u hier de juiste ronde kiezen ! Namelijk die ronde waarin u wilt dat de Spelers met "
     "het "
     "nieuwe aantal caramboles gaan spelen !"});

const QString kHelpCaramboles = crlfLines(
    {"U heeft, nadat deze competitie is aangemaakt, van een of meerdere leden die aan deze competitie zijn "
     "gekoppeld het aantal te maken caramboles aangepast.",
     "Als u het aantal te maken caramboles zelf invoert (methode 3), of als het gaat om gewijzigde "
     "caramboles "
     "van kadristen in een libre-competitie, dan krijgen de spelers met de knop \"Herstellen bij Spelers\" "
     "hetzelfde aantal te maken caramboles als bij de ledengegevens.",
     "Deze functie is vooral bedoeld voor gebruik nadat de moyennes zijn aangepast."});

const QString kHelpKadrist = crlfLines(
    {"U heeft, nadat deze competitie is aangemaakt, van een of meerdere leden die aan deze competitie zijn "
     "gekoppeld, zijn deelneming als kadrist in een libre-competitie gewijzigd.",
     "Deze wijziging kunt u hier niet oplossen !",
     "Let op 1: U kunt deze speler wel uit deze competitie verwijderen via het menu Spelersbeheer en dan "
     "Spelers verwijderen uit competitie.",
     "Let op 2: U kunt ook gewoon doorgaan met deze speler in de competitie."});

const QString kHelpGeenLid = crlfLines(
    {"Een of meerdere gekoppelde spelers kunnen niet als lid geïdentificeerd worden. Dat kan twee oorzaken "
     "hebben:",
     "1. Het lid is verwijderd nadat deze competitie is aangemaakt. Dat kan niet ongedaan gemaakt worden; u "
     "kunt gewoon doorgaan met deze speler, of hem verwijderen via het menu Spelersbeheer en dan Spelers "
     "verwijderen uit competitie.",
     "2. Het (Bonds)nummer van het lid is gewijzigd. Wijzig dan ook het nummer van deze speler via het menu "
     "Spelersbeheer en dan (Bonds)nummer aanpassen."});

// The general help, shown by the toolbar's Help key (But04).
const QString kHelp = crlfLines(
    {"In deze lijst wordt een vergelijking gemaakt tussen de gegevens van de Spelers (die aan deze "
     "competitie "
     "zijn gekoppeld) en de gegevens van deze spelers die bij de Leden zijn opgenomen.",
     "Spelers zijn leden die aan een competitie zijn gekoppeld. Bij het koppelen worden de gegevens van het "
     "lid "
     "naar de speler gekopieerd; latere wijzigingen bij de leden komen niet vanzelf bij de spelers terecht.",
     "Hier kunt u de verschillen zien, en in sommige gevallen kunt u ze hier ook oplossen.",
     "Als er een verschil is geconstateerd, worden alle gegevens rood weergegeven en is het vakje niet "
     "aangevinkt."});

// Red marks both the rows that differ and the captions of the difference frames.
const QColor kRood(255, 0, 0);

void kleur(QWidget *w, const QColor &c)
{
    setCaptionColour(w, c);
}

// A boxed, centred, bold label, used for the chosen round and for the outcome of the check.
QLabel *kaderLabel(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

frmCheck::frmCheck(QWidget *parent) : PlayersWindow(kPlaats, kCaption, parent)
{
    buildControls();
    // Form_Load runs guarded, so an invalid standard round is reported as an error of this window.
    runGuarded([this] { Form_Load(); });
}

// unloadOnce keeps the hand-back from running twice when the window was closed before it was
// deleted.
frmCheck::~frmCheck()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

void frmCheck::buildControls()
{
    // The keys But02 and But04 are the ones Toolbar1_ButtonClick tests.
    QVBoxLayout *outer = buildFrame({{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                                     {"But04", "Help", QStyle::SP_MessageBoxQuestion}});

    // The round.
    auto *rondeFrame = new QGroupBox(QStringLiteral(" Kies juiste ronde "), this);
    rondeFrame->setObjectName(QStringLiteral("Frame2"));
    auto *rondes = new QHBoxLayout(rondeFrame);
    auto *groep = new QButtonGroup(this);
    groep->setExclusive(true);
    // Four round buttons in an exclusive group, each stored at Option1 by its round number, so
    // element 0 of Option1 stays null.
    for (int i = 1; i <= 4; ++i) {
        auto *b = new QPushButton(QString::number(i), rondeFrame);
        b->setObjectName(arrayName("Option1", i));
        b->setCheckable(true);
        b->setFixedSize(screenPixels(40), screenPixels(26));
        groep->addButton(b, i);
        rondes->addWidget(b);
        Option1[size_t(i)] = b;
        // Connected to clicked rather than toggled, so clicking the round already chosen runs the
        // comparison again.
        connect(b, &QPushButton::clicked, this, [this, i] { runGuarded([this, i] { Option1_Click(i); }); });
    }
    rondes->addSpacing(20);
    auto *label4 = new QLabel(QStringLiteral("U heeft gekozen voor ronde:"), rondeFrame);
    label4->setObjectName(QStringLiteral("Label4"));
    rondes->addWidget(label4);
    Label3 = kaderLabel(QStringLiteral("Label3"), rondeFrame);
    Label3->setFixedSize(screenPixels(40), screenPixels(24));
    rondes->addWidget(Label3);
    rondes->addSpacing(10);
    // Help for the round choice: Command2 element 1 sits here, while elements 0, 2, 3 and 4 sit in
    // the difference frames.
    Command2[1] = helpButton(arrayName("Command2", 1), rondeFrame);
    Command2[1]->setFixedSize(screenPixels(26), screenPixels(26));
    rondes->addWidget(Command2[1]);
    rondes->addStretch();
    outer->addWidget(rondeFrame);

    // The list.
    ListView1 = maakLijst(this, QStringLiteral("ListView1"),
                          {QStringLiteral("Nr"), QStringLiteral("Naam Speler"), QStringLiteral("Vl"),
                           QStringLiteral("Naam Lid"), QStringLiteral("VL"), QStringLiteral("St Car Sp"),
                           QStringLiteral("St Car Lid"), QStringLiteral("Kadrist Sp"),
                           QStringLiteral("Kadrist lid"), QStringLiteral("Opmerking")},
                          {1200, 2000, 650, 2000, 650, 900, 900, 900, 900, 1000});
    outer->addWidget(ListView1, 1);
    // Only a click on the player's name sorts; see ListView1_ColumnClick.
    onColumnClick(ListView1, [this](int c) { ListView1_ColumnClick(c); });

    // The outcome.
    auto *resultaat = new QHBoxLayout;
    auto *label1 = new QLabel(QStringLiteral("Resultaat check:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    resultaat->addWidget(label1);
    Label2 = kaderLabel(QStringLiteral("Label2"), this);
    // Shown until the first comparison replaces it.
    Label2->setText(kGeenVerschillenStart);
    Label2->setFixedHeight(screenPixels(24));
    resultaat->addWidget(Label2, 1);
    outer->addLayout(resultaat);

    // The four kinds of difference, each with its own frame.
    auto *onder = new QHBoxLayout;
    // Every difference frame starts disabled with a red caption; VergelijkMetLeden enables a frame
    // only when at least one row shows its kind of difference.
    const auto frame = [&](const char *name, const char *caption) {
        auto *f = new QGroupBox(QString::fromUtf8(caption), this);
        f->setObjectName(QString::fromLatin1(name));
        kleur(f, kRood);
        f->setEnabled(false);
        auto *l = new QHBoxLayout(f);
        l->setContentsMargins(6, 4, 6, 4);
        onder->addWidget(f, 1);
        return f;
    };
    // The question mark sits at the right of its frame, hidden until a row shows that frame's
    // difference.
    const auto vraagteken = [&](QGroupBox *f, int index) {
        Command2[size_t(index)] = helpButton(arrayName("Command2", index), f);
        Command2[size_t(index)]->setFixedSize(screenPixels(26), screenPixels(26));
        Command2[size_t(index)]->hide();
        // The cast relies on the frame's layout being the QHBoxLayout that the frame lambda
        // created.
        static_cast<QHBoxLayout *>(f->layout())->addStretch();
        f->layout()->addWidget(Command2[size_t(index)]);
    };
    // The repair button starts hidden and is shown by VergelijkMetLeden when it finds a difference
    // it can repair.
    const auto herstelKnop = [&](QGroupBox *f, const char *name) {
        auto *b = new QPushButton(QStringLiteral("Herstellen bij spelers"), f);
        b->setObjectName(QString::fromLatin1(name));
        b->hide();
        f->layout()->addWidget(b);
        return b;
    };
    Frame1 = frame("Frame1", " Naamverschillen oplossen ");
    Command1 = herstelKnop(Frame1, "Command1");
    vraagteken(Frame1, 0);
    Frame3 = frame("Frame3", " Caramboleverschillen oplossen ");
    Command6 = herstelKnop(Frame3, "Command6");
    vraagteken(Frame3, 2);
    // The kadrist and no-member frames get no repair button, only their help.
    Frame4 = frame("Frame4", " Kadristenverschillen ");
    vraagteken(Frame4, 3);
    Frame5 = frame("Frame5", " Geen lid gevonden ");
    vraagteken(Frame5, 4);
    for (QGroupBox *f : {Frame1, Frame3, Frame4, Frame5})
        f->setMinimumHeight(screenPixels(56));
    outer->addLayout(onder);

    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { runGuarded([this] { Command6_Click(); }); });
    // All five help buttons, including element 1 in the round frame, share Command2_Click, which
    // picks the text by index.
    for (int i = 0; i <= 4; ++i)
        connect(Command2[size_t(i)], &QPushButton::clicked, this,
                [this, i] { runGuarded([this, i] { Command2_Click(i); }); });
}

// --- Events ---

void frmCheck::Form_Load()
{
    // The outer width of 12360 twips leaves room for the ten columns of the list.
    place(12360);
    // Option1 only holds rounds 1 to 4; any other standard round is raised as an error before it
    // can index the array.
    if (iStandaardRonde < 1 || iStandaardRonde > 4)
        throw AppError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    Option1[size_t(iStandaardRonde)]->setChecked(true);
    // setChecked does not emit clicked, so Option1_Click is called here directly to run the first
    // comparison.
    Option1_Click(iStandaardRonde);
}

void frmCheck::Form_Unload()
{
    // Hands back the players menu, with this window's own item losing its check mark.
    geefSpelersbeheerVrij(QStringLiteral("mnuSpelersCheck"));
}

void frmCheck::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        closeWindow();
    else if (key == QLatin1String("But04"))
        showHelp(kHelp);
}

void frmCheck::Option1_Click(int index)
{
    // The round is stored and shown before the file check, so the label shows the choice even when
    // a file is missing; the repairs use this stored round.
    iRonde = static_cast<qint16>(index);
    Label3->setText(getalMetTeken(iRonde));
    if (!filesPresent())
        return;
    VergelijkMetLeden(iRonde);
}

void frmCheck::ListView1_ColumnClick(int column)
{
    // Only column 2, the player's name, sorts; sorteer takes the column 0-based, hence column - 1.
    if (column == 2)
        sorteer(ListView1, column - 1);
}

void frmCheck::Command1_Click()
{
    // Does nothing when the competition this window was bound to is no longer loaded or when
    // either file is missing.
    if (!stillLoaded(m_binding) || !filesPresent())
        return;
    herstelNamen();
    msgBox(kNamenAangepast, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    VergelijkMetLeden(iRonde);
}

void frmCheck::Command6_Click()
{
    if (!stillLoaded(m_binding) || !filesPresent())
        return;
    // Returns the players whose caramboles were left as they were; they are reported after the
    // confirmation.
    const QStringList overgeslagen = herstelCaramboles(rCompetitie, iRonde);
    msgBox(kCarAangepast, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    if (!overgeslagen.isEmpty())
        msgBox(nietAangepast(overgeslagen), MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
    // Comparing again shows what the repair changed and hides the frames that no longer apply.
    VergelijkMetLeden(iRonde);
}

void frmCheck::Command2_Click(int index)
{
    // The index follows the help buttons: 0 names, 1 round, 2 caramboles, 3 kadrist, 4 no member.
    static const QString *const kTeksten[] = {&kHelpNamen, &kHelpRonde, &kHelpCaramboles, &kHelpKadrist,
                                              &kHelpGeenLid};
    // Any index outside 0 to 4 shows nothing.
    if (index >= 0 && index <= 4)
        showHelp(*kTeksten[index]);
}

bool frmCheck::filesPresent()
{
    // The players file is checked only when the members file passes, so the user sees one message
    // at a time.
    return checkMembersFile() && checkPlayersFile();
}

// --- The check ---

void frmCheck::VergelijkMetLeden(qint16 ronde)
{
    // Each comparison starts from an empty list and from grey frames; each row then enables the
    // frames for its own differences.
    ListView1->clear();
    // After a repair its frame usually goes grey with the pressed button in it: the focus then
    // moves to the list that shows the outcome.
    disableKeepingFocus({Frame1, Frame3, Frame4, Frame5}, ListView1);

    bool verschil = false;
    // The sw:: qualification calls the free comparison function rather than this member of the
    // same name; it yields one row per player.
    for (const CheckRij &r : sw::VergelijkMetLeden(ronde)) {
        auto *item = new QTreeWidgetItem(r.kolommen);
        // The box shows the outcome only: a click on it changes nothing.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(0, r.verschil() ? Qt::Unchecked : Qt::Checked);
        // Columns 6 and 7 counted from 1, the two carambole counts, are aligned to the right;
        // setTextAlignment takes them 0-based.
        for (int c : {6, 7})
            item->setTextAlignment(c - 1, Qt::AlignRight | Qt::AlignVCenter);
        if (r.verschil()) {
            verschil = true;
            // A row that differs is red in every column, and its box is left unchecked.
            for (int c = 0; c < ListView1->columnCount(); ++c)
                item->setForeground(c, kRood);
        }
        if (r.geenLid) {
            Frame5->setEnabled(true);
            // Element 4 of Command2 is the help for a player without a member.
            Command2[4]->show();
        }
        if (r.naamVerschil) {
            Frame1->setEnabled(true);
            // A name difference makes Command1 available, together with the help of element 0.
            Command1->show();
            Command2[0]->show();
        }
        if (r.carVerschil) {
            Frame3->setEnabled(true);
            // A carambole difference makes Command6 available, together with the help of element
            // 2.
            Command6->show();
            Command2[2]->show();
        }
        if (r.kadristVerschil) {
            Frame4->setEnabled(true);
            Command2[3]->show();
        }
        ListView1->addTopLevelItem(item);
    }
    // The rows come in the comparison's order; they are shown sorted on the player's name, column
    // 1 counted from 0.
    sorteer(ListView1, 1);

    Label2->setText(verschil ? kVerschillen : kGeenVerschillen);
    // The outcome is red when any row differs and black when none does.
    kleur(Label2, verschil ? kRood : QColor(0, 0, 0));
}

} // namespace sw
