/*
 * Lets the user give one player of the loaded competition a new number after his member's number
 * was changed. The constructor builds the controls and then runs Form_Load, which fills the player
 * combo from the players file. Every event handler runs through guardedHandler, so an error it
 * raises is reported under this window's name. Choosing a player shows his old number and blocks
 * the change while a member still bears that number. Command1_Click checks the choice and the new
 * number, calls hernummerSpeler, and on success confirms and accepts the dialog.
 */
#include "players/frmBondsnummer.h"
#include "shell/WindowFrame.h"

#include "members/FieldEdit.h"
#include "members/LedenBestand.h"
#include "members/NumericText.h"
#include "platform/MessageService.h"
#include "players/Hernummeren.h"
#include "players/SpelersBestand.h"
#include "players/SpelersOverzicht.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/ModStootwerk.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <limits>

namespace sw {
namespace {

// --- Texts of the renumbering window ---

const QString kPlaats = QStringLiteral("frmBondsnummer");
// The window title, set in the constructor.
const QString kCaption = QStringLiteral("(Bonds)nummer speler wijzigen");

// Shown by Combo1_Click when a member still has the chosen player's number; the change stays
// blocked until another player is chosen.
const QString kGeblokkeerd =
    crlfLines({"Van de gekozen speler bestaat ook een lid met hetzelfde (Bonds)nummer !",
               "U kunt van deze speler niet het (Bonds)nummer wijzigen !", "",
               "Wilt u toch het (Bonds)nummer wijzigen, dan moet u dat eerst bij dat lid wijzigen en daarna "
               "hier bij de "
               "speler."});

// Refusal when Command1 is pressed with no player chosen, that is with the combo at index -1; the
// focus goes back to the combo.
const QString kKiesLid = QStringLiteral("U moet eerst een lid kiezen uit de lijst!");
const QString kGeenNummer =
    QStringLiteral("U moet een nieuw uniek (bonds)nummer toekennen aan het gekozen lid!");
// Refusal when the typed number equals the old one, compared as numbers.
const QString kGelijk = crlfLines({"Het nieuwe nummer is gelijk aan het oude nummer !",
                                   "Kies een nieuw nummer of breek deze procedure af."});

// Built on each call because it names the refused number: for 123456 it starts "Het nummer 123456
// is in deze competitie al in gebruik".
QString nummerBezet(qint32 nummer)
{
    return QStringLiteral("Het nummer ") + QString::number(nummer) +
           QStringLiteral(
               " is in deze competitie al in gebruik, bij een andere speler of in de uitslagen !") +
           QStringLiteral("\r\n") + QStringLiteral("Kies een nieuw nummer of breek deze procedure af.");
}

// Shown after a successful renumbering, just before the dialog accepts and closes.
const QString kGereed =
    crlfLines({"(Bonds)nummer bij deze speler aangepast.",
               "Wijziging doorgevoerd in spelersbestand en zonodig in het uitslagenbestand."});

// Shown both by the toolbar's Help key (But03) and by the question-mark button Command2.
const QString kHelp = crlfLines(
    {"Let op !",
     "U wijzigt alleen het (Bonds)nummer van een gekoppelde speler aan deze competitie als u daarvóór bij "
     "dit lid "
     "zijn of haar (Bonds)nummer heeft gewijzigd !",
     "Zorg dat u het nieuwe (Bonds)nummer bij de hand heeft en typ precies het nummer in dat het lid heeft "
     "gekregen.",
     "Is een lid als speler aan meerdere competities gekoppeld, dan wijzigt u het nummer in elk van die "
     "competities één keer.",
     "Leden staan in het ledenbestand; spelers zijn leden die aan een competitie zijn gekoppeld. Daarom "
     "wijzigt u "
     "het nummer eerst bij het lid en daarna hier bij de speler."});

// Shown only by Command3, which is visible only while the chosen player is blocked.
const QString kUitleg = crlfLines(
    {"Let op !",
     "U wilt het (Bonds)nummer wijzigen van een speler, maar dat kan niet, omdat bij de leden ook een lid is "
     "gevonden met hetzelfde (Bonds)nummer.",
     "Met andere woorden: er is geen verschil geconstateerd.",
     "Het (Bonds)nummer van een speler kunt u hier pas wijzigen nadat u het nummer van het lid in het "
     "ledenbestand heeft gewijzigd.",
     "Dat doet u via het menu Ledenbeheer en dan Bestaand lid wijzigen."});

} // namespace

// Every handler of this dialog goes through here, so a raised error is reported with kPlaats as
// the place it came from.
template <class F> void frmBondsnummer::guardedHandler(F &&handler)
{
    guarded(kPlaats, std::forward<F>(handler));
}

frmBondsnummer::frmBondsnummer(QWidget *parent) : QDialog(parent)
{
    setObjectName(kPlaats);
    setWindowTitle(kCaption);
    // The controls are built before Form_Load runs, because Form_Load fills Combo1 and clears
    // Label2, and loading runs under the same guard as the event handlers.
    setDialogFrame(this, WindowFrame::FixedMovable);
    buildControls();
    guardedHandler([this] { Form_Load(); });
}

void frmBondsnummer::buildControls()
{
    QFont font(QStringLiteral("Arial"), 8);
    setFont(font);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 0, 4, 6);
    // The keys But01 and But03 are the ones Toolbar1_ButtonClick tests; any other key does
    // nothing.
    outer->addWidget(makeToolbar(
        this,
        {{"But01", "Scherm sluiten", QStyle::SP_DialogCloseButton},
         {"But03", "Help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { guardedHandler([this, key] { Toolbar1_ButtonClick(key); }); }));

    auto *frame = new QGroupBox(
        QStringLiteral(" Kies gekoppelde speler waarvan u het (Bonds)nummer wilt wijzigen"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(10);

    // One item per player: the text is "surname, initials", the item data is the player number
    // that Combo1_Click and Command1_Click read back.
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    grid->addWidget(Combo1, 0, 0, 1, 3);

    const QFont courier(QStringLiteral("Courier New"), 10);
    auto *oud = new QLabel(QStringLiteral("Oude (Bonds)nummer"), frame);
    oud->setObjectName(QStringLiteral("Label1(0)"));
    grid->addWidget(oud, 1, 0);
    // Shows the old number of the chosen player; it is empty until a player is chosen.
    Label2 = new QLabel(frame);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Box);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(courier);
    Label2->setFixedSize(screenPixels(90), screenPixels(24));
    grid->addWidget(Label2, 1, 1);

    auto *nieuw = new QLabel(QStringLiteral("Nieuwe (Bonds)nummer"), frame);
    nieuw->setObjectName(QStringLiteral("Label1(1)"));
    grid->addWidget(nieuw, 2, 0);
    // The new number is typed here as digits; Command1_Click refuses it while empty and otherwise
    // reads it with wholeFromText.
    Text1 = new FieldEdit(FieldEdit::Kind::Digits, 6, true, frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(courier);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFixedSize(screenPixels(90), screenPixels(24));
    grid->addWidget(Text1, 2, 1);

    Command1 = new QPushButton(QStringLiteral("Wijzig (Bonds)nummer"), frame);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setToolTip(QStringLiteral("Nummer wijzigen"));
    grid->addWidget(Command1, 3, 0, 1, 2);

    Command2 = new QPushButton(frame);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Command2->setFixedSize(screenPixels(30), screenPixels(28));
    grid->addWidget(Command2, 3, 2, Qt::AlignRight);

    Command3 = new QPushButton(QStringLiteral("Uitleg"), frame);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    // Stays hidden until Combo1_Click finds a member with the chosen player's number.
    Command3->hide();
    grid->addWidget(Command3, 1, 2, 2, 1, Qt::AlignRight);

    auto *label3 =
        new QLabel(QStringLiteral("Als u het (Bonds)nummer wijzigt, wordt ook het uitslagenbestand "
                                  "doorgelopen en daarin de opgeslagen (Bonds)nummers gewijzigd. Dat "
                                  "gaat automatisch."),
                   frame);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setWordWrap(true);
    grid->addWidget(label3, 4, 0, 1, 3);
    outer->addWidget(frame);

    // With auto-default off, none of these buttons becomes the dialog's default button, so Enter
    // does not press one of them by accident.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    connect(Combo1, &QComboBox::currentIndexChanged, this,
            [this] { guardedHandler([this] { Combo1_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guardedHandler([this] { Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { guardedHandler([] { showHelp(kHelp); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { guardedHandler([] { showHelp(kUitleg); }); });

    // The dialog's size is fixed, given in twips and converted to pixels.
    setFixedSize(twipsToPixels(6600), twipsToPixels(4000));
}

// --- Events ---

void frmBondsnummer::showEvent(QShowEvent *event)
{
    // In the middle of the screen, wherever the main window stands.
    if (const QScreen *scherm = screen())
        move(scherm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // The move comes first, so the dialog appears centred on its screen rather than where it was
    // first placed.
    QDialog::showEvent(event);
}

void frmBondsnummer::Form_Load()
{
    // Without a usable players file the combo stays empty, and Command1_Click then refuses for
    // lack of a choice.
    if (!checkPlayersFile())
        return;
    VulLijst();
}

void frmBondsnummer::VulLijst()
{
    // Clearing the combo and setting index -1 would otherwise emit currentIndexChanged and run
    // Combo1_Click halfway through the refill; the blocker holds until the function returns.
    const QSignalBlocker stil(Combo1);
    Combo1->clear();
    Label2->clear();
    // Nothing chosen: nothing blocked.
    Command1->setEnabled(true);
    Text1->setEnabled(true);
    // Command3 belongs to a blocked choice, so it is hidden again now that nothing is chosen;
    // Combo1 is passed along for the focus.
    hideKeepingFocus({Command3}, Combo1);
    for (const Speler &s : alleSpelers())
        Combo1->addItem(rtrim(s.Achternaam) + QStringLiteral(", ") + rtrim(s.Voorletters), s.Nummer);
    // Index -1 leaves no player chosen, so the user has to pick one before anything can change.
    Combo1->setCurrentIndex(-1);
}

void frmBondsnummer::Toolbar1_ButtonClick(const QString &key)
{
    // Closing by the toolbar rejects the dialog, so no change is reported to the caller.
    if (key == QLatin1String("But01"))
        reject();
    else if (key == QLatin1String("But03"))
        showHelp(kHelp);
}

void frmBondsnummer::Combo1_Click()
{
    // Index -1, as set by VulLijst, means nothing is chosen and there is nothing to show.
    if (Combo1->currentIndex() < 0)
        return;
    const qint32 oud = Combo1->currentData().toInt();
    Label2->setText(getalMetTeken(oud));
    // While a member still bears the number, the member's number was not changed yet: there is
    // nothing to carry over.
    const bool geblokkeerd = LedenBestand::findByNumber(oud).has_value();
    // A blocked player's number field and change button are disabled, and the explanation button
    // is offered instead.
    Command1->setEnabled(!geblokkeerd);
    Text1->setEnabled(!geblokkeerd);
    Command3->setVisible(geblokkeerd);
    if (geblokkeerd)
        msgBox(kGeblokkeerd, MsgButtons::OK, MsgIcon::Critical, sMeldingTitel);
}

void frmBondsnummer::Command1_Click()
{
    // The checks run in this order: a choice, a non-empty number, a number different from the old
    // one, then a usable players file; each refusal moves the focus to the control at fault.
    if (Combo1->currentIndex() < 0) {
        refuse(kKiesLid, Combo1);
        return;
    }
    if (Text1->text().isEmpty()) {
        refuse(kGeenNummer, Text1);
        return;
    }
    const qint32 oud = Combo1->currentData().toInt();
    // The text is read as a whole number within the qint32 range, so the comparison with the old
    // number is numeric rather than textual.
    const auto nieuw = static_cast<qint32>(
        wholeFromText(Text1->text(), std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    if (nieuw == oud) {
        refuse(kGelijk, Text1);
        return;
    }
    // The players file is checked again here because it may have gone since the list was filled.
    if (!checkPlayersFile())
        return;
    // A failure raises before the confirmation, with both files as they were.
    // Refused: the list was read when the window opened; the user chooses again from the players
    // as they are now, where the focus is when the refusal closes.
    const bool vrij = refreshedWhenChoiceGone([&] { return hernummerSpeler(oud, nieuw); },
                                              [&] {
                                                  VulLijst();
                                                  moveFocus(Combo1);
                                              });
    if (!vrij) {
        // The refused number is named in the message, and the focus goes back to the number field
        // for another try.
        refuse(nummerBezet(nieuw), Text1);
        return;
    }
    msgBox(kGereed, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    // Accepting closes the dialog after the confirmation has been dismissed.
    accept();
}

} // namespace sw
