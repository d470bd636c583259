/*
 * Tests the competition overview window: its four tab pages filled from `rCompetitie`, the
 * caramboles and points pages for each method and system, tab switching, the painted side bar,
 * help, the one-page printout, refusing to print without a competition file, and the main menu
 * items that open both windows. Each window is opened with `toon`, which queues a hook on
 * `env.modal` that inspects and closes the dialog. Settings come from `clubavond()`, changed per
 * case before `laad`. The print test places texts with `kolom` and finds body texts below the page
 * header with `onderKop`.
 */
#include "competitions/frmDisciplines.h"
#include "competitions/frmOvComp.h"
#include "gui/competitions/SettingsFixture.h"
#include "platform/RecordingPrinter.h"
#include "shell/PictureBox.h"
#include "shell/mdiHoofd.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <functional>

using namespace settingstest;
using sw::MsgIcon;
using swtest::child;
using swtest::fileBytes;

namespace {

// Queues the hook, opens the window without a parent and checks the hook was used, so a window
// that never went modal fails.
void toon(swtest::TestEnv &env, const std::function<void(QDialog *)> &hook)
{
    env.modal.onNext(hook);
    sw::frmOvComp::toon(nullptr);
    ASSERT_EQ(env.modal.pending(), 0);
}

QString tekst(QDialog *d, const QString &label)
{
    return child<QLabel>(d, label)->text();
}

// An exact match with pure red (255, 0, 0); any other shade counts as not red.
bool rood(QDialog *d, const QString &label)
{
    return child<QLabel>(d, label)->palette().color(QPalette::WindowText) == QColor(0xFF, 0, 0);
}

// Left edge of print column n in the given font, in twips.
double kolom(int n, double size, bool bold)
{
    sw::RecordingPrinter measure;
    measure.setFontName(QStringLiteral("Times New Roman"));
    measure.setFontSize(size);
    measure.setFontBold(bold);
    return measure.columnX(n);
}

// A text below the page header (whose lower rule lies at 2230 twips).
const sw::PrintedText *onderKop(const sw::PrintedDocument &doc, const QString &text)
{
    for (const sw::PrintedText &t : doc.texts)
        if (t.text == text && t.y > 2230)
            return &t;
    return nullptr;
}

} // namespace

TEST(OvComp, CompetitionAndMiscellaneousPages)
{
    swtest::TestEnv env;
    sw::Competitie c = clubavond();
    // Discipline 9 is shown as "Driebanden groot", and `VolgordePercentage` 0 as "% moyenne".
    c.Discipline = 9;
    c.Decimalen = 3;
    c.VolgordePercentage = 0;
    laad(env, c);
    toon(env, [&env](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Overzicht Competitie-gegevens");
        auto *tabs = child<QTabBar>(d, "TabStrip1");
        ASSERT_EQ(tabs->count(), 4);
        EXPECT_EQ(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
                  QStringList({"Competitie", "Caramboles", "Punten", "Diversen"}));
        EXPECT_EQ(child<QGroupBox>(d, "Frame1(1)")->title(), " Bepaling  te maken aantal caramboles ");

        EXPECT_EQ(tekst(d, "Label2(0)"), "Clubavond");
        EXPECT_EQ(tekst(d, "Label2(1)"), "Dinsdag");
        EXPECT_EQ(tekst(d, "Label2(3)"), "Driebanden groot "); // the stored 17 characters
        EXPECT_EQ(tekst(d, "Label2(2)"), "3");
        EXPECT_EQ(tekst(d, "Label3(3)"), "Dan op basis van");
        EXPECT_EQ(tekst(d, "Label4(0)"), "Ja");
        EXPECT_EQ(tekst(d, "Label4(1)"), "Nee");
        EXPECT_EQ(tekst(d, "Label4(2)"), "% moyenne");

        EXPECT_EQ(tekst(d, "Label11(0)"), env.competitionFolder());
        EXPECT_EQ(tekst(d, "Label11(1)"), "Nee");
        EXPECT_EQ(tekst(d, "Label11(2)"), "Ja");
        // No logo: an empty box with a border.
        EXPECT_TRUE(child<QLabel>(d, "Image1")->pixmap().isNull());
        EXPECT_EQ(child<QLabel>(d, "Image1")->frameShape(), QFrame::Box);
        // With no logo the picture box keeps a square 1695 by 1695 twips.
        EXPECT_EQ(static_cast<sw::frmOvComp *>(d)->image1Twips(), QSize(1695, 1695));
        d->accept();
    });

    // A wide logo, and a discipline a damaged record could hold.
    schrijfLogo(200, 100);
    // Changed on the loaded record after `laad`; the window reads `rCompetitie` when it is shown,
    // so no reload is needed.
    sw::rCompetitie.Discipline = 13;
    sw::rCompetitie.VolgordePercentage = 1;
    toon(env, [](QDialog *d) {
        // A discipline outside 1..12 leaves the name empty instead of failing.
        EXPECT_EQ(tekst(d, "Label2(3)"), "");
        EXPECT_EQ(tekst(d, "Label4(2)"), "% caramboles");
        EXPECT_FALSE(child<QLabel>(d, "Image1")->pixmap().isNull());
        EXPECT_EQ(child<QLabel>(d, "Image1")->frameShape(), QFrame::NoFrame);
        // The 200 by 100 logo is scaled to the full 1695 twips width at its 2:1 ratio: 1695 / 2 =
        // 847.5, which rounds to 848.
        EXPECT_EQ(static_cast<sw::frmOvComp *>(d)->image1Twips(), QSize(1695, 848));
        d->accept();
    });
}

TEST(OvComp, CarambolesPageByMethod)
{
    // Methods 1 to 5 check Check1 indices 0 to 4 and each turns one caption red; 9 matches none,
    // so nothing is checked or red.
    const struct {
        qint16 methode;
        int check;           // Check1 index checked, -1 none
        const char *rood;    // caption in red
        QStringList waarden; // Label7(0), Label7(1), Label6(4), Label7(2)
    } cases[] = {
        {1, 0, "Label6(5)", {"25", "5", "Naar boven", ""}},
        {2, 1, "Label6(6)", {"", "", "", ""}},
        {5, 4, "Label6(0)", {"", "", "", ""}},
        {3, 2, "Label6(7)", {"", "", "", ""}},
        {4, 3, "Label6(8)", {"", "", "", "120"}},
        {9, -1, nullptr, {"", "", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.methode);
        swtest::TestEnv env;
        sw::Competitie comp = clubavond();
        comp.CarambolesMethode = c.methode;
        // Set in every case, yet only method 4 shows the 120 in Label7(2); method 1 alone fills
        // the formula fields.
        comp.VastAantalCar = 120;
        laad(env, comp);
        toon(env, [&c](QDialog *d) {
            for (int i = 0; i < 5; ++i) {
                auto *check = child<QCheckBox>(d, QStringLiteral("Check1(%1)").arg(i));
                EXPECT_EQ(check->isChecked(), i == c.check) << i;
                // The check boxes only display the method and must stay disabled in every case.
                EXPECT_FALSE(check->isEnabled());
            }
            for (const char *label : {"Label6(5)", "Label6(6)", "Label6(0)", "Label6(7)", "Label6(8)"})
                EXPECT_EQ(rood(d, label), c.rood && QByteArray(label) == c.rood) << label;
            EXPECT_EQ(QStringList({tekst(d, "Label7(0)"), tekst(d, "Label7(1)"), tekst(d, "Label6(4)"),
                                   tekst(d, "Label7(2)")}),
                      c.waarden);
            d->accept();
        });
    }
}

TEST(OvComp, PointsPageBySystem)
{
    // System s (1..5) checks Check2 index s - 1 and turns Label8(s) red; system 0 does neither.
    const struct {
        qint16 systeem;
        int check;
        const char *rood;
        std::map<int, QString> waarden; // Label9 index -> text; the others empty
    } cases[] = {
        {1,
         0,
         "Label8(1)",
         {{0, "2"}, {1, "1"}, {2, "0"}, {3, "Nee"}, {4, "Ja"}, {5, "Nee"}, {6, "% caramboles"}}},
        {2, 1, "Label8(2)", {{7, "20"}, {8, "1 punt per 1% carambolepercentage"}}},
        {3, 2, "Label8(3)", {{9, "1 punt per 10% moyennepercentage"}}},
        {4, 3, "Label8(4)", {}},
        {5, 4, "Label8(5)", {{10, "25"}, {11, "10"}, {13, "1"}, {12, "0"}, {14, "2"}}},
        {0, -1, nullptr, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.systeem);
        swtest::TestEnv env;
        sw::Competitie comp = clubavond();
        comp.PuntenSysteem = c.systeem;
        // All systems' fields are filled in every case, so each case shows that a system displays
        // only its own fields; for example the 20 turns only under system 2 in Label9(7).
        comp.ExtraPuntRemise = -1;
        comp.WrvOpCar = -1;
        comp.VastAantalBeurten = 20;
        comp.VastBeurtenPunten = 2;
        comp.VariabelBeurtenPunten = 3;
        comp.PlusBeurten = 25;
        comp.PlusGehaald = 10;
        comp.PlusGehaaldPer10 = 1;
        comp.PlusNietGehaaldPer10 = 2;
        laad(env, comp);
        toon(env, [&c](QDialog *d) {
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(child<QCheckBox>(d, QStringLiteral("Check2(%1)").arg(i))->isChecked(), i == c.check)
                    << i;
            for (int i = 1; i <= 5; ++i) {
                const QString label = QStringLiteral("Label8(%1)").arg(i);
                EXPECT_EQ(rood(d, label), c.rood && label == QLatin1String(c.rood)) << i;
            }
            // All 15 Label9 texts are checked, and any index missing from `waarden` must be empty.
            for (int i = 0; i < 15; ++i) {
                const auto it = c.waarden.find(i);
                EXPECT_EQ(tekst(d, QStringLiteral("Label9(%1)").arg(i)),
                          it == c.waarden.end() ? QString() : it->second)
                    << i;
            }
            d->accept();
        });
    }
}

TEST(OvComp, TabsSideBarAndHelp)
{
    swtest::TestEnv env;
    laad(env);
    toon(env, [&env](QDialog *d) {
        QWidget *pages[4];
        for (int i = 0; i < 4; ++i)
            pages[i] = child<QWidget>(d, QStringLiteral("Frame1(%1)").arg(i));
        // At opening all four lie on each other, "Competitie" on top.
        for (QWidget *p : pages)
            EXPECT_TRUE(p->isVisible());
        // A parent's children list runs in stacking order, the last on top, so a higher index for
        // "Competitie" means it lies above the other pages.
        const QObjectList stack = pages[0]->parent()->children();
        for (int i = 1; i < 4; ++i)
            EXPECT_GT(stack.indexOf(pages[0]), stack.indexOf(pages[i]));

        auto *tabs = child<QTabBar>(d, "TabStrip1");
        // Clicking tab 0 twice in a row checks that choosing the page already shown keeps it the
        // only visible one.
        for (int gekozen : {2, 3, 0, 0}) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(gekozen).center());
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(pages[i]->isVisible(), i == gekozen) << gekozen << " " << i;
        }

        // The side bar: 750 twips wide, a gradient from black at the foot, the caption in light grey.
        auto *bar = child<sw::PictureBox>(d, "Picture1");
        // 750 twips at 15 twips per pixel gives 50 pixels.
        EXPECT_EQ(bar->width(), 50);
        EXPECT_EQ(bar->foreColor(), QColor(0xE0, 0xE0, 0xE0));
        EXPECT_EQ(bar->font().family(), "Times New Roman");
        EXPECT_DOUBLE_EQ(bar->font().pointSizeF(), 27.75);
        EXPECT_TRUE(bar->font().bold());
        const QImage &surface = bar->surface();
        ASSERT_FALSE(surface.isNull());
        // The foot of the surface is near black and the top is light, which shows the gradient
        // runs upward from black.
        EXPECT_LT(surface.pixelColor(2, surface.height() - 1).lightness(), 20);
        EXPECT_GT(surface.pixelColor(2, 0).lightness(), 150);

        // The help window is modal, so its closing hook is queued before But05.
        env.modal.onNext([](QDialog *help) { help->accept(); });
        d->findChild<QAction *>("But05")->trigger();
        EXPECT_EQ(sw::sHelpTekst,
                  "U ziet hier alle gegevens van de huidig geladen competitie.\r\n"
                  "Met de knop Printen in de menubalk kunt u alle gegevens uitprinten.\r\n"
                  "\r\n"
                  "Wilt u de gegevens van uw competitie wijzigen, ga dan naar het menu Diversen in "
                  "het Hoofdscherm en dan Competitiegegevens wijzigen. ");
        d->findChild<QAction *>("But02")->trigger();
        EXPECT_FALSE(d->isVisible());
    });
}

TEST(OvComp, PrintedSettingsOnOnePage)
{
    swtest::TestEnv env;
    laad(env);
    // Snapshot of the competition file, to show at the end that opening and printing changed
    // nothing.
    const QByteArray voor = fileBytes(sw::competitiePad());
    toon(env, [](QDialog *d) {
        d->findChild<QAction *>("But03")->trigger();
        d->accept();
    });
    ASSERT_EQ(env.printers.documents().size(), 1);
    const sw::PrintedDocument &doc = env.printers.lastDocument();
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0], sw::PageOrientation::Portrait);
    ASSERT_NE(doc.findText("Overzicht gegevens competitie"), nullptr);
    EXPECT_NE(doc.findText("Pagina  1"), nullptr);
    swtest::expectBox(env.messages, 0, "Overzicht wordt uitgeprint", MsgIcon::Information, "Gereed");

    struct Plaats {
        const char *tekst;
        int kolom;
        bool bold;
    };
    // In print order: bold headings at column 7, and labels at 8 with their values at 30.
    const Plaats plaatsen[] = {
        {"Competitiegegevens", 7, true},
        {"Naam Competitie:", 8, false},
        {"Clubavond", 30, false},
        {"Aantal decimalen:", 8, false},
        {" 2", 30, false},
        {"Bepaling aantal te maken caramboles", 7, true},
        {"Moyenneformule:  25 * moyenne plus  5", 8, false},
        {"Afronding: naar boven", 8, false},
        {"Methode W-R-V, te weten  2 punt(en) bij winst;  1 punt(en) bij remise;  0 punt(en) bij verlies", 8,
         false},
        {"Diversen", 7, true},
    };
    // Each text must lie no higher than the one before, so the rows print in the order listed.
    double vorige = 0;
    for (const Plaats &p : plaatsen) {
        SCOPED_TRACE(p.tekst);
        const sw::PrintedText *t = onderKop(doc, QString::fromLatin1(p.tekst));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->fontName, "Times New Roman");
        EXPECT_EQ(t->fontSize, 11);
        EXPECT_EQ(t->bold, p.bold);
        // The column is measured in the text's own 11-point font, bold or not, since bold
        // characters are wider and move the column's x.
        EXPECT_NEAR(t->x, kolom(p.kolom, 11, p.bold), 0.5);
        EXPECT_GE(t->y, vorige);
        vorige = t->y;
    }
    // A label and its value must share one line.
    EXPECT_EQ(onderKop(doc, "Naam Competitie:")->y, onderKop(doc, "Clubavond")->y);

    // The window wrote nothing.
    EXPECT_EQ(fileBytes(sw::competitiePad()), voor);
    // The record in memory must still match the file byte for byte.
    EXPECT_EQ(sw::rCompetitie.toBytes(), voor);
}

TEST(OvComp, PrintWithoutSettingsFileIsRefused)
{
    swtest::TestEnv env;
    laad(env);
    // With the file gone, printing must be refused before any printer is made.
    QFile::remove(sw::competitiePad());
    toon(env, [](QDialog *d) {
        d->findChild<QAction *>("But03")->trigger();
        // The refusal leaves the window open.
        EXPECT_TRUE(d->isVisible());
        d->accept();
    });
    EXPECT_EQ(env.printers.printersMade, 0);
    swtest::expectBox(env.messages, 0, "Geen competitiebestand gevonden!", MsgIcon::Critical, "Let op!");
    EXPECT_EQ(env.messages.log().size(), 1);
}

// The menu items open the real windows.
TEST(OvComp, MenuItemsOpenTheWindows)
{
    swtest::TestEnv env;
    sw::mdiHoofd hoofd;
    hoofd.show();
    // Closes the disciplines window, which needs no competition.
    env.modal.onNext([](QDialog *d) { d->accept(); });
    hoofd.menuItem("mnuDisciplinesOverzicht")->trigger();
    laad(env);
    // The competition overview item is used only after a competition is loaded and shown in the
    // main window.
    hoofd.ToonGeladenCompetitie();
    env.modal.onNext([](QDialog *d) { d->accept(); });
    hoofd.menuItem("mnuDiversenCompOverzicht")->trigger();
    // The shown dialogs are recorded by object name in order, so this proves each menu item opened
    // its own window.
    EXPECT_EQ(env.modal.shown, (QStringList{"frmDisciplines", "frmOvComp"}));
}
