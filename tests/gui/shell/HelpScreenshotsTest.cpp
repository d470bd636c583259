// Pictures of the help browser and the logo window, and a printed topic as a PDF, for a person to
// look at. Written only when SW_SCREENSHOT_DIR names a folder.
#include "shell/HelpBestand.h"
#include "shell/ModStootwerk.h"
#include "shell/frmLogo_laden.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

using swtest::saveScreenshot;
using swtest::screenshotFolder;

TEST(HelpScreenshots, HelpBrowserSearchLogoWindowAndPrintout)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    swtest::TestEnv env;
    // The help file the build made.
    sw::setShippedDataFolders({});
    sw::sClubNaam = QStringLiteral("Biljartvereniging De Keu").leftJustified(40);

    sw::mdiHoofd window;
    window.resize(1280, 900);
    window.show();
    // Without a window manager the window is made the active one by hand, so that F1 reaches it.
    QApplication::setActiveWindow(&window);
    QTest::qWait(50);

    // F1 opens the browser.
    QTest::keyClick(&window, Qt::Key_F1);
    QTest::qWait(50);
    QWidget *help = nullptr;
    for (QMdiSubWindow *sub : window.mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == QLatin1String("frmHelpAlgemeen"))
            help = sub->widget();
    ASSERT_TRUE(help);
    saveScreenshot(&window, QStringLiteral("help_inhoud"));

    auto *tabs = help->findChild<QTabBar *>("TabStrip1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    help->findChild<QLineEdit *>("Text1")->setText(QStringLiteral("moyenne, ronde"));
    help->findChild<QPushButton *>("Command1")->click();
    auto *hits = help->findChild<QListWidget *>("List2");
    ASSERT_GT(hits->count(), 0);
    QTest::mouseClick(hits->viewport(), Qt::LeftButton, {}, hits->visualItemRect(hits->item(1)).center());
    QTest::qWait(50);
    saveScreenshot(&window, QStringLiteral("help_zoeken_moyenne"));

    env.printers.pdfFile = screenshotFolder() + QStringLiteral("/help_printout.pdf");
    help->findChild<QToolBar *>("Toolbar1")->findChild<QAction *>("But03")->trigger();
    ASSERT_FALSE(env.messages.log().isEmpty());
    EXPECT_EQ(env.messages.log().last().text, "Helptekst wordt uitgeprint.");

    // The logo window over a folder of pictures.
    const QString folder = env.tempPath("plaatjes");
    QDir().mkpath(folder);
    QImage logo(900, 400, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 40));
    QPainter p(&logo);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(300, 200), 150, 150);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPoint(600, 200), 150, 150);
    p.end();
    logo.save(folder + QStringLiteral("/clublogo.jpg"), "JPG");
    sw::bCompetitieGeladen = true;
    sw::sCompetitieMap = folder + QStringLiteral("/");
    sw::frmLogo_laden dialog(&window);
    dialog.show();
    auto *files = dialog.findChild<QListWidget *>("File1");
    files->setCurrentRow(0);
    QTest::qWait(50);
    saveScreenshot(&dialog, QStringLiteral("logo_laden"));
    dialog.findChild<QPushButton *>("Command1")->click();
    QTest::qWait(50);
    saveScreenshot(&window, QStringLiteral("hoofd_met_logo"));
}
