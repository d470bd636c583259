/*
 * Collects the choices for adjusting the players' moyennes before the next round: which round and
 * which base (the last round alone or all rounds so far), and for risers and fallers separately
 * one of three rules, with a percentage for the third. Each radio button's click recolours its
 * labels, and each "?" button shows its own help text. "Toon resultaat" checks the choices, asks
 * for confirmation, writes them into iAanpasRonde, bAanpasCumulatief and the riser and faller
 * settings, and marks the result as asked for. Only after this window is destroyed does toon open
 * frmMoyenne, which shows the adjusted moyennes.
 */
#include "players/frmMoyStart.h"

#include "members/FieldEdit.h"
#include "platform/Services.h"
#include "players/MoyenneAanpassing.h"
#include "players/frmMoyenne.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace sw {
namespace {

// --- Texts of the choices window ---

const QString kPlaats = QStringLiteral("frmMoyStart");
const QString kCaption = QStringLiteral("Moyennes aanpassen voor volgende ronde");

// Element 0 is the bold heading above the notes; elements 1 to 5 are the numbered notes, each
// shown next to the "?" whose help index is 10 plus its number (11 to 15).
const char *const kNoten[] = {
    "U kunt voordat u aan een nieuwe ronde begint het moyenne van de spelers die aan deze competitie "
    "gekoppeld "
    "zijn aanpassen.",
    "1. Als een speler al een partij in een nieuwe ronde heeft gespeeld, dan kunt u zijn moyenne in die "
    "ronde "
    "niet meer aanpassen.",
    "2. U kunt het moyenne van een speler aanpassen op basis van zijn moyenne als behaald in de vorige ronde "
    "of "
    "in alle ronden daarvoor.",
    "3. U kunt het nieuwe moyenne alleen gebruiken voor deze copmpetitie, maar u kunt het nieuwe moyenne ook "
    "bij "
    "de leden aanpassen.",
    "4. U hoeft het moyenne niet aan te passen. U kunt de volgende ronde ook ingaan met het moyenne van de "
    "vorige ronde.",
    "5. Moyennes aanpassen gaat uit van enige \"logica\" in uw aanpak; zie de helpknop voor een \"logische\" "
    "uitleg.",
};

// The seven targets: caption, the frame they lie in, and what they hand over.
struct Doel {
    // Text of the radio button; its index in kDoelen is also its button id in the group and its
    // index in Option1.
    const char *caption;
    // Index into kDoelFrames and into the layout list built in buildControls, so it decides which
    // framed box holds the button.
    int frame; // 0 to 3
    // Written to iAanpasRonde: 2, 3 and 4 for the round about to start, 5 for the final moyenne
    // after round 4.
    qint16 ronde;
    // Written to bAanpasCumulatief: -1 where the base spans every round so far, 0 where it is only
    // the last round; target 1 has only round 1 behind it and carries -1.
    qint16 cumulatief;
};
// Entry 0 is left empty so that indexes 1 to 7 match the radio buttons; Command1_Click treats a
// chosen index of 0 as no target picked.
const Doel kDoelen[8] = {
    {},
    {"Moyenne bepalen op basis van eindmoyenne uit ronde 1", 0, 2, -1},
    {"Moyenne bepalen op basis van eindmoyenne uit ronde 2", 1, 3, 0},
    {"Moyenne bepalen op basis van eindmoyenne uit ronde 1+2", 1, 3, -1},
    {"Moyenne bepalen op basis van eindmoyenne uit ronde 3", 2, 4, 0},
    {"Moyenne bepalen op basis van eindmoyenne uit ronde 1+2+3", 2, 4, -1},
    {"Moyenne bepalen op basis van eindmoyenne uit ronde 4", 3, 5, 0},
    {"Moyenne bepalen op basis van eindmoyenne uit ronde 1+2+3+4", 3, 5, -1},
};
// One caption per frame value in kDoelen; targets 2 and 3 both land in frame 1, and so on, so each
// frame after the first offers the single-round and the cumulative base.
const char *const kDoelFrames[4] = {" Moyenne voor ronde 2 bepalen ", " Moyenne voor ronde 3 bepalen ",
                                    " Moyenne voor ronde 4 bepalen ", " Eindmoyenne bepalen "};

// The rule labels for both groups; kRegelLabels picks which ones each rule option shows, and
// Label4 is indexed by the same numbers so Option2_Click can colour them.
const char *const kLabel4[10] = {
    "Nieuw moyenne = eindmoyenne",
    "Nieuw moyenne = gemiddelde van start- en eindmoyenne",
    "Verhoog startmoyenne met",
    "verschil tussen start- en eindmoyenne",
    "% van",
    "% van",
    "verschil tussen start- en eindmoyenne",
    "Verlaag startmoyenne met",
    "Nieuw moyenne = gemiddelde van start- en eindmoyenne",
    "Nieuw moyenne = eindmoyenne",
};

// The labels of each rule option (Option2 index).
const QList<int> kRegelLabels[6] = {{0}, {1}, {2, 4, 3}, {9}, {8}, {7, 5, 6}};

// The worked example of rule 3: the new moyenne the adjustment gives for it, with two decimals.
QString voorbeeldRegel3(bool stijger)
{
    // The settings a user would give for rule 3 at 75%, the default in the percentage boxes, so
    // the help example is computed by NieuwMoyenne itself rather than typed in.
    AanpasKeuzes k;
    k.ronde = 2;
    k.keuzeStijgers = stijger ? 3 : 1;
    k.percStijgers = 75;
    k.keuzeDalers = stijger ? 1 : 3;
    k.percDalers = 75;
    // These values pair with the text below: 12500 with 1,25 and 17500 with 1,75 for a riser,
    // 15000 with 1,50 and 10000 with 1,00 for a faller.
    const Fixed start = stijger ? 12500 : 15000;
    const Fixed eind = stijger ? 17500 : 10000;
    // By the text's own sum a riser gets 1.25 + 0.75 × 0.50 = 1.625 and a faller 1.50 − 0.375 =
    // 1.125; cutting toward zero at two decimals shows 1.62 and 1.12.
    const QString uitkomst = formatFixed(NieuwMoyenne(start, eind, k, 2), 2, Rounding::TowardZero);
    return stijger ? QStringLiteral("Nieuw moyenne 1,25 + 75% van (1,75 - 1,25) = ") + uitkomst +
                         QStringLiteral(" (afgekapt op 2 decimalen)")
                   : QStringLiteral("Nieuw moyenne 1,50 - 75% van (1,50 - 1,00) = ") + uitkomst +
                         QStringLiteral(" (afgekapt op 2 decimalen)");
}

// Help text for a "?" button, keyed by the index it was built with: 0 to 5 are the rule options
// (riser group, then faller group), 6 to 9 the four target frames, 10 the command buttons, and 11
// to 15 the five notes.
QString helpTekst(int index)
{
    switch (index) {
    case 0:
        return crlfLines(
            {"Bij deze keuze wordt het nieuwe moyenne bepaald op basis van het gekozen eindmoyenne.",
             "Bijvoorbeeld:", "Startmoyenne 1,25", "Eindmoyenne 1,75", "Nieuw moyenne 1,75"});
    case 1:
        return crlfLines(
            {"Bij deze keuze wordt het nieuwe moyenne bepaald op basis van het gemiddelde van het "
             "startmoyenne en het gekozen eindmoyenne.",
             "Bijvoorbeeld:", "Startmoyenne 1,25", "Eindmoyenne 1,75",
             "Nieuw moyenne (1,25 + 1,75)/2 = 1,50"});
    case 2:
        return crlfLines({"Bij deze keuze kunt u een percentage geven waarmee het startmoyenne moet worden "
                          "verhoogd.",
                          "De verhoging is steeds een percentage van het verschil tussen het start- en het "
                          "eindmoyenne.",
                          "Bijvoorbeeld: u heeft gekozen voor 75%", "Startmoyenne 1,25",
                          "Eindmoyenne 1,75"}) +
               QStringLiteral("\r\n") + voorbeeldRegel3(true) + QStringLiteral("\r\n\r\n") +
               QStringLiteral("N.B. U kunt het percentage aanpassen !");
    case 3:
        return crlfLines(
            {"Bij deze keuze wordt het nieuwe moyenne bepaald op basis van het gekozen eindmoyenne.",
             "Bijvoorbeeld:", "Startmoyenne 1,50", "Eindmoyenne 1,00", "Nieuw moyenne 1,00"});
    case 4:
        return crlfLines(
            {"Bij deze keuze wordt het nieuwe moyenne bepaald op basis van het gemiddelde van het "
             "startmoyenne en het gekozen eindmoyenne.",
             "Bijvoorbeeld:", "Startmoyenne 1,50", "Eindmoyenne 1,00",
             "Nieuw moyenne (1,50 + 1,00)/2 = 1,25"});
    case 5:
        return crlfLines({"Bij deze keuze kunt u een percentage geven waarmee het startmoyenne moet worden "
                          "verlaagd.",
                          "De verlaging is steeds een percentage van het verschil tussen het start- en het "
                          "eindmoyenne.",
                          "Bijvoorbeeld: u heeft gekozen voor 75%", "Startmoyenne 1,50",
                          "Eindmoyenne 1,00"}) +
               QStringLiteral("\r\n") + voorbeeldRegel3(false) + QStringLiteral("\r\n\r\n") +
               QStringLiteral("N.B. U kunt het percentage aanpassen !");
    case 6:
        return crlfLines(
            {"U kunt, voordat u aan ronde 2 begint, de moyennes van de spelers aanpassen op basis van "
             "de moyennes die de spelers in de 1e ronde hebben behaald.",
             "Geef hiernaast aan hoe de nieuwe moyennes uitgerekend moeten worden."});
    case 7:
        return crlfLines(
            {"U kunt, voordat u aan ronde 3 begint, de moyennes van de spelers aanpassen.",
             "U kunt daarbij kiezen of het behaalde eindmoyenne van ronde 2 daarvoor de basis is, of "
             "dat het opgetelde eindmoyenne van ronde 1 en 2 daarvoor de basis is.",
             "Geef hiernaast aan hoe de nieuwe moyennes uitgerekend moeten worden."});
    case 8:
        return crlfLines(
            {"U kunt, voordat u aan ronde 4 begint, de moyennes van de spelers aanpassen.",
             "U kunt daarbij kiezen of het behaalde eindmoyenne van ronde 3 daarvoor de basis is, of "
             "dat het opgetelde eindmoyenne van ronde 1, 2 en 3 daarvoor de basis is.",
             "Geef hiernaast aan hoe de nieuwe moyennes uitgerekend moeten worden."});
    case 9:
        return crlfLines(
            {"U kunt hiermee, als u de competitie na ronde 4 afsluit, de eindmoyennes van de spelers "
             "bepalen.",
             "U kunt daarbij kiezen of het behaalde eindmoyenne van ronde 4 daarvoor de basis is, of "
             "dat het opgetelde eindmoyenne van ronde 1, 2, 3 en 4 daarvoor de basis is.",
             "Geef hiernaast aan hoe de nieuwe moyennes uitgerekend moeten worden."});
    // Help for the "?" placed between Cancel and "Toon resultaat".
    case 10:
        return crlfLines(
            {"Als u al uw keuzes hebt gemaakt, kunt u met de knop \"Toon resultaat\" de aangepaste "
             "moyennes van alle spelers op het scherm roepen.",
             "De moyennes worden daarmee nog niet aangepast; u kunt eerst het resulaat zien en dan "
             "beslissen of de moyennes daadwerkelijk aangepast moeten worden."});
    // Cases 11 to 15 explain notes 1 to 5 in the order of kNoten.
    case 11:
        return crlfLines(
            {"Heeft een speler al een partij gespeeld in de ronde waarvan u de moyennes wilt "
             "aanpassen, dan kan het moyenne van die speler niet meer worden aangepast.",
             "Die speler zal ook niet in de lijst verschijnen die getoond wordt met de knop \"Toon "
             "resultaat\"."});
    case 12:
        return crlfLines(
            {"U kunt de moyennes aanpassen op basis van het behaalde moyenne in de vorige ronde, maar "
             "vanaf ronde 3 ook op basis van het eindmoyenne van alle vorige ronden.",
             "Bijvoorbeeld: u wilt de moyennes voor ronde 3 aanpassen.",
             "Een speler heeft in ronde 1 een eindmoyenne van 1,25 behaald en in ronde 2 een "
             "eindmoyenne van 1,75; over beide ronden samen is zijn eindmoyenne 1,50.",
             "U kunt dan kiezen tussen 1,75 (alleen ronde 2) en 1,50 (ronde 1 en 2 samen).", "",
             "(N.B. Het eindmoyenne over meerdere ronden is het totaal aantal gemaakte caramboles "
             "gedeeld door het totaal aantal beurten, en dus niet altijd het gemiddelde van de "
             "moyennes van de afzonderlijke ronden.)"});
    case 13:
        return crlfLines(
            {"U kunt er voor kiezen om alleen de moyennes aan te passen van de spelers die aan deze "
             "competitie zijn gekoppeld, maar u kunt de nieuwe moyennes ook doorvoeren bij de leden "
             "(uiteraard alleen bij die leden die als spelers aan deze competitie zijn gekoppeld).",
             "Normaal zult u dit alleen doen als u deze competitie afsluit en u wilt de nieuwe "
             "moyennes doorvoeren bij uw leden om ze daarna met hun nieuwe moyenne aan een nieuwe "
             "competitie te koppelen."});
    case 14:
        return crlfLines(
            {"U bent niet verplicht om tussentijds moyennes aan te passen.",
             "Als u niets doet, worden de startmoyennes uit de vorige ronde meegenomen naar de nieuwe "
             "ronde."});
    case 15:
        return crlfLines(
            {"Een \"logische\" benadering wil zeggen dat u niet eerst de moyennes aanpast voor ronde 4 "
             "en na een paar weken die van ronde 2.",
             "Na een moyenne-aanpassing worden die nieuwe moyennes ook gebruikt als standaard-moyenne "
             "voor alle ronden die nog komen.",
             "Dit is ook \"logisch\", omdat als u geen moyenne aanpast, de speler in de volgende ronde "
             "blijft spelen met zijn moyenne uit de vorige ronde.",
             "Dus: past u eerst ronde 4 aan en dan ronde 2 (?\?), dan krijgt de speler in ronde 4 weer "
             "het moyenne van ronde 2."});
    default:
        return QString();
    }
}

const QString kHelpAlgemeen = crlfLines(
    {"Als u een nieuwe ronde start, of als u de competitie wilt afsluiten, kunt u hier aangeven of de "
     "moyennes "
     "van de spelers tussentijds aangepast moeten worden.",
     "Dat kan na elke ronde, en u kunt de nieuwe moyennes voor stijgers en dalers verschillend laten "
     "berekenen, "
     "omdat sommige clubs dat onderscheid maken. Een Stijger is een speler wiens moyenne is gestegen t.o.v. "
     "zijn "
     "startmoyenne. Een Daler is een speler wiens moyenne is gedaald t.o.v. zijn startmoyenne.",
     "",
     "Let op 1: U bent niet verplicht om de moyennes aan te passen. U kunt de moyennes ook na afloop van een "
     "competitie bij de leden wijzigen.",
     "Let op 2: Als het aantal te maken caramboles met de hand wordt ingevoerd (en dus niet met een "
     "moyenne-formule wordt bepaald), dan worden wel de moyennes aangepast, maar niet de te maken "
     "caramboles. "
     "Die moet u dan zelf wijzigen bij de leden."});

// Shown when none of the seven targets is checked.
const QString kGeenDoel =
    QStringLiteral("U moet in het linker veld aangeven voor welke ronde u de moyennes wilt aanpassen !");
// Shown when rule 3 is chosen in a group whose percentage box is empty.
const QString kGeenPercentage = QStringLiteral("U moet bij deze keuze een percentage invoeren !");
const QString kZekerheid =
    crlfLines({"Voor alle zekerheid:", "Heeft u voor zowel de Stijgers als de Dalers een keuze gemaakt ?"});

// Red marks the caption of the option currently chosen; every other option of its set is turned
// back to black.
void kleur(QWidget *w, bool rood)
{
    setCaptionColour(w, rood ? QColor(255, 0, 0) : QColor(Qt::black));
}

} // namespace

frmMoyStart::frmMoyStart(QWidget *parent) : MoyenneDialoog(kPlaats, kCaption, 930, 1360, parent)
{
    buildControls();
}

// The choices window lives in an inner scope: the result flag is read while it still exists, and
// the window is destroyed before the result window opens.
void frmMoyStart::toon(QWidget *parent)
{
    bool verder = false;
    {
        frmMoyStart keuzes(parent);
        platform().modal->exec(&keuzes);
        verder = keuzes.resultaatGevraagd();
    }
    // The choices are closed before the result opens.
    if (verder)
        frmMoyenne::toon(parent);
}

void frmMoyStart::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 0, 6, 6);
    outer->setSpacing(6);
    outer->addWidget(makeToolbar(
        this,
        {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
         {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextUnderIcon));

    // Each "?" button carries its help index in its object name and in its click handler, so a
    // single method serves every help button.
    const auto vraagteken = [this](int index) {
        QPushButton *b = helpButton(arrayName("Command2", index), this);
        b->setFixedSize(screenPixels(26), screenPixels(24));
        connect(b, &QPushButton::clicked, this,
                [this, index] { runGuarded([this, index] { Command2_Click(index); }); });
        return b;
    };

    // The introduction and the five notes, each note with its "?" at the left.
    auto *kop = new QLabel(QString::fromUtf8(kNoten[0]), this);
    kop->setObjectName(arrayName("Label1", 0));
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    kop->setAlignment(Qt::AlignCenter);
    kop->setWordWrap(true);
    outer->addWidget(kop);
    auto *noten = new QGridLayout;
    noten->setHorizontalSpacing(6);
    noten->setVerticalSpacing(2);
    // Note i goes in grid row i−1, with its "?" (help index 10+i) in column 0 and the word-wrapped
    // text in the stretching column 1.
    for (int i = 1; i <= 5; ++i) {
        auto *l = new QLabel(QString::fromUtf8(kNoten[i]), this);
        l->setObjectName(arrayName("Label1", i));
        l->setWordWrap(true);
        noten->addWidget(vraagteken(10 + i), i - 1, 0);
        noten->addWidget(l, i - 1, 1);
    }
    noten->setColumnStretch(1, 1);
    outer->addLayout(noten);

    auto *midden = new QHBoxLayout;
    midden->setSpacing(8);

    // Left: the targets in their four frames.
    auto *watFrame = new QGroupBox(QStringLiteral(" Wat wilt u doen ? "), this);
    watFrame->setObjectName(QStringLiteral("Frame1"));
    auto *wat = new QVBoxLayout(watFrame);
    auto *doelGroep = new QButtonGroup(this);
    // One vertical layout per target frame; the radio buttons are placed into these afterwards, by
    // the frame number in kDoelen.
    std::array<QVBoxLayout *, 4> doelOpties{};
    for (int f = 0; f < 4; ++f) {
        auto *frame = new QGroupBox(QString::fromUtf8(kDoelFrames[f]), watFrame);
        frame->setObjectName(arrayName("Frame3", f));
        auto *rij = new QHBoxLayout(frame);
        doelOpties[static_cast<size_t>(f)] = new QVBoxLayout;
        rij->addLayout(doelOpties[static_cast<size_t>(f)], 1);
        rij->addWidget(vraagteken(6 + f), 0, Qt::AlignTop);
        wat->addWidget(frame);
    }
    // All seven targets share one button group, so choosing one clears the rest even though they
    // sit in different frames.
    for (int i = 1; i <= 7; ++i) {
        auto *o = new QRadioButton(QString::fromUtf8(kDoelen[i].caption), watFrame);
        o->setObjectName(arrayName("Option1", i));
        // The button id equals the kDoelen index.
        doelGroep->addButton(o, i);
        doelOpties[static_cast<size_t>(kDoelen[i].frame)]->addWidget(o);
        Option1[static_cast<size_t>(i)] = o;
        connect(o, &QRadioButton::clicked, this, [this, i] { runGuarded([this, i] { Option1_Click(i); }); });
    }
    tabStopOnChosenOption(doelGroep);
    wat->addStretch();
    midden->addWidget(watFrame, 1);

    // Right: the rules for risers and fallers.
    auto *hoeFrame = new QGroupBox(QStringLiteral(" Hoe wilt u de moyennes aanpassen ? "), this);
    hoeFrame->setObjectName(QStringLiteral("Frame2"));
    auto *hoe = new QVBoxLayout(hoeFrame);
    // Group 0 holds the risers and group 1 the fallers; each has its own button group, so one rule
    // is chosen per group.
    for (int groep = 0; groep < 2; ++groep) {
        auto *frame = new QGroupBox(groep == 0 ? QStringLiteral(" Maak uw keuze voor de \"stijgers\" ")
                                               : QStringLiteral(" Maak uw keuze voor de \"dalers\" "),
                                    hoeFrame);
        frame->setObjectName(arrayName("Frame4", groep));
        auto *g = new QGridLayout(frame);
        g->setVerticalSpacing(8);
        auto *knoppen = new QButtonGroup(this);
        for (int regel = 0; regel < 3; ++regel) {
            // Option2 runs 0 to 2 for the riser rules and 3 to 5 for the faller rules; the same
            // number is the rule's help index and its row in kRegelLabels.
            const int index = groep * 3 + regel;
            auto *o = new QRadioButton(frame);
            o->setObjectName(arrayName("Option2", index));
            knoppen->addButton(o, index);
            Option2[static_cast<size_t>(index)] = o;
            connect(o, &QRadioButton::clicked, this,
                    [this, index] { runGuarded([this, index] { Option2_Click(index); }); });
            g->addWidget(o, regel, 0);
            auto *tekst = new QHBoxLayout;
            tekst->setSpacing(4);
            // For the third rule the label order matters: the first label comes before the
            // percentage box, the second after it, and the third drops to the row below.
            for (int l : kRegelLabels[index]) {
                auto *label = new QLabel(QString::fromUtf8(kLabel4[l]), frame);
                label->setObjectName(arrayName("Label4", l));
                Label4[static_cast<size_t>(l)] = label;
                // The percentage box belongs to the group, not to the label: Text1[0] is the riser
                // box and Text1[1] the faller box, both starting at 75.
                if (regel == 2 && l == kRegelLabels[index][0]) {
                    tekst->addWidget(label);
                    auto *box = new FieldEdit(FieldEdit::Kind::Digits, 2, true, frame);
                    box->setObjectName(arrayName("Text1", groep));
                    box->setText(QStringLiteral("75"));
                    box->setFixedWidth(screenPixels(28));
                    box->setAlignment(Qt::AlignRight);
                    Text1[static_cast<size_t>(groep)] = box;
                    tekst->addWidget(box);
                    continue;
                }
                // "verschil tussen ..." goes under the line with the box.
                if (regel == 2 && l == kRegelLabels[index][2]) {
                    tekst->addStretch();
                    g->addLayout(tekst, regel, 1);
                    // A fresh layout takes over after the finished line has been handed to the
                    // grid.
                    tekst = new QHBoxLayout;
                    g->addWidget(label, regel + 1, 1);
                    continue;
                }
                tekst->addWidget(label);
            }
            if (regel < 2) {
                tekst->addStretch();
                g->addLayout(tekst, regel, 1);
            } else {
                // For the third rule the line was already added to the grid, so the fresh layout
                // left over is empty, was never added anywhere, and is deleted here.
                delete tekst;
            }
            // The "?" sits in the rule's first row; for the third rule the "verschil" label
            // occupies the row below it.
            g->addWidget(vraagteken(index), regel, 2);
        }
        g->setColumnStretch(1, 1);
        tabStopOnChosenOption(knoppen);
        hoe->addWidget(frame);
    }
    hoe->addStretch();
    midden->addWidget(hoeFrame, 1);
    outer->addLayout(midden, 1);

    // Bottom right: the command buttons.
    auto *onder = new QHBoxLayout;
    onder->addStretch();
    auto *knoppenFrame = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    knoppenFrame->setObjectName(QStringLiteral("Frame5"));
    auto *knoppen = new QHBoxLayout(knoppenFrame);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), knoppenFrame);
    cancel->setObjectName(QStringLiteral("Command3"));
    cancel->setToolTip(QStringLiteral("Scherm sluiten"));
    cancel->setAutoDefault(false);
    // Cancel closes the window directly, without passing through runGuarded; m_resultaat stays
    // false, so toon opens no result window.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *toon = new QPushButton(QStringLiteral("Toon resultaat"), knoppenFrame);
    toon->setObjectName(QStringLiteral("Command1"));
    toon->setToolTip(QStringLiteral("Naar aangepaste moyennes"));
    toon->setAutoDefault(false);
    connect(toon, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    for (QPushButton *b : {cancel, toon})
        b->setMinimumSize(100, 28);
    knoppen->addWidget(cancel);
    knoppen->addWidget(vraagteken(10));
    knoppen->addWidget(toon);
    onder->addWidget(knoppenFrame);
    outer->addLayout(onder);

    // At opening rule 1 is chosen in both groups, its label red.
    Option2[0]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to turn the chosen rule's
    // labels red.
    Option2_Click(0);
    Option2[3]->setChecked(true);
    Option2_Click(3);
    // The choices first, then the "?" of each note and rule and the two buttons; the window
    // opens on the first choice, not on the first note's "?".
    setTabOrderInputsFirst(this);

    // Wide enough for each note on one or two lines; as high as that width needs.
    const int breedte = screenPixels(1000);
    // The notes wrap, so the height depends on the width; the layout's height-for-width is used
    // when it offers one, otherwise the size hint.
    setFixedSize(breedte, outer->hasHeightForWidth() ? outer->heightForWidth(breedte) : sizeHint().height());
}

// --- Events ---

void frmMoyStart::Option1_Click(int index)
{
    // Only the caption of the clicked target turns red; the other six go black.
    for (int i = 1; i <= 7; ++i)
        kleur(Option1[static_cast<size_t>(i)], i == index);
}

void frmMoyStart::Option2_Click(int index)
{
    // Only the group of the clicked rule is recoloured: index 4 gives options 3 to 5, so the riser
    // colours stay as they were.
    const int eerste = index < 3 ? 0 : 3;
    for (int o = eerste; o < eerste + 3; ++o)
        for (int l : kRegelLabels[o])
            kleur(Label4[static_cast<size_t>(l)], o == index);
}

void frmMoyStart::Command1_Click()
{
    // The last checked target wins; the shared button group lets at most one of them be checked.
    int doel = 0;
    for (int i = 1; i <= 7; ++i)
        if (Option1[static_cast<size_t>(i)]->isChecked())
            doel = i;
    if (doel == 0) {
        refuse(kGeenDoel);
        return;
    }
    for (int groep = 0; groep < 2; ++groep) {
        QLineEdit *box = Text1[static_cast<size_t>(groep)];
        // The percentage is required only where the third rule (option 2 or 5) is chosen; an empty
        // box under the other rules is accepted.
        if (Option2[static_cast<size_t>(groep * 3 + 2)]->isChecked() && box->text().isEmpty()) {
            refuse(kGeenPercentage, box);
            return;
        }
    }
    // Nothing is written if the user answers No; the window stays open with its choices intact.
    if (!askYesNo(kZekerheid, MsgIcon::Information, 1))
        return;

    // The chosen target's entry supplies the round and the base; target 3, for example, gives
    // round 3 on the cumulative base of rounds 1 and 2.
    iAanpasRonde = kDoelen[doel].ronde;
    bAanpasCumulatief = kDoelen[doel].cumulatief;
    // Returns 1 to 3 for the checked rule of the group, or 0 if none of the group's options is
    // checked.
    const auto regel = [this](int groep) -> qint16 {
        for (int r = 0; r < 3; ++r)
            if (Option2[static_cast<size_t>(groep * 3 + r)]->isChecked())
                return static_cast<qint16>(r + 1);
        return 0;
    };
    // Runs only after the empty-box check, so an empty text never reaches toInt here.
    const auto percentage = [this](int groep) {
        return static_cast<qint16>(Text1[static_cast<size_t>(groep)]->text().toInt());
    };
    iKeuzeStijgers = regel(0);
    // A percentage is stored only for rule 3; under the other rules iPercStijgers and iPercDalers
    // keep whatever they already held.
    if (iKeuzeStijgers == 3)
        iPercStijgers = percentage(0);
    iKeuzeDalers = regel(1);
    if (iKeuzeDalers == 3)
        iPercDalers = percentage(1);

    // The flag that toon reads through resultaatGevraagd to decide whether the result window
    // follows.
    m_resultaat = true;
    accept();
}

void frmMoyStart::Command2_Click(int index)
{
    // Unknown indexes give an empty text from helpTekst.
    showHelp(helpTekst(index));
}

void frmMoyStart::Toolbar1_ButtonClick(const QString &key)
{
    // "But02" closes like Cancel, and "But04" shows the general help rather than one for a single
    // option.
    if (key == QLatin1String("But02"))
        reject();
    else if (key == QLatin1String("But04"))
        showHelp(kHelpAlgemeen);
}

} // namespace sw
