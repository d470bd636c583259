/*
 * Builds a read-only points explanation as a dialog with a tab strip over a stack of five frames,
 * one per point system (1 to 5). The constructor first builds every frame, each control named as a
 * string. Form_Load then reads the loaded competition's system and computes the outcome once with
 * PuntenVan(rUitslag). It passes that outcome to the matching fill method, which finds labels and
 * option buttons by those same names through setField and select. All figures come from shared
 * state: rCompetitie, rUitslag, iUitlegSpeler and cPctCar1 .. cPctMoy2. A name built in one place
 * and filled in another must match, or the box stays empty without any error.
 */
#include "results/frmPunten.h"
#include "shell/WindowFrame.h"

#include "platform/Services.h"
#include "shell/ErrorReport.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace sw {
namespace {

// --- Texts of the points explanation ---

const QString kCaption = QStringLiteral(" Uitleg toegekende punten");

// Caption is the tab text, key goes into the tab's data and tip becomes its tooltip.
struct TabText {
    const char *caption, *key, *tip;
};
// The order is the point system minus one: Form_Load selects tab systeem - 1.
const TabText kTabs[5] = {
    {"Methode 1", "Tab01", "Systeem WRV"},
    {"Methode 2", "Tab02", "Vast aantal beurten"},
    {"Methode 3", "Tab03", "Vast aantal caramboles"},
    {"Methode 4", "Tab04", "Belgisch systeem"},
    {"Methode 5", "Tab05", "PuntenPlus"},
};

// Indexed by the option id 1 to 4 of the "U heeft gekozen voor" group. Entry 0 is never read,
// because buildInnings loops from 1.
const char *const kOptieTeksten[5] = {nullptr, "1 punt per 10% gemaakte caramboles",
                                      "1 punt per 1% gemaakte caramboles", "1 punt per 10% gemaakt moyenne",
                                      "1 punt per 1% gemaakt moyenne"};

// Title of Frame6 while the WRV percentages apply. fillWrv switches it to kBasisNvt for a game
// that was played out.
const QString kBasisWrv = QStringLiteral(" WRV op basis van : ");
const QString kBasisNvt = QStringLiteral(" N.v.t. ");

// By outcome: 0 lost, 1 draw, 2 won.
const char *const kKrijgtHij[3] = {"Bij verlies krijgt hij", "Bij remise krijgt hij", "Bij winst krijgt hij"};
// Same as kKrijgtHij but with a colon; used for Label11, the heading above the extra-point choice.
const char *const kKrijgtHijExtra[3] = {
    "Bij verlies krijgt hij:", "Bij remise krijgt hij:", "Bij winst krijgt hij:"};
// By player 1 or 2.
const char *const kSpelerHeeft[3] = {nullptr, "Speler 1 heeft", "Speler 2 heeft"};
// Indexed by speler(), which only returns 1 or 2, so entry 0 is never read.
const char *const kSpelerHeeftGespeeld[3] = {nullptr, "Speler 1 heeft gespeeld:", "Speler 2 heeft gespeeld:"};

// --- Names of the controls of systems 2 and 3, which share their rows ---

struct InningsNames {
    // Systems 2 and 3 share one builder and one filler. These fields hold the object names that
    // differ between them, so both methods reach the same controls.
    const char *frame, *caramboles, *standaard, *aangepast, *gemaakt, *pctCar, *moy, *pctMoy, *keuzeFrame,
        *keuze, *teller, *noemer, *punten;
};
// Names for system 2, fixed number of innings.
const InningsNames kVast = {"Frame7",  "Option8", "Label26", "Label27", "Label28", "Label31", "Label30",
                            "Label34", "Frame9",  "Option7", "Label36", "Label37", "Label39"};
// Names for system 3, fixed number of caramboles.
const InningsNames kVariabel = {"Frame11", "Option9", "Label43",  "Label42", "Label45", "Label48", "Label47",
                                "Label51", "Frame13", "Option10", "Label53", "Label54", "Label55"};

// Any value other than 2 gives the system 3 names; callers pass only 2 or 3.
const InningsNames &inningsNames(int systeem)
{
    return systeem == 2 ? kVast : kVariabel;
}

// --- Look ---

QFont baseFont()
{
    // Also sets the height of every figure box, through its font metrics.
    return QFont(QStringLiteral("Arial"), 8);
}

QLabel *caption(QWidget *parent, const QString &text)
{
    // Plain text, so a figure or caption is never read as rich text.
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel *heading(QWidget *parent, const QString &text)
{
    QLabel *l = caption(parent, text);
    QFont bold = baseFont();
    bold.setBold(true);
    bold.setPointSize(10);
    l->setFont(bold);
    return l;
}

// A box the window fills with a figure.
QLabel *figureBox(QWidget *parent, const QString &name, const QString &fixedText = QString())
{
    // Boxes with only a fixed text (such as "12" or "10") get no object name, so setField cannot
    // reach them and they keep that text.
    auto *l = new QLabel(fixedText, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setStyleSheet(
        QStringLiteral("QLabel { background: #ffffff; border: 1px solid #808080; padding: 0 3px; "
                       "color: #000000; }"));
    // The width is a fixed screenPixels(58); the height is one line of the 8-point Arial plus 6
    // pixels for border and room.
    l->setFixedSize(screenPixels(58), QFontMetrics(baseFont()).height() + 6);
    return l;
}

QRadioButton *option(QWidget *parent, QButtonGroup *group, const char *array, int index, const QString &text)
{
    // The button's id in the group equals index, and its object name comes from arrayName(array,
    // index). select later finds it again by that same call.
    auto *b = new QRadioButton(text, parent);
    b->setObjectName(arrayName(array, index));
    group->addButton(b, index);
    return b;
}

QButtonGroup *group(QWidget *parent)
{
    auto *g = new QButtonGroup(parent);
    g->setExclusive(true);
    return g;
}

// One row of controls, left-aligned, optionally indented under an option button.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, int indent = 0)
{
    // Spacing is added first and a stretch last, so the row starts at the indent and stays
    // left-aligned.
    auto *h = new QHBoxLayout;
    h->setSpacing(5);
    if (indent > 0)
        h->addSpacing(indent);
    for (QWidget *w : widgets)
        h->addWidget(w);
    h->addStretch();
    return h;
}

QFrame *hline(QWidget *parent)
{
    auto *l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Plain);
    l->setLineWidth(1);
    return l;
}

// A fraction drawn with a bar: the figure on top, the divisor below.
QWidget *fraction(QWidget *parent, const QString &top, const QString &bottom, const QString &fixedBottom)
{
    // The top box is named top and filled later. The bottom box is named bottom, or, when bottom
    // is empty, it carries fixedBottom as unreachable text.
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(1);
    v->addWidget(figureBox(w, top));
    QFrame *bar = hline(w);
    // The bar is as wide as a figure box, so it spans exactly the figures above and below it.
    bar->setFixedWidth(screenPixels(58));
    v->addWidget(bar);
    v->addWidget(figureBox(w, bottom, fixedBottom));
    return w;
}

QVBoxLayout *frameLayout(QWidget *frame, const QString &title)
{
    // Each frame starts with a bold 10-point heading and 4 pixels of space.
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(8, 6, 8, 6);
    v->setSpacing(3);
    v->addWidget(heading(frame, title));
    v->addSpacing(4);
    return v;
}

// Indent in pixels of rows under an option button; the WRV grid reserves kIndent - 5 because the
// grid adds 5 pixels of spacing itself.
constexpr int kIndent = 20;

// Tabs with a narrow margin round their caption, so that five fit the narrow window.
class NarrowTabStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Only the horizontal room inside a tab is narrowed, to 6; every other metric comes from
        // the base style.
        if (metric == PM_TabBarTabHSpace)
            return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The five tabs share the width of the narrow window evenly, as they did on the classic tab strip.
class EvenTabBar : public QTabBar
{
public:
    EvenTabBar(int width, QWidget *parent) : QTabBar(parent), m_width(width)
    {
        auto *style = new NarrowTabStyle;
        // Parented to the tab bar, so the style is deleted together with it.
        style->setParent(this);
        setStyle(style);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize s = QTabBar::tabSizeHint(index);
        // Each tab gets an equal share of m_width, and qMax keeps a bar without tabs from dividing
        // by zero. For example, a width of 318 over 5 tabs gives 63 each, and the remainder of 3
        // pixels is unused.
        s.setWidth(m_width / qMax(1, count()));
        return s;
    }

private:
    int m_width;
};

} // namespace

frmPunten::frmPunten(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPunten"));
    setWindowTitle(kCaption);
    setDialogFrame(this, WindowFrame::FixedMovable);
    setFont(baseFont());
    buildControls();
    // Form_Load must follow buildControls, because it finds every control it fills by name. It
    // runs inside guarded, with the window's object name.
    guarded(objectName(), [this] { Form_Load(); });
}

void frmPunten::toon(QWidget *parent)
{
    // The dialog lives on the stack, so it is destroyed when toon returns from the modal run.
    frmPunten window(parent);
    platform().modal->exec(&window);
}

void frmPunten::buildControls()
{
    // The size must be fixed before the tab bar is made, because its tab width is read from
    // width() at construction.
    setFixedSize(clientWidth(screenPixels(kOuterWidth)), clientHeight(screenPixels(kOuterHeight)));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(0);

    // width() - 12 takes off the outer layout's left and right margins of 6 each.
    TabStrip1 = new EvenTabBar(width() - 12, this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);
    // All five tabs fit the narrow window side by side.
    TabStrip1->setUsesScrollButtons(false);
    TabStrip1->setElideMode(Qt::ElideNone);
    for (const TabText &t : kTabs) {
        // addTab returns the new index; the tab data and tooltip are set on that index.
        const int i = TabStrip1->addTab(QString::fromLatin1(t.caption));
        TabStrip1->setTabData(i, QString::fromLatin1(t.key));
        TabStrip1->setTabToolTip(i, QString::fromLatin1(t.tip));
    }
    outer->addWidget(TabStrip1);

    // The five frames lie on one place; the one of the competition's point system shows.
    auto *stack = new QStackedWidget(this);
    stack->setFrameShape(QFrame::StyledPanel);
    // frame is indexed by point system 1 to 5; entry 0 stays null. Each frame is built without a
    // parent and then moved into the stack.
    frame[1] = buildWrv();
    frame[2] = buildInnings(2);
    frame[3] = buildInnings(3);
    frame[4] = buildBelgian();
    frame[5] = buildPlus();
    for (int s = 1; s <= 5; ++s) {
        // Form_Load relies on this parenting: it takes each frame's parentWidget as the
        // QStackedWidget.
        frame[s]->setParent(stack);
        stack->addWidget(frame[s]);
    }
    outer->addWidget(stack, 1);

    // Command1 is the cancel action; it calls reject, which closes the dialog and ends the modal
    // run in toon.
    cancelOutOfSight(this, QStringLiteral("Command1"), [this] { reject(); });

    // The explanation is read-only: its frame and the tabs are disabled, but must stay readable.
    QPalette pal = palette();
    // Copies the active colours into the disabled group. The frame and tab bar that Form_Load
    // disables then keep their normal text colours; children take this palette from the dialog.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    setPalette(pal);
}

QWidget *frmPunten::buildWrv()
{
    auto *f = new QWidget;
    f->setObjectName(QStringLiteral("Frame1"));
    QVBoxLayout *v = frameLayout(f, QStringLiteral("Systeem W-R-V"));

    QButtonGroup *g4 = group(f);
    // Option4: id 0 means played out, id 1 means not played out.
    v->addLayout(row({caption(f, QStringLiteral("De partij is")),
                      option(f, g4, "Option4", 0, QStringLiteral("uitgespeeld")),
                      option(f, g4, "Option4", 1, QStringLiteral("niet uitgespeeld"))}));
    v->addWidget(caption(f, QStringLiteral("Bij niet uitgespeeld heeft u gekozen voor:")));

    auto *frame6 = new QGroupBox(kBasisWrv, f);
    frame6->setObjectName(QStringLiteral("Frame6"));
    {
        auto *fv = new QVBoxLayout(frame6);
        fv->setSpacing(3);
        fv->setContentsMargins(8, 4, 8, 4);
        QButtonGroup *g5 = group(frame6);
        fv->addLayout(row({option(frame6, g5, "Option5", 0, QStringLiteral("% car")),
                           option(frame6, g5, "Option5", 1, QStringLiteral("% moy"))}));
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(5);
        grid->setVerticalSpacing(3);
        const char *const texts[4] = {"% car speler 1 is", "% car speler 2 is", "% moy speler 1 is",
                                      "% moy speler 2 is"};
        // The loop names Label18 to Label21 in the order car player 1, car player 2, moy player 1,
        // moy player 2, as fillWrv fills them.
        for (int i = 0; i < 4; ++i) {
            grid->addWidget(caption(frame6, QString::fromLatin1(texts[i])), i, 0);
            grid->addWidget(figureBox(frame6, QStringLiteral("Label%1").arg(18 + i)), i, 1);
        }
        grid->setColumnStretch(2, 1);
        fv->addLayout(grid);
    }
    v->addWidget(frame6);

    QLabel *label1 = caption(f, QString());
    label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(label1);
    QButtonGroup *g1 = group(f);
    // The ids are outcome codes (2 won, 1 draw, 0 lost), the same index used for kKrijgtHij. The
    // on-screen order runs from won down to lost.
    v->addLayout(row({option(f, g1, "Option1", 2, QStringLiteral("Gewonnen")),
                      option(f, g1, "Option1", 1, QStringLiteral("Remise gespeeld")),
                      option(f, g1, "Option1", 0, QStringLiteral("Verloren"))},
                     kIndent));
    QLabel *label2 = caption(f, QString());
    label2->setObjectName(QStringLiteral("Label2"));
    // Label2 is the outcome sentence and Label3 the base points of that outcome.
    v->addLayout(row({label2, figureBox(f, QStringLiteral("Label3")), caption(f, QStringLiteral("Punten"))}));
    v->addSpacing(4);

    auto *moyGrid = new QGridLayout;
    moyGrid->setHorizontalSpacing(5);
    moyGrid->addWidget(caption(f, QStringLiteral("Zijn standaard moyenne is")), 0, 0);
    moyGrid->addWidget(figureBox(f, QStringLiteral("Label6")), 0, 1);
    moyGrid->addWidget(caption(f, QStringLiteral("Zijn behaalde moyenne is")), 1, 0);
    moyGrid->addWidget(figureBox(f, QStringLiteral("Label8")), 1, 1);
    moyGrid->setColumnStretch(2, 1);
    v->addLayout(moyGrid);

    QLabel *label9 = caption(f, QString());
    label9->setObjectName(QStringLiteral("Label9"));
    v->addWidget(label9);
    QButtonGroup *g2 = group(f);
    // Option2 ids: 0 above, 1 equal to, 2 below his standard average, as fillWrv computes them.
    v->addLayout(row({option(f, g2, "Option2", 0, QStringLiteral("boven zijn moyenne"))}, kIndent));
    v->addLayout(row({option(f, g2, "Option2", 1, QStringLiteral("gelijk aan zijn moyenne"))}, kIndent));
    v->addLayout(row({option(f, g2, "Option2", 2, QStringLiteral("onder zijn moyenne"))}, kIndent));

    QLabel *label11 = caption(f, QString());
    label11->setObjectName(QStringLiteral("Label11"));
    v->addWidget(label11);
    QButtonGroup *g3 = group(f);
    auto *extra = new QGridLayout;
    extra->setHorizontalSpacing(5);
    extra->setVerticalSpacing(3);
    extra->setColumnMinimumWidth(0, kIndent - 5);
    // Option3: id 0 means one extra point and id 1 none. The figures beside them are fixed texts.
    extra->addWidget(option(f, g3, "Option3", 0, QStringLiteral("wel")), 0, 1);
    extra->addWidget(figureBox(f, QString(), QStringLiteral("1")), 0, 2);
    extra->addWidget(caption(f, QStringLiteral("extra punt")), 0, 3);
    extra->addWidget(option(f, g3, "Option3", 1, QStringLiteral("geen")), 1, 1);
    extra->addWidget(figureBox(f, QString(), QStringLiteral("0")), 1, 2);
    extra->addWidget(caption(f, QStringLiteral("extra punt")), 1, 3);
    extra->setColumnStretch(4, 1);
    v->addLayout(extra);
    v->addSpacing(4);
    v->addWidget(hline(f));
    v->addLayout(
        row({caption(f, QStringLiteral("Totaal aantal punten")), figureBox(f, QStringLiteral("Label14"))}));
    v->addStretch();
    return f;
}

QWidget *frmPunten::buildInnings(int systeem)
{
    const InningsNames &n = inningsNames(systeem);
    auto *f = new QWidget;
    f->setObjectName(QString::fromLatin1(n.frame));
    QVBoxLayout *v = frameLayout(f, systeem == 2 ? QStringLiteral("Systeem vast aantal beurten")
                                                 : QStringLiteral("Systeem vast aantal caramboles"));

    // Captions and their figures in two columns.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);
    int r = 0;
    // Puts the caption or option in column 0 and a named figure box in column 1, then moves to the
    // next row.
    const auto add = [&](QWidget *left, const QString &fieldName) {
        grid->addWidget(left, r, 0);
        grid->addWidget(figureBox(f, fieldName), r, 1);
        ++r;
    };
    // Only system 2 has the innings rows and the Option6 group, and these come before the
    // carambole rows.
    if (systeem == 2) {
        QButtonGroup *g6 = group(f);
        add(option(f, g6, "Option6", 0, QStringLiteral("Het standaard aantal beurten is")),
            QStringLiteral("Label24"));
        add(option(f, g6, "Option6", 1, QStringLiteral("Het aantal beurten is aangepast naar")),
            QStringLiteral("Label25"));
        // An empty row of at least 6 pixels as a gap; r++ skips past it.
        grid->setRowMinimumHeight(r++, 6);
    }
    QButtonGroup *gc = group(f);
    add(option(f, gc, n.caramboles, 0, QStringLiteral("Het standaard aantal caramboles is")),
        QString::fromLatin1(n.standaard));
    add(option(f, gc, n.caramboles, 1, QStringLiteral("Het aantal caramboles is aangepast tot")),
        QString::fromLatin1(n.aangepast));
    grid->setRowMinimumHeight(r++, 6);
    add(caption(f, QStringLiteral("Het aantal gemaakt caramboles is")), QString::fromLatin1(n.gemaakt));
    add(caption(f, QStringLiteral("Het % gemaakte caramboles is")), QString::fromLatin1(n.pctCar));
    add(caption(f, QStringLiteral("Het behaalde moyenne is")), QString::fromLatin1(n.moy));
    add(caption(f, QStringLiteral("Het % gemaakte moyenne is")), QString::fromLatin1(n.pctMoy));
    grid->setColumnStretch(2, 1);
    v->addLayout(grid);
    v->addSpacing(6);

    auto *keuze = new QGroupBox(QStringLiteral(" U heeft gekozen voor: "), f);
    keuze->setObjectName(QString::fromLatin1(n.keuzeFrame));
    {
        auto *kv = new QVBoxLayout(keuze);
        kv->setSpacing(3);
        kv->setContentsMargins(8, 4, 8, 4);
        QButtonGroup *gk = group(keuze);
        // The four choices get ids 1 to 4, so the competition's stored choice can be selected by
        // value.
        for (int i = 1; i <= 4; ++i)
            kv->addWidget(option(keuze, gk, n.keuze, i, QString::fromLatin1(kOptieTeksten[i])));
    }
    v->addWidget(keuze);
    v->addSpacing(6);

    v->addWidget(caption(f, QStringLiteral("Het totaal aantal punten is:")));
    // Numerator n.teller and denominator n.noemer are both filled boxes. An empty fixedBottom
    // leaves the denominator to fillInnings.
    v->addLayout(row({fraction(f, QString::fromLatin1(n.teller), QString::fromLatin1(n.noemer), QString()),
                      caption(f, QStringLiteral("=")), figureBox(f, QString::fromLatin1(n.punten)),
                      caption(f, QStringLiteral("punten"))},
                     kIndent));
    // An indent of 20 + 58 + 5 + 12 = 95 pixels.
    v->addLayout(row({caption(f, QStringLiteral("(afgerond naar beneden)"))}, kIndent + 58 + 5 + 12));
    v->addStretch();
    return f;
}

QWidget *frmPunten::buildBelgian()
{
    auto *f = new QWidget;
    f->setObjectName(QStringLiteral("Frame14"));
    QVBoxLayout *v = frameLayout(f, QStringLiteral("Belgisch systeem"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);
    grid->addWidget(caption(f, QStringLiteral("Speler moet maken")), 0, 0);
    grid->addWidget(figureBox(f, QStringLiteral("Label62")), 0, 1);
    grid->addWidget(caption(f, QStringLiteral("caramboles")), 0, 2);
    grid->addWidget(caption(f, QStringLiteral("Speler heeft gemaakt")), 1, 0);
    grid->addWidget(figureBox(f, QStringLiteral("Label63")), 1, 1);
    grid->addWidget(caption(f, QStringLiteral("caramboles")), 1, 2);
    grid->setColumnStretch(3, 1);
    v->addLayout(grid);
    v->addSpacing(8);
    v->addWidget(caption(f, QStringLiteral("Speler heeft:")));
    QButtonGroup *g = group(f);
    // Option11 ids: 0 won, 1 draw, 2 lost or not played out; fillBelgian picks by these ids.
    v->addWidget(option(f, g, "Option11", 0, QStringLiteral("Gewonnen")));
    v->addLayout(row({caption(f, QStringLiteral("en krijgt dus")),
                      figureBox(f, QString(), QStringLiteral("12")), caption(f, QStringLiteral("punten"))},
                     kIndent));
    v->addSpacing(4);
    v->addWidget(option(f, g, "Option11", 1, QStringLiteral("Remise gespeeld")));
    v->addLayout(row({caption(f, QStringLiteral("en krijgt dus")),
                      figureBox(f, QString(), QStringLiteral("11")), caption(f, QStringLiteral("punten"))},
                     kIndent));
    v->addSpacing(4);
    v->addWidget(option(f, g, "Option11", 2, QStringLiteral("Verloren (of niet uitgespeeld)")));
    v->addLayout(
        row({caption(f, QStringLiteral("en krijgt dus 1 punt per 10% gemaakte caramboles"))}, kIndent));
    v->addLayout(row({caption(f, QStringLiteral("Zijn carambole-percentage is:")),
                      figureBox(f, QStringLiteral("Label64"))},
                     kIndent));
    v->addLayout(row({caption(f, QStringLiteral("Zijn aantal punten is dus:"))}, kIndent));
    // The numerator Label65 is filled with the percentage. The denominator is a fixed, unnamed
    // "10".
    v->addLayout(row({fraction(f, QStringLiteral("Label65"), QString(), QStringLiteral("10")),
                      caption(f, QStringLiteral("=")), figureBox(f, QStringLiteral("Label68")),
                      caption(f, QStringLiteral("punten")), caption(f, QStringLiteral("(afgerond)"))},
                     kIndent));
    v->addStretch();
    return f;
}

QWidget *frmPunten::buildPlus()
{
    auto *f = new QWidget;
    f->setObjectName(QStringLiteral("Frame15"));
    QVBoxLayout *v = frameLayout(f, QStringLiteral("Systeem Punten Plus"));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);
    int r = 0;
    const auto add = [&](QWidget *left, const QString &fieldName) {
        grid->addWidget(left, r, 0);
        grid->addWidget(figureBox(f, fieldName), r, 1);
        ++r;
    };
    QButtonGroup *g12 = group(f);
    add(option(f, g12, "Option12", 0, QStringLiteral("Het standaard aantal beurten is")),
        QStringLiteral("Label69"));
    add(option(f, g12, "Option12", 1, QStringLiteral("Het aantal beurten is aangepast naar")),
        QStringLiteral("Label70"));
    grid->setRowMinimumHeight(r++, 6);
    QButtonGroup *g13 = group(f);
    add(option(f, g13, "Option13", 0, QStringLiteral("Het standaard aantal caramboles is")),
        QStringLiteral("Label71"));
    add(option(f, g13, "Option13", 1, QStringLiteral("Het aantal caramboles is aangepast tot")),
        QStringLiteral("Label72"));
    grid->setRowMinimumHeight(r++, 6);
    add(caption(f, QStringLiteral("Het aantal gemaakte caramboles is")), QStringLiteral("Label74"));
    add(caption(f, QStringLiteral("Het % gemaakte caramboles is")), QStringLiteral("Label75"));
    grid->setColumnStretch(2, 1);
    v->addLayout(grid);
    v->addSpacing(6);

    v->addWidget(caption(f, QStringLiteral("Speler heeft:")));
    QButtonGroup *g14 = group(f);
    // Builds one outcome block. Its four figure boxes are named Label<first> to Label<first + 3>,
    // in the order base points, points per 10%, percentage points, total.
    const auto block = [&](int index, const QString &title, int first) {
        v->addWidget(option(f, g14, "Option14", index, title));
        auto *b = new QGridLayout;
        b->setHorizontalSpacing(5);
        b->setVerticalSpacing(2);
        b->addWidget(caption(f, QStringLiteral("Aantal punten")), 0, 1, 1, 3);
        b->addWidget(figureBox(f, QStringLiteral("Label%1").arg(first)), 0, 4);
        b->addWidget(caption(f, QStringLiteral("Plus")), 1, 1);
        QLabel *perTen = figureBox(f, QStringLiteral("Label%1").arg(first + 1));
        // Only the per-10% figure is narrowed, to screenPixels(34).
        perTen->setFixedWidth(screenPixels(34));
        b->addWidget(perTen, 1, 2);
        b->addWidget(caption(f, QStringLiteral("punt(en) per 10% caramboles =")), 1, 3);
        b->addWidget(figureBox(f, QStringLiteral("Label%1").arg(first + 2)), 1, 4);
        b->addWidget(hline(f), 2, 4);
        b->addWidget(caption(f, QStringLiteral("Totaal aantal punten:")), 3, 1, 1, 3);
        b->addWidget(figureBox(f, QStringLiteral("Label%1").arg(first + 3)), 3, 4);
        b->setColumnStretch(5, 1);
        v->addLayout(b);
        v->addSpacing(6);
    };
    // Label76 to Label79 for a reached target and Label80 to Label83 for a missed one, as the
    // names table in fillPlus expects.
    block(0, QStringLiteral("Standaard aantal caramboles gehaald"), 76);
    block(1, QStringLiteral("Standaard aantal caramboles niet gehaald"), 80);
    v->addStretch();
    return f;
}

// --- Loading: everything is shown once, from the game just checked ---

void frmPunten::Form_Load()
{
    // Twips divided by 15 as elsewhere: (500, 1000) becomes (33, 66), since integer division drops
    // the remainder.
    move(500 / 15, 1000 / 15);
    const int systeem = rCompetitie.PuntenSysteem;
    // Computed once here and passed on, so every figure shown comes from this one outcome.
    const PointsOutcome o = PuntenVan(rUitslag);
    // A system outside 1 to 5 selects no tab and fills nothing; the loop below then hides all five
    // frames.
    if (systeem >= 1 && systeem <= 5) {
        TabStrip1->setCurrentIndex(systeem - 1);
        // Valid only because buildControls placed every frame inside the stack.
        auto *stack = static_cast<QStackedWidget *>(frame[systeem]->parentWidget());
        stack->setCurrentWidget(frame[systeem]);
        switch (systeem) {
        case 1:
            fillWrv(o);
            break;
        case 2:
        case 3:
            fillInnings(systeem, o);
            break;
        case 4:
            fillBelgian(o);
            break;
        default:
            fillPlus(o);
            break;
        }
        // Only the shown frame is disabled; the palette from buildControls keeps its texts
        // readable.
        frame[systeem]->setEnabled(false);
    }
    // Besides the stack's current page, each of the other frames is hidden explicitly.
    for (int s = 1; s <= 5; ++s)
        frame[s]->setVisible(s == systeem);
    TabStrip1->setEnabled(false);
}

void frmPunten::select(const char *array, int index)
{
    // A name that matches no button does nothing, so an unknown index leaves the group with
    // nothing checked.
    if (auto *b = findChild<QRadioButton *>(arrayName(array, index)))
        b->setChecked(true);
}

void frmPunten::setField(const char *name, const QString &text)
{
    // The name is read as Latin-1. A missing label is skipped without notice.
    if (auto *l = findChild<QLabel *>(QString::fromLatin1(name)))
        l->setText(text);
}

namespace {

int speler()
{
    // Any value of iUitlegSpeler other than 2 explains player 1.
    return iUitlegSpeler == 2 ? 2 : 1;
}

const UitslagSpeler &block()
{
    // The result block of the explained player: Speler2 or Speler1 of rUitslag.
    return speler() == 2 ? rUitslag.Speler2 : rUitslag.Speler1;
}

Fixed pctCar()
{
    return speler() == 2 ? cPctCar2 : cPctCar1;
}
Fixed pctMoy()
{
    return speler() == 2 ? cPctMoy2 : cPctMoy1;
}

QString cut(Fixed v)
{
    // Formats with the competition's number of decimals, rCompetitie.Decimalen, through formatCut.
    return formatCut(v, rCompetitie.Decimalen);
}
QString whole(qint64 v)
{
    return QString::number(v);
}

} // namespace

void frmPunten::fillWrv(const PointsOutcome &o)
{
    const bool uitgespeeld = rUitslag.Uitgespeeld != 0;
    select("Option4", uitgespeeld ? 0 : 1);
    // Dereferenced without a check; this relies on buildWrv having named the group box "Frame6".
    findChild<QGroupBox *>(QStringLiteral("Frame6"))->setTitle(uitgespeeld ? kBasisNvt : kBasisWrv);
    select("Option5", rCompetitie.WrvOpCar != 0 ? 0 : 1);
    // The percentages of both players are shown, whichever player is explained.
    setField("Label18", cut(cPctCar1));
    setField("Label19", cut(cPctCar2));
    setField("Label20", cut(cPctMoy1));
    setField("Label21", cut(cPctMoy2));

    // Clamped so the index into kKrijgtHij, kKrijgtHijExtra and the Option1 ids stays within 0 to
    // 2. For example, a result of 3 would show as won.
    const int uitkomst = std::clamp<int>(o.resultaat(speler()), 0, 2);
    const PointsBreakdown &b = o.uitleg(speler());
    setField("Label1", QString::fromLatin1(kSpelerHeeft[speler()]));
    select("Option1", uitkomst);
    setField("Label2", QString::fromLatin1(kKrijgtHij[uitkomst]));
    setField("Label3", whole(b.basis));

    const UitslagSpeler &s = block();
    setField("Label6", cut(s.MoyStandaard));
    setField("Label8", cut(s.Moy));
    setField("Label9", QString::fromLatin1(kSpelerHeeftGespeeld[speler()]));
    // For example, Moy 1.250 against MoyStandaard 1.100 selects 0, "boven zijn moyenne"; equal
    // values select 1.
    select("Option2", s.Moy > s.MoyStandaard ? 0 : (s.Moy == s.MoyStandaard ? 1 : 2));
    setField("Label11", QString::fromLatin1(kKrijgtHijExtra[uitkomst]));
    // Any extra above 0 selects "wel", and zero or less selects "geen".
    select("Option3", b.extra > 0 ? 0 : 1);
    setField("Label14", whole(b.total));
}

void frmPunten::fillInnings(int systeem, const PointsOutcome &o)
{
    const InningsNames &n = inningsNames(systeem);
    const UitslagSpeler &s = block();
    const PointsBreakdown &b = o.uitleg(speler());
    if (systeem == 2) {
        // Only system 2 fills the innings rows. Label25 stays empty unless the innings were
        // adjusted.
        setField("Label24", whole(rCompetitie.VastAantalBeurten));
        const bool aangepast = rUitslag.BeurtenAangepast != 0;
        select("Option6", aangepast ? 1 : 0);
        if (aangepast)
            setField("Label25", whole(rUitslag.Beurten));
    }
    setField(n.standaard, whole(s.CarStandaard));
    // An adjusted target above 0 selects "aangepast" and shows it; zero or less selects the
    // standard count.
    select(n.caramboles, s.CarAangepast > 0 ? 1 : 0);
    if (s.CarAangepast > 0)
        setField(n.aangepast, whole(s.CarAangepast));
    setField(n.gemaakt, whole(s.Car));
    setField(n.pctCar, cut(pctCar()));
    setField(n.moy, cut(s.Moy));
    setField(n.pctMoy, cut(pctMoy()));
    // The stored choice selects the option with that id; a value outside 1 to 4 leaves all four
    // unchecked.
    select(n.keuze, systeem == 2 ? rCompetitie.VastBeurtenPunten : rCompetitie.VariabelBeurtenPunten);
    // Numerator, denominator and total all come from one breakdown, so the fraction shown is the
    // one that gave the points.
    setField(n.teller, cut(b.pct));
    setField(n.noemer, whole(b.divisor));
    setField(n.punten, whole(b.total));
}

void frmPunten::fillBelgian(const PointsOutcome &o)
{
    const UitslagSpeler &s = block();
    const PointsBreakdown &b = o.uitleg(speler());
    // The target comes from targetPlayed(s) and the made count from s.Car.
    setField("Label62", whole(targetPlayed(s)));
    setField("Label63", whole(s.Car));
    // Percentage-based points: both the percentage line and the fraction's numerator show b.pct.
    if (b.onPct) {
        // A loss, and every game not played out, whatever its outcome.
        select("Option11", 2);
        setField("Label64", cut(b.pct));
        setField("Label65", cut(b.pct));
        setField("Label68", whole(b.total));
    } else {
        // Otherwise the fixed 12 or 11 applies: a result of 2 selects won and any other result
        // selects draw.
        select("Option11", o.resultaat(speler()) == 2 ? 0 : 1);
    }
}

void frmPunten::fillPlus(const PointsOutcome &o)
{
    const UitslagSpeler &s = block();
    const PointsBreakdown &b = o.uitleg(speler());
    // Standard innings come from the competition, while an adjusted count comes from the result
    // itself.
    setField("Label69", whole(rCompetitie.PlusBeurten));
    const bool beurtenAangepast = rUitslag.BeurtenAangepast != 0;
    select("Option12", beurtenAangepast ? 1 : 0);
    if (beurtenAangepast)
        setField("Label70", whole(rUitslag.Beurten));
    setField("Label71", whole(s.CarStandaard));
    select("Option13", s.CarAangepast > 0 ? 1 : 0);
    if (s.CarAangepast > 0)
        setField("Label72", whole(s.CarAangepast));
    setField("Label74", whole(s.Car));
    setField("Label75", cut(pctCar()));

    // Only the block of what he did is filled.
    select("Option14", b.reached ? 0 : 1);
    const char *const names[2][4] = {{"Label76", "Label77", "Label78", "Label79"},
                                     {"Label80", "Label81", "Label82", "Label83"}};
    // Row 0 of names when the target was reached, otherwise row 1. The boxes of the other block
    // stay empty.
    const auto &blockNames = names[b.reached ? 0 : 1];
    setField(blockNames[0], whole(b.basis));
    setField(blockNames[1], whole(b.perTen));
    setField(blockNames[2], whole(b.pctPoints));
    setField(blockNames[3], whole(b.total));
}

} // namespace sw
