/*
 * Shows a dialog with a fixed sample of the standings table, made of labels placed in a grey box,
 * in which the user picks the letter and background colours before the standings are saved as
 * HTML. The colour buttons set the shared lKleurDoel, run frmKleur, and then restyle the labels in
 * Label1 from the shared vLetterKleur and vAchtergrondKleur. Opslaan writes the fragment that
 * htmlFragment makes from the standings and the shared vHtmlLetterKleur and vHtmlAchtergrondKleur
 * to a temporary folder, then hands that file to frmOpslaanHtml. Every handler runs through
 * runGuarded.
 */
#include "standings/frmHTML.h"
#include "shell/Twips.h"
#include "shell/WindowFrame.h"

#include "platform/MessageService.h"
#include "platform/Services.h"
#include "records/AppError.h"
#include "shell/ErrorReport.h"
#include "shell/FileOps.h"
#include "shell/ModStootwerk.h"
#include "shell/WindowParts.h"
#include "standings/StandIcons.h"
#include "standings/StandState.h"
#include "standings/frmKleur.h"
#include "standings/frmOpslaanHtml.h"

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>


namespace sw
{
namespace
{

// --- Texts of the preview ---

const QString kHelpVoorbeeld =
    QStringLiteral("U ziet hier een voorbeeld hoe de stand er ongeveer uitziet in HTML-code.\r\n") +
    QStringLiteral(
        "Die code wordt automatisch gegenereerd door het programma, maar u kunt voordat "
        "de code wordt aangemaakt nog aangeven of u de kleur van de letters en/of de achtergrondkleur "
        "wilt aanpassen. "
        "Click op de twee kleurknoppen, kies een kleur (zie het voorbeeld) en als u tevreden bent, "
        "clickt u op \"Opslaan\".");

// Writing the fragment failed (the detail names the cause).
const QString kNietAangemaakt = QStringLiteral("De HTML-code kon niet worden aangemaakt!\r\n");

// --- The sample table ---

constexpr int kKolomBreedte[15] = {28, 92, 34, 28, 28, 32, 32, 38, 24, 38, 44, 44, 20, 20, 20};
// This gap separates both the columns and the rows of the sample.
constexpr int kTussenruimte = 2;

const char *const kKoppen[15] = {"Pos", "Naam",  "VL",    "Prt",   "Pnt", "Car", "Brt", "Moy",
                                 "Hs",  "P.moy", "% Car", "% Moy", "W",   "R",   "V"};
const char *const kVoorbeeldRijen[4][15] = {
    {"1", "Speler 1", "A.", "10", "16", "412", "180", "2,28", "14", "3,50", "103,00", "101,40", "8", "0",
     "2"},
    {"2", "Speler 2", "B.C.", "10", "12", "350", "190", "1,84", "11", "2,50", "95,11", "98,20", "6", "0",
     "4"},
    {"3", "Speler 3", "D.", "9", "9", "280", "175", "1,60", "9", "2,14", "88,05", "94,12", "4", "1", "4"},
    {"4", "Speler 4", "E.F.", "9", "3", "198", "170", "1,16", "7", "1,47", "72,00", "80,55", "1", "1", "7"}};

// Label indices: the heads 0 to 14 (so that 4 is the points head), the player rows 15 to 74, then
// the title, the rounds, the date and the footer.
constexpr int kEersteRij = 15;
constexpr int kTitel = 75;
constexpr int kRonden = 76;
constexpr int kDatum = 77;
constexpr int kGemiddeldeTekst = 78;
constexpr int kGemiddelde = 79;
constexpr int kSerieTekst = 80;
constexpr int kSerie = 81;

// Columns start 16 in from the box, and each earlier column adds its width plus the gap:
// kolomLinks(2) is 16 + 30 + 94 = 140.
int kolomLinks(int kolom)
{
    int x = 16;
    for (int c = 0; c < kolom; ++c)
        x += kKolomBreedte[c] + kTussenruimte;
    return x;
}

int kolomBreedte(int van, int tot)
{
    // A span from van to tot includes the gaps between its columns. For example, kolomBreedte(0,
    // 14) is 546 + 20 - 16 = 550, which leaves 16 free at the right of the 582-wide box.
    return kolomLinks(tot) + kKolomBreedte[tot] - kolomLinks(van);
}

QFont times(double points, bool bold)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

frmHTML::frmHTML(ShownStandings stand, QWidget *parent) : QDialog(parent), m_stand(std::move(stand))
{
    setObjectName(QStringLiteral("frmHTML"));
    setWindowTitle(QStringLiteral("Voorbeeld HTML-code"));
    setDialogFrame(this, WindowFrame::FixedMovable);
    // The controls are built before Form_Load because Form_Load relabels Label1[4] and styles the
    // labels.
    buildControls();
    runGuarded([this] { Form_Load(); });
}

frmHTML::~frmHTML() = default;

void frmHTML::buildControls()
{
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(screenPixels(606), screenPixels(356));

    Label2 =
        new QLabel(QStringLiteral("De stand wordt in de lay-out van onderstaand voorbeeld opgeslagen"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(screenPixels(12), screenPixels(8));
    Label2->adjustSize();

    auto *Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(screenRect(12, 28, 582, 200));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    QPalette grijs = Shape1->palette();
    grijs.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    Shape1->setPalette(grijs);

    // The row heights run from the title down, and each top is the previous top plus its height
    // and the gap. That gives tops of 19, 45, 67, 87, 106, 125, 144 and 163, so the footer row
    // ends at 181, inside the 200-high box.
    const int hoogte[8] = {24, 20, 18, 17, 17, 17, 17, 18};
    int top[8];
    top[0] = 19;
    for (int r = 1; r < 8; ++r)
        top[r] = top[r - 1] + hoogte[r - 1] + kTussenruimte;

    // Each sample label becomes a child of Shape1 and is stored in Label1 under its index. Its
    // place comes from the column span and the row tables above.
    auto cel = [&](int index, int rij, int van, int tot, const QString &tekst, const QFont &font,
                   Qt::Alignment align) {
        auto *l = new QLabel(tekst, Shape1);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(index));
        l->setGeometry(screenRect(kolomLinks(van), top[rij], kolomBreedte(van, tot), hoogte[rij]));
        l->setFont(font);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setIndent(2);
        Label1[index] = l;
    };
    cel(kTitel, 0, 0, 14, QStringLiteral("Naam van uw toernooi"), times(12, true), Qt::AlignHCenter);
    cel(kRonden, 1, 0, 10, QStringLiteral("Stand in (gekozen ronden)"), times(10, true), Qt::AlignHCenter);
    cel(kDatum, 1, 11, 14, QStringLiteral("huidige datum"), times(10, true), Qt::AlignHCenter);
    for (int c = 0; c < 15; ++c)
        cel(c, 2, c, c, QString::fromLatin1(kKoppen[c]), times(8, true),
            c == 1 || c == 2 ? Qt::AlignLeft : Qt::AlignHCenter);
    // The four sample players fill indices 15 to 74, 15 per row. The position is right-aligned,
    // the name and initials are left-aligned, and the rest is centred.
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 15; ++c)
            cel(kEersteRij + p * 15 + c, 3 + p, c, c, QString::fromLatin1(kVoorbeeldRijen[p][c]),
                times(8, false), c == 0 ? Qt::AlignRight : (c <= 2 ? Qt::AlignLeft : Qt::AlignHCenter));
    cel(kGemiddeldeTekst, 7, 0, 1, QStringLiteral(" Comp.gemiddelde"), times(8, false), Qt::AlignLeft);
    cel(kGemiddelde, 7, 2, 2, QStringLiteral("1,95"), times(8, false), Qt::AlignHCenter);
    cel(kSerieTekst, 7, 3, 5, QStringLiteral(" Hoogste serie"), times(8, false), Qt::AlignLeft);
    cel(kSerie, 7, 6, 14, QStringLiteral("A. Speler 1  14"), times(8, false), Qt::AlignLeft);

    auto *frame = new QGroupBox(QStringLiteral(" Pas lay-out aan "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(screenRect(12, 236, 582, 110));

    Command1 = new QPushButton(standicons::letterkleur(), QString(), frame);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Letterkleur"));
    Command1->setIconSize(QSize(28, 28));
    Command1->setGeometry(screenRect(16, 22, 40, 38));
    auto *kiesLetter = new QLabel(QStringLiteral("Kies letterkleur"), frame);
    kiesLetter->setObjectName(QStringLiteral("Label3"));
    kiesLetter->move(screenPixels(64), screenPixels(34));
    kiesLetter->adjustSize();

    Command2 = new QPushButton(standicons::achtergrondkleur(), QString(), frame);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Achtergrondkleur"));
    Command2->setIconSize(QSize(28, 28));
    Command2->setGeometry(screenRect(16, 64, 40, 38));
    auto *kiesAchtergrond = new QLabel(QStringLiteral("Kies achtergrond kleur"), frame);
    kiesAchtergrond->setObjectName(QStringLiteral("Label4"));
    kiesAchtergrond->move(screenPixels(64), screenPixels(76));
    kiesAchtergrond->adjustSize();

    Command3 = helpButton(QStringLiteral("Command3"), frame);
    Command3->setGeometry(screenRect(300, 44, 30, 30));

    Command4 = new QPushButton(QStringLiteral("Cancel"), frame);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setToolTip(QStringLiteral("Afsluiten"));
    Command4->setGeometry(screenRect(360, 40, 92, 38));

    Command5 = new QPushButton(QStringLiteral("Opslaan"), frame);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setToolTip(QStringLiteral("HTML-code opslaan"));
    Command5->setGeometry(screenRect(468, 40, 92, 38));

    // With autoDefault off, Enter does not click whichever button has focus in the dialog.
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5})
        b->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { runGuarded([this] { Command3_Click(); }); });
    // Cancel is the Escape button: QDialog rejects on Escape.
    connect(Command4, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command5, &QPushButton::clicked, this, [this] { runGuarded([this] { Command5_Click(); }); });
}

void frmHTML::Form_Load()
{
    // These colour values give black letters on a white background; kleurVoorbeeld turns them into
    // colours through kleurUitWaarde.
    vLetterKleur = 0x000000;
    vAchtergrondKleur = 0xFFFFFF;
    // The preview starts black on white, so the file does too until a colour is picked again.
    vHtmlLetterKleur.clear();
    vHtmlAchtergrondKleur.clear();
    // The points head follows the shared bStandMatchpunten as it stands when the dialog is built.
    Label1[4]->setText(bStandMatchpunten ? QStringLiteral("MP") : QStringLiteral("Pnt"));
    kleurVoorbeeld();
}

void frmHTML::kleurVoorbeeld()
{
    // A single style sheet carries both colours and a grey one-pixel border, so each colour change
    // is one restyle of the labels in Label1.
    const QString stijl =
        QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid #808080; }")
            .arg(kleurUitWaarde(vLetterKleur).name(), kleurUitWaarde(vAchtergrondKleur).name());
    for (QLabel *l : Label1)
        l->setStyleSheet(stijl);
}

void frmHTML::Command1_Click()
{
    // The value 1 marks the letter colour as the one being picked, while Command2 sets 2 for the
    // background. The preview is restyled after the colour dialog closes, whatever happened in it.
    lKleurDoel = 1;
    frmKleur kleur(this);
    platform().modal->exec(&kleur);
    kleurVoorbeeld();
}

void frmHTML::Command2_Click()
{
    lKleurDoel = 2;
    frmKleur kleur(this);
    platform().modal->exec(&kleur);
    kleurVoorbeeld();
}

void frmHTML::Command3_Click()
{
    showHelp(kHelpVoorbeeld);
}

void frmHTML::Command5_Click()
{
    // The title goes into sHelpTekst before anything is written.
    sHelpTekst = standTitel(m_stand);
    // The fragment is written where nobody else writes: a folder of this export's own, gone with it.
    if (!m_werkmap)
        m_werkmap = std::make_unique<QTemporaryDir>();
    // If the folder could not be made, the error is shown and the object is dropped, so the next
    // click tries a new folder.
    if (!m_werkmap->isValid()) {
        msgBox(kNietAangemaakt + QStringLiteral("(geen tijdelijke map: ") + m_werkmap->errorString() +
                   QLatin1Char(')'),
               MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
        m_werkmap.reset();
        return;
    }
    // Each click writes the same file in the same folder. QTemporaryDir removes its folder by
    // default, so the file goes when m_werkmap is destroyed.
    const QString hulpBestand = m_werkmap->filePath(kHulpWebBestand);
    const QByteArray html = htmlFragment(m_stand, rCompetitie.Naam, platform().clock->today(),
                                         vHtmlLetterKleur, vHtmlAchtergrondKleur);
    try {
        // A failed write throws AppError; its description is shown, and the save dialog is not
        // opened.
        writeFileAtomically(hulpBestand, html);
    } catch (const AppError &e) {
        msgBox(kNietAangemaakt + QLatin1Char('(') + e.description() + QLatin1Char(')'), MsgButtons::OK,
               MsgIcon::Critical, sMeldingTitel);
        return;
    }
    // frmOpslaanHtml gets the path of the file just written and runs modally while the temporary
    // folder still exists.
    frmOpslaanHtml opslaan(hulpBestand, this);
    platform().modal->exec(&opslaan);
}

void frmHTML::runGuarded(const std::function<void()> &handler)
{
    // The object name set in the constructor, frmHTML, is what guarded receives with every
    // handler.
    guarded(objectName(), handler);
}

} // namespace sw
