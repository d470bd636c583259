/*
 * Enters, changes or deletes one member of the members file: m_mode, taken from iLidModus at
 * construction, picks saveNew (1), saveChange (2) or saveDelete (3). buildControls lays out number
 * and names on a first tab, address data on a second, the kadrist options and twelve discipline
 * rows of caramboles and moyenne; Form_Load then adapts that layout to the mode, showing the
 * member chooser only in modes 2 and 3. Choosing a member copies its record into the boxes and
 * remembers its record place and number. Command3 validates the boxes and writes through
 * LedenBestand, which checks again at write time that the number is free and that the place still
 * holds the chosen member. Closing hands back the menu and toolbar state matching the mode.
 */
#include "members/frmLidNieuw.h"

#include "members/FieldEdit.h"
#include "members/LedenBestand.h"
#include "members/LedenHooks.h"
#include "members/NumericText.h"
#include "platform/MessageService.h"
#include "shell/ModStootwerk.h"
#include "shell/NameOrder.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace sw {
namespace {

// --- Texts of the member window ---

const char *const kCaption[] = {"", "Nieuw lid invoeren", "Bestaand lid wijzigen",
                                "Bestaand lid verwijderen"};
// Indexed by m_mode, like kCaption and kSaveToolTip; entry 0 is empty because the modes start at
// 1, and Form_Load only reads entries 1 to 3.
const char *const kSaveCaption[] = {"", "Opslaan", "Wijzigen", "Verwijder"};
const char *const kSaveToolTip[] = {"", "Gegevens nieuw lid opslaan", "Wijzigingen opslaan",
                                    "Gekozen lid verwijderen"};

// Each list entry becomes one line of the message, joined by crlfLines; kM1 to kM12 are shown by
// refuse, askYesNo or msgBox in the save steps below.
const QString kM1 = crlfLines({"U moet een uniek (bonds)nummer toekennen aan elk lid dat u aanmaakt!"});
const QString kM2 = crlfLines({"U moet een uniek (bonds)nummer toekennen!"});
const QString kM3 = crlfLines({"Dit (bonds)nummer is al in gebruik!", "Kies een uniek nummer."});
const QString kM4 = crlfLines({"U moet een achternaam invullen !"});
const QString kM5 = crlfLines({"Als een speler als kadrist meedoet in een librecompetitie,",
                               "moet u bij die kaderdiscipline een aantal te maken caramboles invoeren!"});
const QString kM6 = crlfLines({"Als een speler als kadrist meedoet in een librecompetitie,",
                               "moet u bij die kaderdiscipline een moyenne invoeren!"});
const QString kM7 = crlfLines({"U hebt bij deze speler geen enkel moyenne ingevuld !",
                               "dat betekent dat u dit lid niet aan een competitie kunt koppelen.",
                               "Wilt u vóór het opslaan nog een moyenne invoeren ?"});
const QString kM8 = crlfLines({"Nieuw lid aangemaakt!"});
const QString kM9 = crlfLines({"U moet eerst een lid kiezen!"});
const QString kM10 = crlfLines(
    {"Gegevens gewijzigd!", "Let op: als dit lid als speler aan een competitie is gekoppeld,",
     "dan zijn de hier aangebrachte wijzigingen nog niet doorgevoerd in die competitie.",
     "Gebruik daarvoor het menu \"Spelersbeheer\" en dan \"Check op wijzigingen bij leden\".",
     "Bij wijziging van een (bonds)nummer moet u kiezen voor Spelersbeheer en dan (Bonds)nummer wijzigen."});
const QString kM11 = crlfLines({"Weet u het zeker ?"});
const QString kM12 = crlfLines(
    {"Lid verwijderd!", "Let op: als het zojuist verwijderde lid als speler aan een competitie is gekoppeld,",
     "dan blijft dit lid als speler meedoen in die competitie.",
     "U wordt dringend aangeraden deze speler ook uit de competitie(s) te verwijderen !",
     "Gebruik daarvoor het menu \"Spelersbeheer\" en dan \"Spelers verwijderen uit competitie\"."});
// The chosen member is no longer where it was chosen (the file changed behind the window's back).
const QString kGekozenLidWeg = crlfLines({"Het gekozen lid staat niet meer in het ledenbestand!",
                                          "Kies het lid opnieuw; er is niets opgeslagen."});

// The help texts are chosen per mode by Toolbar1_ButtonClick and Command1_Click, and always pass
// through showHelp.
const QString kHelpNummerNieuw = crlfLines(
    {"Elk lid moet een uniek nummer hebben. Het programma geeft automatisch het eerste beschikbare nummer, "
     "maar dat hoeft u niet over te nemen.",
     "U kunt hiervoor bijvoorbeeld het Bondsnummer van uw leden gebruiken, maar u kunt ook een zelf te "
     "kiezen "
     "nummer gebruiken, als het maar uniek is.",
     "Als u een nummer invoert dat al in gebruik is, krijgt u een waarschuwing; kies dan een ander nummer."});
const QString kHelpNummerWijzig = crlfLines(
    {"U kunt het (bonds)nummer van een lid wijzigen, maar denk daarbij aan het volgende:",
     "1. Ook het nieuwe nummer moet uniek zijn; als dit nummer al in gebruik is, krijgt u een waarschuwing;",
     "2. Als dit lid aan een of meerdere competities is gekoppeld, dan moet u handmatig het (bonds)nummer "
     "van "
     "die spelers in elke competitie aanpassen! Als u een competitie hebt geopend, doet u dat via het menu "
     "Spelersbeheer en dan (Bonds)nummer aanpassen.",
     "3. Als u van een lid het (Bonds)nummer wijzigt, komt het oude nummer weer vrij. Als u dat nummer "
     "toekent "
     "aan een ander lid vóórdat u het (bonds)nummer van de speler gekoppeld aan een competitie ook hebt "
     "gewijzigd, gaat het falikant fout: het \"oude lid\" wordt dan gekoppeld aan het \"nieuwe lid\"! Wijzig "
     "dus "
     "eerst het (bonds)nummer van de speler, die aan een competitie is gekoppeld."});
const QString kHelpExtra = crlfLines(
    {"Deze gegevens zijn optioneel; u hoeft ze niet in te voeren.",
     "Echter, als u straks gebruik maakt van de mogelijkheid om etiketten uit te draaien van uw leden, dan "
     "worden de velden naam, adres, postcode en woonplaats gebruikt op die etiketten.",
     "De overige gegevens kunt u oproepen en printen bij Overzicht leden."});
const QString kHelpKadrist = crlfLines(
    {"Er zijn nogal wat clubs die kadristen hebben die wel meedoen in de libre-competitie op de club.",
     "Als u voor zo'n kadrist de normale moyenne-formule zou toepassen, dan moet zo'n lid een bizar aantal "
     "caramboles maken.",
     "Vandaar dat u hier kunt aangeven of dit lid als kadrist meedoet aan een libre-competitie; dit lid "
     "krijgt "
     "dan een speciale behandeling: Het moyenne en het aantal caramboles (verplicht) dat dit lid als kadrist "
     "moet maken, wordt dan gebruikt in de libre-competitie. Vink aan als wat voor soort kadrist dit lid "
     "meedoet aan de libre-competitie; dat kan zowel voor libre klein als voor libre groot.",
     "",
     "N.B. Speelt deze speler in een libre-competitie met een eigen libre-moyenne (moet u dan invoeren bij "
     "libre-klein of libre-groot) dan moet u kiezen voor \"nee\"; deze speler speelt dan gewoon mee in een "
     "libre-competitie met zijn eigen libre-moyenne."});
const QString kHelpNieuw = crlfLines(
    {"U kunt hier een nieuw lid toevoegen. Dit lid kunt u dan koppelen aan een aan te maken competitie.",
     "Let op 1: U kunt leden alleen koppelen aan een competitie als er voor de desbetreffende discipline een "
     "moyenne ingevuld is.",
     "Let op 2: U hoeft hier alleen te maken caramboles in te voeren als u straks bij de aanmaak van een "
     "competitie kiest voor \"Vrije invoer van caramboles\"; het aantal dat u hier invult wordt dan "
     "gebruikt. "
     "Bij alle andere methoden van carambole bepaling wordt het aantal door het programma berekend.",
     "Let op 3: U kunt kadristen met hun kader-moyenne en kader-caramboles laten meespelen in een "
     "libre-competitie (klein of groot); vink het vakje aan en vul een moyenne en aantal caramboles in bij "
     "de "
     "desbetreffende kader-discipline.",
     "Let op 4: Heeft een kadrist een eigen libre-moyenne, vul die dan in bij het libre-moyenne en vink het "
     "vakje niet aan bij kadrist in libre-competitie."});
const QString kHelpWijzigKnop = crlfLines(
    {"U kunt hier gegevens van reeds ingevoerde leden wijzigen.",
     "Let op: Als u een lid al aan een competitie hebt gekoppeld, dan blijven de gegevens van dit lid als "
     "speler van die competitie ongewijzigd! Wilt u die wijzigingen ook bij dit lid als speler bij een "
     "competitie wijzigen, kies dan in het menu \"SpelersBeheer\" op \"Check op wijzigingen bij leden\"; in "
     "sommige gevallen kunnen de wijzigingen als lid doorgevoerd worden bij dit lid als speler (niet altijd: "
     "als u het moyenne op 0 stelt, wordt die wijziging niet doorgevoerd bijvoorbeeld)."});
const QString kHelpWijzigWerkbalk = crlfLines(
    {"U kunt hier gegevens van reeds ingevoerde leden wijzigen.",
     "Let op: Als u een lid al aan een competitie hebt gekoppeld, dan blijven de gegevens van dit lid als "
     "speler van die competitie ongewijzigd! Wilt u die wijzigingen ook bij dit lid als speler bij een "
     "competitie wijzigen, kies dan in het menu \"SpelersBeheer\" op \"Check op wijzigingen bij leden\"; in "
     "sommige gevallen kunnen de wijzigingen als lid doorgevoerd worden bij dit lid als speler."});
const QString kHelpVerwijderKnop = crlfLines(
    {"U kunt hier een lid verwijderen.", "", "Belangrijke opmerking !!",
     "Als dit lid als speler aan een competitie is gekoppeld, dan wordt u dringend aangeraden die speler ook "
     "bij die competitie te verwijderen !",
     "De reden is dat het ledennummer van dit lid weer beschikbaar komt; als u een nieuw lid aanmaakt, kan "
     "dit "
     "lid het nummer krijgen van het zojuist vervallen lid (hoeft niet, maar het kan). De relatie tussen "
     "Leden "
     "en Spelers wordt dan verstoord."});
const QString kHelpVerwijderWerkbalk = crlfLines(
    {"U kunt hier een lid verwijderen.",
     "Let op 1: Als dit lid aan een competitie is gekoppeld, dan blijft dit lid als speler aan die "
     "competitie "
     "gekoppeld. Wilt u dit lid ook als speler verwijderen, kies dan \"Spelerbeheer\" en dan \"Speler uit "
     "competitie verwijderen\". ",
     "Let op 2: Als dit lid als speler aan een competitie gekoppeld blijft, dan kan (uiteraard) bij een "
     "periode-overgang het moyenne van dit lid niet aangepast worden."});

// Parallel to kKadristCode: Option1(i) has caption kOptionCaption[i] and stores kKadristCode[i];
// entries 1 to 3 fill the libre klein column and 4 to 6 the libre groot column.
const char *const kOptionCaption[7] = {"Neen",
                                       "(Anker)kader 38/2",
                                       "Kader 57/2",
                                       "Ankerkader 57/2",
                                       "Ankerkader 47/2",
                                       "Ankerkader 47/1",
                                       "Ankerkader 71/2"};
// The KadristDiscipline code of Option1(i).
constexpr qint16 kKadristCode[7] = {0, 4, 5, 6, 10, 11, 12};

// --- Look ---

int px(int twips)
{
    // Twips are converted rounding down, so a frame size never grows by a partial pixel.
    return twipsToPixelsDown(twips);
}

// A monospaced font, so the width of '0' holds for every character typed into a box.
QFont boxFont() { return QFont(QStringLiteral("Courier New"), 9); }

} // namespace

// m_mode must be set before Form_Load runs, since Form_Load picks caption, chooser and proposed
// number from it; Form_Load runs inside runGuarded like every event handler of this window.
frmLidNieuw::frmLidNieuw(QWidget *parent) : WorkingWindow(QStringLiteral("frmLidNieuw"), parent)
{
    m_mode = iLidModus;
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmLidNieuw::~frmLidNieuw()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

void frmLidNieuw::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    const QFont courier = boxFont();
    // Box widths come from this advance: Text1 with maxLength 6 gets six advances of '0' plus 10
    // pixels of frame, so six digits always fit.
    const int charWidth = QFontMetrics(courier).horizontalAdvance(QLatin1Char('0'));
    // Every field box is a FieldEdit of the given kind and maximum length, with the shared Courier
    // font and a width fixed from charWidth and maxLength.
    auto box = [&](const QString &name, FieldEdit::Kind kind, int maxLength, bool select, QWidget *parent) {
        auto *e = new FieldEdit(kind, maxLength, select, parent);
        e->setObjectName(name);
        e->setFont(courier);
        e->setFixedWidth(charWidth * maxLength + 10);
        return e;
    };
    // Help buttons are stored in Command1 at their index; only indices 0, 1, 4 and 5 are made,
    // which are exactly the cases Command1_Click handles.
    auto addHelpButton = [&](int index, QWidget *parent) {
        QPushButton *b = helpButton(arrayName("Command1", index), parent);
        b->setFixedSize(screenPixels(24), screenPixels(24));
        Command1[index] = b;
        // index is captured by value, so each button reports its own slot even though one lambda
        // makes them all.
        connect(b, &QPushButton::clicked, this,
                [this, index] { runGuarded([=, this] { Command1_Click(index); }); });
        return b;
    };
    auto label = [](const QString &text, QWidget *parent) { return new QLabel(text, parent); };

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(3);

    // Toolbar.
    Toolbar1 =
        makeToolbar(this,
                    {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                     {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
                    [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });
    outer->addWidget(Toolbar1);

    // Tab strip with the frames "Verplicht" and "Extra".
    TabStrip1 = new QTabWidget(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    auto *frameVerplicht = new QWidget;
    frameVerplicht->setObjectName(QStringLiteral("FrameVerplicht"));
    frameExtra = new QWidget;
    frameExtra->setObjectName(QStringLiteral("FrameExtra"));
    TabStrip1->addTab(frameVerplicht, QStringLiteral("Verplicht"));
    TabStrip1->addTab(frameExtra, QStringLiteral("Extra"));
    TabStrip1->tabBar()->setTabData(0, QStringLiteral("Tab01"));
    TabStrip1->tabBar()->setTabData(1, QStringLiteral("Tab02"));

    {
        auto *g = new QGridLayout(frameVerplicht);
        g->setContentsMargins(10, 8, 10, 8);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(6);
        lblKiesLid = label(QStringLiteral("Kies lid"), frameVerplicht);
        Combo3 = new QComboBox(frameVerplicht);
        Combo3->setObjectName(QStringLiteral("Combo3"));
        Combo3->setFixedWidth(charWidth * 20 + 40);
        Combo3->setMaxVisibleItems(20);
        for (QWidget *w : {static_cast<QWidget *>(lblKiesLid), static_cast<QWidget *>(Combo3)}) {
            QSizePolicy sp = w->sizePolicy();
            sp.setRetainSizeWhenHidden(true); // the rows below stay where they are in every mode
            w->setSizePolicy(sp);
        }
        Text1 = box(QStringLiteral("Text1"), FieldEdit::Kind::Digits, 6, true, frameVerplicht);
        Text2 = box(QStringLiteral("Text2"), FieldEdit::Kind::Text, 6, true, frameVerplicht);
        Text3 = box(QStringLiteral("Text3"), FieldEdit::Kind::Text, 20, true, frameVerplicht);
        g->addWidget(lblKiesLid, 0, 0);
        // Combo3 spans columns 1 and 2 so the 20-character chooser is not cut by the narrower
        // Voorletters column.
        g->addWidget(Combo3, 0, 1, 1, 2, Qt::AlignLeft);
        g->addWidget(label(QStringLiteral("(Bonds)nummer"), frameVerplicht), 1, 0);
        auto *nummerRij = new QHBoxLayout;
        nummerRij->setSpacing(6);
        nummerRij->addWidget(Text1);
        nummerRij->addWidget(addHelpButton(0, frameVerplicht));
        nummerRij->addStretch();
        g->addLayout(nummerRij, 1, 1, 1, 2);
        g->addWidget(label(QStringLiteral("Voorletters"), frameVerplicht), 2, 0);
        g->addWidget(Text2, 2, 1, Qt::AlignLeft);
        g->addWidget(label(QStringLiteral("Achternaam"), frameVerplicht), 3, 0);
        g->addWidget(Text3, 3, 1, 1, 2, Qt::AlignLeft);
        // Column 2 takes the spare width and row 4 the spare height, so the rows stay packed at
        // the top left.
        g->setColumnStretch(2, 1);
        g->setRowStretch(4, 1);
    }
    {
        auto *g = new QGridLayout(frameExtra);
        g->setContentsMargins(10, 6, 10, 6);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(3);
        Text4 = box(QStringLiteral("Text4"), FieldEdit::Kind::Text, 30, false, frameExtra);
        Text5 = box(QStringLiteral("Text5"), FieldEdit::Kind::Text, 7, true, frameExtra);
        Text6 = box(QStringLiteral("Text6"), FieldEdit::Kind::Text, 25, true, frameExtra);
        Text7 = box(QStringLiteral("Text7"), FieldEdit::Kind::Text, 12, true, frameExtra);
        Text8 = box(QStringLiteral("Text8"), FieldEdit::Kind::Text, 12, true, frameExtra);
        Text9 = box(QStringLiteral("Text9"), FieldEdit::Kind::Text, 40, true, frameExtra);
        const std::pair<const char *, QLineEdit *> rows[] = {{"Adres", Text4},  {"Postcode", Text5},
                                                             {"Plaats", Text6}, {"Telefoon", Text7},
                                                             {"Mobiel", Text8}, {"E-mail", Text9}};
        int r = 0;
        for (const auto &[caption, edit] : rows) {
            g->addWidget(label(QString::fromLatin1(caption), frameExtra), r, 0);
            g->addWidget(edit, r, 1, Qt::AlignLeft);
            ++r;
        }
        // The help button sits right of the first row, Adres, in a column of its own.
        g->addWidget(addHelpButton(1, frameExtra), 0, 2, Qt::AlignRight);
        g->setColumnStretch(1, 1);
    }
    outer->addWidget(TabStrip1);

    // Kadrist choice.
    frameKadrist = new QGroupBox(QStringLiteral(" Kadrist in libre-competitie ? "), this);
    frameKadrist->setObjectName(QStringLiteral("FrameKadrist"));
    {
        auto *g = new QGridLayout(frameKadrist);
        g->setContentsMargins(10, 4, 10, 6);
        g->setHorizontalSpacing(14);
        g->setVerticalSpacing(1);
        // All seven buttons share frameKadrist as parent, so Qt's auto-exclusive radio behaviour
        // keeps exactly one checked once one is set.
        for (int i = 0; i <= 6; ++i) {
            Option1[i] = new QRadioButton(QString::fromLatin1(kOptionCaption[i]), frameKadrist);
            Option1[i]->setObjectName(arrayName("Option1", i));
        }
        // Option1[0] spans rows 1 to 3 beside both columns; for i = 2 the loop below puts
        // Option1[2] in row 2 of the libre klein column and Option1[5] in row 2 of the libre groot
        // column.
        g->addWidget(Option1[0], 1, 0, 3, 1, Qt::AlignVCenter);
        g->addWidget(label(QStringLiteral("Bij libre klein:"), frameKadrist), 0, 1);
        g->addWidget(label(QStringLiteral("Bij libre groot:"), frameKadrist), 0, 2);
        for (int i = 1; i <= 3; ++i) {
            g->addWidget(Option1[i], i, 1);
            g->addWidget(Option1[i + 3], i, 2);
        }
        g->addWidget(addHelpButton(4, frameKadrist), 0, 3, 4, 1, Qt::AlignRight | Qt::AlignVCenter);
        g->setColumnStretch(3, 1);
    }
    outer->addWidget(frameKadrist);

    // Caramboles and moyenne per discipline, 1 to 6 left, 7 to 12 right.
    frameMoyenne = new QGroupBox(QStringLiteral(" Caramboles en moyenne "), this);
    frameMoyenne->setObjectName(QStringLiteral("FrameMoyenne"));
    {
        auto *g = new QGridLayout(frameMoyenne);
        g->setContentsMargins(10, 2, 10, 4);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(1);
        for (int column = 0; column < 2; ++column) {
            const int c0 = column * 4;
            g->addWidget(label(QStringLiteral("Discipline"), frameMoyenne), 0, c0);
            g->addWidget(label(QStringLiteral("Car"), frameMoyenne), 0, c0 + 1);
            g->addWidget(label(QStringLiteral("Moyenne"), frameMoyenne), 0, c0 + 2);
        }
        for (int d = 1; d <= 12; ++d) {
            // For d = 8: row (8 - 1) % 6 + 1 = 2 and c0 = 4, so discipline 8 lands in the second
            // row of the right half, columns 4 to 6.
            const int row = (d - 1) % 6 + 1;
            const int c0 = d <= 6 ? 0 : 4;
            Text10[d] = box(arrayName("Text10", d), FieldEdit::Kind::Digits, 3, true, frameMoyenne);
            // Moyennes are Decimal boxes of six characters; caramboles are Digits boxes of three.
            Text11[d] = box(arrayName("Text11", d), FieldEdit::Kind::Decimal, 6, true, frameMoyenne);
            // One place wider than typing allows: a stored moyenne such as 12.3456 shows whole.
            Text11[d]->setFixedWidth(charWidth * 7 + 10);
            g->addWidget(label(rtrim(aDisciplineNaam(d)), frameMoyenne), row, c0);
            g->addWidget(Text10[d], row, c0 + 1);
            g->addWidget(Text11[d], row, c0 + 2);
        }
        // Column 3 stays empty as a stretching gap of at least 10 pixels between the two halves.
        g->setColumnMinimumWidth(3, 10);
        g->setColumnStretch(3, 1);
    }
    outer->addWidget(frameMoyenne);

    // Bottom frame with the buttons.
    auto *frameStootwerk = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    frameStootwerk->setObjectName(QStringLiteral("FrameStootwerk"));
    {
        auto *h = new QHBoxLayout(frameStootwerk);
        h->setContentsMargins(10, 2, 10, 6);
        h->addWidget(addHelpButton(5, frameStootwerk));
        h->addStretch();
        Command2 = new QPushButton(QStringLiteral("Cancel"), frameStootwerk);
        setCancelButton(Command2);
        Command2->setObjectName(QStringLiteral("Command2"));
        Command2->setToolTip(QStringLiteral("Scherm sluiten"));
        Command3 = new QPushButton(frameStootwerk);
        Command3->setObjectName(QStringLiteral("Command3"));
        for (QPushButton *b : {Command2, Command3}) {
            b->setAutoDefault(true); // Enter presses the button that has the focus
            b->setFixedSize(screenPixels(88), screenPixels(26));
            h->addWidget(b);
        }
        connect(Command2, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(); }); });
        connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { Command3_Click(); }); });
    }
    outer->addWidget(frameStootwerk);
    outer->addStretch();

    // activated is emitted only on a user choice, so the setCurrentIndex(-1) in fillChooser never
    // starts Combo3_Click.
    connect(Combo3, &QComboBox::activated, this, [this] { runGuarded([this] { Combo3_Click(); }); });

    // Tab and Enter order: top to bottom, each discipline's caramboles before its moyenne.
    QList<QWidget *> order = {Combo3,      Text1, Command1[0], Text2, Text3, Text4,
                              Command1[1], Text5, Text6,       Text7, Text8, Text9};
    for (int i = 0; i <= 6; ++i)
        order << Option1[i];
    order << Command1[4];
    for (int d = 1; d <= 12; ++d)
        order << Text10[d] << Text11[d];
    order << Command1[5] << Command2 << Command3;
    setTabOrderInputsFirst(order);
    // Enter on a kadrist option moves on, as in the boxes.
    enterMovesOn({Option1.begin(), Option1.end()});
}

// --- Events ---

void frmLidNieuw::Form_Load()
{
    // The client area is sized from 6600 x 9255 twips and fixed, and the window is put at the top
    // left corner.
    setFixedSize(clientWidth(px(6600)), clientHeight(px(9255)));
    move(0, 0);
    // Option 0, stored as KadristDiscipline 0, is the starting choice; WisVelden returns to it
    // after every save.
    Option1[0]->setChecked(true);
    TabStrip1->setCurrentIndex(0);

    // In mode 1 the chooser is hidden, but its retained size keeps the rows below in place.
    const bool choosing = m_mode == 2 || m_mode == 3;
    lblKiesLid->setVisible(choosing);
    Combo3->setVisible(choosing);
    if (choosing)
        fillChooser();

    // Guards the array index: any other mode keeps the default title and leaves Command3 without
    // text.
    if (m_mode >= 1 && m_mode <= 3) {
        setWindowTitle(QString::fromUtf8(kCaption[m_mode]));
        Command3->setText(QString::fromUtf8(kSaveCaption[m_mode]));
        Command3->setToolTip(QString::fromUtf8(kSaveToolTip[m_mode]));
    }
    // Mode 1 opens with the number ZoekVrijNummer proposes; the user may overwrite it, and saveNew
    // checks the typed number again.
    if (m_mode == 1)
        Text1->setText(QString::number(ZoekVrijNummer()));
    // In delete mode only the chooser and the buttons stay usable; a chosen member is shown but
    // cannot be edited.
    if (m_mode == 3) {
        for (QWidget *w :
             {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2), static_cast<QWidget *>(Text3),
              static_cast<QWidget *>(frameMoyenne), static_cast<QWidget *>(frameKadrist), frameExtra})
            w->setEnabled(false);
    }
}

void frmLidNieuw::Form_Unload()
{
    // The four backup, restore, label and overview items are always enabled again; each mode then
    // unchecks its own item, re-enables the other two and restores toolbar button But06.
    const auto &enable = LedenHooks::setMenuEnabled;
    for (const char *item : {"mnuLedenBackup", "mnuLedenRestore", "mnuLedenEtiket", "mnuLedenOverzicht"})
        enable(QString::fromLatin1(item), true);
    switch (m_mode) {
    case 1:
        LedenHooks::setMenuChecked(QStringLiteral("mnuLedenNieuw"), false);
        enable(QStringLiteral("mnuLedenDelete"), true);
        enable(QStringLiteral("mnuLedenWijzig"), true);
        // Mode 1 releases the pressed state of But06, whereas modes 2 and 3 enable it again.
        LedenHooks::setToolButtonPressed(QStringLiteral("But06"), false);
        break;
    case 2:
        LedenHooks::setMenuChecked(QStringLiteral("mnuLedenWijzig"), false);
        enable(QStringLiteral("mnuLedenDelete"), true);
        enable(QStringLiteral("mnuLedenNieuw"), true);
        LedenHooks::setToolButtonEnabled(QStringLiteral("But06"), true);
        break;
    case 3:
        LedenHooks::setMenuChecked(QStringLiteral("mnuLedenDelete"), false);
        enable(QStringLiteral("mnuLedenWijzig"), true);
        enable(QStringLiteral("mnuLedenNieuw"), true);
        LedenHooks::setToolButtonEnabled(QStringLiteral("But06"), true);
        break;
    default:
        break;
    }
    // Menu group 2 is released last, after the menu items and the toolbar button are back.
    LedenHooks::BlokkeerMenu(2, false);
}

void frmLidNieuw::Toolbar1_ButtonClick(const QString &key)
{
    // But02 closes the window the same way as the Cancel button, through Command2_Click.
    if (key == QLatin1String("But02")) {
        Command2_Click();
    } else if (key == QLatin1String("But04")) {
        if (m_mode == 1)
            showHelp(kHelpNieuw);
        else if (m_mode == 2)
            showHelp(kHelpWijzigWerkbalk);
        else if (m_mode == 3)
            showHelp(kHelpVerwijderWerkbalk);
    }
}

void frmLidNieuw::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // Deleting has no number help of its own; the mode's own help says what matters then.
        showHelp(m_mode == 1 ? kHelpNummerNieuw : m_mode == 2 ? kHelpNummerWijzig : kHelpVerwijderKnop);
        break;
    case 1:
        showHelp(kHelpExtra);
        break;
    case 4:
        showHelp(kHelpKadrist);
        break;
    case 5:
        // The bottom help button gives the mode's general help; mode 3 shares kHelpVerwijderKnop
        // with the number help button.
        showHelp(m_mode == 1 ? kHelpNieuw : m_mode == 2 ? kHelpWijzigKnop : kHelpVerwijderKnop);
        break;
    default:
        break;
    }
}

void frmLidNieuw::Command2_Click()
{
    closeWindow();
}

void frmLidNieuw::Combo3_Click()
{
    // currentIndex is -1 right after fillChooser, until the user picks a name.
    const int index = Combo3->currentIndex();
    if (index < 0)
        return;
    // The member is found by the number stored as item data rather than by list position, so two
    // members with the same surname each resolve to their own record.
    const qint32 nummer = Combo3->itemData(index).toInt();
    const auto hit = LedenBestand::findByNumber(nummer);
    // A number no longer in the file leaves lRecordNr at 0, so a later save goes through
    // chosenRecord to refuseStaleChoice; the boxes keep whatever they showed before.
    if (!hit) {
        lRecordNr = 0;
        return;
    }
    lRecordNr = hit->recordNr;
    lGekozenNummer = hit->lid.Nummer;
    const Lid &l = hit->lid;
    Text1->setText(QString::number(l.Nummer));
    Text2->setText(rtrim(l.Voorletters));
    Text3->setText(rtrim(l.Achternaam));
    Text4->setText(rtrim(l.Adres));
    Text5->setText(rtrim(l.Postcode));
    Text6->setText(rtrim(l.Plaats));
    Text7->setText(rtrim(l.Telefoon));
    Text8->setText(rtrim(l.Mobiel));
    Text9->setText(rtrim(l.Email));
    // Radio exclusivity unchecks the others; a stored code that matches no entry of kKadristCode
    // leaves the previous choice checked.
    for (int i = 0; i <= 6; ++i)
        if (kKadristCode[i] == l.KadristDiscipline)
            Option1[i]->setChecked(true);
    for (int d = 1; d <= 12; ++d) {
        Text10[d]->setText(QString::number(l.Caramboles(d)));
        Text11[d]->setText(fixedToPlainText(l.Moyenne(d)));
    }
}

void frmLidNieuw::Command3_Click()
{
    // Any other mode value makes Command3 do nothing.
    if (m_mode == 1)
        saveNew();
    else if (m_mode == 2)
        saveChange();
    else if (m_mode == 3)
        saveDelete();
}

// --- Saving ---

void frmLidNieuw::saveNew()
{
    // Checks run in the order of the boxes on screen, and each refusal stops the save with focus
    // on the offending box.
    if (Text1->text().isEmpty())
        return refuse(kM1, Text1);
    // The number is read with the qint32 limits as bounds before the cast, then must not be in use
    // by any member.
    if (!NummerVrij(static_cast<qint32>(wholeFromText(Text1->text(), std::numeric_limits<qint32>::min(),
                                                      std::numeric_limits<qint32>::max()))))
        return refuse(kM3, Text1);
    // The surname is trimmed first, so a name of spaces only counts as empty.
    if (rtrim(Text3->text()).isEmpty())
        return refuse(kM4, Text3);
    if (!kadristCheck())
        return;

    // A new member starts from a clean record: its spares are zero.
    rLid = Lid{};
    // fillRecord writes every box into the clean record, including the kadrist code of the checked
    // option.
    fillRecord(rLid);
    // Example: all twelve moyennes 0 leaves anyMoyenne false and asks kM7; Yes goes back to the
    // first moyenne box with nothing saved, No saves the member without any moyenne.
    bool anyMoyenne = false;
    for (int d = 1; d <= 12; ++d)
        anyMoyenne = anyMoyenne || rLid.Moyenne(d) > 0;
    if (!anyMoyenne && askYesNo(kM7, MsgIcon::Information, 1)) {
        TabStrip1->setCurrentIndex(0);
        moveFocus(Text11[1]);
        return;
    }
    // The number was free when checked; another copy may have taken it while M7 was open.
    if (LedenBestand::appendNew(rLid) == LedenBestand::LidGeschreven::NummerBezet)
        return refuse(kM3, Text1);
    // After success the boxes are cleared and the next free number is proposed, so several members
    // can be entered in a row.
    msgBox(kM8, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    WisVelden();
    Text1->setText(QString::number(ZoekVrijNummer()));
}

void frmLidNieuw::saveChange()
{
    // Nothing chosen since the last fillChooser means there is no record to change.
    if (Combo3->currentIndex() < 0)
        return refuse(kM9, Combo3);
    if (Text1->text().isEmpty())
        return refuse(kM2, Text1);
    // Kept as qint64 for the comparison with lGekozenNummer; the cast to qint32 follows only for
    // the free check.
    const qint64 nummer =
        wholeFromText(Text1->text(), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    // Example: member 1234 kept at 1234 needs no free check, because he holds that number himself;
    // changed to 1300, the number 1300 must be free.
    if (nummer != lGekozenNummer && !NummerVrij(static_cast<qint32>(nummer)))
        return refuse(kM3, Text1);
    if (rtrim(Text3->text()).isEmpty())
        return refuse(kM4, Text3);
    if (!kadristCheck())
        return;

    // The place is looked up only after all boxes pass, so it is checked as close to the write as
    // possible.
    const int recordNr = chosenRecord();
    if (recordNr == 0)
        return refuseStaleChoice();
    // Written only when the place still holds the chosen member and his new number is still free.
    const LedenBestand::LidGeschreven written =
        LedenBestand::rewrite(recordNr, lGekozenNummer, [this](Lid &l) {
            rLid = l;
            fillRecord(rLid);
            l = rLid;
        });
    if (written == LedenBestand::LidGeschreven::LidWeg)
        return refuseStaleChoice();
    if (written == LedenBestand::LidGeschreven::NummerBezet)
        return refuse(kM3, Text1);
    // The chooser is refilled because the surname or number may have changed; this also clears the
    // choice, so a next change needs a new pick.
    fillChooser();
    msgBox(kM10, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    WisVelden();
}

void frmLidNieuw::saveDelete()
{
    if (Combo3->currentIndex() < 0)
        return refuse(kM9, Combo3);
    const int recordNr = chosenRecord();
    if (recordNr == 0)
        return refuseStaleChoice();
    // Only asked once the chosen member is found in the file; No leaves everything as it was.
    if (!askYesNo(kM11, MsgIcon::Critical, 2))
        return;
    // The place was checked before the question; another copy may have changed the file while
    // it was open, so that the place now holds someone else.
    if (!LedenBestand::remove(recordNr, lGekozenNummer))
        return refuseStaleChoice();
    // Refilled so the deleted member is no longer offered, and the choice is cleared.
    fillChooser();
    msgBox(kM12, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    WisVelden();
}

// The record of the member chosen in the chooser, checked against the file at the moment of saving:
// the remembered place when it still holds the chosen number, else wherever that number now stands.
// 0 when the member is gone (or was not found when chosen).
int frmLidNieuw::chosenRecord()
{
    // Below 1 means no member was chosen, or the last lookup failed.
    if (lRecordNr < 1)
        return 0;
    // Example: number 1234 chosen at record 7; if record 7 now holds another number, findByNumber
    // looks for 1234 anew, and a hit at record 6 makes 6 the remembered place.
    const auto atPlace = LedenBestand::read(lRecordNr);
    if (atPlace && atPlace->Nummer == lGekozenNummer)
        return lRecordNr;
    const auto moved = LedenBestand::findByNumber(lGekozenNummer);
    // A failed search also resets lRecordNr, so the next call returns 0 at once until a new
    // choice.
    lRecordNr = moved ? moved->recordNr : 0;
    return lRecordNr;
}

void frmLidNieuw::refuseStaleChoice()
{
    // The chooser is refilled from the file first, so the user picks again from members that still
    // exist.
    fillChooser();
    refuse(kGekozenLidWeg, Combo3);
}

bool frmLidNieuw::kadristCheck()
{
    // Option 0 (Neen) needs no boxes; each of the options 1 to 6 demands caramboles and moyenne in
    // its kader discipline.
    for (int i = 1; i <= 6; ++i) {
        if (!Option1[i]->isChecked())
            continue;
        // The stored kadrist code doubles as the discipline index of the boxes: Option1[2] has
        // code 5, so Text10[5] and Text11[5] are checked.
        const int k = kKadristCode[i];
        // Both boxes are read by fixedFromText and compared with kFixedOne; an empty box or a
        // lower value is refused and the first failing box gets the focus.
        if (Text10[k]->text().isEmpty() || fixedFromText(Text10[k]->text()) < kFixedOne) {
            sw::refuse(kM5, Text10[k]);
            return false;
        }
        if (Text11[k]->text().isEmpty() || fixedFromText(Text11[k]->text()) < kFixedOne) {
            sw::refuse(kM6, Text11[k]);
            return false;
        }
    }
    return true;
}

// Only the fields set below are written; saveChange relies on this to keep the rest of the stored
// record.
void frmLidNieuw::fillRecord(Lid &r) const
{
    r.Nummer = static_cast<qint32>(
        wholeFromText(Text1->text(), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    r.Voorletters = rtrim(Text2->text());
    r.Achternaam = rtrim(Text3->text());
    r.Adres = rtrim(Text4->text());
    r.Postcode = rtrim(Text5->text());
    r.Plaats = rtrim(Text6->text());
    r.Telefoon = rtrim(Text7->text());
    r.Mobiel = rtrim(Text8->text());
    r.Email = rtrim(Text9->text());
    for (int d = 1; d <= 12; ++d) {
        r.Moyenne(d) = fixedFromText(Text11[d]->text());
        // Caramboles are read with the qint16 limits as bounds before the cast.
        r.Caramboles(d) = static_cast<qint16>(wholeFromText(
            Text10[d]->text(), std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
    }
    // Radio exclusivity leaves one checked option, whose code becomes KadristDiscipline.
    for (int i = 0; i <= 6; ++i)
        if (Option1[i]->isChecked())
            r.KadristDiscipline = kKadristCode[i];
}

void frmLidNieuw::fillChooser()
{
    // The number travels with the trimmed surname as item data, so Combo3_Click can find the
    // record by number.
    struct Entry {
        QString name;
        qint32 nummer;
    };
    QList<Entry> entries;
    for (const Lid &l : LedenBestand::all())
        entries.append({rtrim(l.Achternaam), l.Nummer});
    // nameLess orders the surnames; the stable sort keeps members with equal surnames in file
    // order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return nameLess(a.name, b.name); });
    Combo3->clear();
    for (const Entry &e : entries)
        Combo3->addItem(e.name, e.nummer);
    // Starts with nothing chosen, so a save without a fresh pick is refused with kM9.
    Combo3->setCurrentIndex(-1);
}

void frmLidNieuw::WisVelden()
{
    // Combo3 is not touched here; the save steps that need a cleared choice call fillChooser
    // before WisVelden.
    for (QLineEdit *e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9})
        e->clear();
    for (int d = 1; d <= 12; ++d) {
        Text10[d]->clear();
        Text11[d]->clear();
    }
    Option1[0]->setChecked(true);
    TabStrip1->setCurrentIndex(0);
    // Focus goes to Cancel, so an Enter right after a save does not start another save.
    moveFocus(Command2);
}

// --- Helpers ---

void frmLidNieuw::refuse(const QString &text, QWidget *focus)
{
    // Every focus target passed here lies on the Verplicht tab or in the chooser row above it, so
    // that tab is shown before the focus moves.
    sw::refuse(text);
    TabStrip1->setCurrentIndex(0);
    moveFocus(focus);
}

void frmLidNieuw::showHelp(const QString &text)
{
    // The help text is passed through the shared sHelpTekst rather than as an argument, and it is
    // set before ToonHelp is called.
    sHelpTekst = text;
    LedenHooks::ToonHelp();
}

} // namespace sw
