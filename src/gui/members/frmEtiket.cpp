/*
 * Builds the label printing window: five sheet-format frames, each with a drawing, four margin
 * rows and its own "?" and "Opslaan" buttons, then a lower frame that chooses members or players
 * and prints a proof sheet or all labels. buildControls must run before Form_Load, because
 * Form_Load fills the text boxes and scroll bars it creates. Each margin row has a text box and a
 * scroll bar at index 4k + row; the bar drives the text, and the printouts and saving read the
 * margins back from the text boxes. m_vastgelegd holds each format's stored margins, and
 * bMargesGewijzigd marks any bar change since the last load or save. iEtiketFormaat, set by a
 * click on a drawing, picks the format that both printouts use.
 */
#include "members/frmEtiket.h"
#include "shell/WindowFrame.h"

#include "members/Etiketten.h"
#include "platform/MessageService.h"
#include "platform/Printout.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/FocusMark.h"
#include "widgets/Keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

namespace sw {

using namespace etiketten;

namespace {

// --- Texts of the labels window ---

const QString kPlaats = QStringLiteral("frmEtiket");
const QString kCaption = QStringLiteral("Etiketten");

// Frame captions, indexed by the same k as formaat(k), Frame1 and Picture1.
const char *const kFrameTekst[kAantalFormaten] = {" Etiket 3 x 6 ", " Etiket 3 x 7 ", " Etiket 3 x 8 ",
                                                  " Etiket 3 x 10 ", " Etiket 3 x 11 "};
// The four margin rows of a format frame, top to bottom; text box and scroll bar 4k + row.
const char *const kRijTekst[4] = {"Linker marge", "Top marge", "Verticaal", "Horizontaal"};
// The largest value of each margin row, in kRijTekst's order; a row's bar runs from minus this
// value to 0, so its text box shows 0 up to this value.
constexpr int kRijMax[4] = {kMaxLinks, kMaxBoven, kMaxVerticaal, kMaxHorizontaal};

// Shown by the "?" buttons 0 to 4, one in each format frame.
const QString kHelpMarges = crlfLines(
    {"U kunt met de pijltjes toetsen de tekst op uw etiketten precies bepalen (de getallen zijn milimeters).",
     "Met \"Linker marge\" kunt u alles naar links of naar rechts schuiven.",
     "Met \"Top marge\" kunt u alles naar boven of naar beneden schuiven.",
     "Met \"Verticaal\" kunt u de verticale afstand tussen de etiketten vermeerderen of verminderen.",
     "Met \"Horizontaal\" kunt u de horizontale afstand tussen de etiketten vermeerderen of verminderen.", "",
     "U kunt met de knop \"Proefafdruk\" een proefafdruk maken op één vel en als alles klopt kunt u met de "
     "knop "
     "\"Opslaan\" deze waarden voor de volgende keer opslaan.",
     "Als u de volgende keer dit scherm opent, worden die waarden automatisch geladen."});
// Shown only by "?" 5 beside "Printen", ahead of kHelpPrintenRest; the toolbar's Help shows the
// rest alone.
const QString kHelpPrintenEerste = QStringLiteral("Maak uw keuze door op het figuurtje van de door u "
                                                  "gewenste etiketten te clicken; uw keuze wordt donker.");
const QString kHelpPrintenRest = crlfLines(
    {"Als u op \"Printen\" clickt, wordt eerst meegedeeld op hoeveel vellen uw etiketten worden afgedrukt. "
     "Als u "
     "wilt, kunt u eerst een proefafdruk maken op één vel met de knop \"Proefafdruk\".",
     "", "Zie voor een juiste positionering (en hoe u die kunt bewaren) de helpknop bij de etiketten."});
// Shown by "?" 6 beside "Proefafdruk".
const QString kHelpProef =
    crlfLines({"Wilt u eerst een proefafdruk maken (één pagina op gewoon papier), click dan hier.",
               "U kunt dan kijken of de afdruk correspondeert met uw etikettenformaat.", "",
               "Pas zonodig eerst de marges aan voordat u de adressen afdrukt op etikettenvellen."});
// Shown by "?" 7 in the frame that chooses members or players.
const QString kHelpKeuze =
    crlfLines({"U kunt hier kiezen of u etiketten wilt afdrukken van uw Ledenbestand of uw Spelersbestand.",
               "Als er geen competitie is geladen, kunt u (uiteraard) uw Spelersbestand niet printen."});

const QString kOpgeslagen = QStringLiteral("Nieuwe waarden opgeslagen.");
// Asked on "Sluiten" only when bMargesGewijzigd is set.
const QString kVraagOpslaan = crlfLines(
    {"U hebt de instellingen veranderd maar niet opgeslagen!", "Wilt u de nieuwe instellingen opslaan ?"});
// Shown when reading or storing the margins reports the file as restored (hersteld).
const QString kHersteld = crlfLines({"Het bestand Etiketten_SW.dat was beschadigd.",
                                     "De standaardmarges zijn weer ingesteld en opgeslagen."});

// Command3_Click shows this or kGeenSpelers when its source list is empty, and then prints
// nothing.
const QString kGeenLeden =
    crlfLines({"U hebt nog geen leden ingevoerd.", "Er worden geen etiketten uitgeprint!"});
const QString kGeenSpelers =
    crlfLines({"U hebt nog geen spelers gekoppeld.", "Er worden geen etiketten uitgeprint!"});
const QString kWiltUAfdrukken = QStringLiteral("Wilt u nu afdrukken ?");

// Both texts are shown only when runPrintout reports that it printed.
const QString kEtikettenGereed = QStringLiteral("Etiketten worden uitgeprint");
const QString kProefGereed = QStringLiteral("Proefafdruk wordt uitgeprint");

// The sample label of the proof sheet, a line of each field's full width.
const QString kProefRegel[3] = {QStringLiteral("A.B.C.  van 't  Achter00000000000035"),
                                QStringLiteral("Straat maximaal 35 tekens 000000035"),
                                QStringLiteral("1234 AB") + QStringLiteral("  ") +
                                    QStringLiteral("Plaats maximaal 000000026 ")};

// Window colour of the chosen format's frame and the headings' colour; kNietGekozen is the
// background of the other four frames.
const QColor kGekozen(0x40, 0x40, 0x40);
const QColor kNietGekozen(0xC0, 0xC0, 0xC0);

// Converts twips for the frame sizes that are given in twips.
int px(int twips)
{
    return twipsToPixels(twips);
}

// A drawing of a label sheet: three columns of black labels on white, as many rows as the format
// has. A click on it chooses the format. The five drawings are one choice, as option buttons are:
// Tab stops at the chosen one, and the arrow keys choose the one beside it.
class SheetPicture : public QAbstractButton
{
public:
    // Checkable so the chosen drawing stays down. Each drawing sits in its own frame, so it is the
    // exclusive QButtonGroup in buildControls that keeps only one checked.
    SheetPicture(int rijen, QWidget *parent) : QAbstractButton(parent), m_rijen(rijen)
    {
        setCheckable(true);
        setAutoExclusive(true);
    }

protected:
    // Draws the sheet as three columns of m_rijen black labels, with a 4-pixel margin and 2-pixel
    // gaps. For a 54 x 76 widget and 6 rows, the inset sheet is 53 x 75, each label is (53 − 8 −
    // 4) / 3 ≈ 13.7 wide and (75 − 8 − 10) / 6 = 9.5 high.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Half a pixel inward, so the one-pixel outline falls on whole pixels inside the widget.
        const QRectF vel = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.fillRect(vel, Qt::white);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(vel);
        const double marge = 4;
        const double gat = 2;
        const double w = (vel.width() - 2 * marge - 2 * gat) / 3;
        const double h = (vel.height() - 2 * marge - (m_rijen - 1) * gat) / m_rijen;
        for (int r = 0; r < m_rijen; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(
                    QRectF(vel.left() + marge + c * (w + gat), vel.top() + marge + r * (h + gat), w, h),
                    Qt::black);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // The drawings stand in one row: up and down choose as left and right do, as in a list.
        const int key = event->key() == Qt::Key_Up     ? Qt::Key_Left
                        : event->key() == Qt::Key_Down ? Qt::Key_Right
                                                       : event->key();
        // Keys other than Up and Down go to the button unchanged.
        if (key == event->key()) {
            QAbstractButton::keyPressEvent(event);
            return;
        }
        // A copy of the event with only the key replaced; modifiers, text and auto-repeat are
        // kept.
        QKeyEvent sideways(event->type(), key, event->modifiers(), event->text(), event->isAutoRepeat());
        QAbstractButton::keyPressEvent(&sideways);
        // The original is accepted only if the button accepted the copy, so an ignored key still
        // reaches the parent.
        event->setAccepted(sideways.isAccepted());
    }

private:
    // Rows drawn, taken from formaat(k).rijen; it is also the divisor for the label height.
    int m_rijen;
};

// Copies the widget's palette, sets one role for every colour group and sets the palette back. A
// frame's Window role shows only because its autoFillBackground is on.
void zetKleur(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

} // namespace

// Form_Load runs through guarded under kPlaats, as every handler in this window does.
frmEtiket::frmEtiket(QWidget *parent) : QDialog(parent)
{
    setObjectName(kPlaats);
    setWindowTitle(kCaption);
    setDialogFrame(this, WindowFrame::Fixed);
    // kOuterWidth and kOuterHeight are the outer size in 96-dpi pixels (twips / 15); clientWidth
    // and clientHeight turn the scaled outer size into the client size that setFixedSize takes.
    setFixedSize(clientWidth(screenPixels(kOuterWidth)), clientHeight(screenPixels(kOuterHeight)));
    buildControls();
    guarded(kPlaats, [this] { Form_Load(); });
}

// Frame sizes come from twips through px, and the other places come from 96-dpi pixels through s.
// The i of a text box or bar is 4k + row. Command2 0 to 4 are the frames' "?" buttons and 5 to 7
// those of the lower frame, which Command2_Click tells apart by that index.
void frmEtiket::buildControls()
{
    QToolBar *bar = makeToolbar(
        this,
        {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
         {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { guarded(kPlaats, [this, key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextBesideIcon);
    // Places drawn for 96 dots per inch grow with the screen, as the captions' fonts do.
    const auto s = [](int pixels) { return screenPixels(pixels); };
    // A 28-pixel toolbar across the top; the headings start right below it.
    bar->setGeometry(0, 0, width(), s(28));

    QFont kopFont(QStringLiteral("Times New Roman"), 20, QFont::Bold);
    // A centred heading across the full width, 30 pixels high at y.
    const auto kop = [&](int index, const char *tekst, int y) {
        auto *l = new QLabel(QString::fromLatin1(tekst), this);
        l->setObjectName(arrayName("Label1", index));
        l->setFont(kopFont);
        l->setAlignment(Qt::AlignCenter);
        zetKleur(l, QPalette::WindowText, kGekozen);
        l->setGeometry(0, s(y), width(), s(30));
    };
    // Label1[1] stands above Label1[0]; only y decides the order on screen.
    kop(1, "Kies juiste formaat met click op etiketten", 28);
    kop(0, "(Gekozen etiketten-formaat is donker)", 56);

    const int frameW = px(2055);
    const int frameH = px(4110);
    // Spreads the leftover width over six equal gaps, before, between and after the five frames.
    // With a client width of 720 and frames of 137 (px(2055) at 96 dpi), the gap is (720 − 685) /
    // 6 = 5; integer division leaves the remainder on the right.
    const int gat = (width() - kAantalFormaten * frameW) / (kAantalFormaten + 1);
    const int frameY = s(86);
    QFont kleinFont(QStringLiteral("Times New Roman"), 8);
    QFont tekstFont(QStringLiteral("Courier New"), 8, QFont::Bold);
    QFont vraagFont(QStringLiteral("Times New Roman"), 10, QFont::Bold);
    QFont frameFont = font();
    frameFont.setBold(true);

    // The format choice first, so that it stands before the margins in the Tab order.
    auto *formaten = new QButtonGroup(this);
    for (int k = 0; k < kAantalFormaten; ++k) {
        auto *frame = new QGroupBox(QString::fromLatin1(kFrameTekst[k]), this);
        frame->setObjectName(arrayName("Frame1", k));
        frame->setFont(frameFont);
        // Needed so that the Window colour zetFormaat gives the frame is painted.
        frame->setAutoFillBackground(true);
        // White caption over the chosen (dark) or unchosen (light) background.
        zetKleur(frame, QPalette::WindowText, Qt::white);
        frame->setGeometry(gat + k * (frameW + gat), frameY, frameW, frameH);
        Frame1[static_cast<size_t>(k)] = frame;

        auto *plaatje = new SheetPicture(formaat(k).rijen, frame);
        plaatje->setObjectName(arrayName("Picture1", k));
        plaatje->setToolTip(QStringLiteral("Kies"));
        plaatje->setCursor(Qt::PointingHandCursor);
        plaatje->setGeometry((frameW - s(54)) / 2, s(20), s(54), s(76));
        // A click chooses format k through Picture1_Click.
        connect(plaatje, &QAbstractButton::clicked, this,
                [this, k] { guarded(kPlaats, [this, k] { Picture1_Click(k); }); });
        // The id is k, the same index as formaat(k).
        formaten->addButton(plaatje, k);
        Picture1[static_cast<size_t>(k)] = plaatje;
    }
    tabStopOnChosenOption(formaten);

    for (int k = 0; k < kAantalFormaten; ++k) {
        QGroupBox *frame = Frame1[static_cast<size_t>(k)];

        for (int rij = 0; rij < 4; ++rij) {
            // For example, format 2's "Top marge" row is 4 · 2 + 1 = 9.
            const int i = 4 * k + rij;
            // Rows 34 pixels apart, starting 100 pixels down the frame, below the drawing.
            const int y = s(100 + rij * 34);
            auto *label = new QLabel(QString::fromLatin1(kRijTekst[rij]), frame);
            label->setObjectName(arrayName("Label2", i));
            label->setFont(kleinFont);
            label->setGeometry(s(8), y + s(6), s(66), s(16));

            auto *tekst = new QLineEdit(QStringLiteral("0"), frame);
            tekst->setObjectName(arrayName("Text1", i));
            tekst->setFont(tekstFont);
            // Disabled so the value changes only through the bar beside it; marge() reads this
            // text back with toInt.
            tekst->setEnabled(false);
            tekst->setAlignment(Qt::AlignCenter);
            tekst->setGeometry(s(74), y + s(4), s(30), s(22));
            // Disabled, yet it must read well: it is where the user sees the margin.
            QPalette leesbaar = tekst->palette();
            leesbaar.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
            leesbaar.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
            tekst->setPalette(leesbaar);
            Text1[static_cast<size_t>(i)] = tekst;

            auto *schuif = new QScrollBar(Qt::Vertical, frame);
            schuif->setObjectName(arrayName("VScroll1", i));
            // Upper end the maximum: the bar runs from minus the maximum (top) to 0 (bottom).
            schuif->setRange(-kRijMax[rij], 0);
            schuif->setSingleStep(1);
            // A click on the track then moves one millimetre, as the arrows do.
            schuif->setPageStep(1);
            schuif->setGeometry(s(106), y, s(17), s(32));
            schuif->setFocusPolicy(Qt::StrongFocus); // the arrow keys move the margin
            // The frame's white lettering and dark background are not for the bar's arrows.
            QPalette standaard = schuif->palette();
            // Roles copied for the active, inactive and disabled groups from the application
            // palette for this widget class, so the bar does not inherit the frame's colours in
            // any state.
            const QPalette app = QApplication::palette(schuif);
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Window, QPalette::Button,
                  QPalette::Light, QPalette::Dark, QPalette::Mid})
                for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                    standaard.setColor(g, role, app.color(g, role));
            schuif->setPalette(standaard);
            VScroll1[static_cast<size_t>(i)] = schuif;
            // setValue in Form_Load also emits this when it changes the value, which sets
            // bMargesGewijzigd; Form_Load clears the flag afterwards.
            connect(schuif, &QScrollBar::valueChanged, this,
                    [this, i] { guarded(kPlaats, [this, i] { VScroll1_Change(i); }); });
        }

        // Format k's "?", Command2 index k; all five show kHelpMarges.
        auto *vraag = new QPushButton(QStringLiteral("?"), frame);
        vraag->setObjectName(arrayName("Command2", k));
        vraag->setFont(vraagFont);
        // Not autoDefault, so Enter in the dialog does not press the focused "?" or "Opslaan".
        vraag->setAutoDefault(false);
        vraag->setGeometry(s(8), frameH - s(34), s(26), s(26));
        connect(vraag, &QPushButton::clicked, this,
                [this, k] { guarded(kPlaats, [this, k] { Command2_Click(k); }); });
        Command2[static_cast<size_t>(k)] = vraag;

        // Stores only this frame's format, through Command1_Click(k).
        auto *opslaan = new QPushButton(QStringLiteral("Opslaan"), frame);
        opslaan->setObjectName(arrayName("Command1", k));
        opslaan->setToolTip(QStringLiteral("Marges opslaan"));
        opslaan->setAutoDefault(false);
        opslaan->setGeometry(s(40), frameH - s(34), frameW - s(48), s(26));
        connect(opslaan, &QPushButton::clicked, this,
                [this, k] { guarded(kPlaats, [this, k] { Command1_Click(k); }); });
        Command1[static_cast<size_t>(k)] = opslaan;
    }

    // The lower frame: whose labels, and which printout.
    const int onderY = frameY + frameH + s(6);
    auto *frame2 = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(gat, onderY, width() - 2 * gat, height() - onderY - s(6));

    const int binnenH = frame2->height() - s(24);
    const int keuzeW = s(300);
    // Margins of 8 on the left, 8 between and 8 on the right: frame3 spans 8 to 308 and frame4
    // spans 316 to the width minus 8.
    const int maakW = frame2->width() - s(24) - keuzeW;
    auto *frame3 = new QGroupBox(QStringLiteral(" Waar wilt u etiketten van uitdraaien ? "), frame2);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(s(8), s(18), keuzeW, binnenH);
    // Command3_Click prints the players when Option1[1] is checked; as radio buttons in one frame,
    // the two exclude each other.
    const char *const optieTekst[2] = {"Alle leden", "Alleen de spelers van deze competitie"};
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(optieTekst[i]), frame3);
        o->setObjectName(arrayName("Option1", i));
        o->setGeometry(s(10), s(20 + 22 * i), keuzeW - s(44), s(20));
        Option1[static_cast<size_t>(i)] = o;
    }
    // A "?" like the frames' own ones, placed at 96-dpi coordinates inside ouder and stored at
    // Command2[i].
    const auto vraagKnop = [&](QWidget *ouder, int i, int x, int y) {
        auto *b = new QPushButton(QStringLiteral("?"), ouder);
        b->setObjectName(arrayName("Command2", i));
        b->setFont(vraagFont);
        b->setAutoDefault(false);
        b->setGeometry(s(x), s(y), s(26), s(26));
        connect(b, &QPushButton::clicked, this,
                [this, i] { guarded(kPlaats, [this, i] { Command2_Click(i); }); });
        Command2[static_cast<size_t>(i)] = b;
    };
    // "?" 7 at the right end of the 300-wide choice frame, at 300 − 32.
    vraagKnop(frame3, 7, 300 - 32, 28);

    auto *frame4 = new QGroupBox(QStringLiteral(" Maak uw keuze "), frame2);
    frame4->setObjectName(QStringLiteral("Frame4"));
    frame4->setGeometry(s(16) + keuzeW, s(18), maakW, binnenH);
    Command4 = new QPushButton(QStringLiteral("Proefafdruk"), frame4);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Proefafdruk maken"));
    Command4->setAutoDefault(false);
    Command4->setGeometry(s(12), s(28), s(120), s(28));
    // "?" 6 beside "Proefafdruk", and below it "?" 5 beside "Printen".
    vraagKnop(frame4, 6, 136, 29);
    Command3 = new QPushButton(QStringLiteral("Printen (alle etiketten)"), frame4);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Etikettenvellen in printer ?"));
    Command3->setAutoDefault(false);
    Command3->setGeometry(s(182), s(28), s(165), s(28));
    vraagKnop(frame4, 5, 351, 29);
    // The place names given to guarded here match those the printouts pass to runPrintout.
    connect(Command4, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("frmEtiket, proefafdruk"), [this] { Command4_Click(); }); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("frmEtiket, afdrukken"), [this] { Command3_Click(); }); });
    // The style draws no focus on these: the frame shows which of them the arrow keys change.
    markFocus({Picture1[0], Picture1[1], Picture1[2], Picture1[3], Picture1[4]});
    for (QScrollBar *schuif : VScroll1)
        markFocus({schuif});
    // The format, its margins from frame to frame, and whose labels, then the buttons; the window
    // opens on the format, not on the first format's "?".
    setTabOrderInputsFirst(this);
}

// --- Events ---

void frmEtiket::Form_Load()
{
    // The players option is disabled unless a competition is loaded; "Alle leden" is always the
    // starting choice.
    if (!bCompetitieGeladen)
        Option1[1]->setEnabled(false);
    Option1[0]->setChecked(true);

    // Returns the margins together with whether the file had to be restored.
    const GelezenMarges gelezen = leesMarges();
    if (gelezen.hersteld)
        msgBox(kHersteld, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
    rEtiketMarges = gelezen.marges;
    for (int k = 0; k < kAantalFormaten; ++k) {
        // The margins object numbers formats from 1, the window from 0.
        const int e = k + 1;
        const qint16 waarden[4] = {rEtiketMarges.LinkerMarge(e), rEtiketMarges.TopMarge(e),
                                   rEtiketMarges.Verticaal(e), rEtiketMarges.Horizontaal(e)};
        for (int rij = 0; rij < 4; ++rij) {
            const int i = 4 * k + rij;
            Text1[static_cast<size_t>(i)]->setText(QString::number(waarden[rij]));
            // A value outside the bar's range (only a damaged file holds one) is brought into it,
            // and the text box follows the bar.
            VScroll1[static_cast<size_t>(i)]->setValue(-waarden[rij]);
            // Example: a "Top marge" read as −3 gives setValue(3), which the bar clamps to 0. That
            // is the value it already had, so no valueChanged fires; this call turns the text "−3"
            // into "0".
            if (waarden[rij] < 0 || waarden[rij] > kRijMax[rij])
                VScroll1_Change(i);
        }
    }
    // Taken after the loop, so clamped values count as the stored state of each format.
    for (int k = 0; k < kAantalFormaten; ++k)
        m_vastgelegd[static_cast<size_t>(k)] = getoondeMarges(k);
    // Clears the flag that the setValue calls above set through VScroll1_Change.
    bMargesGewijzigd = false;
    // The window always opens on the first format.
    zetFormaat(0);
}

void frmEtiket::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close this window: only "Sluiten" (which asks about unsaved margins) and the
    // close box do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmEtiket::Picture1_Click(int k)
{
    zetFormaat(k);
}

// Sets the format both printouts use, checks its drawing (needed when this is called from
// Form_Load rather than from a click) and colours the frames.
void frmEtiket::zetFormaat(int k)
{
    iEtiketFormaat = k;
    Picture1[static_cast<size_t>(k)]->setChecked(true);
    for (int f = 0; f < kAantalFormaten; ++f)
        zetKleur(Frame1[static_cast<size_t>(f)], QPalette::Window, f == k ? kGekozen : kNietGekozen);
}

void frmEtiket::VScroll1_Change(int i)
{
    // The bar's value negated: a value of −12 shows "12". Any change, even back to the stored
    // value, sets the flag.
    Text1[static_cast<size_t>(i)]->setText(QString::number(-VScroll1[static_cast<size_t>(i)]->value()));
    bMargesGewijzigd = true;
}

int frmEtiket::marge(int textIndex) const
{
    // Reads the text box back as a whole number; only Form_Load and VScroll1_Change write these
    // boxes.
    return Text1[static_cast<size_t>(textIndex)]->text().toInt();
}

std::array<int, 4> frmEtiket::getoondeMarges(int k) const
{
    // Text boxes 4k to 4k + 3 hold left, top, vertical and horizontal, the order slaOp writes them
    // in.
    return {marge(4 * k), marge(4 * k + 1), marge(4 * k + 2), marge(4 * k + 3)};
}

void frmEtiket::slaOp(const QList<int> &formaten)
{
    // The formats not stored here keep what the file holds at the moment of writing (another copy
    // may have stored one since the window opened); a missing or damaged file starts from the
    // defaults, told once it is written. A failed write raises its error before anything is told.
    const GelezenMarges opgeslagen = wijzigMarges([&](EtiketMarges &m) {
        // Only the listed formats are changed, each under e = k + 1. An empty list still writes
        // the file and shows kOpgeslagen.
        for (const int k : formaten) {
            const int e = k + 1;
            const std::array<int, 4> getoond = getoondeMarges(k);
            m.LinkerMarge(e) = static_cast<qint16>(getoond[0]);
            m.TopMarge(e) = static_cast<qint16>(getoond[1]);
            m.Verticaal(e) = static_cast<qint16>(getoond[2]);
            m.Horizontaal(e) = static_cast<qint16>(getoond[3]);
        }
    });
    // Takes what was written, so rEtiketMarges also holds what other formats had on file.
    rEtiketMarges = opgeslagen.marges;
    // Only the stored formats get a new baseline; the others keep theirs from Form_Load.
    for (const int k : formaten)
        m_vastgelegd[static_cast<size_t>(k)] = getoondeMarges(k);
    if (opgeslagen.hersteld)
        msgBox(kHersteld, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
    msgBox(kOpgeslagen, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
}

// Stores format k alone and clears the flag that "Sluiten" asks on.
void frmEtiket::Command1_Click(int k)
{
    slaOp({k});
    bMargesGewijzigd = false;
}

void frmEtiket::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02")) {
        // The flag decides whether to ask; m_vastgelegd decides which formats are then stored.
        if (bMargesGewijzigd && askYesNo(kVraagOpslaan, MsgIcon::Information, 1)) {
            // Only what the user changed here: a format he left as it showed may have been stored
            // by another copy since, and is not his to put back.
            QList<int> gewijzigd;
            for (int k = 0; k < kAantalFormaten; ++k)
                if (getoondeMarges(k) != m_vastgelegd[static_cast<size_t>(k)])
                    gewijzigd.append(k);
            slaOp(gewijzigd);
        }
        // Closes whatever the answer, so "No" leaves the changes unstored.
        accept();
    } else if (key == QLatin1String("But04")) {
        // Only the general printing text; "?" 5 adds the text about choosing a format.
        showHelp(kHelpPrintenRest);
    }
}

// 0 to 4 are the frames' "?" buttons and 5 to 7 those of the lower frame; any other index shows
// nothing.
void frmEtiket::Command2_Click(int i)
{
    if (i >= 0 && i <= 4)
        showHelp(kHelpMarges);
    else if (i == 5)
        showHelp(kHelpPrintenEerste + QStringLiteral("\r\n") + kHelpPrintenRest);
    else if (i == 6)
        showHelp(kHelpProef);
    else if (i == 7)
        showHelp(kHelpKeuze);
}

// --- Printouts ---

void frmEtiket::Command3_Click()
{
    // The members file is always checked; the players file is checked only when players are
    // chosen.
    if (!checkMembersFile())
        return;
    const bool spelers = Option1[1]->isChecked();
    if (spelers && !checkPlayersFile())
        return;
    // Each label is three lines, indexed 0 to 2 as line j − 1 below.
    const QList<Etiket> bron = spelers ? spelersEtiketten() : ledenEtiketten();
    const int n = static_cast<int>(bron.size());
    if (n == 0) {
        msgBox(spelers ? kGeenSpelers : kGeenLeden, MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
        return;
    }
    const Formaat f = formaat(iEtiketFormaat);
    const int vellen = aantalVellen(n, f);
    const QString vraag = vellen == 1 ? QStringLiteral("Het adressenbestand wordt afgedrukt op 1 pagina.")
                                      : QStringLiteral("Het adressenbestand wordt afgedrukt op ") +
                                            QStringLiteral(" %1").arg(vellen) + QStringLiteral(" pagina's.");
    // A "No" stops before anything is printed.
    if (!askYesNo(vraag + QStringLiteral("\r\n") + kWiltUAfdrukken, MsgIcon::Information, 1))
        return;

    const int k = iEtiketFormaat;
    // The margins the text boxes show, so unsaved changes print too; margesInTwips converts the
    // millimetres.
    const Marges m = margesInTwips(marge(4 * k), marge(4 * k + 1), marge(4 * k + 2), marge(4 * k + 3));
    Command3->setCursor(Qt::WaitCursor);
    PrintoutOptions printout;
    printout.place = QStringLiteral("frmEtiket, afdrukken");
    printout.orientation = PageOrientation::Portrait;
    printout.fontName = QStringLiteral("Arial");
    // Takes the labels three at a time, one sheet row per group, and writes line j of each label
    // in that row before line j + 1. iRegelTeller counts rows on the current sheet. With a 7-row
    // format and 21 labels, the seventh group (s = 18) fills the sheet and 21 < 21 fails, so no
    // empty page follows; with 22 labels a new page takes label 22.
    const bool gedrukt = runPrintout(printout, [&](Printer &p) {
        p.setFontSize(10);
        p.setFontBold(false);
        iRegelTeller = 0;
        for (int s = 0; s < n; s += 3) {
            for (int j = 1; j <= 3; ++j) {
                for (int c = 0; c < 3 && s + c < n; ++c) {
                    const QString &tekst = bron[s + c][static_cast<size_t>(j - 1)];
                    // An empty line is skipped; the label's other lines keep their own places,
                    // since etiketY works per line j.
                    if (tekst.isEmpty())
                        continue;
                    p.moveTo(etiketX(m, c), etiketY(m, f, iRegelTeller, j));
                    p.write(tekst);
                }
            }
            ++iRegelTeller;
            if (iRegelTeller == f.rijen) {
                iRegelTeller = 0;
                // A full last sheet is not followed by an empty one.
                if (s + 3 < n)
                    p.newPage();
            }
        }
    });
    // The wait cursor was set on the button alone, and is removed whether or not anything printed.
    Command3->unsetCursor();
    if (gedrukt)
        msgBox(kEtikettenGereed, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
}

// One proof page: every row and column of the chosen format filled with kProefRegel, at the
// margins the text boxes show.
void frmEtiket::Command4_Click()
{
    const int k = iEtiketFormaat;
    const Formaat f = formaat(k);
    const Marges m = margesInTwips(marge(4 * k), marge(4 * k + 1), marge(4 * k + 2), marge(4 * k + 3));
    Command4->setCursor(Qt::WaitCursor);
    PrintoutOptions printout;
    printout.place = QStringLiteral("frmEtiket, proefafdruk");
    printout.orientation = PageOrientation::Portrait;
    printout.fontName = QStringLiteral("Arial");
    const bool gedrukt = runPrintout(printout, [&](Printer &p) {
        p.setFontSize(10);
        p.setFontBold(false);
        iRegelTeller = 0;
        for (int r = 0; r < f.rijen; ++r)
            for (int j = 1; j <= 3; ++j)
                for (int c = 0; c < 3; ++c) {
                    p.moveTo(etiketX(m, c), etiketY(m, f, r, j));
                    p.write(kProefRegel[j - 1]);
                }
    });
    Command4->unsetCursor();
    // Confirms only when runPrintout reports that it printed.
    if (gedrukt)
        msgBox(kProefGereed, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
}

} // namespace sw
