/*
 * Runs the modal "Matrix printen" dialog, which asks whether the matrix is printed with at most 30
 * or at most 20 players a sheet, and draws a sample of each format beside its radio button. The
 * constructor lays out two group boxes in twips, connects the three "?" buttons to fixed help
 * texts and connects Cancel and Printen to the answer, then calls Form_Load. Form_Load resets the
 * answer to 0 and preselects the large format. toon runs a stack instance through the platform's
 * modal service, so callers read the answer from iMatrixPrintFormaat after it returns. Printen
 * stores 1 or 2 there. Cancel stores 0, and Escape or the close box leave the 0 that Form_Load
 * set.
 */
#include "standings/frmPrintMatrix.h"
#include "shell/WindowFrame.h"

#include "platform/Services.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "standings/MatrixRaster.h"
#include "standings/StandIcons.h"
#include "widgets/Keyboard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace sw {

namespace {

// --- Texts of the print dialog ---

const QString kHelpKlein = crlfLines({"Met deze keuze worden er maximaal 30 spelers op één vel geprint.",
                                      "De letters en de vakjes zijn dan wat kleiner."});
const QString kHelpGroot = crlfLines({"Met deze keuze worden er maximaal 20 spelers op één vel geprint.",
                                      "De letters en de vakjes zijn dan wat groter."});
const QString kHelpKeuze = crlfLines(
    {"U kunt hier kiezen hoeveel spelers er maximaal op één vel worden uitgeprint: 20 of 30 spelers.",
     "Bij 30 spelers maximaal wordt alles wat kleiner geprint dan bij 20 spelers maximaal", "",
     "Met Cancel keert u terug naar de matrix zonder dat er wat wordt uitgeprint."});

// A small sample of a printed matrix: five by five squares, a black diagonal and a few games.
class Voorbeeld : public QWidget
{
public:
    // The square side is converted from twips to pixels once, here, and paintEvent reuses it for
    // every square.
    Voorbeeld(int vakTwips, bool vet, QWidget *parent)
        : QWidget(parent), m_vak(twipsToPixels(vakTwips)), m_vet(vet)
    {
        // The extra pixel keeps the right and bottom border lines of the last squares inside the
        // widget.
        setFixedSize(5 * m_vak + 1, 5 * m_vak + 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QFont f(QStringLiteral("Arial"));
        // The large sample uses 12-point bold text and the small one 8-point regular, matching
        // their square sizes.
        f.setPointSize(m_vet ? 12 : 8);
        f.setBold(m_vet);
        p.setFont(f);
        // Row, column, outcome: green "2", yellow "1", red "0" (and the mirrored cell).
        struct Spel {
            int r, c;
            char uitslag;
        };
        // Each game appears twice, once from each player's side, with mirrored outcomes: (0,1) '2'
        // pairs with (1,0) '0', while a '1' pairs with a '1'.
        const Spel spellen[] = {{0, 1, '2'}, {1, 0, '0'}, {0, 3, '1'}, {3, 0, '1'},
                                {2, 4, '0'}, {4, 2, '2'}, {1, 2, '2'}, {2, 1, '0'}};
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const QRect vak(c * m_vak, r * m_vak, m_vak, m_vak);
                // A cell on the diagonal (a player against himself) is black. Other cells take the
                // button colour unless a game below paints over it.
                p.fillRect(vak, r == c ? QColor(Qt::black) : palette().color(QPalette::Button));
                for (const Spel &s : spellen) {
                    if (s.r != r || s.c != c)
                        continue;
                    // Any outcome other than '2' or '1' is painted red.
                    p.fillRect(vak, s.uitslag == '2'   ? matrixraster::kGroen
                                    : s.uitslag == '1' ? matrixraster::kGeel
                                                       : matrixraster::kRood);
                    p.setPen(Qt::black);
                    p.drawText(vak, Qt::AlignCenter, QString(QLatin1Char(s.uitslag)));
                }
                // The border is drawn after the fills so that no fill covers it.
                p.setPen(Qt::black);
                p.drawRect(vak);
            }
        }
    }

private:
    int m_vak;
    bool m_vet;
};

} // namespace

frmPrintMatrix::frmPrintMatrix(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintMatrix"));
    setWindowTitle(QStringLiteral("Matrix printen"));
    setDialogFrame(this, WindowFrame::FixedMovable);
    // The lower frame ends 6105 twips down; with the window's 6210 taken as the outer height the
    // caption bar would leave no room for it, so the inside is made tall enough for both frames and
    // the same margin below as at the left.
    setFixedSize(clientWidth(twipsToPixels(5280)), twipsToPixels(4935 + 1170 + 105));

    auto *keuze = new QGroupBox(QStringLiteral(" Maak uw keuze "), this);
    keuze->setObjectName(QStringLiteral("Frame1"));
    keuze->setGeometry(twipsRect(105, 210, 5055, 4635));
    // Each entry holds the radio caption, the radio's top in twips, the sample's square side in
    // twips and the sample's box. Klein's 300-twip squares make a 5 × 300 = 1500-twip sample,
    // filling its 1500 box. Groot's 405 make 2025, filling its 2025 box.
    const struct {
        const char *tekst;
        int top;
        int vak;
        QRect voorbeeld;
    } opties[2] = {{"Klein (30 spelers per vel)", 630, 300, twipsRect(3255, 420, 1500, 1500)},
                   {"Groot (20 spelers per vel)", 2415, 405, twipsRect(2985, 2310, 2025, 2025)}};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromUtf8(opties[i].tekst), keuze);
        Option1[size_t(i)]->setObjectName(arrayName("Option1", i));
        Option1[size_t(i)]->move(twipsToPixels(210), twipsToPixels(opties[i].top));
        Option1[size_t(i)]->adjustSize();
        // Each help button sits 420 twips below its radio button.
        Command1[size_t(i)] = helpButton(arrayName("Command1", i), keuze);
        Command1[size_t(i)]->setGeometry(twipsRect(210, opties[i].top + 420, 330, 330));
        // Only the second entry (Groot) gets the bold, larger-lettered sample.
        auto *voorbeeld = new Voorbeeld(opties[i].vak, i == 1, keuze);
        voorbeeld->move(opties[i].voorbeeld.topLeft());
    }

    auto *onder = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    onder->setObjectName(QStringLiteral("Frame2"));
    onder->setGeometry(twipsRect(105, 4935, 5055, 1170));
    // The third help button explains the choice as a whole and also says what Cancel does.
    Command1[2] = helpButton(arrayName("Command1", 2), onder);
    Command1[2]->setGeometry(twipsRect(210, 450, 330, 330));
    Command2 = new QPushButton(QStringLiteral("Cancel"), onder);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Niet printen"));
    Command2->setGeometry(twipsRect(1260, 330, 1575, 600));
    Command3 = new QPushButton(standicons::printer(), QStringLiteral("Printen"), onder);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Print matrix"));
    Command3->setGeometry(twipsRect(3150, 330, 1575, 600));

    // Enter on a format prints in it (Escape cancels, as in every dialog).
    Command3->setDefault(true);
    // The two formats are one Tab stop, and the dialog opens on the chosen one.
    auto *formaat = new QButtonGroup(this);
    formaat->addButton(Option1[0]);
    formaat->addButton(Option1[1]);
    tabStopOnChosenOption(formaat);
    setTabOrderInputsFirst(
        {Option1[0], Option1[1], Command1[0], Command1[1], Command1[2], Command2, Command3});

    // The captured index tells Command1_Click which help text to show, so one handler serves all
    // three buttons.
    for (int i = 0; i < 3; ++i)
        connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    Form_Load();
}

void frmPrintMatrix::toon(QWidget *parent)
{
    // The dialog lives only until toon returns, which is why its answer is kept in
    // iMatrixPrintFormaat and not in the dialog.
    frmPrintMatrix dialog(parent);
    platform().modal->exec(&dialog);
}

void frmPrintMatrix::Form_Load()
{
    // Starting from 0 means any way of closing other than Printen reports "do not print".
    iMatrixPrintFormaat = 0;
    Option1[1]->setChecked(true);
}

void frmPrintMatrix::Command1_Click(int index)
{
    // The index comes only from the constructor's loop over 0 to 2: 0 Klein, 1 Groot, 2 the
    // general choice.
    static const QString *const teksten[3] = {&kHelpKlein, &kHelpGroot, &kHelpKeuze};
    showHelp(*teksten[index]);
}

void frmPrintMatrix::Command2_Click()
{
    iMatrixPrintFormaat = 0;
    reject();
}

void frmPrintMatrix::Command3_Click()
{
    // The two options form an exclusive group with one always checked from Form_Load on, so "not
    // Klein" means Groot. Klein answers 1 and Groot answers 2.
    iMatrixPrintFormaat = Option1[0]->isChecked() ? 1 : 2;
    accept();
}

} // namespace sw
