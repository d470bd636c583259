/*
 * Implements the modal disciplines window. It shows the twelve standard disciplines in two
 * columns, bolds the loaded competition's discipline, and prints the list. The constructor builds
 * the toolbar and grid and then runs Form_Load. toon shows the window modally, and the toolbar
 * keys are dispatched through Toolbar1_ButtonClick, each under the window's error guard.
 */
#include "competitions/frmDisciplines.h"
#include "shell/WindowFrame.h"

#include "platform/Printout.h"
#include "platform/Services.h"
#include "shell/ErrorReport.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace sw {

namespace {

// --- Texts of the disciplines window ---

const QString kPlaats = QStringLiteral("frmDisciplines");
// Help lines are joined with CR LF line breaks by crlfLines.
const QString kHelp =
    crlfLines({"U ziet hier een overzicht van alle disciplines die u met Stootwerk kunt spelen.",
               "Als er een competitie is geladen, is de gebruikte discipline vet weergegeven.",
               "Met de knop Printen in de menubalk kunt u een lijstje met alle disciplines uitprinten."});
const QString kTitel = QStringLiteral("Overzicht Disciplines");
const QString kGereed = QStringLiteral("Lijstje wordt uitgeprint");

// The window's captions, as fixed as the names the printout takes from aDisciplineNaam.
const char *const kNamen[12] = {"Libre klein",       "Bandstoten klein", "Driebanden klein",
                                "(Anker)kader 38/2", "Kader 57/2",       "Ankerkader 57/2",
                                "Libre groot",       "Bandstoten groot", "Driebanden groot",
                                "Ankerkader 47/2",   "Ankerkader 47/1",  "Ankerkader 71/2"};

// Window size in twips, including the frame. clientWidth and clientHeight take the frame off.
constexpr int kBreedte = 5490;
constexpr int kHoogte = 4365;

} // namespace

frmDisciplines::frmDisciplines(QWidget *parent) : QDialog(parent)
{
    setObjectName(kPlaats);
    setWindowTitle(QStringLiteral("Disciplines"));
    setDialogFrame(this, WindowFrame::FixedMovable);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    outer->setSpacing(4);
    // Every toolbar key goes through guarded with kPlaats, so an error in a click is reported
    // against this window.
    outer->addWidget(makeToolbar(
        this,
        {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
         {"But03", "Lijstje printen", QStyle::SP_FileDialogDetailedView},
         {"But05", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { guarded(kPlaats, [this, &key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextBesideIcon));

    auto *frame = new QGroupBox(QStringLiteral(" Standaard disciplines "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(8, 6, 8, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    // Disciplines 1 to 6 fill columns 0 and 1 and disciplines 7 to 12 fill columns 3 and 4, with
    // column 2 as an 8-pixel gap. For example, k = 8 lands in row 2, column 3, labelled "9".
    for (int k = 0; k < 12; ++k) {
        const int rij = k % 6;
        const int kolom = k < 6 ? 0 : 3;
        // The label shows the 1-based discipline number, while the object names keep the 0-based
        // k.
        Label1[k] = new QLabel(QString::number(k + 1), frame);
        Label1[k]->setObjectName(arrayName("Label1", k));
        Label1[k]->setAlignment(Qt::AlignCenter);
        Label1[k]->setFixedWidth(screenPixels(20));
        Label2[k] = new QLabel(QString::fromLatin1(kNamen[k]), frame);
        Label2[k]->setObjectName(arrayName("Label2", k));
        Label2[k]->setAlignment(Qt::AlignCenter);
        Label2[k]->setFrameShape(QFrame::Box);
        Label2[k]->setAutoFillBackground(true);
        QPalette p = Label2[k]->palette();
        p.setColor(QPalette::Window, Qt::white);
        Label2[k]->setPalette(p);
        Label2[k]->setFixedHeight(screenPixels(22));
        grid->addWidget(Label1[k], rij, kolom);
        grid->addWidget(Label2[k], rij, kolom + 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnMinimumWidth(2, 8);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->addWidget(frame);
    outer->addLayout(body, 1);

    // The size is fixed after the layout is built, so the grid cannot grow the window.
    setFixedSize(clientWidth(twipsToPixels(kBreedte)), clientHeight(twipsToPixels(kHoogte)));
    guarded(kPlaats, [this] { Form_Load(); });
}

void frmDisciplines::toon(QWidget *parent)
{
    // The window lives on the stack and exec blocks, so toon returns only after the window is
    // closed, and the window is destroyed then.
    frmDisciplines window(parent);
    guarded(kPlaats, [&window] { platform().modal->exec(&window); });
}

void frmDisciplines::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the available area of the screen the window opens on.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmDisciplines::Form_Load()
{
    // A damaged settings record's discipline marks nothing.
    if (bCompetitieGeladen && aDisciplineNaam.inRange(rCompetitie.Discipline)) {
        QLabel *box = Label2[static_cast<size_t>(rCompetitie.Discipline - 1)];
        QFont f = box->font();
        f.setBold(true);
        box->setFont(f);
    }
}

void frmDisciplines::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        accept();
    else if (key == QLatin1String("But03"))
        PrintLijstje();
    else if (key == QLatin1String("But05"))
        showHelp(kHelp);
}

void frmDisciplines::PrintLijstje()
{
    PrintoutOptions options;
    options.place = kPlaats;
    options.doneText = kGereed;
    options.orientation = PageOrientation::Portrait;
    options.fontName = QStringLiteral("Times New Roman");
    runPrintout(options, [](Printer &p) {
        PrintPaginaKop(p, 1, kTitel, 0);
        p.setFontSize(12);
        p.setCurrentY(2500);
        p.print();
        // The shared counter lTeller2 serves as the loop variable, so it holds 13 after printing.
        for (lTeller2 = 1; lTeller2 <= 12; ++lTeller2) {
            // The start column moves left by the number's digits, so the last digits line up. 9
            // starts at column 26 and 10 at column 25, both ending at column 27.
            p.tab(27 - AantalCijfers(lTeller2));
            p.write(QLatin1Char(' ') + QString::number(lTeller2));
            p.tab(32);
            // The printed names come from aDisciplineNaam, not from the window's kNamen captions.
            p.print(aDisciplineNaam(lTeller2));
        }
    });
}

} // namespace sw
