/*
 * Shows one stored game of the results file so that it can be changed or deleted, the mode
 * following iUitslagModus. The constructor builds the widgets and then runs Form_Load, which reads
 * record lRecordNr, compares it with the game the caller passed in and fills the boxes; m_geladen
 * keeps the game as loaded and gates every later write. In change mode Command1_Click goes through
 * checkChange, which checks the typed figures in a fixed order, and then wijzig, which rescores a
 * working copy, shows the new figures and asks before it rewrites the record. In delete mode it
 * goes to verwijder after a warning. Both writes are given the loaded game, and a false return is
 * reported as the record no longer being in place.
 */
#include "results/frmWijzig.h"
#include "results/GameSides.h"
#include "shell/WindowFrame.h"

#include "members/FieldEdit.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "results/BerekenPunten.h"
#include "results/UitslagenBestand.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace sw {
namespace {

// --- Texts of the change and delete dialog ---

const QString kCaptionWijzig = QStringLiteral("Uitslag wijzigen");
const QString kCaptionVerwijder = QStringLiteral("Uitslag verwijderen");
const QString kKopWijzig = QStringLiteral("De volgende uitslag kunt u wijzigen");
const QString kKopVerwijder = QStringLiteral("De volgende uitslag kunt u verwijderen");
// Shown in a figure box where a value does not apply: no adjusted caramboles, or a point system
// without a fixed number of innings.
const QString kNvt = QStringLiteral("nvt");

const QString kBeurtenLeeg = QStringLiteral("U moet een aantal beurten (minimaal 1) invullen !");
// Asked only under a fixed-innings point system, when the typed innings differ from the
// competition's fixed count.
const QString kBeurtenAangepast =
    crlfLines({"U heeft het standaard aantal beurten aangepast !", "Is dat de bedoeling ?"});
const QString kCarambolesLeeg = QStringLiteral("U moet een aantal caramboles (desnoods 0) invullen !");
const QString kBovenAangepast =
    QStringLiteral("Dit aantal caramboles is groter dan het aangepaste aantal van deze speler !");
const QString kBovenStandaard =
    QStringLiteral("Dit aantal caramboles is groter dan het standaard aantal van deze speler !");
// Asked only when neither player reached his target; if one of them did, the game counts as played
// out without a question.
const QString kNietUitgespeeld = crlfLines({"Partij is niet uitgespeeld !", "Is dat akkoord ?"});
const QString kSerieLeeg = QStringLiteral("U moet een hoogste serie (desnoods 0) invullen !");
// Refused when a player's caramboles are below his highest series, or above what that series could
// give over all the innings.
const QString kSerieOnmogelijk = QStringLiteral("Deze hoogste serie is onmogelijk !");
const QString kAangepast = crlfLines({"Uitslag aangepast.", "Is dit akkoord ?"});
const QString kGereed = QStringLiteral("Gereed");
const QString kVerwijderVraag =
    crlfLines({"U kunt een verwijdering niet meer ongedaan maken !", "Wilt u deze uitslag verwijderen ?"});

// The file changed since the game was chosen: record lRecordNr is no longer that game.
const QString kNietMeerGevonden =
    crlfLines({"Deze uitslag staat niet meer op zijn plaats in het uitslagenbestand (het bestand is intussen "
               "gewijzigd) !",
               "Er is niets gewijzigd of verwijderd; kies de partij opnieuw in de lijst."});
// Points beyond what the record's 16-bit field holds would be stored wrapped round.
const QString kPuntenTeGroot = crlfLines(
    {"Deze uitslag geeft meer punten dan er bij een uitslag opgeslagen kunnen worden (maximaal 32767) !",
     "Controleer de ingevoerde caramboles en beurten.", "Er is niets gewijzigd."});

const QString kHelpWijzig = crlfLines({"U kunt nu de uitslag wijzigen door de datum, het aantal caramboles, "
                                       "het aantal beurten of hoogste series "
                                       "aan te passen.",
                                       "Click dan op Wijzigen en als u tevreden bent over de "
                                       "uitslag-gegevens, clickt u op Ja; het scherm wordt "
                                       "dan gesloten.",
                                       "",
                                       "N.B. U kunt hier niet het standaard aantal te maken caramboles "
                                       "wijzigen. Wilt u dit aantal toch wijzigen, "
                                       "verwijder dan deze uitslag en maak een nieuwe aan met Uitslag "
                                       "Invoeren; daar kunt u het standaard aantal "
                                       "te maken caramboles wel aanpassen."});
const QString kHelpVerwijder =
    crlfLines({"U kunt hier de gekozen partij verwijderen. Click op Verwijder; u krijgt eerst nog een "
               "waarschuwing of u "
               "het wel zeker weet. Click op Ja en de uitslag is definitief verwijderd.",
               "", "N.B. Dit scherm sluit automatisch na het verwijderen van een uitslag."});

// --- Values ---

// A box counts as the number its text begins with; a text that does not begin with a digit is 0.
int leadingNumber(const QLineEdit *box)
{
    // The box counts as the number its text begins with: "12a" gives 12 and "abc" gives 0, so an
    // empty or non-numeric box reads as 0.
    const QString t = box->text();
    int n = 0;
    for (QChar c : t) {
        // The loop stops once n passes 99999, so n has at most six digits and cannot overflow an
        // int: "1234567" gives 123456.
        if (!c.isDigit() || n > 99999)
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

QString cut(Fixed v)
{
    // Formats v with the competition's own number of decimals, the same for every moyenne and
    // percentage box.
    return formatCut(v, rCompetitie.Decimalen);
}

} // namespace

// m_gekozen is stored before Form_Load runs, because Form_Load compares the record it reads
// against it.
frmWijzig::frmWijzig(QWidget *parent, std::optional<Uitslag> gekozen)
    : QDialog(parent), m_gekozen(std::move(gekozen))
{
    setObjectName(QStringLiteral("frmWijzig"));
    setDialogFrame(this, WindowFrame::FixedMovable);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The controls must exist before Form_Load, which writes into the labels, boxes and buttons.
    buildControls();
    guarded(objectName(), [this] { Form_Load(); });
}

void frmWijzig::toon(QWidget *parent, std::optional<Uitslag> gekozen)
{
    // The dialog is a local, so it is destroyed when toon returns; the modal run through
    // platform().modal has to be over by then.
    frmWijzig dialog(parent, std::move(gekozen));
    platform().modal->exec(&dialog);
}

void frmWijzig::buildControls()
{
    // kOuterWidth and kOuterHeight are outer sizes, frame and caption included, so clientWidth and
    // clientHeight take the frame off to get the size of the client area.
    setFixedSize(clientWidth(screenPixels(kOuterWidth)), clientHeight(screenPixels(kOuterHeight)));
    const QFont boxFont(QStringLiteral("Arial"), 9);
    // A box is one text line high plus 8 pixels for its border and padding; figures and edit boxes
    // share this height and width, so the two kinds line up in the grid.
    const int boxHeight = QFontMetrics(boxFont).height() + 8;
    QFont bold = font();
    bold.setBold(true);

    const auto caption = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    // A stored or computed figure, shown in a grey box.
    const auto figure = [&](const QString &name) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        l->setFont(boxFont);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(
            QStringLiteral("QLabel { background: #e0e0e0; border: 1px solid #a0a0a0; padding: 0 3px; "
                           "color: #000000; }"));
        l->setFixedSize(screenPixels(56), boxHeight);
        return l;
    };
    const auto box = [&](const QString &name) {
        auto *e = new FieldEdit(FieldEdit::Kind::Digits, 3, true, this);
        e->setObjectName(name);
        e->setFont(boxFont);
        e->setAlignment(Qt::AlignRight);
        e->setFixedSize(screenPixels(56), boxHeight);
        return e;
    };

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 8);
    outer->setSpacing(6);

    auto *label9 = new QLabel(QStringLiteral("Gegevens gekozen spelers"), this);
    label9->setObjectName(QStringLiteral("Label9"));
    QFont kop = bold;
    kop.setPointSize(10);
    label9->setFont(kop);
    outer->addWidget(label9);

    // Player 1 on the left half, player 2 on the right half.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    // Column 2 is a 10-pixel gap between the two halves: columns 0 and 1 hold player 1, and
    // columns 3 and 4 hold player 2.
    grid->setColumnMinimumWidth(2, 10);
    outer->addLayout(grid);
    int r = 0;
    // Adds one grid row: a caption and a widget on the left, and the same caption again on the
    // right only when a right widget is given. r moves on after each call, so the rows stack in
    // call order.
    const auto pair = [&](const QString &text, QWidget *left, QWidget *right) {
        grid->addWidget(caption(text), r, 0);
        grid->addWidget(left, r, 1);
        if (right) {
            grid->addWidget(caption(text), r, 3);
            grid->addWidget(right, r, 4);
        }
        ++r;
    };

    for (int s = 0; s < 2; ++s) {
        naamLabel[s] = new QLabel(this);
        naamLabel[s]->setObjectName(s == 0 ? QStringLiteral("Label2") : QStringLiteral("Label3"));
        naamLabel[s]->setTextFormat(Qt::PlainText);
        naamLabel[s]->setFont(bold);
        naamLabel[s]->setMinimumWidth(screenPixels(180));
        // Each name spans its half's caption and value columns.
        grid->addWidget(naamLabel[s], r, s == 0 ? 0 : 3, 1, 2);
    }
    ++r;
    standaardLabel = {figure(QStringLiteral("Label4")), figure(QStringLiteral("Label5"))};
    pair(QStringLiteral("Standaard aantal car"), standaardLabel[0], standaardLabel[1]);
    aangepastLabel = {figure(QStringLiteral("Label18")), figure(QStringLiteral("Label7"))};
    pair(QStringLiteral("Caramboles aangepast"), aangepastLabel[0], aangepastLabel[1]);
    // Only indexes 1 and 2 of Label6 are filled, for the standard and the adjusted innings; index
    // 0 stays null.
    Label6[1] = figure(arrayName("Label6", 1));
    Label6[2] = figure(arrayName("Label6", 2));
    grid->addWidget(caption(QStringLiteral("Standaard aantal beurten")), r, 0);
    grid->addWidget(Label6[1], r, 1);
    grid->addWidget(caption(QStringLiteral("Aangepast naar")), r, 3);
    grid->addWidget(Label6[2], r, 4);
    ++r;

    auto *rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    grid->addWidget(rule, r++, 0, 1, 5);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(bold);
    grid->addWidget(Label1, r++, 0, 1, 5);

    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    DTPicker1->setFont(boxFont);
    DTPicker1->setFixedHeight(boxHeight + 2);
    grid->addWidget(caption(QStringLiteral("Datum")), r, 0);
    grid->addWidget(DTPicker1, r, 1, 1, 2);
    ++r;

    Text1 = box(QStringLiteral("Text1"));
    Text2 = box(QStringLiteral("Text2"));
    Text3 = box(QStringLiteral("Text3"));
    Text4 = box(QStringLiteral("Text4"));
    Text5 = box(QStringLiteral("Text5"));
    Label10 = figure(QStringLiteral("Label10"));
    pair(QStringLiteral("Car"), Text1, Text4);
    // The right half shows the innings as a figure and not as a box, because both players play the
    // same number of innings.
    pair(QStringLiteral("Brt"), Text2, Label10);
    pair(QStringLiteral("HS"), Text3, Text5);
    // Every change to Text2, the one in Form_Load included, is copied into Label10, so player 2's
    // innings always follow player 1's.
    connect(Text2, &QLineEdit::textChanged, Label10, &QLabel::setText);

    moyLabel = {figure(QStringLiteral("Label19")), figure(QStringLiteral("Label14"))};
    puntenLabel = {figure(QStringLiteral("Label11")), figure(QStringLiteral("Label15"))};
    pctCarLabel = {figure(QStringLiteral("Label12")), figure(QStringLiteral("Label16"))};
    pctMoyLabel = {figure(QStringLiteral("Label13")), figure(QStringLiteral("Label17"))};
    pair(QStringLiteral("Moyenne"), moyLabel[0], moyLabel[1]);
    pair(QStringLiteral("Punten"), puntenLabel[0], puntenLabel[1]);
    pair(QStringLiteral("% Caramboles"), pctCarLabel[0], pctCarLabel[1]);
    pair(QStringLiteral("% Moyenne"), pctMoyLabel[0], pctMoyLabel[1]);
    // Column 5 takes any spare width, so the grid stays packed on the left.
    grid->setColumnStretch(5, 1);
    outer->addStretch();

    auto *frame = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *h = new QHBoxLayout(frame);
    Command1 = new QPushButton(frame);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Cancel"), frame);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *b : {Command1, Command2}) {
        b->setMinimumSize(96, 28);
        // With autoDefault off, a button does not become the dialog's default when it gets focus,
        // so Enter does not fire Wijzigen or Verwijder just because the user tabbed past it.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    h->addStretch();
    QPushButton *help = helpButton(arrayName("Command3", 0), frame, 11);
    help->setFixedSize(screenPixels(26), screenPixels(26));
    h->addWidget(help);
    outer->addWidget(frame);

    connect(Command1, &QPushButton::clicked, this,
            [this] { guarded(objectName(), [this] { Command1_Click(); }); });
    // Cancel, also the Escape key (QDialog rejects on Escape).
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this,
            [this] { guarded(objectName(), [this] { Command3_Click(0); }); });

    // Tab and Enter order: the date, player 1's caramboles, the innings and his series, then player 2.
    // The dialog opens on the date; where every input is locked (deleting), on Cancel, so that a
    // plain Enter deletes nothing the user has not chosen.
    setTabOrderInputsFirst({DTPicker1, Text1, Text2, Text3, Text4, Text5, Command1, Command2, help},
                           Command2);
}

// --- Loading ---

void frmWijzig::Form_Load()
{
    // A mode of 1 means change; any other value gives the delete mode.
    m_wijzigen = iUitslagModus == 1;
    if (m_wijzigen) {
        setWindowTitle(kCaptionWijzig);
        Label1->setText(kKopWijzig);
        Command1->setText(QStringLiteral("Wijzigen"));
        Command1->setToolTip(QStringLiteral("Wijzig uitslag"));
        Command2->setToolTip(QStringLiteral("Niets wijzigen"));
    } else {
        setWindowTitle(kCaptionVerwijder);
        Label1->setText(kKopVerwijder);
        Command1->setText(QStringLiteral("Verwijder"));
        Command1->setToolTip(QStringLiteral("Verwijder uitslag"));
        Command2->setToolTip(QStringLiteral("Niet verwijderen"));
        // Delete mode locks the five boxes and the date, so only Verwijder, Cancel and help stay
        // usable.
        lockInput(true);
        DTPicker1->setEnabled(false);
    }
    if (QScreen *scr = screen())
        move(scr->availableGeometry().center() - QPoint(kOuterWidth / 2, kOuterHeight / 2));

    // Nothing loaded, nothing to write: the dialog offers only Cancel then.
    Command1->setEnabled(false);
    // On a failed file check m_geladen stays empty, so Command1 stays disabled and Command1_Click
    // returns early.
    if (!checkResultsFile())
        return;
    const std::optional<Uitslag> u = leesUitslag(lRecordNr);
    // The list the game was clicked in was read earlier: another copy may have removed a game before
    // it since, so that record lRecordNr is another game now. (Its figures may have changed: the
    // dialog shows them as they are, and writes only while they stay so.)
    if (!u || (m_gekozen && !zelfdePartij(*u, *m_gekozen))) {
        refuse(kNietMeerGevonden);
        return;
    }
    // rUitslag is the shared working record; m_geladen keeps the game as read, and both writes
    // compare the file against it.
    rUitslag = *u;
    m_geladen = *u;
    Command1->setEnabled(true);

    const qint16 systeem = rCompetitie.PuntenSysteem;
    for (int s = 0; s < 2; ++s) {
        const UitslagSpeler &p = side(rUitslag, s);
        naamLabel[s]->setText(SpelerNaam(p.Nummer));
        standaardLabel[s]->setText(QString::number(p.CarStandaard));
        // An adjusted target of 0 or less means there is no adjustment, so "nvt" is shown.
        aangepastLabel[s]->setText(p.CarAangepast > 0 ? QString::number(p.CarAangepast) : kNvt);
    }
    Label6[1]->setText(fixedInnings(systeem) ? QString::number(fixedInningsCount(rCompetitie)) : kNvt);
    // The adjusted innings show only when the stored flag is nonzero; checkChange sets it to -1
    // when the innings differ from the fixed count.
    Label6[2]->setText(
        fixedInnings(systeem) && rUitslag.BeurtenAangepast != 0 ? QString::number(rUitslag.Beurten) : kNvt);
    Text1->setText(QString::number(rUitslag.Speler1.Car));
    Text4->setText(QString::number(rUitslag.Speler2.Car));
    // This also fills Label10 through the textChanged connection.
    Text2->setText(QString::number(rUitslag.Beurten));
    Text3->setText(QString::number(rUitslag.Speler1.HS));
    Text5->setText(QString::number(rUitslag.Speler2.HS));
    // A stored date that is no date (a damaged file) shows empty: the picker's lowest date with a
    // blank for its text, until the user picks one.
    const QDate datum = serialToDate(rUitslag.Datum);
    DTPicker1->setSpecialValueText(datum.isValid() ? QString() : QStringLiteral(" "));
    DTPicker1->setDate(datum.isValid() ? datum : DTPicker1->minimumDate());

    // The figures as the entry window showed them: exact, from the stored values.
    const SideFigures f1 = storedFigures(rUitslag.Speler1);
    const SideFigures f2 = storedFigures(rUitslag.Speler2);
    // The percentages come from the stored values, so on opening the dialog shows the same figures
    // the entry window showed.
    showFigures(rUitslag, {f1.pctCar, f2.pctCar}, {f1.pctMoy, f2.pctMoy});
}

// Points and moyenne come straight from the record; the percentages come in separately, from
// storedFigures on load and from the cPct globals after a recalculation.
void frmWijzig::showFigures(const Uitslag &u, const std::array<Fixed, 2> &pctCar,
                            const std::array<Fixed, 2> &pctMoy)
{
    for (int s = 0; s < 2; ++s) {
        const UitslagSpeler &p = s == 0 ? u.Speler1 : u.Speler2;
        puntenLabel[s]->setText(QString::number(p.Punten));
        moyLabel[s]->setText(cut(p.Moy));
        pctCarLabel[s]->setText(cut(pctCar[s]));
        pctMoyLabel[s]->setText(cut(pctMoy[s]));
    }
}

void frmWijzig::lockInput(bool locked)
{
    // Only the five boxes are locked here; each caller handles the date picker on its own.
    for (QLineEdit *b : {Text1, Text2, Text3, Text4, Text5})
        b->setEnabled(!locked);
}

// --- Events ---

void frmWijzig::Command1_Click()
{
    // A second guard beside the disabled button: nothing is written without a loaded game.
    if (!m_geladen)
        return;
    if (m_wijzigen)
        wijzig();
    else
        verwijder();
}

void frmWijzig::Command3_Click(int)
{
    // The index is ignored; the help text follows the mode.
    showHelp(m_wijzigen ? kHelpWijzig : kHelpVerwijder);
}

// The checks in their fixed order; the first that fails says why and ends the click. The flag of the
// point system's question is set in the working record on the way.
bool frmWijzig::checkChange(Uitslag &w)
{
    const auto fail = [](const QString &text, QWidget *focus) {
        refuse(text, focus);
        return false;
    };
    const qint16 systeem = rCompetitie.PuntenSysteem;
    // "0", an empty box and a text that does not begin with a digit all give fewer than 1 innings
    // and are refused.
    const int beurten = leadingNumber(Text2);
    if (Text2->text().isEmpty() || beurten < 1)
        return fail(kBeurtenLeeg, Text2);
    if (fixedInnings(systeem)) {
        // Example: with a fixed count of 25 and 20 typed, the user is asked; Yes sets
        // BeurtenAangepast to -1. Typing 25 sets it back to 0.
        if (beurten != fixedInningsCount(rCompetitie)) {
            if (!askYesNo(kBeurtenAangepast, MsgIcon::Information, 2)) {
                moveFocus(Text2);
                return false;
            }
            w.BeurtenAangepast = -1;
        } else {
            w.BeurtenAangepast = 0;
        }
    }
    const std::array<QLineEdit *, 2> car = {Text1, Text4};
    const std::array<QLineEdit *, 2> serie = {Text3, Text5};
    for (int s = 0; s < 2; ++s)
        if (car[s]->text().isEmpty())
            return fail(kCarambolesLeeg, car[s]);
    // Targets are checked only without fixed innings. The limit is CarAangepast when it is
    // nonzero, otherwise CarStandaard: with 40 and no adjustment, 45 typed is refused with
    // kBovenStandaard.
    if (!fixedInnings(systeem)) {
        for (int s = 0; s < 2; ++s) {
            const UitslagSpeler &p = side(w, s);
            if (p.CarAangepast != 0 && leadingNumber(car[s]) > p.CarAangepast)
                return fail(kBovenAangepast, car[s]);
            if (p.CarAangepast == 0 && leadingNumber(car[s]) > p.CarStandaard)
                return fail(kBovenStandaard, car[s]);
        }
        // Not played out means both players stayed below targetPlayed; after Yes, Uitgespeeld
        // becomes 0, and otherwise it is -1.
        if (leadingNumber(Text1) < targetPlayed(w.Speler1) &&
            leadingNumber(Text4) < targetPlayed(w.Speler2)) {
            if (!askYesNo(kNietUitgespeeld, MsgIcon::Exclamation, 2))
                return false;
            w.Uitgespeeld = 0;
        } else {
            w.Uitgespeeld = -1;
        }
    }
    for (int s = 0; s < 2; ++s)
        if (serie[s]->text().isEmpty())
            return fail(kSerieLeeg, serie[s]);
    // The series must satisfy hs <= car <= hs * innings. With 30 caramboles in 10 innings, a
    // series of 2 allows at most 20 and is refused; a series of 0 fits only with 0 caramboles.
    for (int s = 0; s < 2; ++s) {
        const int c = leadingNumber(car[s]);
        const int hs = leadingNumber(serie[s]);
        if (c < hs || c > hs * beurten)
            return fail(kSerieOnmogelijk, serie[s]);
    }
    return true;
}

void frmWijzig::wijzig()
{
    // Players, round, targets and standard moyennes stay as stored; so do the flag the point system
    // does not decide and the spare bytes.
    Uitslag w = *m_geladen;
    if (!checkChange(w))
        return;
    // The boxes are locked while the result is confirmed, and each return that keeps the dialog
    // open unlocks them again.
    lockInput(true);
    // A damaged date the user left empty is kept as stored rather than replaced by a made-up one.
    if (serialToDate(w.Datum).isValid() || DTPicker1->date() != DTPicker1->minimumDate())
        w.Datum = dateToSerial(DTPicker1->date());
    w.Beurten = static_cast<qint16>(leadingNumber(Text2));
    w.Speler1.Car = static_cast<qint16>(leadingNumber(Text1));
    w.Speler2.Car = static_cast<qint16>(leadingNumber(Text4));
    w.Speler1.HS = static_cast<qint16>(leadingNumber(Text3));
    w.Speler2.HS = static_cast<qint16>(leadingNumber(Text5));
    // BerekenCijfers and BerekenPunten work on w alone. On too many points nothing is written or
    // shown, and the user can correct the boxes.
    BerekenCijfers(w);
    if (!BerekenPunten(w)) {
        refuse(kPuntenTeGroot);
        lockInput(false);
        return;
    }
    // The percentages are taken from cPctCar1/2 and cPctMoy1/2, read after BerekenCijfers and
    // BerekenPunten have run.
    showFigures(w, {cPctCar1, cPctCar2}, {cPctMoy1, cPctMoy2});
    // If the user answers no, the dialog stays open with the boxes unlocked for further editing.
    if (!askYesNo(kAangepast, MsgIcon::Information, 1, kGereed)) {
        lockInput(false);
        return;
    }
    // rUitslag takes the new game only after the user confirms it.
    rUitslag = w;
    bool written = false;
    try {
        // The loaded game goes along so that the file can be compared with it before the record is
        // rewritten; false means the record was no longer that game.
        written = herschrijfGekozenUitslag(lRecordNr, *m_geladen, rUitslag);
    } catch (...) {
        // The error report follows; the dialog stays open, with the game as it was typed.
        lockInput(false);
        throw;
    }
    if (!written)
        refuse(kNietMeerGevonden);
    // The dialog closes whether the rewrite succeeded or was refused.
    accept();
}

void frmWijzig::verwijder()
{
    // Deletion happens only on Yes; the dialog closes after either answer.
    if (askYesNo(kVerwijderVraag, MsgIcon::Exclamation, 2)) {
        if (!verwijderGekozenUitslag(lRecordNr, *m_geladen))
            refuse(kNietMeerGevonden);
    }
    accept();
}

} // namespace sw
