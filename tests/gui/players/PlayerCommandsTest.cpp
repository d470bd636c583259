// The three players windows reached through their menu commands, and pictures of them for a person
// to look at (written only when SW_SCREENSHOT_DIR names a folder).
#include "gui/shell/CommandFixture.h"
#include "players/frmBondsnummer.h"
#include "players/frmCheck.h"
#include "players/frmNaamplaatjes.h"
#include "records/Lid.h"
#include "records/Speler.h"
#include "shell/PrintPaginaKop.h"
#include "support/WindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace cmdtest;

namespace {

// Writes five players, each with the same caramboles in all four rounds. A member record is
// written only where lid is set, so Bos is a player without a member. De Vries's member name
// differs from his player name only in case. Members get their caramboles in discipline 1 and 50
// in discipline 5. Only Zwart's KadristDiscipline is 5.
void fillCompetition()
{
    const sw::RecordFile leden(sw::programmaPad(sw::kLedenBestand), sw::Lid::Length);
    const sw::RecordFile spelers(sw::spelersPad(), sw::Speler::Length);
    struct P {
        qint32 nr;
        const char *naam;
        const char *vl;
        qint16 car;
        bool lid;
        const char *lidNaam;
        qint16 kd;
    };
    const P ps[] = {
        {101, "Jansen", "P.", 45, true, "Jansen", 0},
        {102, "de Vries", "K.L.", 30, true, "De Vries", 0},
        {103, "Bos", "A.", 28, false, "", 0},
        {104, "Zwart", "H.", 60, true, "Zwart", 5},
        {105, "van den Heuvel", "J.", 38, true, "van den Heuvel", 0},
    };
    for (const P &p : ps) {
        sw::Speler s;
        s.Nummer = p.nr;
        s.Achternaam = QString::fromUtf8(p.naam);
        s.Voorletters = QString::fromUtf8(p.vl);
        for (int r = 1; r <= 4; ++r)
            s.Caramboles(r) = p.car;
        spelers.append(s.toBytes());
        if (!p.lid)
            continue;
        sw::Lid l;
        l.Nummer = p.nr;
        l.Achternaam = QString::fromUtf8(p.lidNaam);
        l.Voorletters = QString::fromUtf8(p.vl);
        l.KadristDiscipline = p.kd;
        l.Caramboles(1) = p.car;
        l.Caramboles(5) = 50;
        leden.append(l.toBytes());
    }
}

// Runs four times. Each command is closed once by triggering it again and once by its frame.
// load() comes first each time, so every run starts from the same lock flags and an empty message
// log.
TEST_F(CommandTest, PlayersCheckAndNamePlatesOpenInAFixedFrameAndCloseBothWays)
{
    for (const auto &[command, name] :
         {std::pair{"mnuSpelersCheck", "frmCheck"}, {"mnuSpelersNaamplaatjes", "frmNaamplaatjes"}}) {
        for (const bool byFrame : {false, true}) {
            SCOPED_TRACE(testing::Message() << command << (byFrame ? " closed by its frame" : ""));
            load();
            env.messages.clear();
            // The flags are read before opening, so the end can show that closing gives back every
            // lock the window took.
            const auto before = flags();
            trigger(command);
            ASSERT_EQ(openWindows(), QStringList{name});
            QWidget *w = openWindow(name);
            auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget());
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame->pos(), QPoint(0, 0));
            // Equal minimum and maximum sizes keep the frame from being resized.
            EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
            EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_TRUE(sw::hasCheckMark(window->menuItem(command)));
            // While either window is open, renumbering and the results menu stay unavailable.
            EXPECT_FALSE(window->menuItem("mnuSpelersBondsnummer")->isEnabled());
            EXPECT_FALSE(window->menuItem("mnuUitslagen")->isEnabled()) << "group 6 locked";
            if (byFrame)
                closeByItsFrame(name);
            else
                trigger(command);
            EXPECT_TRUE(openWindows().isEmpty());
            EXPECT_EQ(flags(), before);
            // Any box that appeared is printed with the failure, texts joined by " | ".
            EXPECT_TRUE(env.messages.log().isEmpty()) << env.messages.texts().join(" | ").toStdString();
        }
    }
}

TEST_F(CommandTest, RenumberingRunsModallyWithoutLock)
{
    load();
    const auto before = flags();
    QString shown;
    // The handler gets the next modal dialog. Rejecting it ends the renumbering window unchanged.
    // The equal flags afterwards show the command took no lock.
    env.modal.onNext([&](QDialog *d) {
        shown = d->objectName();
        EXPECT_TRUE(qobject_cast<sw::frmBondsnummer *>(d));
        d->reject();
    });
    trigger("mnuSpelersBondsnummer");
    EXPECT_EQ(shown, QStringLiteral("frmBondsnummer"));
    EXPECT_EQ(flags(), before);
    EXPECT_TRUE(env.messages.log().isEmpty());
}

TEST_F(CommandTest, PlayerWindowScreenshots)
{
    // Pictures are written only when SW_SCREENSHOT_DIR names a folder; otherwise the whole test is
    // skipped.
    if (swtest::screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    load({}, 1, 3);
    sw::rCompetitie.Discipline = 1;
    fillCompetition();
    // A solid 240 by 160 image becomes the main logo, and a logo file is written in the program
    // folder as well.
    QImage logo(240, 160, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 160));
    sw::hoofdLogo() = logo;
    write(sw::programmaPad(sw::kLogoBestand), "BM");

    trigger("mnuSpelersCheck");
    QWidget *check = openWindow("frmCheck");
    ASSERT_TRUE(check);
    swtest::saveScreenshot(check, QStringLiteral("frmCheck"));
    // Triggering the check command again closes its window before the name-plates window opens.
    trigger("mnuSpelersCheck");

    trigger("mnuSpelersNaamplaatjes");
    QWidget *plates = openWindow("frmNaamplaatjes");
    ASSERT_TRUE(plates);
    swtest::saveScreenshot(plates, QStringLiteral("frmNaamplaatjes"));
    // Check1, Check2, Option1(1) and Check4 are clicked at (6,8) inside each widget rather than at
    // its centre. The second picture then shows these choices.
    for (const char *box : {"Check1", "Check2"})
        QTest::mouseClick(plates->findChild<QCheckBox *>(box), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(plates->findChild<QRadioButton *>("Option1(1)"), Qt::LeftButton, {}, QPoint(6, 8));
    QTest::mouseClick(plates->findChild<QCheckBox *>("Check4"), Qt::LeftButton, {}, QPoint(6, 8));
    // The colour dialog that Command3 opens answers with the queued dark red.
    env.colorDialog.answers = {QColor(160, 0, 0)};
    QTest::mouseClick(plates->findChild<QWidget *>("Command3"), Qt::LeftButton);
    swtest::saveScreenshot(plates, QStringLiteral("frmNaamplaatjes_groot"));
    trigger("mnuSpelersNaamplaatjes");

    // The dialog is shown inside the handler so it is on screen for the picture. Combo1 at index 2
    // and "1031" typed in Text1 fill the form before it is rejected.
    env.modal.onNext([](QDialog *d) {
        d->show();
        auto *combo = d->findChild<QComboBox *>("Combo1");
        combo->setCurrentIndex(2);
        QTest::keyClicks(d->findChild<QLineEdit *>("Text1"), "1031");
        swtest::saveScreenshot(d, QStringLiteral("frmBondsnummer"));
        d->reject();
    });
    trigger("mnuSpelersBondsnummer");
}

} // namespace
