/*
 * Step 1 of the new-competition wizard: the competition's name, sub-designation, discipline,
 * decimals, automatic backup, and whether the matrix cells show points. The constructor first
 * builds every control, including two sample matrices whose column heading boxes are kept in
 * m_headings. Form_Load then fills the discipline list, draws the rotated surnames into those
 * headings and copies the shared rCompetitie record into the controls. Command2_Click checks the
 * inputs, writes them back into rCompetitie and only then calls leave(1). Help buttons 0 to 5 show
 * kHelp entries 0 to 5, and kHelp[6] is the step's own help.
 */
#include "competitions/frmNieuw01.h"

#include "competitions/CompetitieBestand.h"
#include "competitions/WizardParts.h"
#include "shell/ImageList.h"
#include "shell/ModStootwerk.h"
#include "shell/PictureBox.h"
#include "shell/Twips.h"
#include "shell/cLogo.h"
#include "widgets/Keyboard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sw {
namespace {

// --- Texts of step 1 ---

const QString kGeenNaam = QStringLiteral("U moet uw competitie een naam geven !");
// Shown when no discipline is selected, which happens when the record's discipline lies outside 1
// to 12 and the user picks none.
const QString kGeenDiscipline = QStringLiteral("U moet een discipline kiezen !");
// The name becomes part of the settings file's name.
const QString kOngeldigeNaam =
    QStringLiteral("De naam van de competitie mag alleen letters, cijfers, spaties en \"-\" bevatten !");

// Indexed by help button number 0 to 5; entry 6 is what stepHelp returns.
const QString kHelp[7] = {
    crlfLines({"U moet hier een naam van uw competitie invoeren (max. 40 tekens).",
               "Aangezien de competitie ook onder deze naam wordt opgeslagen, kunt u bepaalde tekens als "
               "\"*\" en \"/\" "
               "niet gebruiken in de competitienaam."}),
    crlfLines({"Hier kunt u een subaanduiding ingeven; dit veld is niet verplicht."}),
    crlfLines({"U moet hier een discipline kiezen.", "Click op het pijltje en er valt een lijstje open. Maak "
                                                     "uw keuze door op de door u gewenste discipline "
                                                     "te clicken."}),
    crlfLines({"U kunt hier het aantal decimalen aangeven, waarmee het programma werkt.",
               "Normaal is 2 decimalen, maar bij driebanden 3 decimalen.",
               "U kunt het aantal decimalen later altijd nog aanpassen."}),
    crlfLines(
        {"U kunt hier aangeven of er automatisch een backup van uw competitie-gegevens gemaakt moeten worden "
         "als u "
         "het programma afsluit.",
         "Die backup komt in de map van uw competitie onder de naam \"AutoBackup000_SWcomp.zip\", waarbij "
         "000 "
         "staat voor het nummer van uw competitie.",
         "", "N.B. 1 U kunt altijd zelf nog een backup maken via het menu Bestand en dan Backup competitie.",
         "N.B. 2 Van het ledenbestand wordt nooit automatisch een backup gemaakt; dat doet u zelf via het "
         "menu "
         "Ledenbeheer."}),
    crlfLines({"Straks kunt u in de matrix zien wie tegen wie heeft gespeeld en wat het resultaat van die "
               "ontmoeting is.",
               "U kunt kiezen of in de kleurtjes al dan niet het aantal behaalde punten moet worden getoond.",
               "U kunt uw keuze later altijd nog aanpassen."}),
    crlfLines({"Een nieuwe competitie aanmaken gaat in 4 stappen.",
               "U bent momenteel in stap 1, waarbij u een aantal standaard gegevens van uw competitie moet "
               "invoeren.",
               "Als u alles hebt ingevoerd, clickt u op \"Volgende >>\""}),
};

// The sample surnames of the sample matrices.
const char *const kVoorbeeldNamen[5] = {"Jansen", "de Vries", "Bakker", "Visser", "Smit"};

// A coloured sample cell at a 1-based row and column; its points text appears only in the
// with-points matrix.
struct SampleCell {
    int row, column;
    QColor colour;
    const char *points;
};
// Cells not listed here stay white, except those on the diagonal, which are black.
const SampleCell kSampleCells[] = {
    {1, 2, QColor(255, 0, 0), "0"}, {1, 5, QColor(255, 255, 0), "1"}, {2, 1, QColor(0, 192, 0), "2"},
    {3, 5, QColor(0, 192, 0), "2"}, {4, 1, QColor(255, 255, 0), "1"}, {5, 3, QColor(255, 0, 0), "0"},
};

// Drawn for 96 dots per inch; the sample grows with the screen as its names do.
constexpr int kCellWidth = 17;
constexpr int kCellHeight = 15;
// The heading boxes are tall enough for the surnames drawn a quarter turn; all three sizes pass
// through screenPixels.
constexpr int kHeadingHeight = 58;

} // namespace

// The order matters: Form_Load draws into the heading boxes and fills the combo box, so
// buildControls must have created them first.
frmNieuw01::frmNieuw01(QWidget *parent) : WizardStep(1, parent)
{
    buildControls();
    runGuarded([this] { Form_Load(); });
}

// Builds one 6 by 6 grid: column 0 holds the surnames, row 0 holds the five heading boxes, and the
// remaining 5 by 5 cells hold the results.
QWidget *frmNieuw01::sampleMatrix(bool withPoints, QWidget *parent)
{
    auto *grid = new QWidget(parent);
    grid->setObjectName(withPoints ? QStringLiteral("MatrixMet") : QStringLiteral("MatrixZonder"));
    auto *g = new QGridLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8.25);
    QFont points = small;
    points.setBold(true);
    for (int c = 1; c <= 5; ++c) {
        auto *box = new PictureBox(grid);
        box->setObjectName(arrayName(withPoints ? "Picture1" : "Picture2", c));
        box->setFont(small);
        box->setFixedSize(screenPixels(kCellWidth), screenPixels(kHeadingHeight));
        box->setBackColor(Qt::white);
        // Headings of the with-points matrix go to m_headings 0 to 4 and those of the other matrix
        // to 5 to 9, and Form_Load picks each surname with i % 5. For example, column 3 of the
        // second matrix is index 7, and 7 % 5 = 2 gives "Bakker", the surname of row 3.
        m_headings[(withPoints ? 0 : 5) + c - 1] = box;
        g->addWidget(box, 0, c);
    }
    for (int r = 1; r <= 5; ++r) {
        auto *name = new QLabel(QString::fromLatin1(kVoorbeeldNamen[r - 1]), grid);
        name->setFont(small);
        name->setFixedHeight(screenPixels(kCellHeight));
        name->setContentsMargins(0, 0, 4, 0);
        g->addWidget(name, r, 0);
        for (int c = 1; c <= 5; ++c) {
            auto *cell = new QLabel(grid);
            cell->setFixedSize(screenPixels(kCellWidth), screenPixels(kCellHeight));
            cell->setFrameShape(QFrame::Box);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(points);
            cell->setAutoFillBackground(true);
            QColor colour = Qt::white;
            // The diagonal is a player against himself, so it is black.
            if (r == c)
                colour = Qt::black;
            // A listed cell overrides the colour. For example, row 1, column 2 turns red and, in
            // the with-points matrix, shows "0".
            for (const SampleCell &s : kSampleCells) {
                if (s.row == r && s.column == c) {
                    colour = s.colour;
                    if (withPoints)
                        cell->setText(QString::fromLatin1(s.points));
                }
            }
            QPalette p = cell->palette();
            p.setColor(QPalette::Window, colour);
            p.setColor(QPalette::WindowText, Qt::black);
            cell->setPalette(p);
            g->addWidget(cell, r, c);
        }
    }
    // The empty stretching column keeps the grid packed to the left.
    g->setColumnStretch(6, 1);
    return grid;
}

void frmNieuw01::buildControls()
{
    auto *frame = new QGroupBox(QStringLiteral(" Standaard gegevens "), contentParent());
    frame->setObjectName(QStringLiteral("Frame1"));
    contentLayout()->addWidget(frame, 1);
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(12, 10, 12, 10);
    v->setSpacing(10);

    // Six help buttons: 0 name, 1 sub-designation, 2 discipline, 3 decimals, 4 backup, 5 matrix.
    std::array<QPushButton *, 6> help{};
    for (int i = 0; i < 6; ++i) {
        help[i] = makeHelpButton(arrayName("Command1", i), frame);
        connect(help[i], &QPushButton::clicked, this,
                [this, i] { runGuarded([this, i] { Command1_Click(i); }); });
    }

    auto *g = new QGridLayout;
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(8);
    // Box widths come from the width of 'M' in the box font, so that 40 wide characters fit in
    // each name field.
    const int charWidth = QFontMetrics(boxFont()).horizontalAdvance(QLatin1Char('M'));
    // The name field accepts only isNameCharacter input and the sub-designation any printable
    // character, each up to 40 characters.
    Text1 = new FilteredEdit(QStringLiteral("Text1"), &FilteredEdit::isNameCharacter, 40, frame);
    Text2 = new FilteredEdit(QStringLiteral("Text2"), &FilteredEdit::isPrintable, 40, frame);
    for (FilteredEdit *e : {Text1, Text2})
        e->setFixedWidth(charWidth * 40 + 12);
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(boxFont());
    Combo1->setFixedWidth(charWidth * 22 + 30);
    Combo1->setMaxVisibleItems(12);
    Option1[0] = makeOption(arrayName("Option1", 0), QStringLiteral("2"), frame);
    Option1[1] = makeOption(arrayName("Option1", 1), QStringLiteral("3"), frame);
    plainGroup({Option1[0], Option1[1]}, this);
    auto *decimals = new QHBoxLayout;
    decimals->setSpacing(24);
    decimals->addWidget(Option1[0]);
    decimals->addWidget(Option1[1]);
    decimals->addStretch();

    // Rows 0 to 2 take the help button with the same index, so this row order must match the help
    // button order.
    const std::pair<const char *, QWidget *> rows[] = {
        {"Naam competitie", Text1}, {"Sub-aanduiding", Text2}, {"Discipline", Combo1}};
    int r = 0;
    for (const auto &[caption, control] : rows) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), frame), r, 0);
        g->addWidget(control, r, 1, Qt::AlignLeft);
        g->addWidget(help[r], r, 2, Qt::AlignLeft);
        ++r;
    }
    g->addWidget(new QLabel(QStringLiteral("Aantal decimalen"), frame), r, 0);
    g->addLayout(decimals, r, 1);
    g->addWidget(help[3], r, 2, Qt::AlignLeft);
    g->setColumnStretch(3, 1);
    v->addLayout(g);

    auto *backup = new QGroupBox(QStringLiteral(" Automatische backup na afsluiten "), frame);
    backup->setObjectName(QStringLiteral("Frame2"));
    {
        auto *h = new QHBoxLayout(backup);
        h->setContentsMargins(12, 4, 12, 6);
        h->setSpacing(24);
        auto *picture = new QLabel(backup);
        picture->setObjectName(QStringLiteral("Image2"));
        picture->setPixmap(imageListIcon(3).pixmap(32, 32));
        Option2[0] = makeOption(arrayName("Option2", 0), QStringLiteral("Nee"), backup);
        Option2[1] = makeOption(arrayName("Option2", 1), QStringLiteral("Ja"), backup);
        plainGroup({Option2[0], Option2[1]}, this);
        h->addWidget(picture);
        h->addWidget(Option2[0]);
        h->addWidget(Option2[1]);
        h->addStretch();
        h->addWidget(help[4]);
    }
    v->addWidget(backup);

    auto *matrix = new QGroupBox(QStringLiteral(" Matrix tonen "), frame);
    matrix->setObjectName(QStringLiteral("Frame3"));
    {
        auto *g2 = new QGridLayout(matrix);
        g2->setContentsMargins(12, 6, 12, 8);
        g2->setHorizontalSpacing(30);
        g2->setVerticalSpacing(6);
        Option3[0] =
            makeOption(arrayName("Option3", 0), QStringLiteral("Met behaalde punten in vakjes"), matrix);
        Option3[1] = makeOption(arrayName("Option3", 1), QStringLiteral("Zonder behaalde punten"), matrix);
        plainGroup({Option3[0], Option3[1]}, this);
        g2->addWidget(Option3[0], 0, 0);
        g2->addWidget(Option3[1], 0, 1);
        g2->addWidget(sampleMatrix(true, matrix), 1, 0, Qt::AlignLeft | Qt::AlignTop);
        g2->addWidget(sampleMatrix(false, matrix), 1, 1, Qt::AlignLeft | Qt::AlignTop);
        g2->addWidget(help[5], 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
        g2->setColumnStretch(2, 1);
    }
    v->addWidget(matrix);
    v->addStretch();

    // The inputs come first and end with helpButton, Command3 and Command2, which this class
    // inherits from WizardStep.
    QList<QWidget *> order = {Text1,      help[0],    Text2,   help[1],    Combo1,     help[2],
                              Option1[0], Option1[1], help[3], Option2[0], Option2[1], help[4],
                              Option3[0], Option3[1], help[5], helpButton, Command3,   Command2};
    setTabOrderInputsFirst(order);
}

void frmNieuw01::Form_Load()
{
    // The sample matrices' column headings: the surnames turned a quarter, without a gradient.
    for (int i = 0; i < 10; ++i) {
        // Each heading gets its own cLogo, bound to its box before it draws.
        cLogo logo;
        logo.setDrawingObject(m_headings[i]);
        logo.setCaption(QString::fromLatin1(kVoorbeeldNamen[i % 5]));
        logo.Draw(2);
    }

    // The item data holds the discipline number 1 to 12, and item i sits at index i - 1, which the
    // selection below relies on. The text is, for example, " 3 " followed by the trimmed
    // discipline name.
    for (int i = 1; i <= 12; ++i)
        Combo1->addItem(QLatin1Char(' ') + QString::number(i) + QLatin1Char(' ') + rtrim(aDisciplineNaam(i)),
                        i);

    // Text fields are stored padded, hence rtrim. The flags use -1 for yes, and any other value
    // means no.
    const Competitie &c = rCompetitie;
    Text1->setText(rtrim(c.Naam));
    Text2->setText(rtrim(c.SubAanduiding));
    // An out-of-range discipline leaves no item selected, so Next is refused until one is chosen.
    Combo1->setCurrentIndex(c.Discipline >= 1 && c.Discipline <= 12 ? c.Discipline - 1 : -1);
    (c.Decimalen == 3 ? Option1[1] : Option1[0])->setChecked(true);
    (c.PuntenInMatrix == -1 ? Option3[0] : Option3[1])->setChecked(true);
    (c.AutoBackup == -1 ? Option2[1] : Option2[0])->setChecked(true);
}

// index comes from the connected help button and is 0 to 5.
void frmNieuw01::Command1_Click(int index)
{
    showHelp(kHelp[index]);
}

QString frmNieuw01::stepHelp() const
{
    return kHelp[6];
}

// The checks run in order: name present, discipline chosen, name valid. Each failure refuses with
// focus on its control and returns before anything is stored.
void frmNieuw01::Command2_Click()
{
    const QString naam = rtrim(Text1->text());
    if (naam.isEmpty()) {
        refuse(kGeenNaam, Text1);
        return;
    }
    if (Combo1->currentIndex() < 0) {
        refuse(kGeenDiscipline, Combo1);
        return;
    }
    // Tested on the trimmed name; isGeldigeCompetitieNaam decides which characters pass.
    if (!isGeldigeCompetitieNaam(naam)) {
        refuse(kOngeldigeNaam, Text1);
        return;
    }
    Competitie &c = rCompetitie;
    // Text fields are stored padded with spaces to 40 characters and read back through rtrim in
    // Form_Load.
    c.Naam = naam.leftJustified(40);
    c.SubAanduiding = rtrim(Text2->text()).leftJustified(40);
    // The discipline is taken from the item data, not from the index.
    c.Discipline = static_cast<qint16>(Combo1->currentData().toInt());
    // Decimals are stored as 2 or 3. The flags are stored as -1 for yes and 0 for no, matching
    // what Form_Load reads.
    c.Decimalen = Option1[0]->isChecked() ? 2 : 3;
    c.PuntenInMatrix = Option3[0]->isChecked() ? -1 : 0;
    c.AutoBackup = Option2[1]->isChecked() ? -1 : 0;
    // Reached only after every field has been written.
    leave(1);
}

} // namespace sw
