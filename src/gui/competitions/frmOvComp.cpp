/*
 * Shows a read-only overview of the loaded competition's settings in a modal dialog with four tab
 * pages, and prints the same data. The constructor builds a toolbar, a side strip that cLogo draws
 * on, a tab bar and four group boxes stacked in one grid cell. Form_Load then fills the value
 * fields from rCompetitie and sCompetitieMap, and marks the chosen caramboles method and point
 * system with a checked, disabled box and a red caption. A tab signal shows one page and hides the
 * other three. Printing does not read the widgets but walks gegevensRegels for the same record and
 * folder; toon runs the dialog modally.
 */
#include "competitions/frmOvComp.h"
#include "shell/WindowFrame.h"

#include "competitions/CompetitieOverzicht.h"
#include "competitions/LogoVoorbeeld.h"
#include "platform/MessageService.h"
#include "platform/Printout.h"
#include "platform/Services.h"
#include "shell/ErrorReport.h"
#include "shell/ModStootwerk.h"
#include "shell/PictureBox.h"
#include "shell/PrintPaginaKop.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "shell/cLogo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTextOption>
#include <QToolBar>
#include <QVBoxLayout>

namespace sw {

namespace {

// --- Texts of the settings overview ---

const QString kPlaats = QStringLiteral("frmOvComp");
const QString kHelp = crlfLines(
    {"U ziet hier alle gegevens van de huidig geladen competitie.",
     "Met de knop Printen in de menubalk kunt u alle gegevens uitprinten.", "",
     "Wilt u de gegevens van uw competitie wijzigen, ga dan naar het menu Diversen in het Hoofdscherm en "
     "dan Competitiegegevens wijzigen. "});
const QString kTitel = QStringLiteral("Overzicht gegevens competitie");
const QString kGereed = QStringLiteral("Overzicht wordt uitgeprint");
const QString kGeenBestand = QStringLiteral("Geen competitiebestand gevonden!");

// Red marks the caption of the method or system in use; grey is the pen of the order arrow.
const QColor kRood(0xFF, 0x00, 0x00);
const QColor kGrijs(0x80, 0x80, 0x80);

// A bordered value field. Its text is drawn with its trailing blanks, so a name filled with blanks
// to its stored width stands where the stored form puts it.
class WaardeVak : public QLabel
{
public:
    WaardeVak(const QString &name, QWidget *parent, Qt::Alignment align = Qt::AlignCenter)
        : QLabel(parent), m_align(align)
    {
        setObjectName(name);
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        // Every value field has the same fixed height, so rows of fields and captions line up.
        setFixedHeight(screenPixels(21));
        setMinimumWidth(screenPixels(40));
    }

protected:
    // Replaces QLabel's own drawing: the frame first, then the text inset 4 pixels on each side,
    // centred vertically and never wrapped. Because trailing spaces count, a centred "Ab  " sits
    // further left than "Ab" would.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        QTextOption option(m_align | Qt::AlignVCenter);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setWrapMode(QTextOption::NoWrap);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(contentsRect()).adjusted(4, 0, -4, 0), text(), option);
    }

private:
    Qt::Alignment m_align;
};

// Only named captions get an object name; unnamed ones cannot be found by name later.
QLabel *bijschrift(const QString &text, QWidget *parent, const QString &name = {})
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

void maakRood(QLabel *label)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kRood);
    label->setPalette(p);
}

// The box is disabled, so only Form_Load sets its state and the user cannot change it.
QCheckBox *vinkje(const QString &name, QWidget *parent)
{
    auto *c = new QCheckBox(parent);
    c->setObjectName(name);
    c->setEnabled(false);
    return c;
}

// The line that joins the boxes of the standings order, ending in a grey bold "V".
class VolgordePijl : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        // v is the line height of the bold font. The line runs from y = 10 down to height() - v,
        // and the "V" fills the last v pixels; with a height of 200 and v = 16, the line ends at
        // 184 and the "V" sits in 184 to 200.
        const int v = p.fontMetrics().height();
        p.setPen(QPen(kGrijs, 2));
        const int x = width() / 2;
        p.drawLine(x, 10, x, height() - v);
        p.drawText(QRect(0, height() - v, width(), v), Qt::AlignCenter, QStringLiteral("V"));
    }
};

QGroupBox *pagina(const QString &caption, int index, QWidget *parent)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(arrayName("Frame1", index));
    // A filled background lets the page on top hide those beneath it in the shared grid cell.
    f->setAutoFillBackground(true);
    return f;
}

} // namespace

frmOvComp::frmOvComp(QWidget *parent) : QDialog(parent)
{
    setObjectName(kPlaats);
    setWindowTitle(QStringLiteral("Overzicht Competitie-gegevens"));
    setDialogFrame(this, WindowFrame::FixedMovable);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(makeToolbar(
        this,
        {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
         {"But03", "Printen", QStyle::SP_FileDialogDetailedView},
         {"But05", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { guarded(kPlaats, [this, &key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextBesideIcon));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedWidth(twipsToPixels(750));
    Picture1->setForeColor(QColor(0xE0, 0xE0, 0xE0));
    QFont zijbalk(QStringLiteral("Times New Roman"));
    zijbalk.setPointSizeF(27.75);
    zijbalk.setBold(true);
    Picture1->setFont(zijbalk);
    row->addWidget(Picture1);

    auto *rechts = new QVBoxLayout;
    rechts->setContentsMargins(10, 8, 10, 10);
    rechts->setSpacing(0);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setDrawBase(false);
    for (const char *tab : {"Competitie", "Caramboles", "Punten", "Diversen"})
        TabStrip1->addTab(QString::fromLatin1(tab));
    rechts->addWidget(TabStrip1);

    // The four pages lie at one place; the tab strip decides which one shows.
    auto *paginas = new QWidget(this);
    auto *stapel = new QGridLayout(paginas);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->addWidget(maakPaginaCompetitie(), 0, 0);
    stapel->addWidget(maakPaginaCaramboles(), 0, 0);
    stapel->addWidget(maakPaginaPunten(), 0, 0);
    stapel->addWidget(maakPaginaDiversen(), 0, 0);
    // No tab signal has arrived yet, so all four pages are still visible; raising page 0 makes it
    // the one seen.
    Frame1[0]->raise();
    rechts->addWidget(paginas, 1);
    row->addLayout(rechts, 1);
    outer->addLayout(row, 1);

    // A click on the selected tab counts as a click too; a changed selection always does.
    for (auto signal : {&QTabBar::tabBarClicked, &QTabBar::currentChanged})
        connect(TabStrip1, signal, this,
                [this](int index) { guarded(kPlaats, [this, index] { TabStrip1_Click(index); }); });

    // Fixed at 640 by 480 screen pixels; resizeEvent is guarded against the resize this causes.
    setFixedSize(screenPixels(640), screenPixels(480));
    // Form_Load runs last because it writes into the fields of all four pages.
    guarded(kPlaats, [this] { Form_Load(); });
}

frmOvComp::~frmOvComp() = default;

QWidget *frmOvComp::maakPaginaCompetitie()
{
    QGroupBox *f = Frame1[0] = pagina(QStringLiteral(" Competitie-gegevens "), 0, this);
    auto *g = new QGridLayout(f);
    g->setContentsMargins(12, 14, 12, 12);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
    const struct {
        const char *caption;
        int index;
    } velden[] = {{"Naam competitie", 0}, {"Sub-aanduiding", 1}, {"Discipline", 3}, {"Decimalen", 2}};
    int r = 0;
    for (const auto &v : velden) {
        g->addWidget(bijschrift(QString::fromLatin1(v.caption), f), r, 0);
        Label2[v.index] = new WaardeVak(arrayName("Label2", v.index), f);
        // Decimalen and Discipline get fixed widths and stay left; name and sub-name span three
        // columns and stretch.
        if (v.index == 2) {
            Label2[v.index]->setFixedWidth(screenPixels(60));
            g->addWidget(Label2[v.index], r, 1, 1, 3, Qt::AlignLeft);
        } else if (v.index == 3) {
            Label2[v.index]->setFixedWidth(screenPixels(180));
            g->addWidget(Label2[v.index], r, 1, 1, 3, Qt::AlignLeft);
        } else {
            g->addWidget(Label2[v.index], r, 1, 1, 3);
        }
        ++r;
    }
    // An empty 8-pixel row separates the fields from the standings order, and r continues below
    // it.
    g->setRowMinimumHeight(r++, 8);

    g->addWidget(bijschrift(QStringLiteral("Volgorde in de stand"), f), r, 0, Qt::AlignTop);
    auto *pijl = new VolgordePijl(f);
    pijl->setFixedWidth(screenPixels(16));
    // The arrow spans the six rows of the order steps.
    g->addWidget(pijl, r, 1, 6, 1);
    const char *stappen[6] = {"Meeste punten",    "Dan hoogste moyenne ?",    "Dan hoogste serie ?",
                              "Dan op basis van", "Dan meeste winstpartijen", "Dan meeste remisepartijen"};
    for (int i = 0; i < 6; ++i) {
        auto *vak = new WaardeVak(arrayName("Label3", i), f);
        vak->setText(QString::fromLatin1(stappen[i]));
        vak->setFixedWidth(screenPixels(190));
        g->addWidget(vak, r + i, 2);
        // Only steps 1 to 3 carry a value, in Label4[0] to Label4[2], which Form_Load fills with
        // moyenne, serie and the percentage basis.
        if (i >= 1 && i <= 3) {
            Label4[i - 1] = new WaardeVak(arrayName("Label4", i - 1), f);
            Label4[i - 1]->setFixedWidth(screenPixels(110));
            g->addWidget(Label4[i - 1], r + i, 3, Qt::AlignLeft);
        }
    }
    g->setColumnStretch(3, 1);
    g->setRowStretch(r + 6, 1);
    return f;
}

QWidget *frmOvComp::maakPaginaCaramboles()
{
    QGroupBox *f = Frame1[1] = pagina(QStringLiteral(" Bepaling  te maken aantal caramboles "), 1, this);
    auto *g = new QGridLayout(f);
    g->setContentsMargins(12, 14, 12, 12);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(10);
    for (int i = 0; i < 5; ++i)
        Check1[i] = vinkje(arrayName("Check1", i), f);
    const struct {
        int index;
        const char *caption;
    } namen[] = {{5, "Moyenne-formule"},
                 {6, "Bondstabel Normaal"},
                 {0, "Bondstabel Recreanten"},
                 {7, "Vrije invoer"},
                 {8, "Alle spelers gelijk, namelijk :"}};
    for (const auto &n : namen)
        Label6[n.index] = bijschrift(QString::fromLatin1(n.caption), f, arrayName("Label6", n.index));
    for (int i = 0; i < 3; ++i) {
        Label7[i] = new WaardeVak(arrayName("Label7", i), f);
        Label7[i]->setFixedWidth(screenPixels(50));
    }
    Label6[4] = new WaardeVak(arrayName("Label6", 4), f);
    Label6[4]->setFixedWidth(screenPixels(110));

    // Method 1: the formula and its rounding.
    g->addWidget(Check1[0], 0, 0);
    g->addWidget(Label6[5], 0, 1);
    auto *formule = new QHBoxLayout;
    formule->setSpacing(6);
    formule->addWidget(bijschrift(QStringLiteral("Moyenne  x"), f));
    formule->addWidget(Label7[0]);
    formule->addWidget(bijschrift(QStringLiteral("+"), f));
    formule->addWidget(Label7[1]);
    formule->addStretch();
    g->addLayout(formule, 1, 1, 1, 3);
    auto *afronding = new QHBoxLayout;
    afronding->setSpacing(6);
    afronding->addWidget(bijschrift(QStringLiteral("Afronding:"), f));
    afronding->addWidget(Label6[4]);
    afronding->addStretch();
    g->addLayout(afronding, 2, 1, 1, 3);
    g->setRowMinimumHeight(3, 6);

    // Methods 2-A and 2-B on one row, then 3 and 4.
    g->addWidget(Check1[1], 4, 0);
    g->addWidget(Label6[6], 4, 1);
    g->addWidget(Check1[4], 4, 2);
    g->addWidget(Label6[0], 4, 3);
    g->addWidget(Check1[2], 5, 0);
    g->addWidget(Label6[7], 5, 1);
    g->addWidget(Check1[3], 6, 0);
    g->addWidget(Label6[8], 6, 1);
    g->addWidget(Label7[2], 6, 2, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(3, 1);
    g->setRowStretch(7, 1);
    return f;
}

QWidget *frmOvComp::maakPaginaPunten()
{
    QGroupBox *f = Frame1[2] = pagina(QStringLiteral(" Punten-systeem "), 2, this);
    auto *g = new QGridLayout(f);
    g->setContentsMargins(12, 14, 12, 12);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(5);
    for (int i = 0; i < 5; ++i)
        Check2[i] = vinkje(arrayName("Check2", i), f);
    const char *systemen[5] = {"Methode W-R-V", "Vast aantal beurten, namelijk:", "Variabel aantal beurten",
                               "Belgisch systeem", "Punten Plus-systeem"};
    // Label8[i] is the caption of system i, matched with Check2[i - 1].
    for (int i = 1; i <= 5; ++i)
        Label8[i] = bijschrift(QString::fromLatin1(systemen[i - 1]), f, arrayName("Label8", i));
    for (int i = 0; i < 15; ++i) {
        Label9[i] = new WaardeVak(arrayName("Label9", i), f);
        Label9[i]->setFixedWidth(screenPixels(50));
    }
    // Label9[8] and Label9[9], the scoring texts, end 240 wide, Label9[6] ends 110 wide, and every
    // other field stays 50.
    for (int i : {6, 8, 9})
        Label9[i]->setFixedWidth(screenPixels(240));
    Label9[6]->setFixedWidth(screenPixels(110));

    // rij builds a row pushed left by a trailing stretch, and vast fixes a label's width. The
    // 110-wide empty label leads both the header and the value rows of system 1, so Label9[0] to
    // Label9[2] stand under "Winst", "Remise" and "Verlies".
    auto rij = [&](std::initializer_list<QWidget *> widgets) {
        auto *l = new QHBoxLayout;
        l->setSpacing(6);
        for (QWidget *w : widgets)
            l->addWidget(w);
        l->addStretch();
        return l;
    };
    auto tekst = [f](const char *t) { return bijschrift(QString::fromLatin1(t), f); };
    auto vast = [](QLabel *l, int w) {
        l->setFixedWidth(screenPixels(w));
        return l;
    };

    // r counts grid rows; each system starts with its check box in column 0, and its captions and
    // values span columns 1 and 2.
    int r = 0;
    // System 1.
    g->addWidget(Check2[0], r, 0);
    g->addWidget(Label8[1], r++, 1, 1, 2);
    g->addLayout(rij({vast(tekst(""), 110), vast(tekst("Winst"), 50), vast(tekst("Remise"), 50),
                      vast(tekst("Verlies"), 50)}),
                 r++, 1, 1, 2);
    g->addLayout(rij({vast(tekst(""), 110), Label9[0], Label9[1], Label9[2]}), r++, 1, 1, 2);
    g->addLayout(rij({vast(tekst("Extra punt bij"), 110), Label9[3], Label9[4], Label9[5]}), r++, 1, 1, 2);
    g->addLayout(rij({tekst("Bij niet uitgespeeld op basis van:"), Label9[6]}), r++, 1, 1, 2);
    g->setRowMinimumHeight(r++, 4);
    // System 2.
    g->addWidget(Check2[1], r, 0);
    g->addLayout(rij({Label8[2], Label9[7]}), r++, 1, 1, 2);
    g->addLayout(rij({vast(tekst("En dan:"), 60), Label9[8]}), r++, 1, 1, 2);
    // System 3.
    g->addWidget(Check2[2], r, 0);
    g->addWidget(Label8[3], r++, 1, 1, 2);
    g->addLayout(rij({vast(tekst("En dan:"), 60), Label9[9]}), r++, 1, 1, 2);
    // System 4.
    g->addWidget(Check2[3], r, 0);
    g->addWidget(Label8[4], r++, 1, 1, 2);
    // System 5.
    g->addWidget(Check2[4], r, 0);
    g->addWidget(Label8[5], r++, 1, 1, 2);
    g->addLayout(rij({tekst("Vast aantal beurten, namelijk:"), Label9[10]}), r++, 1, 1, 2);
    g->addLayout(rij({vast(tekst("Standaard aantal gehaald"), 200), Label9[11], tekst("Pnt"),
                      tekst("Daarboven:"), Label9[13], tekst("pnt/10% car")}),
                 r++, 1, 1, 2);
    g->addLayout(rij({vast(tekst("Standaard aantal niet gehaald"), 200), Label9[12], tekst("Pnt"),
                      tekst("Daarboven:"), Label9[14], tekst("pnt/10% car")}),
                 r++, 1, 1, 2);
    g->setColumnStretch(2, 1);
    g->setRowStretch(r, 1);
    return f;
}

QWidget *frmOvComp::maakPaginaDiversen()
{
    QGroupBox *f = Frame1[3] = pagina(QStringLiteral(" Diversen "), 3, this);
    auto *g = new QGridLayout(f);
    g->setContentsMargins(12, 14, 12, 12);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);
    g->addWidget(bijschrift(QStringLiteral("Uw competitie is opgeslagen in de map:"), f), 0, 0, 1, 2);
    Label11[0] = new WaardeVak(arrayName("Label11", 0), f, Qt::AlignLeft);
    g->addWidget(Label11[0], 1, 0, 1, 2);
    g->setRowMinimumHeight(2, 6);
    g->addWidget(bijschrift(QStringLiteral("Àutomatische backup na afsluiten aan ?"), f), 3, 0);
    Label11[1] = new WaardeVak(arrayName("Label11", 1), f);
    Label11[1]->setFixedWidth(screenPixels(60));
    g->addWidget(Label11[1], 3, 1, Qt::AlignLeft);
    g->addWidget(bijschrift(QStringLiteral("Behaalde punten opnemen in matrix ?"), f), 4, 0);
    Label11[2] = new WaardeVak(arrayName("Label11", 2), f);
    Label11[2]->setFixedWidth(screenPixels(60));
    g->addWidget(Label11[2], 4, 1, Qt::AlignLeft);
    g->setRowMinimumHeight(5, 6);
    g->addWidget(bijschrift(QStringLiteral("Logo (indien geladen)"), f), 6, 0, Qt::AlignTop);
    // toonLogo later finds the preview's second label by the name "Picture2" among this dialog's
    // children.
    const LogoVoorbeeld voorbeeld = maakLogoVoorbeeld(f);
    Image1 = voorbeeld.Image1;
    g->addWidget(Image1->parentWidget(), 6, 1, Qt::AlignLeft | Qt::AlignTop);
    g->setColumnStretch(1, 1);
    g->setRowStretch(7, 1);
    return f;
}

void frmOvComp::toon(QWidget *parent)
{
    // The dialog is a local object and is destroyed when toon returns.
    frmOvComp window(parent);
    guarded(kPlaats, [&window] { platform().modal->exec(&window); });
}

void frmOvComp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The dialog is recentred on the screen's available area at every show.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmOvComp::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Resizes that arrive before Form_Load has created m_logo are skipped, because Form_Resize
    // uses it without a check.
    if (m_logo)
        guarded(kPlaats, [this] { Form_Resize(); });
}

// --- Events ---

void frmOvComp::Form_Load()
{
    const Competitie &c = rCompetitie;

    // cLogo draws the "Stootwerk" caption on Picture1, the side strip.
    m_logo = std::make_unique<cLogo>();
    m_logo->setDrawingObject(Picture1);
    m_logo->setCaption(QStringLiteral("Stootwerk"));

    // Page "Competitie".
    Label2[0]->setText(rtrim(c.Naam));
    Label2[1]->setText(rtrim(c.SubAanduiding));
    Label2[3]->setText(disciplineNaamOfLeeg(c.Discipline));
    Label2[2]->setText(QString::number(c.Decimalen));
    Label4[0]->setText(jaNee(c.VolgordeMoyenne));
    Label4[1]->setText(jaNee(c.VolgordeSerie));
    // The percentage basis is tested as VolgordePercentage == 1 here but as WrvOpCar == -1 for
    // system 1.
    Label4[2]->setText(percentageOpScherm(c.VolgordePercentage == 1));

    // Page "Caramboles".
    auto inGebruik = [](QCheckBox *check, QLabel *caption) {
        check->setChecked(true);
        maakRood(caption);
    };
    // An unknown method number leaves every box unchecked and every caption black; only method 1
    // and method 4 have values to show.
    switch (c.CarambolesMethode) {
    case 1:
        inGebruik(Check1[0], Label6[5]);
        Label7[0]->setText(QString::number(c.Factor));
        Label7[1]->setText(QString::number(c.Opteller));
        Label6[4]->setText(afrondingOpScherm(c.Afronding));
        break;
    case 2:
        inGebruik(Check1[1], Label6[6]);
        break;
    case 5:
        inGebruik(Check1[4], Label6[0]);
        break;
    case 3:
        inGebruik(Check1[2], Label6[7]);
        break;
    case 4:
        inGebruik(Check1[3], Label6[8]);
        Label7[2]->setText(QString::number(c.VastAantalCar));
        break;
    default:
        break;
    }

    // Page "Punten".
    switch (c.PuntenSysteem) {
    case 1:
        inGebruik(Check2[0], Label8[1]);
        Label9[0]->setText(QString::number(c.PuntenWinst));
        Label9[1]->setText(QString::number(c.PuntenRemise));
        Label9[2]->setText(QString::number(c.PuntenVerlies));
        Label9[3]->setText(jaNee(c.ExtraPuntWinst));
        Label9[4]->setText(jaNee(c.ExtraPuntRemise));
        Label9[5]->setText(jaNee(c.ExtraPuntVerlies));
        Label9[6]->setText(percentageOpScherm(c.WrvOpCar == -1));
        break;
    case 2:
        inGebruik(Check2[1], Label8[2]);
        Label9[7]->setText(QString::number(c.VastAantalBeurten));
        Label9[8]->setText(puntenCodeOpScherm(c.VastBeurtenPunten));
        break;
    case 3:
        inGebruik(Check2[2], Label8[3]);
        Label9[9]->setText(puntenCodeOpScherm(c.VariabelBeurtenPunten));
        break;
    case 4:
        inGebruik(Check2[3], Label8[4]);
        break;
    case 5:
        inGebruik(Check2[4], Label8[5]);
        Label9[10]->setText(QString::number(c.PlusBeurten));
        Label9[11]->setText(QString::number(c.PlusGehaald));
        Label9[13]->setText(QString::number(c.PlusGehaaldPer10));
        Label9[12]->setText(QString::number(c.PlusNietGehaald));
        Label9[14]->setText(QString::number(c.PlusNietGehaaldPer10));
        break;
    default:
        break;
    }

    toonLogo();

    // Page "Diversen".
    Label11[0]->setText(rtrim(sCompetitieMap));
    Label11[1]->setText(jaNee(c.AutoBackup));
    Label11[2]->setText(jaNee(c.PuntenInMatrix));
}

void frmOvComp::toonLogo()
{
    LogoVoorbeeld voorbeeld{Image1, findChild<QLabel *>(QStringLiteral("Picture2"))};
    m_image1Twips = toonLogoVoorbeeld(voorbeeld);
    // An empty size means no logo was shown; the empty image gets a box frame and a size of 1695
    // by 1695 twips.
    if (m_image1Twips.isEmpty()) {
        Image1->setFrameShape(QFrame::Box);
        m_image1Twips = QSize(1695, 1695);
    }
}

void frmOvComp::Form_Resize()
{
    m_logo->Draw(1);
}

void frmOvComp::TabStrip1_Click(int gekozen)
{
    // tabBarClicked gives -1 for a click beside every tab, and that must not hide all four pages.
    if (gekozen < 0)
        return;
    for (int i = 0; i < 4; ++i)
        Frame1[i]->setVisible(i == gekozen);
}

void frmOvComp::Toolbar1_ButtonClick(const QString &key)
{
    // The keys are the names given to makeToolbar; accept closes the dialog.
    if (key == QLatin1String("But02"))
        accept();
    else if (key == QLatin1String("But03"))
        PrintGegevens();
    else if (key == QLatin1String("But05"))
        showHelp(kHelp);
}

void frmOvComp::PrintGegevens()
{
    // Printing needs the competition file at competitiePad to exist, even though the lines come
    // from the loaded record.
    if (!BestandBestaat(competitiePad())) {
        msgBox(kGeenBestand, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        return;
    }
    PrintoutOptions options;
    options.place = kPlaats;
    options.doneText = kGereed;
    options.orientation = PageOrientation::Portrait;
    options.fontName = QStringLiteral("Times New Roman");
    runPrintout(options, [](Printer &p) {
        // The title goes to the shared sHelpTekst before the page header uses it together with the
        // shared page number.
        sHelpTekst = kTitel;
        PrintPaginaKop(p, 1, sHelpTekst, iPaginaNummer);
        p.print();
        p.setFontSize(11);
        for (const GegevensRegel &r : gegevensRegels(rCompetitie, sCompetitieMap)) {
            // A heading is bold at tab 7, and a blank entry prints an empty line. A line with a
            // value writes its text at tab 8 and prints the value at tab 30, after that text.
            switch (r.soort) {
            case GegevensRegel::Soort::Kop:
                p.setFontBold(true);
                p.tab(7);
                p.print(r.tekst);
                p.setFontBold(false);
                break;
            case GegevensRegel::Soort::Regel:
                p.tab(8);
                if (r.metWaarde) {
                    p.write(r.tekst);
                    p.tab(30);
                    p.print(r.waarde);
                } else {
                    p.print(r.tekst);
                }
                break;
            case GegevensRegel::Soort::Leeg:
                p.print();
                break;
            }
        }
    });
}

} // namespace sw
