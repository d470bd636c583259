/*
 * Runs the result entry window: two players of the loaded competition are picked from a list for a
 * chosen date and round, their game figures are typed in, checked, scored and then stored.
 * Form_Load resets the fields through Command5_Click and fills the list, each click on a row fills
 * player slot 0 and then slot 1, and "Check Invoer" runs checkGame and then computeGame, which
 * both write into the shared record rUitslag. Only when both succeed is rUitslag copied to
 * m_checkedGame, the input frames locked and the save and calculator buttons shown. "Akkoord:
 * opslaan" stores that copy, and Command5_Click then clears everything except the date, round and
 * list. The slot state lives in lSpeler, iStandaardCar, cStandaardMoy and m_gekozen, which are
 * always set and cleared together.
 */
#include "results/frmInvoer.h"
#include "results/GameSides.h"

#include "members/FieldEdit.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "players/SpelersBestand.h"
#include "results/BerekenPunten.h"
#include "results/UitslagenBestand.h"
#include "results/frmPunten.h"
#include "shell/ErrorReport.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/NameOrder.h"
#include "shell/ShellLink.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace sw {
namespace {

// --- Texts of the result entry window ---

const QString kCaption = QStringLiteral("Invoer uitslagen");

const QString kKies2Spelers = QStringLiteral("U moet 2 spelers kiezen !");
const QString kKiesVerschillend = QStringLiteral("U moet 2 verschillende spelers kiezen!");
// Refused by checkGame when AlGespeeld reports that the two chosen players already have a game in
// the selected round.
const QString kAlGespeeld =
    crlfLines({"Deze spelers hebben al een keer tegen elkaar gespeeld in deze ronde !",
               "Kies een andere ronde om door te kunnen gaan.", "",
               "(spelers kunnen maximaal 4 keer tegen elkaar spelen)"});
// Shown when a target box is empty or holds 0; a box whose standard number was not changed counts
// too.
const QString kTeMakenLeeg =
    QStringLiteral("U moet, ook bij een aangepast aantal caramboles, wel een aantal invullen !");
const QString kAlleenNaarBeneden =
    QStringLiteral("U kunt het standaard aantal caramboles alleen naar beneden bijstellen !");
const QString kTeVeelCaramboles =
    QStringLiteral("Dit aantal caramboles is groter dan het te maken aantal caramboles !");
const QString kCarambolesLeeg = QStringLiteral("U moet een aantal caramboles invoeren (desnoods nul) !");
const QString kSerieLeeg = QStringLiteral("U moet een hoogste serie invoeren (desnoods nul) !");
const QString kBeurtenLeeg = QStringLiteral("U moet een aantal beurten (minimaal 1) invoeren !");
const QString kBeurtenAangepast =
    crlfLines({"U heeft het standaard aantal te maken beurten aangepast !", "Is dat akkoord ?"});
const QString kNietUitgespeeld = crlfLines({"Partij is niet uitgespeeld !", "Is dat akkoord ?"});
const QString kSerieOnmogelijk =
    QStringLiteral("Hoogste serie is onmogelijk bij ingevoerde beurten en caramboles !");
// Points beyond what the record's 16-bit field holds would be stored wrapped round.
const QString kPuntenTeGroot = crlfLines(
    {"Deze uitslag geeft meer punten dan er bij een uitslag opgeslagen kunnen worden (maximaal 32767) !",
     "Controleer de ingevoerde caramboles, beurten en het te maken aantal caramboles.",
     "Er is niets opgeslagen."});
// Shown after every save, with kGereed as the caption of the message box.
const QString kOpgeslagen = QStringLiteral("Uitslag opgeslagen !");
const QString kGereed = QStringLiteral("Gereed");

const QString kHelpAanpassen = crlfLines(
    {"Normaal moet een speler zijn standaard aantal caramboles maken, maar als u wilt kunt u dat aantal hier "
     "naar beneden toe wijzigen.",
     "Dit wordt vooral gebruikt als een speler tegen een kadrist moet spelen; bij sommige clubs wordt het "
     "aantal te maken caramboles dan verlaagd naar bijvoorbeeld 60 % van het normale aantal.",
     "Click in dat geval op de knop \"Aanpassen\" en voer een nieuw (lager) aantal in.",
     "N.B. Clickt u daarna weer op \"Aanpassen\", dan wordt het oorspronkelijke aantal te maken caramboles "
     "weer hersteld."});
const QString kHelpStootwerk = crlfLines(
    {"U kunt hier uitslagen invoeren.", "Kies de juiste datum en kies de gewenste ronde.",
     "Click op twee spelers in de linker lijst (n.b. als u zich vergist hebt, kunt u dubbelclicken op de "
     "naam "
     "van die speler naast het \"hoofdje\"; die speler wordt dan weer verwijderd).",
     "Voer het aantal caramboles, beurten (wordt bij speler 2 automatisch ingevuld) en hoogste serie in en "
     "click op \"Check Invoer\".",
     "Als alles klopt, worden de uitslag-gegevens getoond en kunt u op \"Akkoord: opslaan\" clicken.",
     "Bij het aantal gehaalde punten wordt in kleur aangegeven wie heeft gewonnen (groen), verloren (rood) "
     "of "
     "dat er remise (geel) is gespeeld. Naast de kleurtjes wordt een knop met een rekenmachine zichtbaar; "
     "als "
     "u daarop clickt, wordt uitgelegd hoe het aantal toegekende punten is berekend.",
     "Met \"Corrigeer\" worden alle velden gewist en met \"Cancel\"wordt dit scherm gesloten."});
const QString kHelpDatum = QStringLiteral("Kies de juiste datum door op het pijltje te clicken; er valt een "
                                          "kalender open waarin u op de gewenste datum kunt clicken.");
const QString kHelpRonde = crlfLines(
    {"U kunt binnen een competitie 4 ronden spelen, dat wil zeggen dat spelers 4 keer tegen elkaar kunnen "
     "spelen.",
     "Kies de juiste ronde; als spelers al een keer in deze ronde tegen elkaar hebben gespeeld, krijgt u een "
     "waarschuwing; kies dan een andere ronde.",
     "",
     "Let op: Als u in een nieuwe ronde gaat werken, wilt u wellicht eerst de moyennes aanpassen op basis "
     "van "
     "de resultaten uit de vorige ronde(n). Zie het menu Moyennes in het Hoofdscherm."});
const QString kHelpBeurten = crlfLines(
    {"U speelt een systeem met een vast aantal beurten; dit aantal is hier reeds ingevuld.",
     "U kunt dit aantal naar beneden toe aanpassen.",
     "Voor Methode 2 maakt dat niet veel uit: de spelers krijgen beide punten per 1 of 10% gemaakte "
     "caramboles of moyenne.",
     "Voor Methode 5 kan dat betekenen dat de kans groter is dat geen van de spelers het standaard aantal "
     "caramboles heeft gehaald en dus punten krijgt die behoren bij Standaard aantal caramboles niet "
     "gehaald."});
const QString kHelpWerkbalk = crlfLines(
    {"U kunt hier uitslagen invoeren; zie de afzonderlijke helpteksten in het scherm.",
     "Let op dat u ook een datum invoert. Op deze datum kunt u later een overzicht opvragen van alle "
     "gespeelde "
     "partijen.",
     "De datum staat bij het openen van dit scherm altijd op vandaag. Kiest u een andere datum, dan blijft "
     "die "
     "datum staan totdat u een nieuwe datum kiest (handig bij het invoeren van verschillende uitslagen van "
     "één speelavond)."});

// --- Look ---

int clientAreaWidth()
{
    // The fixed window size is the client area that belongs to the outer size kOuterWidth by
    // kOuterHeight once it is converted to screen pixels; Form_Load fixes the window to it.
    return clientWidth(screenPixels(frmInvoer::kOuterWidth));
}
int clientAreaHeight()
{
    return clientHeight(screenPixels(frmInvoer::kOuterHeight));
}

// List columns.
enum Column { ColNummer, ColNaam, ColVl, ColCar, ColMoy };
// Every role is stored on the Nummer column of each row, so all reads go through ColNummer,
// whichever column was clicked.
constexpr int kNummerRole = Qt::UserRole;      // member number
// Holds the rounded moyenne as a qlonglong; ListView1_ItemClick copies it into cStandaardMoy, so
// the score uses the exact value the list displayed.
constexpr int kMoyenneRole = Qt::UserRole + 1; // moyenne of the round as listed (fixed point)
// Holds the index into m_lijst, which lets a click fetch the full Speler record; it stays valid
// until VulSpelerslijst replaces m_lijst.
constexpr int kRecordRole = Qt::UserRole + 2;  // the player's place in m_lijst

// The colours of the outcome squares: green for a win, red for a loss, yellow for a draw.
const QColor kGewonnen(0, 255, 0);
const QColor kVerloren(255, 0, 0);
const QColor kRemise(255, 255, 0);

// The number a field's digits form; an empty field counts as 0.
int fieldValue(const QLineEdit *box)
{
    // QString::toInt gives 0 for an empty or unreadable text, so callers that must tell empty
    // apart from 0 also test text().isEmpty().
    return box->text().toInt();
}

// The small head beside a player's name.
QPixmap headPicture()
{
    // A 20 by 20 transparent pixmap with an oval head above a closed curve for the shoulders,
    // drawn anti-aliased.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 30), 1));
    p.setBrush(QColor(250, 205, 160));
    p.drawEllipse(QRectF(5.5, 1.5, 9, 10));
    p.setBrush(QColor(40, 70, 160));
    QPainterPath shoulders;
    shoulders.moveTo(2, 19.5);
    shoulders.cubicTo(2, 12.5, 18, 12.5, 18, 19.5);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    return pm;
}

// The calculator on the buttons that explain the points.
QIcon calculatorIcon()
{
    // 18 by 20, which matches the icon size set on Command7; a display strip sits above a 3 by 3
    // grid of 2-pixel keys at 4-pixel steps, so key columns start at x = 3, 7 and 11.
    QPixmap pm(18, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(1, 0, 15, 19);
    p.setBrush(QColor(190, 230, 190));
    p.drawRect(3, 2, 11, 4);
    p.setBrush(QColor(60, 60, 60));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(3 + col * 4, 8 + row * 4, 2, 2);
    return QIcon(pm);
}

// Sets the Window role of the label's palette; the colour only shows because Label16 is built with
// autoFillBackground switched on.
void paintSquare(QLabel *square, const QColor &color)
{
    QPalette pal = square->palette();
    pal.setColor(QPalette::Window, color);
    square->setPalette(pal);
}

} // namespace

// The controls must exist before Form_Load runs, because it checks Option1, shows or hides
// Command2[7] and clears every field.
frmInvoer::frmInvoer(QWidget *parent) : WorkingWindow(QStringLiteral("frmInvoer"), parent)
{
    setWindowTitle(kCaption);
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmInvoer::~frmInvoer()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

// The window is created on the heap and handed to showWorkingWindow, which returns the pointer.
frmInvoer *frmInvoer::open()
{
    return showWorkingWindow(new frmInvoer);
}

void frmInvoer::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    const QFont boxFont(QStringLiteral("Arial"), 9);
    // Wide enough for four zero digits plus 10 pixels of border and padding; every input box and
    // Label7 get this width.
    const int boxWidth = QFontMetrics(boxFont).horizontalAdvance(QStringLiteral("0000")) + 10;

    // Stores each help button in Command2 under its index, and Command2_Click maps that index to a
    // help text. Indices 0 and 1 belong to the players' targets, 2 to the action frame, 5 to the
    // date, 6 to the round and 7 to the innings, so slots 3 and 4 are never filled.
    auto addHelpButton = [&](int index, QWidget *parent) {
        QPushButton *b = helpButton(arrayName("Command2", index), parent, 11);
        b->setFixedSize(screenPixels(22), screenPixels(22));
        Command2[index] = b;
        connect(b, &QPushButton::clicked, this,
                [this, index] { runGuarded([=, this] { Command2_Click(index); }); });
        return b;
    };
    auto box = [&](const QString &name, QWidget *parent) {
        auto *e = new FieldEdit(FieldEdit::Kind::Digits, 3, true, parent);
        e->setObjectName(name);
        e->setFont(boxFont);
        e->setFixedWidth(boxWidth);
        return e;
    };
    // Read-only figures, shown as grey boxes.
    auto figure = [&](const QString &name, QWidget *parent) {
        auto *l = new QLabel(parent);
        l->setObjectName(name);
        l->setFont(boxFont);
        // Shown figures stay black while a checked game locks the frame.
        l->setStyleSheet(
            QStringLiteral("QLabel { background: #e0e0e0; border: 1px solid #a0a0a0; padding: 0 3px; "
                           "color: #000000; }"));
        // A fixed size, so changing figures never shift the grid; the height is the font height
        // plus 8 pixels for border and padding.
        l->setFixedSize(screenPixels(80), QFontMetrics(boxFont).height() + 8);
        return l;
    };
    auto caption = [](const QString &text, QWidget *parent) { return new QLabel(text, parent); };

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 4);
    outer->setSpacing(4);

    // Toolbar.
    Toolbar1 = makeToolbar(
        this, {{"But02", "Sluiten", QStyle::SP_DialogCloseButton}, {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextUnderIcon);
    outer->addWidget(Toolbar1);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(6);
    outer->addLayout(columns, 1);

    // Left: date, round and the players.
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    columns->addLayout(left);

    Frame2 = new QGroupBox(QStringLiteral(" Kies invoerdatum "), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    {
        auto *h = new QHBoxLayout(Frame2);
        DTPicker1 = new QDateEdit(Frame2);
        DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
        DTPicker1->setCalendarPopup(true);
        DTPicker1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        DTPicker1->setFont(boxFont);
        DTPicker1->setMinimumWidth(screenPixels(120));
        h->addWidget(DTPicker1);
        h->addStretch();
        h->addWidget(addHelpButton(5, Frame2));
    }
    left->addWidget(Frame2);

    Frame3 = new QGroupBox(QStringLiteral(" Kies ronde "), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // The button ids equal the round numbers 1 to 4, so idClicked passes the round straight to
    // Option1_Click. Option1 is indexed the same way, and its slot 0 is never filled.
    roundGroup = new QButtonGroup(this);
    roundGroup->setExclusive(true);
    {
        auto *h = new QHBoxLayout(Frame3);
        for (int r = 1; r <= 4; ++r) {
            auto *b = new QPushButton(QString::number(r), Frame3);
            b->setObjectName(arrayName("Option1", r));
            b->setCheckable(true);
            b->setFixedSize(screenPixels(36), screenPixels(26));
            roundGroup->addButton(b, r);
            Option1[r] = b;
            h->addWidget(b);
        }
        h->addStretch();
        h->addWidget(addHelpButton(6, Frame3));
    }
    connect(roundGroup, &QButtonGroup::idClicked, this,
            [this](int id) { runGuarded([=, this] { Option1_Click(id); }); });
    left->addWidget(Frame3);

    auto *hint = new QLabel(QStringLiteral("Kies 2 spelers met een click op de naam"), this);
    hint->setObjectName(QStringLiteral("Label5(2)"));
    left->addWidget(hint);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHeaderLabels({QStringLiteral("Nummer"), QStringLiteral("Naam"), QStringLiteral("Vl"),
                                QStringLiteral("Car"), QStringLiteral("Moy")});
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The column widths are given in twips; the list is fixed to their sum plus the scroll bar
    // width and 6 pixels, so all five columns fit without a horizontal scroll bar.
    const int widths[5] = {twipsToPixels(900), twipsToPixels(2000), twipsToPixels(700), twipsToPixels(600),
                           twipsToPixels(800)};
    int listWidth = 0;
    for (int c = 0; c < 5; ++c) {
        ListView1->setColumnWidth(c, widths[c]);
        listWidth += widths[c];
    }
    ListView1->setFixedWidth(listWidth + ListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6);
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { runGuarded([=, this] { ListView1_ItemClick(item); }); });
    enterClicksRow({ListView1});
    // Clicking a header goes to ListView1_ColumnClick, which sorts only on the name column.
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { runGuarded([=, this] { ListView1_ColumnClick(column); }); });
    left->addWidget(ListView1, 1);

    // Right: the game and the actions.
    auto *right = new QVBoxLayout;
    right->setSpacing(6);
    columns->addLayout(right, 1);

    Frame4 = new QGroupBox(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    {
        auto *v = new QVBoxLayout(Frame4);
        v->setSpacing(8);
        v->setContentsMargins(8, 8, 8, 8);
        QFont bold = font();
        bold.setBold(true);
        bold.setPointSize(10);
        auto *roundRow = new QHBoxLayout;
        auto *label17 = caption(QStringLiteral("U heeft gekozen voor ronde:"), Frame4);
        label17->setObjectName(QStringLiteral("Label17"));
        label17->setFont(bold);
        Label18 = new QLabel(Frame4);
        Label18->setObjectName(QStringLiteral("Label18"));
        Label18->setFont(bold);
        roundRow->addWidget(label17);
        roundRow->addWidget(Label18);
        roundRow->addStretch();
        v->addLayout(roundRow);

        // One caption column, then a column of fields for each player.
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(11);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        v->addLayout(grid);
        v->addStretch();
        // Each cell is a horizontal layout that ends in a stretch, so its widgets stay
        // left-aligned at their fixed sizes.
        auto row = [&](int r, int s, std::initializer_list<QWidget *> widgets) {
            auto *h = new QHBoxLayout;
            h->setSpacing(4);
            for (QWidget *w : widgets)
                h->addWidget(w);
            h->addStretch();
            grid->addLayout(h, r, 1 + s);
        };
        // These seven captions fill grid rows 4 to 10, in the same order as the per-player rows
        // added further down.
        const char *rowCaptions[] = {"Caramboles", "Beurten",      "Hoogste serie", "Moyenne",
                                     "Punten",     "% Caramboles", "% Moyenne"};
        for (int i = 0; i < 7; ++i)
            grid->addWidget(caption(QString::fromLatin1(rowCaptions[i]), Frame4), 4 + i, 0);

        QFont headingFont = font();
        headingFont.setBold(true);
        headingFont.setPointSize(9);
        const char *headings[2] = {"Speler 1", "Speler 2"};
        const char *headingNames[2] = {"Label1", "Label3"};
        const char *nameNames[2] = {"Label2", "Label4"};
        const char *targetNames[2] = {"Text1", "Text2"};
        const char *carNames[2] = {"Text3", "Text6"};
        const char *serieNames[2] = {"Text5", "Text7"};
        const char *moyNames[2] = {"Label8", "Label12"};
        const char *puntenNames[2] = {"Label9", "Label13"};
        const char *pctCarNames[2] = {"Label10", "Label14"};
        const char *pctMoyNames[2] = {"Label11", "Label15"};
        for (int s = 0; s < 2; ++s) {
            auto *heading = caption(QString::fromLatin1(headings[s]), Frame4);
            heading->setObjectName(QString::fromLatin1(headingNames[s]));
            heading->setFont(headingFont);
            row(0, s, {heading});

            auto *head = new QLabel(Frame4);
            head->setObjectName(arrayName("Image1", s));
            head->setPixmap(headPicture());
            head->setFixedSize(screenPixels(20), screenPixels(20));
            nameLabel[s] = new QLabel(Frame4);
            nameLabel[s]->setObjectName(QString::fromLatin1(nameNames[s]));
            nameLabel[s]->setToolTip(QStringLiteral("Dubbelclick op naam om speler te verwijderen"));
            nameLabel[s]->setFont(headingFont);
            // Room for the longest name and initials on two lines, so the fields below never move.
            nameLabel[s]->setWordWrap(true);
            nameLabel[s]->setFixedSize(screenPixels(150), 2 * QFontMetrics(headingFont).lineSpacing() + 2);
            // The window filters the name labels, so a double-click on a name reaches
            // Label_DblClick through eventFilter.
            nameLabel[s]->installEventFilter(this);
            row(1, s, {head, nameLabel[s]});

            auto *label5 = caption(QStringLiteral("standaard aantal caramboles"), Frame4);
            label5->setObjectName(arrayName("Label5", s));
            row(2, s, {label5});

            targetBox[s] = box(QString::fromLatin1(targetNames[s]), Frame4);
            Command1[s] = new QPushButton(QStringLiteral("Aanpassen"), Frame4);
            Command1[s]->setObjectName(arrayName("Command1", s));
            Command1[s]->setToolTip(QStringLiteral("Standaard aantal caramboles aanpassen"));
            connect(Command1[s], &QPushButton::clicked, this,
                    [this, s] { runGuarded([=, this] { Command1_Click(s); }); });
            row(3, s, {targetBox[s], Command1[s], addHelpButton(s, Frame4)});

            QLineEdit *car = box(QString::fromLatin1(carNames[s]), Frame4);
            QLineEdit *serie = box(QString::fromLatin1(serieNames[s]), Frame4);
            row(4, s, {car});
            // The game has a single number of innings: player 1's column gets the editable Text4
            // with the innings help button, and player 2's column gets Label7, which mirrors it.
            if (s == 0) {
                Text3 = car;
                Text5 = serie;
                Text4 = box(QStringLiteral("Text4"), Frame4);
                row(5, s, {Text4, addHelpButton(7, Frame4)});
            } else {
                Text6 = car;
                Text7 = serie;
                Label7 = figure(QStringLiteral("Label7"), Frame4);
                Label7->setFixedWidth(boxWidth);
                row(5, s, {Label7});
            }
            row(6, s, {serie});

            moyLabel[s] = figure(QString::fromLatin1(moyNames[s]), Frame4);
            puntenLabel[s] = figure(QString::fromLatin1(puntenNames[s]), Frame4);
            pctCarLabel[s] = figure(QString::fromLatin1(pctCarNames[s]), Frame4);
            pctMoyLabel[s] = figure(QString::fromLatin1(pctMoyNames[s]), Frame4);

            // The outcome square and the calculator beside the points. The calculator stays usable
            // while the checked game locks this frame, so it belongs to the window and is kept over
            // a place holder here.
            Label16[s] = new QLabel(Frame4);
            Label16[s]->setObjectName(arrayName("Label16", s));
            Label16[s]->setFixedSize(screenPixels(14), screenPixels(14));
            Label16[s]->setFrameStyle(QFrame::Box | QFrame::Plain);
            Label16[s]->setAutoFillBackground(true);
            calculatorPlace[s] = new QWidget(Frame4);
            calculatorPlace[s]->setFixedSize(screenPixels(26), screenPixels(26));
            // Each Move, Resize or Show of this placeholder makes eventFilter place Command7[s]
            // over it.
            calculatorPlace[s]->installEventFilter(this);
            // Its parent is the window rather than Frame4, so lockInput disabling Frame4 leaves
            // the calculator clickable.
            Command7[s] = new QPushButton(this);
            Command7[s]->setObjectName(arrayName("Command7", s));
            Command7[s]->setIcon(calculatorIcon());
            Command7[s]->setIconSize(QSize(18, 20));
            Command7[s]->setFixedSize(screenPixels(26), screenPixels(26));
            Command7[s]->setToolTip(QStringLiteral("Berekening punten"));
            connect(Command7[s], &QPushButton::clicked, this,
                    [this, s] { runGuarded([=, this] { Command7_Click(s); }); });

            row(7, s, {moyLabel[s]});
            row(8, s, {puntenLabel[s], Label16[s], calculatorPlace[s]});
            row(9, s, {pctCarLabel[s]});
            row(10, s, {pctMoyLabel[s]});
        }
        // Every edit of the innings box is copied to player 2's read-only figure at once.
        connect(Text4, &QLineEdit::textChanged, Label7, &QLabel::setText);

        // A checked game locks the frame; its names and figures stay readable.
        QPalette pal = Frame4->palette();
        pal.setColor(QPalette::Disabled, QPalette::WindowText,
                     pal.color(QPalette::Active, QPalette::WindowText));
        Frame4->setPalette(pal);
    }
    right->addWidget(Frame4, 1);

    Frame1 = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    {
        auto *h = new QHBoxLayout(Frame1);
        h->setSpacing(6);
        // Builds one action button at a fixed minimum size and adds it to the frame's row.
        auto action = [&](QPushButton *&b, const char *name, const char *text, const char *tip) {
            b = new QPushButton(QString::fromLatin1(text), Frame1);
            b->setObjectName(QString::fromLatin1(name));
            b->setToolTip(QString::fromLatin1(tip));
            b->setMinimumSize(104, 30);
            h->addWidget(b);
        };
        action(Command4, "Command4", "Check Invoer", "Invoer checken");
        action(Command6, "Command6", "Akkoord: opslaan", "Uitslag opslaan");
        action(Command5, "Command5", "Corrigeer", "Alle velden leeg maken");
        action(Command3, "Command3", "Cancel", "Scherm sluiten");
        h->addStretch();
        h->addWidget(addHelpButton(2, Frame1));
        connect(Command4, &QPushButton::clicked, this, [this] { runGuarded([this] { Command4_Click(); }); });
        connect(Command6, &QPushButton::clicked, this, [this] { runGuarded([this] { Command6_Click(); }); });
        connect(Command5, &QPushButton::clicked, this, [this] { runGuarded([this] { Command5_Click(); }); });
        connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { Command3_Click(); }); });
        // The Cancel button is registered as the window's cancel button through setCancelButton.
        setCancelButton(Command3);
    }
    right->addWidget(Frame1);

    // Tab and Enter order: the date, the round, the list, then each player's fields in turn.
    QList<QWidget *> order = {DTPicker1};
    for (int r = 1; r <= 4; ++r)
        order << Option1[r];
    order << ListView1 << targetBox[0] << Text3 << Text4 << Text5 << targetBox[1] << Text6 << Text7
          << Command4 << Command6 << Command5 << Command3 << Command1[0] << Command1[1] << Command7[0]
          << Command7[1];
    // Only the help buttons that exist are chained, in the order they appear on screen.
    for (int i : {5, 6, 0, 1, 7, 2})
        order << Command2[i];
    // Consecutive pairs are chained, so each widget's tab successor is the next one in the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// --- Events ---

void frmInvoer::Form_Load()
{
    // The window keeps the fixed client size and opens at the top-left corner of its parent.
    setFixedSize(clientAreaWidth(), clientAreaHeight());
    move(0, 0);
    // A fresh binding is taken at load; Command6_Click stores a game only while stillLoaded
    // accepts this binding.
    m_binding = CompetitieBinding{};
    DTPicker1->setDate(platform().clock->today());
    // Option1 only has buttons 1 to 4, so the default round is clamped first; for example, 0
    // becomes 1 and 7 becomes 4.
    iRonde = std::clamp<qint16>(iStandaardRonde, 1, 4);
    Option1[iRonde]->setChecked(true);
    Label18->setText(QString::number(iRonde));
    // The innings help only applies to point systems with a fixed number of innings.
    Command2[7]->setVisible(fixedInnings(rCompetitie.PuntenSysteem));
    // Clears the game and presets Text4 before the list is filled; VulSpelerslijst then lists the
    // players for iRonde.
    Command5_Click();
    VulSpelerslijst();
}

void frmInvoer::Form_Unload()
{
    // Gives back what the window took from the main window: the menu check mark, the results edit
    // and delete items, toolbar button But08 and the blocked menu 4.
    link::setCheckMark(QStringLiteral("mnuUitslagenInvoer"), false);
    enableMenuItems({"mnuUitslagenWijzig", "mnuUitslagenDelete"});
    raiseToolButton(QStringLiteral("But08"));
    link::BlokkeerMenu(4, false);
}

bool frmInvoer::eventFilter(QObject *watched, QEvent *event)
{
    // Move, Resize and Show all change where the placeholder sits in window coordinates, so the
    // calculator button is moved onto it and raised above Frame4.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        for (int s = 0; s < 2; ++s)
            if (watched == calculatorPlace[s]) {
                Command7[s]->move(calculatorPlace[s]->mapTo(this, QPoint(0, 0)));
                Command7[s]->raise();
            }
    }
    // A double-click on a name is consumed after removing that player, so the label gets nothing
    // more.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int s = 0; s < 2; ++s)
            if (watched == nameLabel[s]) {
                runGuarded([=, this] { Label_DblClick(s); });
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void frmInvoer::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        closeWindow();
    } else if (key == QLatin1String("But04")) {
        showHelp(kHelpWerkbalk);
    }
}

void frmInvoer::Command2_Click(int index)
{
    // Indices 3 and 4 have no button, so they fall through to the default and do nothing.
    switch (index) {
    case 0:
    case 1:
        showHelp(kHelpAanpassen);
        break;
    case 2:
        showHelp(kHelpStootwerk);
        break;
    case 5:
        showHelp(kHelpDatum);
        break;
    case 6:
        showHelp(kHelpRonde);
        break;
    case 7:
        showHelp(kHelpBeurten);
        break;
    default:
        break;
    }
}

void frmInvoer::Command3_Click()
{
    closeWindow();
}

// A different round gives each player other caramboles and another moyenne, so the list is
// refilled first. Then the game is cleared, because any chosen players still carry the old round's
// standards.
void frmInvoer::Option1_Click(int index)
{
    Label18->setText(QString::number(index));
    iRonde = static_cast<qint16>(index);
    VulSpelerslijst();
    Command5_Click();
}

// Rebuilds the list from alleSpelers for the current round; the index of each record in m_lijst is
// stored in its row, and rSpeler is left holding the last player listed.
void frmInvoer::VulSpelerslijst()
{
    ListView1->clear();
    const int decimals = shownDecimals(rCompetitie.Decimalen);
    m_lijst = alleSpelers();
    QList<QTreeWidgetItem *> rows;
    for (qsizetype k = 0; k < m_lijst.size(); ++k) {
        const Speler &s = m_lijst[k];
        rSpeler = s;
        // The list shows the moyenne rounded to the competition's decimals, and that value is what
        // a game is scored and stored with.
        const Fixed moy = roundFixed(s.Moyenne(iRonde), decimals, Rounding::HalfAwayFromZero);
        auto *item = new QTreeWidgetItem;
        item->setText(ColNummer, ZesCijfers(s.Nummer));
        item->setText(ColNaam, rtrim(s.Achternaam));
        item->setText(ColVl, rtrim(s.Voorletters));
        item->setText(ColCar, QString::number(s.Caramboles(iRonde)));
        item->setText(ColMoy, formatFixed(moy, decimals, Rounding::HalfAwayFromZero));
        item->setData(ColNummer, kNummerRole, s.Nummer);
        item->setData(ColNummer, kMoyenneRole, static_cast<qlonglong>(moy));
        item->setData(ColNummer, kRecordRole, static_cast<qlonglong>(k));
        rows << item;
    }
    ListView1->addTopLevelItems(rows);
    // The list therefore always opens sorted by name, whatever order alleSpelers returned.
    sortOnName();
}

// Takes all rows out, sorts them with nameLess and puts them back. The sort is stable, so rows
// with equal names keep their earlier order.
void frmInvoer::sortOnName()
{
    QList<QTreeWidgetItem *> rows;
    while (ListView1->topLevelItemCount() > 0)
        rows << ListView1->takeTopLevelItem(0);
    std::stable_sort(rows.begin(), rows.end(), [](const QTreeWidgetItem *a, const QTreeWidgetItem *b) {
        return nameLess(a->text(ColNaam), b->text(ColNaam));
    });
    ListView1->addTopLevelItems(rows);
}

// Clicks on the other columns leave the order as it is.
void frmInvoer::ListView1_ColumnClick(int column)
{
    if (column == ColNaam)
        sortOnName();
}

// Fills slot 0 while it is empty, otherwise slot 1, so a third click replaces player 2. With 12 in
// slot 0 and nothing in slot 1, clicking 12 again is refused. With 12 and 30 chosen, clicking 12
// is refused and also clears 30 from slot 1.
void frmInvoer::ListView1_ItemClick(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const qint32 nummer = item->data(ColNummer, kNummerRole).toInt();
    // After player 1 was removed by a double-click, slot 0 is empty again, and the next click is
    // compared against player 2.
    const int s = lSpeler[0] != 0 ? 1 : 0;
    if (nummer == lSpeler[1 - s]) {
        refuse(kKiesVerschillend);
        forgetPlayer(s);
        return;
    }
    lSpeler[s] = nummer;
    // QList::value gives a default Speler if the stored index falls outside m_lijst; the record
    // kept here is the one the save passes on.
    m_gekozen[s] = m_lijst.value(item->data(ColNummer, kRecordRole).toLongLong());
    nameLabel[s]->setText(item->text(ColNaam) + QStringLiteral(", ") + item->text(ColVl));
    targetBox[s]->setText(item->text(ColCar));
    // The standard target is read from the list text that was just put into the box, so the box
    // and iStandaardCar start out equal.
    iStandaardCar[s] = static_cast<qint16>(item->text(ColCar).toInt());
    cStandaardMoy[s] = item->data(ColNummer, kMoyenneRole).toLongLong();
}

// Clears one slot; a member number of 0 marks an empty slot for ListView1_ItemClick,
// Command1_Click and checkGame.
void frmInvoer::forgetPlayer(int s)
{
    lSpeler[s] = 0;
    iStandaardCar[s] = 0;
    cStandaardMoy[s] = 0;
    nameLabel[s]->clear();
    targetBox[s]->clear();
    // A player taken away while his lowered target was being typed is replaced from the list.
    disableKeepingFocus({targetBox[s]}, ListView1);
}

void frmInvoer::Label_DblClick(int s)
{
    forgetPlayer(s);
}

// The target box is normally disabled and shows the standard. The first click enables it for a
// lower number, and a second click disables it again and restores the standard. The button only
// beeps while no player is chosen for that side.
void frmInvoer::Command1_Click(int s)
{
    QLineEdit *target = targetBox[s];
    if (lSpeler[s] == 0) {
        QApplication::beep();
        return;
    }
    if (!target->isEnabled()) {
        target->setEnabled(true);
        moveFocus(target);
    } else {
        target->setEnabled(false);
        target->setText(QString::number(iStandaardCar[s]));
    }
}

// checkGame must run before computeGame, because it sets CarAangepast and the innings or finished
// flags in the same rUitslag. Only when both succeed is the game snapshotted, locked and shown,
// and focus moves to the save button.
void frmInvoer::Command4_Click()
{
    if (!checkGame())
        return;
    if (!computeGame())
        return;
    m_checkedGame = rUitslag;
    lockInput(true);
    showFigures();
    Command6->setVisible(true);
    Command7[0]->setVisible(true);
    Command7[1]->setVisible(true);
    hideKeepingFocus({Command4}, Command6);
}

// The checks in their fixed order; the first that fails says why and ends the check. Along the way
// the lowered targets and the flag of the point system's question are set in rUitslag.
bool frmInvoer::checkGame()
{
    const auto fail = [](const QString &text, QWidget *focus) {
        refuse(text, focus);
        return false;
    };
    // Focus goes to a target box only when the user can edit it; a disabled box gives no focus
    // widget.
    const auto enabledOrNull = [](QLineEdit *box) -> QWidget * { return box->isEnabled() ? box : nullptr; };

    if (lSpeler[0] == 0 || lSpeler[1] == 0)
        return fail(kKies2Spelers, nullptr);
    if (AlGespeeld(lSpeler[0], lSpeler[1], iRonde))
        return fail(kAlGespeeld, nullptr);
    for (int s = 0; s < 2; ++s)
        if (targetBox[s]->text().isEmpty() || fieldValue(targetBox[s]) < 1)
            return fail(kTeMakenLeeg, enabledOrNull(targetBox[s]));
    // A target may only be lowered; for example, a standard of 40 with 45 typed is refused.
    for (int s = 0; s < 2; ++s)
        if (fieldValue(targetBox[s]) > iStandaardCar[s])
            return fail(kAlleenNaarBeneden, enabledOrNull(targetBox[s]));

    std::array<int, 2> target{};
    for (int s = 0; s < 2; ++s) {
        target[s] = fieldValue(targetBox[s]);
        // Stores 0 when the target is unchanged, otherwise the lowered number: a standard of 40
        // with 24 typed stores 24, and with 40 typed it stores 0.
        side(rUitslag, s).CarAangepast = target[s] == iStandaardCar[s] ? 0 : static_cast<qint16>(target[s]);
    }

    const std::array<QLineEdit *, 2> car = {Text3, Text6};
    const std::array<QLineEdit *, 2> serie = {Text5, Text7};
    const qint16 systeem = rCompetitie.PuntenSysteem;
    // In fixed-innings systems a player may make more caramboles than his target, so this check is
    // only done for the other systems.
    if (!fixedInnings(systeem))
        for (int s = 0; s < 2; ++s)
            if (fieldValue(car[s]) > target[s])
                return fail(kTeVeelCaramboles, car[s]);
    for (int s = 0; s < 2; ++s)
        if (car[s]->text().isEmpty())
            return fail(kCarambolesLeeg, car[s]);
    for (int s = 0; s < 2; ++s)
        if (serie[s]->text().isEmpty())
            return fail(kSerieLeeg, serie[s]);
    const int beurten = fieldValue(Text4);
    if (Text4->text().isEmpty() || beurten < 1)
        return fail(kBeurtenLeeg, Text4);

    // In a fixed-innings system, an innings count that differs from fixedInningsCount must be
    // confirmed. "Yes" sets BeurtenAangepast to -1; "No" returns focus to Text4 and ends the
    // check.
    if (fixedInnings(systeem)) {
        if (beurten != fixedInningsCount(rCompetitie)) {
            if (!askYesNo(kBeurtenAangepast, MsgIcon::Information, 1)) {
                moveFocus(Text4);
                return false;
            }
            rUitslag.BeurtenAangepast = -1;
        } else {
            rUitslag.BeurtenAangepast = 0;
        }
    } else if (fieldValue(car[0]) < target[0] && fieldValue(car[1]) < target[1]) {
        if (!askYesNo(kNietUitgespeeld, MsgIcon::Exclamation, 2))
            return false;
        rUitslag.Uitgespeeld = 0;
    } else {
        rUitslag.Uitgespeeld = -1;
    }

    // The high run must be at most the caramboles and at least their share per inning. With 20
    // innings and a high run of 3, 70 caramboles is refused because 3 × 20 = 60; 2 caramboles is
    // refused because 2 < 3; 0 with a high run of 0 passes.
    for (int s = 0; s < 2; ++s) {
        const int c = fieldValue(car[s]);
        const int hs = fieldValue(serie[s]);
        if (c < hs || c > hs * beurten)
            return fail(kSerieOnmogelijk, serie[s]);
    }
    return true;
}

// Figures and points of the checked game, built in rUitslag. A game whose points do not fit the
// record is refused and stays editable.
bool frmInvoer::computeGame()
{
    const std::array<QLineEdit *, 2> car = {Text3, Text6};
    const std::array<QLineEdit *, 2> serie = {Text5, Text7};
    // Each value here was checked by checkGame; only the date, round, innings and each side's
    // figures are written, and the flags checkGame set stay as they are.
    rUitslag.Datum = dateToSerial(DTPicker1->date());
    rUitslag.Ronde = iRonde;
    rUitslag.Beurten = static_cast<qint16>(fieldValue(Text4));
    for (int s = 0; s < 2; ++s) {
        UitslagSpeler &u = side(rUitslag, s);
        u.Nummer = lSpeler[s];
        u.CarStandaard = iStandaardCar[s];
        u.Car = static_cast<qint16>(fieldValue(car[s]));
        u.MoyStandaard = cStandaardMoy[s];
        u.HS = static_cast<qint16>(fieldValue(serie[s]));
    }
    // The figures are calculated before the points, and BerekenPunten gives false when the points
    // would not fit the record.
    BerekenCijfers(rUitslag);
    if (!BerekenPunten(rUitslag)) {
        refuse(kPuntenTeGroot);
        return false;
    }
    return true;
}

// Points and moyenne come from rUitslag, while the percentages are read from cPctCar1, cPctCar2,
// cPctMoy1 and cPctMoy2. All are cut to the competition's decimals, not rounded.
void frmInvoer::showFigures()
{
    const qint16 dec = rCompetitie.Decimalen;
    const std::array<Fixed, 2> pctCar = {cPctCar1, cPctCar2};
    const std::array<Fixed, 2> pctMoy = {cPctMoy1, cPctMoy2};
    for (int s = 0; s < 2; ++s) {
        const UitslagSpeler &u = side(rUitslag, s);
        puntenLabel[s]->setText(QString::number(u.Punten));
        moyLabel[s]->setText(formatCut(u.Moy, dec));
        pctCarLabel[s]->setText(formatCut(pctCar[s], dec));
        pctMoyLabel[s]->setText(formatCut(pctMoy[s], dec));
    }
    // Both squares depend on player 1's result alone: 2 makes player 1 green and player 2 red, 1
    // makes both yellow, and any other value makes player 1 red and player 2 green.
    const qint16 r1 = rUitslag.Speler1.Resultaat;
    paintSquare(Label16[0], r1 == 2 ? kGewonnen : r1 == 1 ? kRemise : kVerloren);
    paintSquare(Label16[1], r1 == 2 ? kVerloren : r1 == 1 ? kRemise : kGewonnen);
}

// Locks the date, round, game fields and list; the calculator buttons stay usable because their
// parent is the window.
void frmInvoer::lockInput(bool locked)
{
    Frame2->setEnabled(!locked);
    Frame3->setEnabled(!locked);
    Frame4->setEnabled(!locked);
    ListView1->setEnabled(!locked);
}

void frmInvoer::Command6_Click()
{
    if (!stillLoaded(m_binding))
        return;
    // The save works from the snapshot taken at the check, not from whatever rUitslag holds now,
    // and takes the date from the picker again.
    rUitslag = m_checkedGame;
    rUitslag.Datum = dateToSerial(DTPicker1->date());
    // The players as the list showed them, or the game's absence, no longer stand: the game cannot
    // be stored as checked. The list shows the players as they are now, and the game is entered
    // afresh.
    refreshedWhenChoiceGone([&] { voegGekozenUitslagToe(rUitslag, m_gekozen); },
                            [&] {
                                VulSpelerslijst();
                                Command5_Click();
                            });
    // After the store, whichever path it took, the window confirms and then clears the game for
    // the next entry.
    msgBox(kOpgeslagen, MsgButtons::OK, MsgIcon::Information, kGereed);
    Command5_Click();
}

// "Corrigeer": forget the game; date, round and list stay.
void frmInvoer::Command5_Click()
{
    // Unlocks the input and brings back "Check Invoer"; the save and calculator buttons are hidden
    // while focus goes to the list.
    lockInput(false);
    Command4->setVisible(true);
    // After a save (or with a calculator button pressed last) the next thing to do is to pick the
    // next game's players.
    hideKeepingFocus({Command6, Command7[0], Command7[1]}, ListView1);

    for (int s = 0; s < 2; ++s) {
        forgetPlayer(s);
        moyLabel[s]->clear();
        puntenLabel[s]->clear();
        pctCarLabel[s]->clear();
        pctMoyLabel[s]->clear();
        paintSquare(Label16[s], palette().color(QPalette::Button));
    }
    for (QLineEdit *b : {Text3, Text5, Text6, Text7})
        b->clear();
    // A fixed-innings system presets the innings to its fixed count, which the user may only lower
    // after confirming; other systems start with an empty innings box.
    if (fixedInnings(rCompetitie.PuntenSysteem))
        Text4->setText(QString::number(fixedInningsCount(rCompetitie)));
    else
        Text4->clear();

    // rUitslag and the snapshot both start from an empty result that carries only the current
    // picker date.
    rUitslag = Uitslag{};
    rUitslag.Datum = dateToSerial(DTPicker1->date());
    m_checkedGame = rUitslag;
}

void frmInvoer::Command7_Click(int s)
{
    // The explanation reads rUitslag and the four percentages of the game just checked.
    iUitlegSpeler = static_cast<qint16>(s + 1);
    frmPunten::toon(this);
}

} // namespace sw
