/*
 * Builds and runs the modal window that edits the loaded competition's name, sub-designation,
 * display options and standings keys, and can remove the club logo. The constructor lays out three
 * frames (the settings grid with four option pairs and the logo preview, the standings pairs, and
 * the Cancel/Wijzigen bar), then Form_Load sets each control from rCompetitie. Command2_Click
 * checks the name, builds a changed copy of the record and hands it to
 * schrijfGewijzigdeInstellingen. Only when that returns Ja does it copy the written record into
 * rCompetitie, and, for a rename, into sCompetitieBestand. Every handler runs inside guarded with
 * kPlaats.
 */
#include "competitions/frmWijzigComp.h"
#include "shell/Twips.h"
#include "shell/WindowFrame.h"

#include "competitions/InstellingenWijzigen.h"
#include "competitions/WizardParts.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "shell/ErrorReport.h"
#include "shell/FileOps.h"
#include "shell/FolderLock.h"
#include "shell/Hoofd.h"
#include "shell/LaatsteCompetitie.h"
#include "shell/ModStootwerk.h"
#include "shell/ShellLink.h"
#include "shell/WindowParts.h"
#include "widgets/Keyboard.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

namespace sw {

namespace {

// --- Texts of the settings change ---

const QString kPlaats = QStringLiteral("frmWijzigComp");
// Shown when the name is empty after trailing spaces are trimmed; focus goes back to Text1.
const QString kGeenNaam = QStringLiteral("U moet uw competitie een naam geven !");
// The name becomes part of the settings file's name.
const QString kOngeldigeNaam =
    QStringLiteral("De naam van de competitie mag alleen letters, cijfers, spaties en \"-\" bevatten !");
const QString kGereed = QStringLiteral("Wijzigingen aangebracht !");
const QString kHelpNaam = crlfLines(
    {"U kunt hier de naam van uw competitie wijzigen (max. 40 tekens).",
     "Aangezien de competitie ook onder deze naam wordt opgeslagen, kunt u bepaalde tekens als \"*\" en "
     "\"/\" niet gebruiken in de competitienaam."});
const QString kHelpVolgorde = QStringLiteral("U kunt hier de volgorde in de stand wijzigen.");
const QString kHelpVenster =
    crlfLines({"U kunt hier een aantal standaardgegevens van uw competitie wijzigen.",
               "Maak uw keuze en click op Wijzigen. Met Cancel wordt er niets gewijzigd."});

// Another copy of the program renamed the competition (or removed its settings file) after this
// window was opened.
const QString kEldersGewijzigd =
    crlfLines({"De competitie is intussen door een ander exemplaar van Stootwerk gewijzigd!",
               "Open de competitie opnieuw; er is niets opgeslagen."});

// The settings were saved, the logo file stays (the program folder is busy).
const QString kLogoNietVerwijderd = QStringLiteral("Het clublogo is niet verwijderd.");

// Names the file that the renamed settings file would collide with; used when the write reports
// NaamBestaatAl.
QString bestaatAl(const QString &bestand)
{
    return QStringLiteral("In de competitiemap staat al een ander bestand met de naam ") + bestand +
           QStringLiteral(" !\r\nEr is niets gewijzigd; kies een andere naam.");
}

// The caption's objectName is set only when a name is given, so unnamed captions keep Qt's empty
// default.
QLabel *bijschrift(const char *text, QWidget *parent, const QString &name = {})
{
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// A small frame of its own around one pair of options.
QGroupBox *paar(const QString &name, QRadioButton *eerste, QRadioButton *tweede, QWidget *parent)
{
    auto *f = new QGroupBox(parent);
    if (!name.isEmpty())
        f->setObjectName(name);
    auto *l = new QHBoxLayout(f);
    l->setContentsMargins(8, 2, 8, 2);
    l->setSpacing(12);
    l->addWidget(eerste);
    l->addWidget(tweede);
    l->addStretch();
    // As wide as the pairs are drawn, or as their captions need where the screen's fonts are larger.
    f->setFixedWidth(std::max(screenPixels(170), f->minimumSizeHint().width()));
    plainGroup({eerste, tweede}, f);
    return f;
}

// A fixed 90 by 27 screen-pixel button whose tooltip says what pressing it does.
QPushButton *knop(const QString &name, const QString &caption, const QString &tip, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setFixedSize(screenPixels(90), screenPixels(27));
    // No button is pressed by an Enter meant for another control.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmWijzigComp::frmWijzigComp(QWidget *parent) : QDialog(parent)
{
    setObjectName(kPlaats);
    setWindowTitle(QStringLiteral("Competitie-gegevens wijzigen"));
    setDialogFrame(this, WindowFrame::Fixed);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    outer->setSpacing(6);
    // The two keys reach Toolbar1_ButtonClick through guarded, so an exception there is reported
    // under kPlaats.
    outer->addWidget(makeToolbar(
        this,
        {{"But02", "Sluiten", QStyle::SP_DialogCloseButton},
         {"But04", "help", QStyle::SP_MessageBoxQuestion}},
        [this](const QString &key) { guarded(kPlaats, [this, &key] { Toolbar1_ButtonClick(key); }); },
        Qt::ToolButtonTextBesideIcon));

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    body->setSpacing(8);
    outer->addLayout(body, 1);

    // --- The settings ---
    auto *gegevens =
        new QGroupBox(QStringLiteral(" U kunt van deze competitie de volgende gegevens wijzigen: "), this);
    gegevens->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(gegevens);
    g->setContentsMargins(10, 12, 10, 10);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
    // Text1 filters to name characters and Text2 to printable ones, both 40 long at most; each is
    // made wide enough for 41 'W's plus 8 pixels, so a full 40-character value fits.
    Text1 = new FilteredEdit(QStringLiteral("Text1"), &FilteredEdit::isNameCharacter, 40, gegevens);
    Text2 = new FilteredEdit(QStringLiteral("Text2"), &FilteredEdit::isPrintable, 40, gegevens);
    for (FilteredEdit *e : {Text1, Text2})
        e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QString(41, QLatin1Char('W'))) + 8);
    QPushButton *help0 = helpButton(QStringLiteral("Command1(0)"), gegevens);
    help0->setFixedSize(screenPixels(22), screenPixels(22));
    g->addWidget(bijschrift("Naam competitie", gegevens), 0, 0);
    g->addWidget(Text1, 0, 1, 1, 2);
    g->addWidget(help0, 0, 3);
    g->addWidget(bijschrift("Subaanduiding", gegevens), 1, 0);
    g->addWidget(Text2, 1, 1, 1, 2);
    g->setRowMinimumHeight(2, 4);

    // keuzes[i] is the caption of Option1[i], and the options pair up by index: 0/1 decimals, 2/3
    // matrix ("nee"/"ja"), 4/5 logo removal ("ja"/"nee"), 6/7 backup ("ja"/"nee").
    const char *const keuzes[8] = {"2", "3", "nee", "ja", "ja", "nee", "ja", "nee"};
    for (int i = 0; i < 8; ++i)
        Option1[i] = makeOption(arrayName("Option1", i), QString::fromLatin1(keuzes[i]), gegevens);
    // Each row gives its caption, its Frame4 slot and the two Option1 indices in left-to-right
    // order; the matrix row shows 3 ("ja") before 2. Frame4[2] is the logo pair that Form_Load
    // disables.
    const struct {
        const char *caption;
        int frame;
        int eerste, tweede;
    } rijen[] = {{"Aantal decimalen", 0, 0, 1},
                 {"Toon behaalde punten in matrix", 1, 3, 2},
                 {"Automatische backup na afsluiten", 3, 6, 7},
                 {"Clublogo verwijderen (indien geladen)", 2, 4, 5}};
    // The inputs as they stand, top to bottom and left to right: the Tab order.
    QList<QWidget *> invoer{Text1, Text2};
    // Grid rows 0 and 1 hold the two text boxes and row 2 is a 4-pixel spacer, so the option rows
    // start at 3.
    int r = 3;
    for (const auto &rij : rijen) {
        invoer << Option1[rij.eerste] << Option1[rij.tweede];
        g->addWidget(bijschrift(rij.caption, gegevens), r, 0);
        Frame4[rij.frame] =
            paar(arrayName("Frame4", rij.frame), Option1[rij.eerste], Option1[rij.tweede], gegevens);
        g->addWidget(Frame4[rij.frame], r, 1);
        ++r;
    }
    // The preview spans rows 3 to 6 in columns 2 and 3 beside the four option rows; column 2 takes
    // the spare width.
    m_logo = maakLogoVoorbeeld(gegevens);
    g->addWidget(m_logo.Image1->parentWidget(), 3, 2, 4, 2, Qt::AlignRight | Qt::AlignVCenter);
    g->setColumnStretch(2, 1);
    body->addWidget(gegevens);

    // --- The standings order ---
    auto *volgorde = new QGroupBox(QStringLiteral(" Volgorde in de stand "), this);
    volgorde->setObjectName(QStringLiteral("Frame2"));
    auto *v = new QGridLayout(volgorde);
    v->setContentsMargins(10, 12, 10, 10);
    v->setHorizontalSpacing(10);
    v->setVerticalSpacing(4);
    const char *const sleutels[6] = {
        "1. Meeste punten",     "2. Dan hoogste moyenne ?",    "3. Dan hoogste serie ?",
        "4. Dan op basis van:", "5. Dan meeste winstpartijen", "6. Dan meeste remisepartijen"};
    for (int i = 0; i < 6; ++i)
        v->addWidget(bijschrift(sleutels[i], volgorde, arrayName("Label1", i + 6)), i, 0);
    // For Option4 (moyenne) and Option5 (serie) index 1 is "Ja"; for Option3 index 0 is "% car"
    // and index 1 is "% moy".
    for (int i = 0; i < 2; ++i) {
        Option4[i] =
            makeOption(arrayName("Option4", i), i ? QStringLiteral("Ja") : QStringLiteral("Nee"), volgorde);
        Option5[i] =
            makeOption(arrayName("Option5", i), i ? QStringLiteral("Ja") : QStringLiteral("Nee"), volgorde);
        Option3[i] = makeOption(arrayName("Option3", i),
                                i ? QStringLiteral("% moy") : QStringLiteral("% car"), volgorde);
    }
    // The Tab order follows the display order, which puts "Ja" before "Nee".
    invoer << Option4[1] << Option4[0] << Option5[1] << Option5[0] << Option3[0] << Option3[1];
    v->addWidget(paar({}, Option4[1], Option4[0], volgorde), 1, 1);
    v->addWidget(paar({}, Option5[1], Option5[0], volgorde), 2, 1);
    v->addWidget(paar({}, Option3[0], Option3[1], volgorde), 3, 1);
    QPushButton *help1 = helpButton(QStringLiteral("Command1(1)"), volgorde);
    help1->setFixedSize(screenPixels(22), screenPixels(22));
    v->addWidget(help1, 0, 3, Qt::AlignRight);
    v->setColumnStretch(2, 1);
    body->addWidget(volgorde);

    // --- The button bar ---
    auto *balk = new QGroupBox(QStringLiteral(" Stootwerk "), this);
    balk->setObjectName(QStringLiteral("Frame3"));
    auto *b = new QHBoxLayout(balk);
    b->setContentsMargins(10, 6, 10, 6);
    Command3 =
        knop(QStringLiteral("Command3"), QStringLiteral("Cancel"), QStringLiteral("Niets wijzigen"), balk);
    Command2 = knop(QStringLiteral("Command2"), QStringLiteral("Wijzigen"),
                    QStringLiteral("Wijzig competitiegegevens"), balk);
    b->addStretch();
    b->addWidget(Command3);
    b->addWidget(Command2);
    body->addWidget(balk);

    connect(help0, &QPushButton::clicked, this, [this] { guarded(kPlaats, [this] { Command1_Click(0); }); });
    connect(help1, &QPushButton::clicked, this, [this] { guarded(kPlaats, [this] { Command1_Click(1); }); });
    // Cancel needs no guard, because reject runs no code of this window.
    connect(Command3, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command2, &QPushButton::clicked, this,
            [this] { guarded(kPlaats, [this] { Command2_Click(); }); });

    // The inputs first, then the "?" buttons, then Cancel and "Wijzigen".
    setTabOrderInputsFirst(invoer + QList<QWidget *>{help0, help1, Command3, Command2});

    // The size is fixed from the layout's hint before Form_Load fills the controls.
    setFixedSize(sizeHint());
    guarded(kPlaats, [this] { Form_Load(); });
}

// The window lives on the stack and is destroyed as soon as the modal run returns.
void frmWijzigComp::toon(QWidget *parent)
{
    frmWijzigComp window(parent);
    guarded(kPlaats, [&window] { platform().modal->exec(&window); });
}

// Each time the window is shown, it is centred in the available area of the screen it is on.
void frmWijzigComp::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// --- Events ---

void frmWijzigComp::Form_Load()
{
    // The selections mirror the stored codes. Decimalen 2 picks "2" and any other value picks "3";
    // -1 in the flag fields means "ja"; VolgordePercentage 1 picks "% car" and anything else "%
    // moy". Logo removal always starts at "nee".
    const Competitie &c = rCompetitie;
    Text1->setText(rtrim(c.Naam));
    Text2->setText(rtrim(c.SubAanduiding));
    Option1[c.Decimalen == 2 ? 0 : 1]->setChecked(true);
    Option1[c.PuntenInMatrix == -1 ? 3 : 2]->setChecked(true);
    Option1[c.AutoBackup == -1 ? 6 : 7]->setChecked(true);
    Option4[c.VolgordeMoyenne == -1 ? 1 : 0]->setChecked(true);
    Option5[c.VolgordeSerie == -1 ? 1 : 0]->setChecked(true);
    Option3[c.VolgordePercentage == 1 ? 0 : 1]->setChecked(true);
    Option1[5]->setChecked(true);

    // Without a logo file the removal pair is disabled and m_image1Twips stays empty.
    if (!BestandBestaat(sProgrammaMap + kLogoBestand)) {
        Frame4[2]->setEnabled(false);
        return;
    }
    m_image1Twips = toonLogoVoorbeeld(m_logo);
}

void frmWijzigComp::Command2_Click()
{
    const QString naam = rtrim(Text1->text());
    if (naam.isEmpty()) {
        refuse(kGeenNaam, Text1);
        return;
    }

    // The changed fields are gathered aside; rCompetitie takes the record only as it was written.
    Competitie nieuw = rCompetitie;
    QString bestand = sCompetitieBestand;
    // The comparison uses trimmed names, so a difference in trailing spaces alone is not a rename.
    // Only a new name is checked with isTypbareCompetitieNaam and given a new file name.
    const bool hernoemd = naam != rtrim(rCompetitie.Naam);
    if (hernoemd) {
        if (!isTypbareCompetitieNaam(naam)) {
            refuse(kOngeldigeNaam, Text1);
            return;
        }
        bestand = hernoemdInstellingenBestand(naam, sCompetitieBestand);
        // The name is padded to 40 without truncation, because Text1 already stops at 40. The
        // sub-designation below is padded and also cut to 40.
        nieuw.Naam = naam.leftJustified(40);
    }
    nieuw.SubAanduiding = rtrim(Text2->text()).leftJustified(40, QLatin1Char(' '), true);
    // These lines undo the mapping of Form_Load: for example, "3" checked gives Decimalen 3, and
    // "% moy" gives VolgordePercentage 2.
    nieuw.Decimalen = Option1[0]->isChecked() ? 2 : 3;
    nieuw.PuntenInMatrix = Option1[3]->isChecked() ? -1 : 0;
    nieuw.AutoBackup = Option1[6]->isChecked() ? -1 : 0;
    nieuw.VolgordeMoyenne = Option4[1]->isChecked() ? -1 : 0;
    nieuw.VolgordeSerie = Option5[1]->isChecked() ? -1 : 0;
    nieuw.VolgordePercentage = Option3[0]->isChecked() ? 1 : 2;

    // Written onto the record as it stands in the file: the standard round another copy chose
    // meanwhile, and whatever else this window does not show, stays.
    Competitie geschreven;
    // NaamBestaatAl leaves everything unchanged and returns focus to Text1 for another name.
    // EldersGewijzigd closes the window as a cancel.
    switch (schrijfGewijzigdeInstellingen(sCompetitieMap, sCompetitieBestand, bestand, nieuw, &geschreven)) {
    case InstellingenOpgeslagen::Ja:
        break;
    case InstellingenOpgeslagen::NaamBestaatAl:
        refuse(bestaatAl(bestand), Text1);
        return;
    case InstellingenOpgeslagen::EldersGewijzigd:
        // What this window shows is no longer the competition's: nothing here can be saved.
        refuse(kEldersGewijzigd);
        reject();
        return;
    }
    // This is reached only after Ja, so rCompetitie never holds a record that was not written.
    rCompetitie = geschreven;
    // After a rename the file name, the status bar text and the last-competition file follow the
    // new name. A failure of that last write is caught and ignored.
    if (hernoemd) {
        sCompetitieBestand = bestand;
        link::setStatusCompetitie(rtrim(rCompetitie.Naam));
        // The welcome screen offers the competition under its new name even when the program
        // does not reach its normal end; should this write fail, the end of the program tries again.
        try {
            writeLastCompetitionFile();
        } catch (const AppError &) {
        } catch (const FolderRefusal &) {
        }
    }

    // The settings are saved by now, whatever becomes of the logo: a logo that cannot be removed
    // is told after the saving, as the one thing that did not happen.
    std::exception_ptr logoFout;
    // The file is removed first. If removeFile throws, the preview is not cleared and the logo
    // stays shown.
    if (Option1[4]->isChecked()) {
        try {
            removeFile(sProgrammaMap + kLogoBestand);
            wisLogoVoorbeeld(m_logo);
            m_image1Twips = QSize();
            hideLogo();
        } catch (...) {
            logoFout = std::current_exception();
        }
    }

    // The success message comes before any logo error. A FolderRefusal is retold with
    // kLogoNietVerwijderd on a line of its own before its description, and any other exception is
    // reported under kPlaats.
    msgBox(kGereed, MsgButtons::OK, MsgIcon::Information, QStringLiteral("Gereed"));
    if (logoFout) {
        try {
            std::rethrow_exception(logoFout);
        } catch (const FolderRefusal &r) {
            tellFolderRefusal(FolderRefusal(kLogoNietVerwijderd + QStringLiteral("\r\n") + r.description()));
        } catch (...) {
            reportCurrentException(kPlaats);
        }
    }
    // The window accepts even after a logo failure, since the settings were already saved.
    accept();
}

void frmWijzigComp::Command1_Click(int index)
{
    // Index 0 is the name's "?" button and any other index shows the help on the standings order.
    showHelp(index == 0 ? kHelpNaam : kHelpVolgorde);
}

void frmWijzigComp::Toolbar1_ButtonClick(const QString &key)
{
    // Keys other than these two are ignored.
    if (key == QLatin1String("But02"))
        reject();
    else if (key == QLatin1String("But04"))
        showHelp(kHelpVenster);
}

} // namespace sw
