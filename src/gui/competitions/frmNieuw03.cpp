/*
 * Step 3 of the new-competition wizard, where the user picks one of five points systems and fills
 * in its numbers. The constructor builds the controls, then loads defaults overwritten by the
 * settings of the system already stored in rCompetitie. Each system's option sits above its own
 * framed box of inputs. The five help buttons show method texts from helpText, and stepHelp shows
 * the general one. Command2_Click checks the inputs of the checked system, asks for confirmation
 * of doubtful values, writes them into rCompetitie and then calls leave(1).
 */
#include "competitions/frmNieuw03.h"

#include "competitions/WizardParts.h"
#include "shell/ModStootwerk.h"
#include "widgets/Keyboard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sw {
namespace {

// --- Texts of step 3 ---

const QString kWeinigPunten =
    crlfLines({"Uw spelers krijgen wel heel weinig punten bij winst !", "Is dat de bedoeling ?"});
// Used by beurtenAccepted as a hard refusal for an empty box or a value below 3; the other three
// texts are questions passed to confirm, which the user may accept.
const QString kMinimaalDrieBeurten = QStringLiteral("U moet hier een aantal beurten (minimaal 3) invoeren!");
const QString kWeinigBeurten =
    crlfLines({"Uw spelers krijgen wel heel weinig beurten !", "Is dat de bedoeling ?"});
const QString kVerliezerMeer =
    crlfLines({"Bij deze punten kan de verliezer meer krijgen dan de winnaar!", "Is dat de bedoeling ?"});

// Captions of the five system options, in the same order as Option1 and the help buttons, so index
// i in all three means system i + 1.
const char *const kSysteem[5] = {"Kies: methode 1 (W-R-V)", "Kies: methode 2 (Vast aantal beurten)",
                                 "Kies: methode 3 (Variable aantal beurten)",
                                 "Kies: methode 4 (Belgisch systeem)", "Kies: methode 5 (Punten plus)"};
// The position of the checked option plus one is what Command2_Click stores as VastBeurtenPunten.
// For example, the third caption (1 point per 10% moyenne) is stored as 3.
const char *const kScoring6[4] = {"1  punt per 10% gemaakte caramboles", "1 punt per 1% gemaakte caramboles",
                                  "1 punt per 10% gemaakt moyenne", "1 punt per 1% gemaakt moyenne"};
// Same captions and order for system 3. The checked position plus one becomes
// VariabelBeurtenPunten.
const char *const kScoring7[4] = {"1 punt per 10% gemaakte caramboles", "1 punt per 1% gemaakte caramboles",
                                  "1 punt per 10% gemaakt moyenne", "1 punt per 1% gemaakt moyenne"};

// Indices 0 to 4 match the help buttons of systems 1 to 5, and index 6 is the step's general help.
// Index 5 and any other value fall through to an empty string.
QString helpText(int index)
{
    switch (index) {
    case 0:
        return crlfLines(
            {"Methode W-R-V (staat voor Winst-Remise-verlies) is de meest gangbare methode om punten toe te "
             "kennen. U "
             "kunt punten toekennen bij winst, bij remise en bij verlies. De punten die er staan, kunt u "
             "overschrijven "
             "als u dat wilt.",
             "In dit systeem kunt u een extra punt toekennen (hokje aanvinken) als iemand boven zijn "
             "standaard moyenne "
             "speelt. Dat kunt u afzonderlijk aangeven voor een speler die wint, remise speelt of verliest.",
             "N.B. In Stootwerk hoeft een partij niet geheel uitgespeeld te worden. Voor dit puntensysteem "
             "moet u dan "
             "aangeven hoe de winst (en dus de punten) dan worden bepaald: op basis van hoogste % caramboles "
             "of "
             "hoogste % moyenne."});
    case 1:
        return crlfLines({"Dit is een simpele methode om punten toe te kennen, wanneer u speelt met een vast "
                          "aantal beurten.",
                          "U moet dan wel het vaste aantal beurten invoeren.",
                          "De punten worden toegekend op basis van het percentage gemaakte caramboles of het "
                          "percentage gemaakt "
                          "moyenne,",
                          "grof (1 punt per 10%) of fijn (1 punt per 1%).",
                          "Voorbeeld bij % caramboles: iemand maakt 125% van zijn standaard aantal. Bij 1 "
                          "punt per 10% krijgt hij "
                          "dan 12,5 is afgerond 12 punten. Bij 1 punt per 1% krijgt hij 125 punten !",
                          "Let op: bij 1 punt per 1% kunnen de aantallen punten behoorlijk oplopen !"});
    case 2:
        return crlfLines(
            {"Dit is een simpele methode om punten toe te kennen, wanneer u speelt met een vast aantal te "
             "maken "
             "caramboles (de wedstrijd moet dus uitgespeeld worden, ongeacht het aantal beurten).",
             "De punten worden toegekend op basis van het percentage gemaakte caramboles of het percentage "
             "gemaakt "
             "moyenne,",
             "grof (1 punt per 10%) of fijn (1 punt per 1%).",
             "Voorbeeld bij % caramboles: iemand maakt 85% van zijn standaard aantal. Bij 1 punt per 10% "
             "krijgt hij "
             "dan 8,5 is afgerond 8 punten. Bij 1 punt per 1% krijgt hij 85 punten !",
             "Let op: bij 1 punt per 1% kunnen de aantallen punten behoorlijk oplopen !"});
    case 3:
        return crlfLines(
            {"Op veler verzoek is ook het Belgisch systeem beschikbaar.",
             "De winnaar krijgt 12 punten, bij remise elk 11 punten en de verliezer krijgt 1 punt per 10% "
             "caramboles, afgerond naar beneden.",
             "NB: als de partij niet is uitgespeeld, krijgen beide spelers 1 punt per 10% gemaakte "
             "caramboles, afgerond naar beneden."});
    case 4:
        return crlfLines({"Methode 5 staat ook wel bekend als het PuntenPlus-systeem, doch u kunt hier "
                          "feitelijk alles invoeren wat "
                          "u maar wilt.",
                          "Het systeem gaat uit van een vast aantal beurten (dat aantal moet u hier "
                          "aangeven). Standaard staat het "
                          "puntenplus-systeem ingevuld, maar u kunt alle velden overschrijven om een systeem "
                          "te kiezen dat het "
                          "beste past bij uw club.",
                          "Let er op dat u met dit systeem de verliezer meer punten kunt geven dan de "
                          "winnaar als u niet oplet !"});
    case 6:
        return crlfLines(
            {"Een nieuwe competitie aanmaken gaat in 4 stappen.",
             "U bent momenteel in stap 3, waarbij u kunt aangeven op welke wijze er punten moeten worden "
             "toegekend.",
             "Als u alles hebt ingevoerd, clickt u op \"Volgende >>\",",
             "met \"<< Vorige\" keert u terug naar het vorige scherm en met \"Cancel\" breekt u de aanmaak "
             "van deze competitie af."});
    default:
        return QString();
    }
}

} // namespace

// The step number 3 is passed to the base class, and the controls must exist before Form_Load
// writes into them.
frmNieuw03::frmNieuw03(QWidget *parent) : WizardStep(3, parent)
{
    buildControls();
    // Form_Load runs inside runGuarded, the same wrapper used for the help-button clicks.
    runGuarded([this] { Form_Load(); });
}

void frmNieuw03::buildControls()
{
    auto *frame = new QGroupBox(QStringLiteral(" Kies puntensysteem: "), contentParent());
    frame->setObjectName(QStringLiteral("Frame1"));
    contentLayout()->addWidget(frame);
    contentLayout()->addStretch();

    // Kept as a local array because systemRow places each button beside its system option and the
    // tab order list needs them, while no member holds them.
    std::array<QPushButton *, 5> help{};
    for (int i = 0; i < 5; ++i) {
        help[i] = makeHelpButton(arrayName("Command1", i), frame);
        connect(help[i], &QPushButton::clicked, this,
                [this, i] { runGuarded([this, i] { Command1_Click(i); }); });
    }
    // The width of a '0' in the box font sizes every points box for two digits plus padding. For
    // example, an 8-pixel digit gives 8 * 2 + 14 = 30 pixels.
    const int charWidth = QFontMetrics(boxFont()).horizontalAdvance(QLatin1Char('0'));
    for (int i = 1; i <= 9; ++i) {
        // Text[0] is never created. Indices 1 to 3 are the W-R-V points, 4 is the fixed innings of
        // system 2, and 5 to 9 are the points-plus fields.
        Text[i] = new FilteredEdit(QStringLiteral("Text%1").arg(i), &FilteredEdit::isDigit, 2, frame);
        Text[i]->setFixedWidth(charWidth * 2 + 14);
    }
    auto label = [](int index, const char *text, QWidget *parent) {
        auto *l = new QLabel(QString::fromUtf8(text), parent);
        l->setObjectName(arrayName("Label1", index));
        return l;
    };
    // Creates one framed sub-box with its own grid, returned as a pair so each system's block can
    // use both through a structured binding.
    auto box = [&](const char *name) {
        auto *b = new QFrame(frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setFrameShape(QFrame::StyledPanel);
        auto *g = new QGridLayout(b);
        g->setContentsMargins(8, 3, 8, 3);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(2);
        return std::pair{b, g};
    };

    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 5; ++i) {
        Option1[i] = makeOption(arrayName("Option1", i), QString::fromLatin1(kSysteem[i]), frame);
        Option1[i]->setFont(bold);
    }
    // The five system options are grouped together. The option pairs and quads below each get
    // their own group, so each box keeps its own choice.
    colouredGroup({Option1[0], Option1[1], Option1[2], Option1[3], Option1[4]}, this);

    // System 1: W-R-V.
    auto [box1, g1] = box("FrameWRV");
    {
        auto *points = new QHBoxLayout;
        points->setSpacing(6);
        points->addWidget(label(1, "Winst", box1));
        points->addWidget(Text[1]);
        points->addSpacing(8);
        points->addWidget(label(2, "Remise", box1));
        points->addWidget(Text[2]);
        points->addSpacing(8);
        points->addWidget(label(3, "verlies", box1));
        points->addWidget(Text[3]);
        points->addSpacing(24);
        points->addWidget(label(10, "Extra punt bij:", box1));
        const char *const checks[3] = {"winst", "remise", "verlies"};
        for (int i = 0; i < 3; ++i) {
            Check1[i] = new QCheckBox(QString::fromLatin1(checks[i]), box1);
            Check1[i]->setObjectName(arrayName("Check1", i));
            points->addWidget(Check1[i]);
        }
        points->addStretch();
        g1->addLayout(points, 0, 0);
        Option2[0] = makeOption(arrayName("Option2", 0), QStringLiteral("% car"), box1);
        Option2[1] = makeOption(arrayName("Option2", 1), QStringLiteral("% moy"), box1);
        colouredGroup({Option2[0], Option2[1]}, this);
        auto *wrv = new QHBoxLayout;
        wrv->setSpacing(12);
        wrv->addWidget(label(11, "Bij niet uitgespeeld w-r-v op basis van:", box1));
        wrv->addWidget(Option2[0]);
        wrv->addWidget(Option2[1]);
        wrv->addStretch();
        g1->addLayout(wrv, 1, 0);
    }

    // System 2: fixed innings.
    auto [box2, g2] = box("FrameVastBeurten");
    {
        // Column 0 of row 0 holds the innings box, and the four scoring options fill columns 1 and
        // 2 over two rows.
        for (int i = 0; i < 4; ++i)
            Option6[i] = makeOption(arrayName("Option6", i), QString::fromLatin1(kScoring6[i]), box2);
        colouredGroup({Option6[0], Option6[1], Option6[2], Option6[3]}, this);
        auto *innings = new QHBoxLayout;
        innings->setSpacing(6);
        innings->addWidget(label(12, "Vast aantal beurten", box2));
        innings->addWidget(Text[4]);
        innings->addStretch();
        g2->addLayout(innings, 0, 0);
        g2->addWidget(Option6[0], 0, 1);
        g2->addWidget(Option6[1], 0, 2);
        g2->addWidget(Option6[2], 1, 1);
        g2->addWidget(Option6[3], 1, 2);
        g2->setColumnStretch(3, 1);
    }

    // System 3: variable innings.
    auto [box3, g3] = box("FrameVariabeleBeurten");
    {
        for (int i = 0; i < 4; ++i)
            Option7[i] = makeOption(arrayName("Option7", i), QString::fromLatin1(kScoring7[i]), box3);
        colouredGroup({Option7[0], Option7[1], Option7[2], Option7[3]}, this);
        g3->addWidget(Option7[0], 0, 1);
        g3->addWidget(Option7[1], 0, 2);
        g3->addWidget(Option7[2], 1, 1);
        g3->addWidget(Option7[3], 1, 2);
        g3->setColumnStretch(3, 1);
    }
    // The scoring options of systems 2 and 3 in the same two columns.
    for (QGridLayout *grid : {g2, g3}) {
        // Box 3 has nothing in column 0, so it takes the width of box 2's innings layout and both
        // boxes use Option6's widths. This lines up system 3's scoring options under system 2's.
        grid->setColumnMinimumWidth(0, g2->itemAtPosition(0, 0)->sizeHint().width());
        grid->setColumnMinimumWidth(1, Option6[0]->sizeHint().width() + 6);
        grid->setColumnMinimumWidth(2, Option6[1]->sizeHint().width() + 6);
    }

    // System 5: points plus.
    auto [box5, g5] = box("FramePuntenPlus");
    {
        auto *innings = new QHBoxLayout;
        innings->setSpacing(6);
        innings->addWidget(label(4, "Vast aantal beurten", box5));
        innings->addWidget(Text[5]);
        innings->addStretch();
        g5->addLayout(innings, 0, 0, 1, 6);
        struct Row {
            int label, box, unit, per10Label, per10Box, per10Unit;
            const char *text;
        };
        // Each row names the label indices and the Text index for its two input boxes. The "made"
        // row uses Text[6] with Text[7] per 10%, and the "not made" row uses Text[8] with Text[9].
        const Row rows[] = {{6, 6, 7, 5, 7, 8, "Standaard aantal caramboles gehaald:"},
                            {9, 8, 14, 15, 9, 0, "Standaard aantal caramboles niet gehaald:"}};
        // Row 0 holds the innings layout across six columns, so the two rows start at 1.
        int r = 1;
        for (const Row &row : rows) {
            g5->addWidget(label(row.label, row.text, box5), r, 0);
            g5->addWidget(Text[row.box], r, 1);
            g5->addWidget(label(row.unit, "punten", box5), r, 2);
            g5->addWidget(label(row.per10Label, "Daarboven:", box5), r, 3, Qt::AlignRight);
            g5->addWidget(Text[row.per10Box], r, 4);
            g5->addWidget(label(row.per10Unit, "punt per 10% caramboles", box5), r, 5);
            ++r;
        }
        g5->setColumnMinimumWidth(2, 50);
        g5->setColumnMinimumWidth(3, 70);
        g5->setColumnStretch(6, 1);
    }

    auto *g = new QGridLayout(frame);
    g->setContentsMargins(12, 6, 12, 8);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    constexpr int indent = 20;
    int r = 0;
    // Each system option takes a row with its help button right-aligned in column 1. The optional
    // widget is placed on the same line, which is how the Belgian points summary sits beside
    // option 4.
    auto systemRow = [&](int i, QWidget *beside = nullptr) {
        if (beside) {
            auto *h = new QHBoxLayout;
            h->setSpacing(16);
            h->addWidget(Option1[i]);
            h->addWidget(beside);
            h->addStretch();
            g->addLayout(h, r, 0);
        } else {
            g->addWidget(Option1[i], r, 0);
        }
        g->addWidget(help[i], r, 1, Qt::AlignRight);
        ++r;
    };
    // The sub-box goes on the next row, spanning both columns and indented by 20 pixels under its
    // option.
    auto boxRow = [&](QFrame *b) {
        auto *h = new QHBoxLayout;
        h->addSpacing(indent);
        h->addWidget(b, 1);
        g->addLayout(h, r++, 0, 1, 2);
    };
    systemRow(0);
    boxRow(box1);
    systemRow(1);
    boxRow(box2);
    systemRow(2);
    boxRow(box3);
    auto *belgisch = new QFrame(frame);
    belgisch->setObjectName(QStringLiteral("FrameBelgisch"));
    belgisch->setFrameShape(QFrame::StyledPanel);
    {
        auto *h = new QHBoxLayout(belgisch);
        h->setContentsMargins(8, 2, 8, 2);
        h->addWidget(label(13, "W=12 punten  R=11 punten  V=1 punt per 10% car", belgisch));
    }
    systemRow(3, belgisch);
    systemRow(4);
    boxRow(box5);
    g->setColumnStretch(0, 1);

    // The list follows the on-screen order: each system option, its help button, then its inputs,
    // with the wizard's own buttons at the end.
    QList<QWidget *> order = {Option1[0], help[0],    Text[1],    Text[2],    Text[3],    Check1[0],
                              Check1[1],  Check1[2],  Option2[0], Option2[1], Option1[1], help[1],
                              Text[4],    Option6[0], Option6[1], Option6[2], Option6[3], Option1[2],
                              help[2],    Option7[0], Option7[1], Option7[2], Option7[3], Option1[3],
                              help[3],    Option1[4], help[4],    Text[5],    Text[6],    Text[7],
                              Text[8],    Text[9],    helpButton, Command3,   Command4,   Command2};
    setTabOrderInputsFirst(order);
}

void frmNieuw03::Form_Load()
{
    // The initial values, then the chosen system's settings from the record.
    Option1[0]->setChecked(true);
    // Index 0 is only filler because the boxes run from 1 to 9. Defaults: win 2, draw 1, loss 0,
    // 30 innings for systems 2 and 5, and points plus 2 / 1 per 10% when made, 0 / 1 per 10% when
    // not made.
    const char *const initial[10] = {"", "2", "1", "0", "30", "30", "2", "1", "0", "1"};
    for (int i = 1; i <= 9; ++i)
        Text[i]->setText(QString::fromLatin1(initial[i]));
    Option2[0]->setChecked(true);
    Option6[0]->setChecked(true);
    Option7[0]->setChecked(true);

    // Only the fields of the stored system are loaded. The others keep the defaults set just
    // above, and an unknown PuntenSysteem leaves every default in place.
    const Competitie &c = rCompetitie;
    switch (c.PuntenSysteem) {
    case 1:
        Option1[0]->setChecked(true);
        Text[1]->setText(QString::number(c.PuntenWinst));
        Text[2]->setText(QString::number(c.PuntenRemise));
        Text[3]->setText(QString::number(c.PuntenVerlies));
        // The extra-point flags are stored as -1 for set and 0 for clear, so only -1 checks a box.
        Check1[0]->setChecked(c.ExtraPuntWinst == -1);
        Check1[1]->setChecked(c.ExtraPuntRemise == -1);
        Check1[2]->setChecked(c.ExtraPuntVerlies == -1);
        // Option2[0] (% car) is already checked by default, so only a stored 0 switches to % moy.
        if (c.WrvOpCar == 0)
            Option2[1]->setChecked(true);
        break;
    case 2:
        Option1[1]->setChecked(true);
        Text[4]->setText(QString::number(c.VastAantalBeurten));
        // A stored value from 1 to 4 picks the matching option. Anything else falls back to the
        // first option rather than indexing out of range.
        Option6[c.VastBeurtenPunten >= 1 && c.VastBeurtenPunten <= 4 ? c.VastBeurtenPunten - 1 : 0]
            ->setChecked(true);
        break;
    case 3:
        Option1[2]->setChecked(true);
        Option7[c.VariabelBeurtenPunten >= 1 && c.VariabelBeurtenPunten <= 4 ? c.VariabelBeurtenPunten - 1
                                                                             : 0]
            ->setChecked(true);
        break;
    case 4:
        Option1[3]->setChecked(true);
        break;
    case 5:
        Option1[4]->setChecked(true);
        Text[5]->setText(QString::number(c.PlusBeurten));
        Text[6]->setText(QString::number(c.PlusGehaald));
        Text[7]->setText(QString::number(c.PlusGehaaldPer10));
        Text[8]->setText(QString::number(c.PlusNietGehaald));
        Text[9]->setText(QString::number(c.PlusNietGehaaldPer10));
        break;
    default:
        break;
    }
}

void frmNieuw03::Command1_Click(int index)
{
    showHelp(helpText(index));
}

QString frmNieuw03::stepHelp() const
{
    return helpText(6);
}

// Shared by systems 2 and 5 for their innings box. An empty box or a value below 3 is refused
// outright. Values 3 to 9 pass only if the user confirms, and 10 or more pass silently. For
// example, 5 asks, 2 is refused and 30 passes.
bool frmNieuw03::beurtenAccepted(FilteredEdit *box)
{
    if (emptyOrBelow(box, 3)) {
        refuse(kMinimaalDrieBeurten, box);
        return false;
    }
    if (boxValue(box) < 10)
        return confirm(kWeinigBeurten, box);
    return true;
}

// Each checked system is handled in its own block. A refusal or a declined question returns before
// leave(1), so the step stays open.
void frmNieuw03::Command2_Click()
{
    Competitie &c = rCompetitie;
    // Reads a box's value through boxValue and narrows it to the 16-bit fields of the record.
    auto value = [this](int i) { return static_cast<qint16>(boxValue(Text[i])); };
    if (Option1[0]->isChecked()) {
        // A win value that is empty or below 1 only warns. Nothing is written to the record unless
        // the user confirms.
        if (emptyOrBelow(Text[1], 1) && !confirm(kWeinigPunten, Text[1]))
            return;
        c.PuntenSysteem = 1;
        c.PuntenWinst = value(1);
        c.PuntenRemise = value(2);
        c.PuntenVerlies = value(3);
        // Stored as -1 or 0, the same encoding that Form_Load tests.
        c.ExtraPuntWinst = Check1[0]->isChecked() ? -1 : 0;
        c.ExtraPuntRemise = Check1[1]->isChecked() ? -1 : 0;
        c.ExtraPuntVerlies = Check1[2]->isChecked() ? -1 : 0;
        c.WrvOpCar = Option2[0]->isChecked() ? -1 : 0;
    }
    if (Option1[1]->isChecked()) {
        if (!beurtenAccepted(Text[4]))
            return;
        c.PuntenSysteem = 2;
        c.VastAantalBeurten = value(4);
        // If several Option6 buttons were checked, the last one would win. Inside one group only
        // one is checked, so this stores its position plus one.
        for (int i = 0; i < 4; ++i)
            if (Option6[i]->isChecked())
                c.VastBeurtenPunten = static_cast<qint16>(i + 1);
    }
    if (Option1[2]->isChecked()) {
        c.PuntenSysteem = 3;
        for (int i = 0; i < 4; ++i)
            if (Option7[i]->isChecked())
                c.VariabelBeurtenPunten = static_cast<qint16>(i + 1);
    }
    if (Option1[3]->isChecked())
        c.PuntenSysteem = 4;
    // PuntenSysteem is set last here. If the final question is declined, the five Plus fields
    // already hold the new values while PuntenSysteem keeps its previous value.
    if (Option1[4]->isChecked()) {
        if (!beurtenAccepted(Text[5]))
            return;
        if (emptyOrBelow(Text[6], 1) && !confirm(kWeinigPunten, Text[6]))
            return;
        c.PlusBeurten = value(5);
        c.PlusGehaald = value(6);
        c.PlusGehaaldPer10 = value(7);
        c.PlusNietGehaald = value(8);
        c.PlusNietGehaaldPer10 = value(9);
        // The made case is counted as ten 10% steps plus its base points, and the not-made case as
        // nine 10% steps plus its base. With the defaults, 10 * 1 + 2 = 12 against 9 * 1 + 0 = 9,
        // so no question is asked.
        const qint16 leastWhenMade = static_cast<qint16>(10 * c.PlusGehaaldPer10 + c.PlusGehaald);
        const qint16 mostWhenNotMade = static_cast<qint16>(9 * c.PlusNietGehaaldPer10 + c.PlusNietGehaald);
        // For example, with per-10% values of 0 when made and 2 when not made, and bases of 2 and
        // 0, the not-made case gets 18 against 2, so the user must confirm or stay on this step.
        if (mostWhenNotMade > leastWhenMade && !confirm(kVerliezerMeer, Text[9]))
            return;
        c.PuntenSysteem = 5;
    }
    // Reached only when every check of the checked system has passed.
    leave(1);
}

} // namespace sw
