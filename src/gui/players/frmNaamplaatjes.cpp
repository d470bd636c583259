/*
 * Builds and runs the name plates window: a choice panel beside four sample plates that follow
 * each option as it is changed, and a printout that puts every player of the players file on
 * landscape sheets, four plates to a sheet. buildControls creates the widgets and wires the check
 * boxes, option buttons and push buttons through runGuarded. Form_Load fixes the window size,
 * resets the colour and small size, and scales the logo into the samples. PrintNaamplaatjes
 * numbers the plates 1 to 4 per sheet, and PrintPlaatje reads the current boxes, size and
 * m_letterKleur for each plate. The shared sngLogoVerhouding is rewritten by both Form_Load and
 * PrintPlaatje.
 */
#include "players/frmNaamplaatjes.h"

#include "platform/Printout.h"
#include "platform/Services.h"
#include "players/SpelersBestand.h"
#include "players/SpelersOverzicht.h"
#include "records/Speler.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the name plates window ---

const QString kPlaats = QStringLiteral("frmNaamplaatjes");
const QString kCaption = QStringLiteral("Naamplaatjes");
const QString kGereed = QStringLiteral("Naamplaatjes worden uitgeprint");

// The "Vl" samples are shown while the initials box of that size is ticked. The large ones follow
// the print cuts: "Voorbeeldteksten" is 16 characters, and "J. Voorbeeldteks" is 2 characters of
// initials plus 13 of surname.
const QString kVoorbeeldKlein = QStringLiteral("Voorbeeldtekst alles");
const QString kVoorbeeldKleinVl = QStringLiteral("J.P. Voorbeeldtekst alles");
const QString kVoorbeeldGroot = QStringLiteral("Voorbeeldteksten");
const QString kVoorbeeldGrootVl = QStringLiteral("J. Voorbeeldteks");

// Shown by the Help toolbar key But05 in Toolbar1_ButtonClick.
const QString kHelp = crlfLines(
    {"U kunt naamplaatjes van uw spelers afdrukken; vier pel vel inclusief snijlijnen.",
     "U kunt daarbij aangeven of uw clublogo en/of het aantal te maken caramboles meegeprint moet worden.",
     "Als u een kleine lettergrootte kiest wordt de gehele spelersnaam en als u daarvoor kiest, ook met "
     "voorletters afgedrukt. Kiest u een groot lettertype dan wordt alleen de achternaam op 16 tekens "
     "afgekapt "
     "en bij ook één voorletter wordt de achternaam op 13 tekens afgekapt."});

// A sample plate, in pixels.
constexpr int kPlaatjeBreedte = 384;
// The name labels start at x 72 and stop 52 pixels before the right edge, giving a width of 384 -
// 72 - 52 = 260. The caramboles label sits in that strip at x 332 with width 50.
constexpr int kPlaatjeHoogte = 74;
constexpr int kNaamX = 72;

// The first n characters of a text, trailing blanks removed.
QString eerste(const QString &text, int n)
{
    // Trims before cutting so trailing blanks do not use up the n characters, and trims again so a
    // cut ending on a blank drops it. For example, "De Vries" with n 3 gives "De " and then "De".
    return rtrim(rtrim(text).left(n));
}

// QLabel paints its text with the WindowText role of its own palette, so only that role is
// changed.
void kleurLabel(QLabel *l, const QColor &c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// Creates a bold Arial sample text at the given point size, left aligned and vertically centred,
// as the plate samples use.
QLabel *voorbeeldLabel(QWidget *parent, const QString &name, const QString &text, double points)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// The picture of the colour button: four colour fields.
QIcon kleurIcoon()
{
    // White 20 by 20 pixmap with four 9 by 9 squares in a two-by-two grid, each square starting
    // one pixel in from the edge.
    QPixmap pm(20, 20);
    pm.fill(Qt::white);
    QPainter painter(&pm);
    painter.fillRect(1, 1, 9, 9, Qt::red);
    painter.fillRect(10, 1, 9, 9, Qt::green);
    painter.fillRect(1, 10, 9, 9, Qt::blue);
    painter.fillRect(10, 10, 9, 9, Qt::black);
    return QIcon(pm);
}

// The top of plate 1 to 4 on a sheet.
double plaatjeTop(int plaatje)
{
    // For example, plate 1 starts at 800, plate 2 at 3550, plate 3 at 6300 and plate 4 at 9050, in
    // the units PrintPlaatje passes to the printer.
    return 800 + (plaatje - 1) * 2750;
}

} // namespace

// Form_Load runs only after buildControls, because it sizes the window and uses Option1 and
// Image1, which buildControls creates.
frmNaamplaatjes::frmNaamplaatjes(QWidget *parent) : PlayersWindow(kPlaats, kCaption, parent)
{
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmNaamplaatjes::~frmNaamplaatjes()
{
    // A window deleted without being closed still gives the main window back what it took.
    unloadOnce();
}

void frmNaamplaatjes::buildControls()
{
    // These keys, But02, But03 and But05, are the ones Toolbar1_ButtonClick tests.
    QVBoxLayout *outer = buildFrame({{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
                                     {"But03", "Printen", QStyle::SP_FileIcon},
                                     {"But05", "Help", QStyle::SP_MessageBoxQuestion}});
    auto *row = new QHBoxLayout;
    auto *links = new QVBoxLayout;

    auto *frame1 = new QGroupBox(QStringLiteral(" Maak uw keuze "), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto *keuze = new QVBoxLayout(frame1);
    Check1 = new QCheckBox(QStringLiteral("Inclusief clublogo"), frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check2 = new QCheckBox(QStringLiteral("Inclusief aantal te maken caramboles"), frame1);
    Check2->setObjectName(QStringLiteral("Check2"));
    keuze->addWidget(Check1);
    keuze->addWidget(Check2);
    links->addWidget(frame1);

    auto *frame2 = new QGroupBox(QStringLiteral(" Lettergrootte "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto *grootte = new QGridLayout(frame2);
    // The two "A" labels show the two letter sizes, 12 and 20.25 points, above the Klein and Groot
    // options in grid columns 0 and 1.
    const double aPunten[] = {12, 20.25};
    const char *opties[] = {"Klein", "Groot"};
    for (int i = 0; i <= 1; ++i) {
        auto *a = voorbeeldLabel(frame2, arrayName("Label1", i), QStringLiteral("A"), aPunten[i]);
        a->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grootte->addWidget(a, 0, i);
        Option1[size_t(i)] = new QRadioButton(QString::fromLatin1(opties[i]), frame2);
        Option1[size_t(i)]->setObjectName(arrayName("Option1", i));
        grootte->addWidget(Option1[size_t(i)], 1, i);
    }
    // Check3 belongs to the small size and Check4 to the large one. Both carry the same text and
    // sit under their own size column.
    Check3 = new QCheckBox(QStringLiteral("Inclusief voorletters"), frame2);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check4 = new QCheckBox(QStringLiteral("Inclusief voorletters"), frame2);
    Check4->setObjectName(QStringLiteral("Check4"));
    grootte->addWidget(Check3, 2, 0);
    grootte->addWidget(Check4, 2, 1);
    links->addWidget(frame2);

    auto *frame6 = new QGroupBox(QStringLiteral(" Letterkleur "), this);
    frame6->setObjectName(QStringLiteral("Frame6"));
    auto *kleur = new QHBoxLayout(frame6);
    auto *command3 = new QPushButton(frame6);
    command3->setObjectName(QStringLiteral("Command3"));
    command3->setToolTip(QStringLiteral("Letterkleur"));
    command3->setIcon(kleurIcoon());
    command3->setFixedSize(screenPixels(32), screenPixels(28));
    kleur->addWidget(command3);
    auto *label5 = new QLabel(QStringLiteral("Kies letterkleur"), frame6);
    label5->setObjectName(QStringLiteral("Label5"));
    kleur->addWidget(label5, 1);
    links->addWidget(frame6);
    links->addStretch();

    auto *frame4 = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto *knoppen = new QHBoxLayout(frame4);
    auto *command2 = new QPushButton(QStringLiteral("Cancel"), frame4);
    command2->setObjectName(QStringLiteral("Command2"));
    command2->setToolTip(QStringLiteral("Scherm sluiten"));
    // Prints directly through PrintNaamplaatjes, as toolbar key But03 does.
    auto *command1 = new QPushButton(QStringLiteral("Printen"), frame4);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setToolTip(QStringLiteral("Juiste papier in de printer ?"));
    knoppen->addWidget(command2);
    knoppen->addWidget(command1);
    links->addWidget(frame4);
    row->addLayout(links);

    auto *frame3 = new QGroupBox(QStringLiteral(" Voorbeeld "), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto *voorbeelden = new QVBoxLayout(frame3);
    // Each of the four sample plates stacks a hidden logo, the small name, a hidden large name and
    // a hidden caramboles label. This matches the small size that Form_Load checks and the
    // unticked boxes.
    for (int k = 0; k <= 3; ++k) {
        auto *plaatje = new QFrame(frame3);
        plaatje->setObjectName(arrayName("Frame5", k));
        plaatje->setFixedSize(kPlaatjeBreedte, kPlaatjeHoogte);
        plaatje->setAutoFillBackground(true);
        QPalette wit = plaatje->palette();
        wit.setColor(QPalette::Window, Qt::white);
        plaatje->setPalette(wit);
        plaatje->setFrameShape(QFrame::Box);

        Image1[size_t(k)] = new QLabel(plaatje);
        Image1[size_t(k)]->setObjectName(arrayName("Image1", k));
        Image1[size_t(k)]->setScaledContents(true);
        Image1[size_t(k)]->hide();

        // Label2 and Label4 share one rectangle, and Option1_Click shows exactly one of them.
        Label2[size_t(k)] = voorbeeldLabel(plaatje, arrayName("Label2", k), kVoorbeeldKlein, 14.25);
        Label2[size_t(k)]->setGeometry(kNaamX, 0, kPlaatjeBreedte - kNaamX - 52, kPlaatjeHoogte);
        Label4[size_t(k)] = voorbeeldLabel(plaatje, arrayName("Label4", k), kVoorbeeldGroot, 21.75);
        Label4[size_t(k)]->setGeometry(kNaamX, 0, kPlaatjeBreedte - kNaamX - 52, kPlaatjeHoogte);
        Label4[size_t(k)]->hide();
        Label3[size_t(k)] = voorbeeldLabel(plaatje, arrayName("Label3", k), QStringLiteral("(130)"), 14.25);
        Label3[size_t(k)]->setGeometry(kPlaatjeBreedte - 52, 0, 50, kPlaatjeHoogte);
        Label3[size_t(k)]->hide();
        voorbeelden->addWidget(plaatje);
    }
    voorbeelden->addStretch();
    row->addWidget(frame3);
    outer->addLayout(row, 1);

    // Connects a button's clicked signal to a member handler, with the call wrapped in runGuarded.
    const auto on = [this](QAbstractButton *b, void (frmNaamplaatjes::*handler)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    on(Check1, &frmNaamplaatjes::Check1_Click);
    on(Check2, &frmNaamplaatjes::Check2_Click);
    on(Check3, &frmNaamplaatjes::Check3_Click);
    on(Check4, &frmNaamplaatjes::Check4_Click);
    on(command3, &frmNaamplaatjes::Command3_Click);
    on(command1, &frmNaamplaatjes::PrintNaamplaatjes);
    connect(command2, &QPushButton::clicked, this, [this] { runGuarded([this] { closeWindow(); }); });
    setCancelButton(command2);
    // The index is captured by value, so each option passes its own: 0 for small and 1 for large.
    for (int i = 0; i <= 1; ++i)
        connect(Option1[size_t(i)], &QRadioButton::clicked, this,
                [this, i] { runGuarded([this, i] { Option1_Click(i); }); });
}

// --- Events ---

void frmNaamplaatjes::Form_Load()
{
    // The window gets a fixed client size derived from 10410 by 7275 twips and is placed in the
    // top-left corner.
    setFixedSize(clientWidth(twipsToPixelsDown(10410)), clientHeight(twipsToPixelsDown(7275)));
    move(0, 0);
    m_letterKleur = Qt::black;
    // setChecked emits no clicked signal, so Option1_Click does not run here. The samples keep the
    // small-size state buildControls gave them.
    Option1[0]->setChecked(true);

    // Without the logo file or a readable logo, the Image1 labels get no picture.
    if (!BestandBestaat(programmaPad(kLogoBestand)))
        return;
    const QImage &logo = hoofdLogo();
    if (logo.isNull())
        return;
    const int h = int(pixelsToTwips(logo.height()));
    const int w = int(pixelsToTwips(logo.width()));
    QSize twips;
    // The logo is scaled by its long side. A landscape logo gets width 915 and a proportional
    // height; a portrait or square logo gets height 960. For example, a logo of 200 by 100 gives a
    // ratio of 0.5, so 915 by nearbyint(457.5) = 458.
    if (h < w) {
        sngLogoVerhouding = float(h) / float(w);
        twips = QSize(915, int(std::nearbyint(sngLogoVerhouding * 915.0f)));
    } else {
        sngLogoVerhouding = float(w) / float(h);
        twips = QSize(int(std::nearbyint(sngLogoVerhouding * 960.0f)), 960);
    }
    const QSize pixels(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
    for (QLabel *image : Image1) {
        image->setProperty("twips", twips);
        // Each image sits at x 4 and is centred vertically in the 74-pixel plate. For example, an
        // image 40 pixels high is placed at y 17.
        image->setGeometry(4, (kPlaatjeHoogte - pixels.height()) / 2, pixels.width(), pixels.height());
        image->setPixmap(QPixmap::fromImage(logo));
    }
}

void frmNaamplaatjes::Form_Unload()
{
    // Gives the players menu command back. Per the class comment, this happens once, whether the
    // window is closed or deleted through unloadOnce.
    geefSpelersbeheerVrij(QStringLiteral("mnuSpelersNaamplaatjes"));
}

void frmNaamplaatjes::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        closeWindow();
    else if (key == QLatin1String("But03"))
        PrintNaamplaatjes();
    else if (key == QLatin1String("But05"))
        showHelp(kHelp);
}

// The box handlers change only the samples. The printout reads Check1 to Check4 directly.
void frmNaamplaatjes::Check1_Click()
{
    for (QLabel *l : Image1)
        l->setVisible(Check1->isChecked());
}

void frmNaamplaatjes::Check2_Click()
{
    for (QLabel *l : Label3)
        l->setVisible(Check2->isChecked());
}

void frmNaamplaatjes::Check3_Click()
{
    for (QLabel *l : Label2)
        l->setText(Check3->isChecked() ? kVoorbeeldKleinVl : kVoorbeeldKlein);
}

void frmNaamplaatjes::Check4_Click()
{
    for (QLabel *l : Label4)
        l->setText(Check4->isChecked() ? kVoorbeeldGrootVl : kVoorbeeldGroot);
}

void frmNaamplaatjes::Option1_Click(int index)
{
    const bool groot = index == 1;
    for (int k = 0; k <= 3; ++k) {
        Label4[size_t(k)]->setVisible(groot);
        Label2[size_t(k)]->setVisible(!groot);
    }
    // Clearing the other size's box resets its sample texts, as its own click does.
    QCheckBox *andere = groot ? Check3 : Check4;
    // For example, with Check3 ticked, choosing Groot clears Check3 and calls Check3_Click, which
    // puts kVoorbeeldKlein back on every Label2.
    if (andere->isChecked()) {
        andere->setChecked(false);
        groot ? Check3_Click() : Check4_Click();
    }
}

void frmNaamplaatjes::Command3_Click()
{
    const std::optional<QColor> gekozen = platform().colorDialog->chooseColor(m_letterKleur);
    // When the dialog gives back no colour, both the colour and the samples stay as they are.
    if (!gekozen)
        return;
    m_letterKleur = *gekozen;
    // Only the text labels are recoloured. The logo images are left unchanged.
    for (int k = 0; k <= 3; ++k)
        for (QLabel *l : {Label2[size_t(k)], Label3[size_t(k)], Label4[size_t(k)]})
            kleurLabel(l, m_letterKleur);
}

// --- Printout ---

void frmNaamplaatjes::PrintNaamplaatjes()
{
    // If the players file check fails, nothing is printed.
    if (!checkPlayersFile())
        return;
    PrintoutOptions printout;
    printout.place = kPlaats;
    printout.doneText = kGereed;
    printout.orientation = PageOrientation::Landscape;
    printout.fontName = QStringLiteral("Times New Roman");
    runPrintout(printout, [this](Printer &p) {
        p.setFontBold(true);
        p.setFontSize(48);
        p.setForeColor(m_letterKleur);
        // The plates count 1 to 4, and the fifth player starts a new sheet as plate 1. For
        // example, 9 players fill sheets of 4, 4 and 1 plates.
        int plaatje = 0;
        for (const Speler &s : alleSpelers()) {
            if (++plaatje == 5) {
                p.newPage();
                plaatje = 1;
            }
            PrintPlaatje(p, s, plaatje);
        }
        // After the last plate, a vertical cut line is drawn at x 15560 on the final sheet.
        p.line(15560, 100, 15560, 11500);
    });
}

void frmNaamplaatjes::PrintPlaatje(Printer &p, const Speler &s, int plaatje)
{
    const double top = plaatjeTop(plaatje);
    // The logo is tested again for every plate, so unticking Check1 or a missing or unreadable
    // logo simply leaves it out.
    if (Check1->isChecked() && BestandBestaat(programmaPad(kLogoBestand)) && !hoofdLogo().isNull()) {
        // The logo fitted into a square of 1500 by 1500 by its long side.
        const QImage &logo = hoofdLogo();
        const int h = logo.height();
        const int w = logo.width();
        // The printed logo's long side is 1500 and its short side is floor(1500 * ratio). For
        // example, a 300 by 200 logo prints at 1500 by 1000, at x 350 from the plate's top.
        if (h < w) {
            sngLogoVerhouding = float(h) / float(w);
            p.paintPicture(logo, 350, top, 1500, std::floor(1500.0f * sngLogoVerhouding));
        } else {
            sngLogoVerhouding = float(w) / float(h);
            p.paintPicture(logo, 350, top, std::floor(1500.0f * sngLogoVerhouding), 1500);
        }
    }

    // Option1[1] selects the large 72-point letters. Otherwise the small size prints at 48 points.
    const bool groot = Option1[1]->isChecked();
    const double punten = groot ? 72 : 48;
    QString naam;
    // Small letters print the full surname, with the initials in front when Check3 is ticked.
    // Large letters cut the surname to 16 characters, or to 2 initial characters plus 13 surname
    // characters when Check4 is ticked.
    if (!groot)
        naam = Check3->isChecked() ? rtrim(s.Voorletters) + QLatin1Char(' ') + rtrim(s.Achternaam)
                                   : rtrim(s.Achternaam);
    else
        naam = Check4->isChecked() ? eerste(s.Voorletters, 2) + QLatin1Char(' ') + eerste(s.Achternaam, 13)
                                   : eerste(s.Achternaam, 16);
    p.setFontSize(punten);
    // The name starts at x 1800, 200 below the plate top for large letters and 400 below it for
    // small letters.
    p.moveTo(1800, top + (groot ? 200 : 400));
    p.write(naam);

    if (Check2->isChecked()) {
        p.setFontSize(36);
        p.moveTo(13760, top + 400);
        // Prints the caramboles of iStandaardRonde in parentheses at 36 points near the right
        // edge. The name size is then restored.
        p.write(QStringLiteral("(") + getalMetTeken(s.Caramboles(iStandaardRonde)) + QStringLiteral(")"));
        p.setFontSize(punten);
    }

    // The first plate of a sheet adds a cut line at 400. Every plate draws one 2350 below its top,
    // at 3150 for plate 1 and 11400 for plate 4.
    if (plaatje == 1)
        p.line(100, 400, 16000, 400);
    p.line(100, top + 2350, 16000, top + 2350);
    if (plaatje == 4)
        p.line(15560, 100, 15560, 11500);
}

} // namespace sw
