#include "players/frmMoySpeler.h"

#include "members/FieldEdit.h"
#include "members/NumericText.h"
#include "platform/Services.h"
#include "players/MoyenneAanpassing.h"
#include "players/SpelersBestand.h"
#include "players/SpelersOverzicht.h"
#include "players/SpelersVenster.h"
#include "shell/ErrorReport.h"
#include "shell/FileChecks.h"
#include "shell/FixedMath.h"
#include "shell/ModStootwerk.h"
#include "shell/TeMakenCaramboles.h"
#include "shell/Twips.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QTreeWidget>

namespace sw {

using namespace spelersvenster;

namespace {

// --- Texts of the round-1 moyenne change ---

const QString kPlaats = QStringLiteral("frmMoySpeler");
const QString kCaption = QStringLiteral("Moyenne speler in ronde 1 tussentijds aanpassen");

const QString kHelpFrame = crlfLines(
    {"Wijzig het moyenne en click op Wijzigen.",
     "Als u het moyenne wijzigt, ziet u daarnaast het aantal te maken caramboles.", "",
     "Let op: geef niet meer decimalen aan dan nodig; normaal 2 decimalen, maar bij driebanden 3 decimalen.",
     "Met de knop Cancel wordt het moyenne niet gewijzigd."});

const QString kHelpAlgemeen = crlfLines(
    {"U ziet hier een lijstje met alle spelers (niet zijnde kadristen in een libre-competitie) die aan de "
     "competitie zijn gekoppeld.",
     "Click op de naam van een speler om het moyenne van die speler te wijzigen.", "",
     "Let op 1: Als u het moyenne wijzigt, verandert ook het aantal te maken caramboles. Wilt u daarna nog "
     "oude "
     "uitslagen van deze speler wijzigen, dan wordt dat lastig; wijzig die uitslagen daarom eerst.",
     "Let op 2: De percentages van moyenne en caramboles worden daarna berekend op het nieuwe moyenne en het "
     "nieuwe aantal te maken caramboles, en zeggen dus minder.",
     "Let op 3: De wijzigingen die u hier invoert voor de spelers worden ook doorgevoerd bij de leden."});

const QString kTeKlein = QStringLiteral("U moet een moyenne invullen groter dan 0.1 !");

QString geenDoel(std::optional<qint64> caramboles)
{
    return QStringLiteral("Bij dit moyenne hoort ") +
           (caramboles ? QString::number(*caramboles) + QStringLiteral(" te maken caramboles")
                       : QStringLiteral("geen aantal te maken caramboles")) +
           QStringLiteral(";\r\ndat aantal moet tussen 1 en 32767 liggen.\r\nEr is niets gewijzigd.");
}

// The number at the start of the text, as the box reads it, compared with 0.1 before it is
// brought to four decimals: .09999 is below 0.1 though it would be stored as 0.1000.
bool onderEenTiende(const QString &tekst)
{
    static const QRegularExpression getal(QStringLiteral("^\\s*[+-]?(\\d*\\.?\\d*)"));
    const QString deel = getal.match(tekst).captured(0).trimmed();
    bool ok = false;
    const double waarde = deel.toDouble(&ok);
    return !ok || waarde < 0.1;
}

// A moyenne in the box: a point, no trailing zeros, no leading zero below 1 (1.25, 2, .875).
QString moyenneTekst(Fixed m)
{
    QString t = fixedToPlainText(m);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return t;
}

QLabel *kopje(const QString &tekst, QWidget *parent, const QRect &r)
{
    auto *l = new QLabel(tekst, parent);
    l->setGeometry(r);
    return l;
}

} // namespace

frmMoySpeler::frmMoySpeler(QWidget *parent) : MoyenneDialoog(kPlaats, kCaption, 3000, 3000, parent)
{
    buildControls();
    runGuarded([this] { VulRonde1Lijst(); });
}

void frmMoySpeler::toon(QWidget *parent)
{
    frmMoySpeler venster(parent);
    platform().modal->exec(&venster);
}

void frmMoySpeler::buildControls()
{
    QToolBar *bar =
        makeToolbar(this,
                    {{"But02", "Scherm sluiten", QStyle::SP_DialogCloseButton},
                     {"But04", "Help", QStyle::SP_MessageBoxQuestion}},
                    [this](const QString &key) { runGuarded([this, key] { Toolbar1_ButtonClick(key); }); });
    bar->setGeometry(screenRect(0, 0, 120, 32));
    cancelOutOfSight(this, QStringLiteral("Command4"), [this] { reject(); });

    kopje(QStringLiteral("Click op naam speler om moyenne te wijzigen"), this, screenRect(8, 40, 360, 16));
    ListView1 = maakLijst(this, QStringLiteral("ListView1"),
                          {QStringLiteral("Nr"), QStringLiteral("Naam"), QStringLiteral("VL"),
                           QStringLiteral("St Car"), QStringLiteral("St Moy")},
                          {1000, 1900, 600, 700, 800});
    for (int c : {3, 4})
        ListView1->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    ListView1->setGeometry(screenRect(8, 58, 360, 300));
    connect(ListView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { runGuarded([this, item] { ListView1_ItemClick(item); }); });
    enterClicksRow({ListView1});
    connect(ListView1->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { runGuarded([this, c] { ListView1_ColumnClick(c + 1); }); });

    Frame1 = new QGroupBox(QStringLiteral(" Gekozen speler "), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(screenRect(380, 52, 220, 306));

    const auto veld = [this](const QString &naam, const QRect &r) {
        auto *l = new QLabel(Frame1);
        l->setObjectName(naam);
        l->setFrameShape(QFrame::Box);
        l->setGeometry(r);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    kopje(QStringLiteral("Naam"), Frame1, screenRect(10, 22, 140, 14));
    Label1 = veld(QStringLiteral("Label1"), screenRect(10, 38, 140, 22));
    kopje(QStringLiteral("VL"), Frame1, screenRect(156, 22, 54, 14));
    Label2 = veld(QStringLiteral("Label2"), screenRect(156, 38, 54, 22));

    kopje(QStringLiteral("Moyenne"), Frame1, screenRect(10, 72, 140, 14));
    auto *box = new FieldEdit(FieldEdit::Kind::Decimal, 6, true, Frame1);
    box->setObjectName(QStringLiteral("Text1"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    box->setFont(courier);
    box->setGeometry(screenRect(10, 88, 80, 24));
    Text1 = box;
    connect(Text1, &QLineEdit::textChanged, this, [this] { runGuarded([this] { Text1_Change(); }); });

    kopje(QStringLiteral("Aantal te maken caramboles"), Frame1, screenRect(10, 124, 200, 14));
    Label4 = veld(QStringLiteral("Label4"), screenRect(10, 140, 80, 24));
    Label4->setAlignment(Qt::AlignCenter);
    QFont courierVet = courier;
    courierVet.setBold(true);
    Label4->setFont(courierVet);

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), Frame1);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setToolTip(QStringLiteral("Niet wijzigen"));
    cancel->setGeometry(screenRect(10, 262, 76, 28));
    connect(cancel, &QPushButton::clicked, this, [this] { runGuarded([this] { Command2_Click(); }); });
    QPushButton *help = helpButton(QStringLiteral("Command3"), Frame1);
    help->setToolTip(QStringLiteral("Help"));
    help->setGeometry(screenRect(92, 262, 30, 28));
    connect(help, &QPushButton::clicked, this, [] { showHelp(kHelpFrame); });
    auto *wijzig = new QPushButton(QStringLiteral("Wijzigen"), Frame1);
    wijzig->setObjectName(QStringLiteral("Command1"));
    wijzig->setToolTip(QStringLiteral("Moyenne wijzigen"));
    wijzig->setGeometry(screenRect(128, 262, 82, 28));
    connect(wijzig, &QPushButton::clicked, this, [this] { runGuarded([this] { Command1_Click(); }); });
    for (QPushButton *b : {cancel, help, wijzig})
        b->setAutoDefault(false);

    Frame1->hide();
    setFixedSize(screenPixels(610), screenPixels(368));
    // The window opens on the list, to pick a player. Enter in "Moyenne" moves on to "Wijzigen",
    // where a second Enter stores the moyenne; Cancel comes after it.
    setTabOrderInputsFirst({ListView1, Text1, wijzig, cancel, help});
}

// --- List ---

void frmMoySpeler::VulRonde1Lijst()
{
    ListView1->clear();
    const int decimalen = shownDecimals(rCompetitie.Decimalen);
    for (const Speler &s : alleSpelers()) {
        if (s.Kadrist != 0)
            continue;
        auto *item = new QTreeWidgetItem(QStringList{ZesCijfers(s.Nummer), rtrim(s.Achternaam),
                                                     rtrim(s.Voorletters), getalMetTeken(s.Caramboles(1)),
                                                     formatFixed(s.Moyenne(1), decimalen, Rounding::Down)});
        for (int c : {3, 4})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        ListView1->addTopLevelItem(item);
    }
    sorteer(ListView1, 1);
}

void frmMoySpeler::kiesModus(bool bewerken)
{
    // The focus follows the work: into the moyenne box once a player is picked, back to the list
    // when the frame goes.
    if (bewerken) {
        Frame1->setVisible(true);
        disableKeepingFocus({ListView1}, Text1);
    } else {
        ListView1->setEnabled(true);
        hideKeepingFocus({Frame1}, ListView1);
    }
}

// --- Events ---

void frmMoySpeler::ListView1_ItemClick(QTreeWidgetItem *item)
{
    if (!item || ListView1->topLevelItemCount() == 0)
        return;
    if (!checkMembersFile() || !checkPlayersFile() || !settingsFilePresent())
        return;
    lSpelerNummer = nummerVan(item);
    const auto gevonden = zoekSpeler(lSpelerNummer);
    if (!gevonden) {
        // The list was read earlier; another copy removed or renumbered him since.
        VulRonde1Lijst();
        throw gekozenSpelerWeg();
    }
    const Speler &s = gevonden->speler;
    Label1->setText(rtrim(s.Achternaam));
    Label2->setText(rtrim(s.Voorletters));
    Label4->setText(QString::number(s.Caramboles(1)));
    Text1->setText(moyenneTekst(s.Moyenne(1)));
    Text1_Change(); // also when the text did not change
    lRecordNr = gevonden->recordNr;
    kiesModus(true);
}

void frmMoySpeler::ListView1_ColumnClick(int column)
{
    if (column == 1 || column == 2)
        sorteer(ListView1, column - 1);
}

void frmMoySpeler::Text1_Change()
{
    // The rule TeMakenCaramboles applies to a player who is no kadrist; under the methods that do
    // not follow from a moyenne the preview keeps what it shows.
    if (const auto caramboles = carambolesVoorMoyenne(rCompetitie, fixedFromText(Text1->text())))
        Label4->setText(QString::number(*caramboles));
}

void frmMoySpeler::Command1_Click()
{
    if (Text1->text().isEmpty() || onderEenTiende(Text1->text())) {
        refuse(kTeKlein, Text1);
        return;
    }
    const Fixed m = fixedFromText(Text1->text());
    // The target the preview shows for this moyenne. Under a method that does not take it from the
    // moyenne the window only shows the stored one: that is not the user's to write, and the file
    // keeps what another copy may have stored since the pick.
    const std::optional<qint64> doel = carambolesVoorMoyenne(rCompetitie, m);
    // A target a player cannot play to is never stored.
    if (doel && !isPlayableTarget(*doel)) {
        refuse(geenDoel(doel), Text1);
        return;
    }

    const bool lid = refreshedWhenChoiceGone(
        [&] {
            return zetRonde1Moyenne(lRecordNr, lSpelerNummer, m,
                                    doel ? std::optional<qint16>(static_cast<qint16>(*doel)) : std::nullopt);
        },
        [&] {
            // Back to choosing, from the players as they are now.
            VulRonde1Lijst();
            Command2_Click();
        });

    VulRonde1Lijst();
    sHelpTekst = QStringLiteral("Moyenne en aantal te maken caramboles aangepast bij deze speler.\r\n") +
                 (lid ? QStringLiteral("Het moyenne is ook aangepast bij dit lid.")
                      : QStringLiteral("Het moyenne is niet aangepast bij dit lid (lid niet gevonden) !"));
    msgBox(sHelpTekst, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    sHelpTekst.clear();
    kiesModus(false);
}

void frmMoySpeler::Command2_Click()
{
    Text1->clear(); // before the preview, which the box would fill again
    Label1->clear();
    Label2->clear();
    Label4->clear();
    kiesModus(false);
}

void frmMoySpeler::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("But02"))
        reject();
    else if (key == QLatin1String("But04"))
        showHelp(kHelpAlgemeen);
}

} // namespace sw
