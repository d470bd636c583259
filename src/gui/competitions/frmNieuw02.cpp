/*
 * Step 2 of the new-competition wizard: how many caramboles each player must make, and in which
 * order the standings are decided. The method comes from five options whose index differs from the
 * stored method number: options 0 to 4 stand for methods 1, 2, 3, 4 and 5, where 5 is the
 * Recreanten table. The constructor builds the controls, then Form_Load sets defaults and overlays
 * the shared rCompetitie record, enabling the table methods only for the disciplines they allow.
 * Command2_Click validates the chosen method's numbers, writes the method and the standings order
 * into rCompetitie and calls leave(1). Two buttons open the federation table windows from
 * frmKlassen modally.
 */
#include "competitions/frmNieuw02.h"

#include "competitions/WizardParts.h"
#include "competitions/frmKlassen.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "widgets/Keyboard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sw {
namespace {

// --- Texts of step 2 ---

const QString kGeenFactor = QStringLiteral("U moet hier een getal invoeren !");
// Shown when the fixed count is empty or below 3.
const QString kTeWeinigCaramboles = QStringLiteral("U moet hier een getal invoeren groter dan 2!");

// Captions of Option1 0 to 4; index 4 is method 2-B, which is stored as method 5.
const char *const kMethode[5] = {
    "Kies: methode 1 (formule op basis van moyenne)", "Kies: methode 2-A (volgens Bondstabel Normaal)",
    "Kies: methode 3 (vrije invoer per speler)", "Kies: methode 4 (alle spelers gelijk aantal)",
    "Kies: methode 2-B (volgens Bondstabel Recreanten)"};

// Help texts by button index: 0 and 1 cover the formula and rounding, 2 and 13 the two tables, 3
// free entry, 12 the fixed count, 5 the formula method, 4 and 7 to 11 the standings order, and 6
// the step help. Any other index gives an empty string.
QString helpText(int index)
{
    switch (index) {
    case 0:
        return crlfLines(
            {"De moyenne-formule heeft 2 invoervelden.",
             "In het eerste veld vult u de vermenigvuldigingsfactor in (meestal 25 of 30); het tweede "
             "veld mag leeg blijven."});
    case 1:
        return crlfLines(
            {"Het aantal te maken caramboles dat uit de formule volgt, is meestal geen geheel getal.",
             "U kunt hier aangeven hoe er afgerond moet worden:",
             "* normaal: 24,4 en lager wordt 24 en 24,5 en hoger wordt 25;",
             "* naar boven: vanaf 24,1 en hoger wordt altijd 25;",
             "* naar beneden: vanaf 24,1 en hoger wordt altijd 24."});
    case 2:
        return crlfLines(
            {"U kunt kiezen om het aantal te maken caramboles te bepalen aan de hand van de Bondstabel die "
             "geldt voor Persoonlijke Kampioenschappen (dus niet de tabel voor team-wedstrijden!). U kunt "
             "die tabel bekijken met een click op de knop er onder.",
             "De tabel geeft het aantal te maken caramboles bij het moyenne van het lid.",
             "NB 1: Deze methode is alleen bedoeld voor de drie disciplines op de kleine tafel (libre, "
             "bandstoten en driebanden klein).",
             "NB 2: Sinds 1 augustus 2006 hebben recreanten een eigen tabel; kies daarvoor methode 2B."});
    case 3:
        return crlfLines(
            {"Vrije invoer wil zeggen dat het aantal te maken caramboles per speler bepaald wordt door het "
             "aantal dat u bij een lid hebt ingegeven.",
             "In de meeste gevallen hoeft u bij een lid geen aantallen caramboles in te voeren (omdat het "
             "aantal te maken caramboles door het programma wordt uitgerekend), maar bij deze methode moet "
             "dat dus wel."});
    case 4:
        return crlfLines(
            {"Er wordt bij het bepalen van de stand altijd eerst gekeken naar het aantal behaalde punten.",
             "N.B. Dat aantal behaalde punten kan, afhankelijk van uw puntensysteem, behoorlijk uit elkaar "
             "liggen."});
    case 5:
        return crlfLines(
            {"Bij deze methode wordt het aantal te maken caramboles bepaald door een formule aan de hand van "
             "het moyenne van een lid.",
             "Dat moyenne moet u bij het lid hebben ingegeven en wel bij de discipline die u hier wilt "
             "spelen."});
    case 6:
        return crlfLines(
            {"Een nieuwe competitie aanmaken gaat in 4 stappen.",
             "U bent momenteel in stap 2, waarbij u kunt aangeven hoeveel caramboles uw spelers moeten "
             "maken en hoe de stand moet worden opgemaakt.",
             "Als u alles hebt ingevoerd, clickt u op \"Volgende >>\",",
             "met \"<< Vorige\" keert u terug naar het vorige scherm en met \"Cancel\" breekt u de aanmaak "
             "van deze competitie af."});
    case 7:
        return crlfLines(
            {"In de meeste gevallen kiest u hier voor \"Nee\", omdat een behaald moyenne bij spelers die een "
             "verschillend aantal caramboles moeten maken, niet zoveel zegt.",
             "Kies alleen \"Ja\" als alle spelers (bijna) hetzelfde moyenne hebben."});
    case 8:
        return crlfLines(
            {"In de meeste gevallen kiest u hier voor \"Nee\", omdat een Hoogste serie bij spelers die een "
             "verschillend aantal caramboles moeten maken, niet zoveel zegt.",
             "Kies alleen \"Ja\" als alle spelers (bijna) hetzelfde aantal caramboles moeten maken."});
    case 9:
        return crlfLines(
            {"Hier kunt u kiezen of de volgorde in de stand (na het voorgaande) bepaald moet worden op basis "
             "van % caramboles (meest gebruikt) of % moyenne."});
    case 10:
        return crlfLines(
            {"Is de stand na al het voorgaande nog gelijk, dan wordt gekeken naar de meeste winstpartijen."});
    case 11:
        return crlfLines({"Is de stand na al het voorgaande nog gelijk, dan wordt gekeken naar de meeste "
                          "remisepartijen."});
    case 12:
        return crlfLines(
            {"Deze methode zal in een normale clubcompetitie niet zo vaak voorkomen, maar het kan dus wel. U "
             "laat in dit geval alle spelers hetzelfde aantal caramboles spelen; dat aantal moet u hier "
             "ingeven (min 3, max 999)."});
    case 13:
        return crlfLines(
            {"U kunt, als u een competitie voor Recreanten speelt, kiezen om het aantal te maken caramboles "
             "te bepalen aan de hand van de Bondstabel die geldt voor Persoonlijke Kampioenschappen "
             "Recreanten (dus niet de tabel voor team-wedstrijden!). U kunt die tabel bekijken met een "
             "click op de knop er onder.",
             "De tabel geeft het aantal te maken caramboles bij het moyenne van het lid.",
             "NB 1: Sinds 1 augustus 2006 geldt voor recreanten deze eigen tabel; de gewone Bondstabel is "
             "methode 2A.",
             "NB 2: Deze methode is alleen bedoeld voor \"Libre-klein\"; de Bondstabel voor de andere "
             "disciplines op de kleine tafel is methode 2A."});
    default:
        return QString();
    }
}

} // namespace

// buildControls must come before Form_Load, which sets every control it created.
frmNieuw02::frmNieuw02(QWidget *parent) : WizardStep(2, parent)
{
    buildControls();
    runGuarded([this] { Form_Load(); });
}

void frmNieuw02::buildControls()
{
    auto *methods = new QGroupBox(QStringLiteral(" Aantal te maken caramboles "), contentParent());
    methods->setObjectName(QStringLiteral("Frame1"));
    auto *order = new QGroupBox(QStringLiteral(" Volgorde in de stand "), contentParent());
    order->setObjectName(QStringLiteral("Frame2"));
    contentLayout()->addWidget(methods);
    contentLayout()->addWidget(order);
    contentLayout()->addStretch();

    // Index 6 stays null: it gets no button because its text is the step help.
    std::array<QPushButton *, 14> help{};
    for (int i = 0; i < 14; ++i) {
        if (i == 6)
            continue; // the button frame's own
        // Buttons 4 and 7 to 11 explain the standings order and sit in that group; the rest belong
        // to the methods group.
        QWidget *parent = (i == 4 || (i >= 7 && i <= 11)) ? order : methods;
        help[i] = makeHelpButton(arrayName("Command1", i), parent);
        connect(help[i], &QPushButton::clicked, this,
                [this, i] { runGuarded([this, i] { Command1_Click(i); }); });
    }
    // Number boxes are sized from the width of a digit; for example, a 3-digit box is three '0'
    // widths plus 14 pixels.
    const int charWidth = QFontMetrics(boxFont()).horizontalAdvance(QLatin1Char('0'));
    auto numberBox = [&](const char *name, int maxLength, QWidget *parent) {
        // Digits only and at most maxLength characters, so entered values cannot be negative.
        auto *e = new FilteredEdit(QString::fromLatin1(name), &FilteredEdit::isDigit, maxLength, parent);
        e->setFixedWidth(charWidth * maxLength + 14);
        return e;
    };
    auto label = [](int index, const char *text, QWidget *parent) {
        auto *l = new QLabel(QString::fromUtf8(text), parent);
        l->setObjectName(arrayName("Label1", index));
        return l;
    };

    // The methods, each with its numbers or its table button under it.
    {
        auto *g = new QGridLayout(methods);
        g->setContentsMargins(12, 6, 12, 8);
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(4);
        for (int i = 0; i < 5; ++i)
            Option1[i] = makeOption(arrayName("Option1", i), QString::fromLatin1(kMethode[i]), methods);
        // The five methods are grouped together with colouredGroup.
        colouredGroup({Option1[0], Option1[1], Option1[2], Option1[3], Option1[4]}, this);

        Text1 = numberBox("Text1", 2, methods);
        Text2 = numberBox("Text2", 2, methods);
        Text3 = numberBox("Text3", 3, methods);
        Option2[0] = makeOption(arrayName("Option2", 0), QStringLiteral("normaal"), methods);
        Option2[1] = makeOption(arrayName("Option2", 1), QStringLiteral("naar boven"), methods);
        Option2[2] = makeOption(arrayName("Option2", 2), QStringLiteral("naar beneden"), methods);
        plainGroup({Option2[0], Option2[1], Option2[2]}, this);

        auto *formula = new QFrame(methods);
        formula->setObjectName(QStringLiteral("FrameFormule"));
        formula->setFrameShape(QFrame::StyledPanel);
        auto *fg = new QGridLayout(formula);
        fg->setContentsMargins(8, 4, 8, 4);
        fg->setHorizontalSpacing(8);
        fg->setVerticalSpacing(3);
        auto *f1 = new QHBoxLayout;
        f1->setSpacing(6);
        f1->addWidget(label(1, "Moyenne x", formula));
        f1->addWidget(Text1);
        f1->addWidget(label(2, "+", formula));
        f1->addWidget(Text2);
        f1->addStretch();
        fg->addLayout(f1, 0, 0);
        fg->addWidget(help[0], 0, 1);
        auto *f2 = new QHBoxLayout;
        f2->setSpacing(12);
        f2->addWidget(label(3, "Afronden", formula));
        for (QRadioButton *o : Option2) {
            // The rounding options, and below them Text1 and Text2, are created under the methods
            // group and reparented here into the formula frame that shows them.
            o->setParent(formula);
            f2->addWidget(o);
        }
        f2->addStretch();
        fg->addLayout(f2, 1, 0);
        fg->addWidget(help[1], 1, 1);
        for (QWidget *w : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Text2)})
            w->setParent(formula);

        // Command5 and Command6 are locals, so the tab order below finds them by object name.
        auto *Command5 = new QPushButton(QStringLiteral("Inzien: Bondstabel Normaal"), methods);
        Command5->setObjectName(QStringLiteral("Command5"));
        Command5->setToolTip(QStringLiteral("Click voor tabel"));
        auto *Command6 = new QPushButton(QStringLiteral("Inzien: Bondstabel Recreanten"), methods);
        Command6->setObjectName(QStringLiteral("Command6"));
        Command6->setToolTip(QStringLiteral("Click voor tabel"));
        for (QPushButton *b : {Command5, Command6}) {
            b->setFixedSize(screenPixels(190), screenPixels(22));
            b->setAutoDefault(true);
        }
        connect(Command5, &QPushButton::clicked, this, [this] { runGuarded([this] { Command5_Click(); }); });
        connect(Command6, &QPushButton::clicked, this, [this] { runGuarded([this] { Command6_Click(); }); });

        auto *fixed = new QHBoxLayout;
        fixed->setSpacing(6);
        fixed->addSpacing(20);
        fixed->addWidget(label(0, "Voer aantal in", methods));
        fixed->addWidget(Text3);
        fixed->addWidget(label(10, "(min. 3)", methods));
        fixed->addStretch();

        constexpr int indent = 20;
        int r = 0;
        // Each method row puts the option in column 0 and its help button right-aligned in column
        // 1, then advances the row.
        auto methodRow = [&](int option, int helpIndex) {
            g->addWidget(Option1[option], r, 0);
            g->addWidget(help[helpIndex], r, 1, Qt::AlignRight);
            ++r;
        };
        // Grid rows: 0 method 1, 1 formula, 2 method 2-A, 3 its table button, 4 method 3, 5 method
        // 4, 6 fixed count, 7 method 2-B, 8 its table button.
        methodRow(0, 5);
        auto *formulaRow = new QHBoxLayout;
        formulaRow->addSpacing(indent);
        formulaRow->addWidget(formula);
        formulaRow->addStretch();
        g->addLayout(formulaRow, r++, 0, 1, 2);
        methodRow(1, 2);
        auto *normaalRow = new QHBoxLayout;
        normaalRow->addSpacing(indent);
        normaalRow->addWidget(Command5);
        normaalRow->addStretch();
        g->addLayout(normaalRow, r++, 0, 1, 2);
        methodRow(2, 3);
        methodRow(3, 12);
        g->addLayout(fixed, r++, 0, 1, 2);
        methodRow(4, 13);
        auto *recreantenRow = new QHBoxLayout;
        recreantenRow->addSpacing(indent);
        recreantenRow->addWidget(Command6);
        recreantenRow->addStretch();
        g->addLayout(recreantenRow, r++, 0, 1, 2);
        g->setColumnStretch(0, 1);
    }

    // The standings order.
    {
        auto *g = new QGridLayout(order);
        g->setContentsMargins(12, 6, 12, 8);
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(4);
        Option4[0] = makeOption(arrayName("Option4", 0), QStringLiteral("Nee"), order);
        Option4[1] = makeOption(arrayName("Option4", 1), QStringLiteral("Ja"), order);
        Option5[0] = makeOption(arrayName("Option5", 0), QStringLiteral("Nee"), order);
        Option5[1] = makeOption(arrayName("Option5", 1), QStringLiteral("Ja"), order);
        Option3[0] = makeOption(arrayName("Option3", 0), QStringLiteral("% car"), order);
        Option3[1] = makeOption(arrayName("Option3", 1), QStringLiteral("% moy"), order);
        colouredGroup({Option4[0], Option4[1]}, this);
        colouredGroup({Option5[0], Option5[1]}, this);
        colouredGroup({Option3[0], Option3[1]}, this);
        struct Row {
            int label;
            const char *text;
            QRadioButton *first;
            QRadioButton *second;
            int help;
        };
        // Each row gives its label index, its text, its Nee/Ja or percentage pair (null where
        // there is no choice) and its help button.
        const Row rows[] = {{4, "1. Meeste punten", nullptr, nullptr, 4},
                            {6, "2. Dan hoogste moyenne ?", Option4[0], Option4[1], 7},
                            {7, "3. Dan hoogste serie ?", Option5[0], Option5[1], 8},
                            {5, "4. Dan op basis van:", Option3[0], Option3[1], 9},
                            {8, "5. Dan meeste winstpartijen", nullptr, nullptr, 10},
                            {9, "6. Dan meeste remisepartijen", nullptr, nullptr, 11}};
        int r = 0;
        for (const Row &row : rows) {
            g->addWidget(label(row.label, row.text, order), r, 0);
            if (row.first) {
                g->addWidget(row.first, r, 1);
                g->addWidget(row.second, r, 2);
            }
            g->addWidget(help[row.help], r, 3);
            ++r;
        }
        g->setColumnMinimumWidth(0, 190);
        g->setColumnMinimumWidth(1, 70);
        g->setColumnMinimumWidth(2, 70);
        g->setColumnStretch(4, 1);
    }

    // Follows the on-screen order of the controls; findChild fetches the two table buttons by the
    // names set above.
    QList<QWidget *> tabOrder = {
        Option1[0], help[5],    Text1,      Text2,
        help[0],    Option2[0], Option2[1], Option2[2],
        help[1],    Option1[1], help[2],    findChild<QPushButton *>(QStringLiteral("Command5")),
        Option1[2], help[3],    Option1[3], help[12],
        Text3,      Option1[4], help[13],   findChild<QPushButton *>(QStringLiteral("Command6")),
        help[4],    Option4[0], Option4[1], help[7],
        Option5[0], Option5[1], help[8],    Option3[0],
        Option3[1], help[9],    help[10],   help[11],
        helpButton, Command3,   Command4,   Command2};
    setTabOrderInputsFirst(tabOrder);
}

void frmNieuw02::Form_Load()
{
    // The initial values, then what the record holds.
    Option1[0]->setChecked(true);
    // The formula defaults 25 and 5 and the fixed count 30 stay in their boxes unless the record's
    // method overwrites them below.
    Text1->setText(QStringLiteral("25"));
    Text2->setText(QStringLiteral("5"));
    Option2[0]->setChecked(true);
    Text3->setText(QStringLiteral("30"));
    Option4[0]->setChecked(true);
    Option5[0]->setChecked(true);
    Option3[0]->setChecked(true);

    const Competitie &c = rCompetitie;
    // Method 2-A is offered only for disciplines up to 3, and method 2-B only for discipline 1.
    Option1[1]->setEnabled(c.Discipline <= 3);
    Option1[4]->setEnabled(c.Discipline <= 1);
    switch (c.CarambolesMethode) {
    case 1:
        Option1[0]->setChecked(true);
        Text1->setText(QString::number(c.Factor));
        Text2->setText(QString::number(c.Opteller));
        // A rounding value outside 1 to 3 keeps the default "normaal".
        if (c.Afronding >= 1 && c.Afronding <= 3)
            Option2[c.Afronding - 1]->setChecked(true);
        break;
    case 2:
        // A stored table method whose discipline does not allow it falls back to the formula
        // option, so a disabled option is not checked. For example, method 2 with discipline 5
        // checks Option1[0].
        Option1[c.Discipline <= 3 ? 1 : 0]->setChecked(true);
        break;
    case 3:
        Option1[2]->setChecked(true);
        break;
    case 4:
        Option1[3]->setChecked(true);
        Text3->setText(QString::number(c.VastAantalCar));
        break;
    case 5:
        // The same fallback applies to method 5 outside discipline 1.
        Option1[c.Discipline <= 1 ? 4 : 0]->setChecked(true);
        break;
    // Any other stored method keeps the formula default checked.
    default:
        break;
    }
    // Any nonzero value counts as Ja. For the basis, a stored 2 means % moy and any other value %
    // car.
    Option4[c.VolgordeMoyenne != 0 ? 1 : 0]->setChecked(true);
    Option5[c.VolgordeSerie != 0 ? 1 : 0]->setChecked(true);
    Option3[c.VolgordePercentage == 2 ? 1 : 0]->setChecked(true);
}

void frmNieuw02::Command1_Click(int index)
{
    showHelp(helpText(index));
}

QString frmNieuw02::stepHelp() const
{
    return helpText(6);
}

void frmNieuw02::Command5_Click()
{
    showFederationTableNormaal(this);
}

void frmNieuw02::Command6_Click()
{
    showFederationTableRecreanten(this);
}

// Each option is tested in turn. A failed check refuses with focus on its box and returns before
// the standings order is written.
void frmNieuw02::Command2_Click()
{
    Competitie &c = rCompetitie;
    // Only method 1 writes Factor, Opteller and Afronding, and only method 4 writes VastAantalCar;
    // other methods leave those fields as they were.
    if (Option1[0]->isChecked()) {
        // Only the factor is checked; Text2 is read without a check.
        if (emptyOrBelow(Text1, 1)) {
            refuse(kGeenFactor, Text1);
            return;
        }
        c.CarambolesMethode = 1;
        c.Factor = static_cast<qint16>(boxValue(Text1));
        c.Opteller = static_cast<qint16>(boxValue(Text2));
        // Rounding is stored as 1 normaal, 2 up, 3 down, which is the Option2 index plus one that
        // Form_Load reads back.
        c.Afronding = Option2[0]->isChecked() ? 1 : Option2[1]->isChecked() ? 2 : 3;
    }
    if (Option1[1]->isChecked())
        c.CarambolesMethode = 2;
    // Option index 4 is stored as method 5.
    if (Option1[4]->isChecked())
        c.CarambolesMethode = 5;
    if (Option1[2]->isChecked())
        c.CarambolesMethode = 3;
    if (Option1[3]->isChecked()) {
        // The fixed count must be at least 3, and its box holds at most three digits, so 999 is
        // the top.
        if (emptyOrBelow(Text3, 3)) {
            refuse(kTeWeinigCaramboles, Text3);
            return;
        }
        c.CarambolesMethode = 4;
        c.VastAantalCar = static_cast<qint16>(boxValue(Text3));
    }
    // Ja is stored as -1 and Nee as 0; the percentage basis is stored as 1 for % car and 2 for %
    // moy.
    c.VolgordeMoyenne = Option4[1]->isChecked() ? -1 : 0;
    c.VolgordeSerie = Option5[1]->isChecked() ? -1 : 0;
    c.VolgordePercentage = Option3[0]->isChecked() ? 1 : 2;
    // Reached only when the chosen method has passed its check.
    leave(1);
}

} // namespace sw
