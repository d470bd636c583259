// Pictures of the main window and the shell's dialogs, for a person to look at. They are written
// only when SW_SCREENSHOT_DIR names a folder.
#include "records/RecordFile.h"
#include "shell/Hoofd.h"
#include "shell/ModStootwerk.h"
#include "shell/frmClubNaam.h"
#include "shell/frmHelp.h"
#include "shell/frmToer.h"
#include "shell/mdiHoofd.h"
#include "support/TestEnv.h"
#include "support/WindowHelpers.h"

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using swtest::saveScreenshot;
using swtest::screenshotFolder;

namespace {

// A logo for the pictures: a club emblem wider than high.
void writeLogo(const QString &path)
{
    QImage logo(120, 80, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 40));
    QPainter p(&logo);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(40, 40), 18, 18);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPoint(80, 40), 18, 18);
    p.end();
    logo.save(path, "BMP");
}

} // namespace

TEST(ShellScreenshots, MainWindowAndDialogs)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    swtest::TestEnv env;
    sw::sClubNaam = QStringLiteral("Biljartvereniging De Keu").leftJustified(40);
    writeLogo(env.programFolder() + sw::kLogoBestand);

    sw::mdiHoofd window;
    window.resize(1280, 800);
    window.show();
    QTest::qWait(50);
    saveScreenshot(&window, QStringLiteral("hoofd_geen_competitie"));

    sw::rCompetitie.Naam = QStringLiteral("Libre wintercompetitie 2024").leftJustified(40);
    sw::rCompetitie.StandaardRonde = 2;
    sw::ToonGeladenCompetitie();
    QTest::qWait(50);
    saveScreenshot(&window, QStringLiteral("hoofd_geladen"));

    // The help box with the round chooser's text.
    env.modal.onNext([](QDialog *d) {
        saveScreenshot(d, QStringLiteral("frmHelp"));
        d->accept();
    });
    window.Command1_Click();

    env.modal.onNext([](QDialog *d) {
        saveScreenshot(d, QStringLiteral("frmToer"));
        d->accept();
    });
    window.mnuHelpInfo_Click();

    env.modal.onNext([](QDialog *d) {
        saveScreenshot(d, QStringLiteral("frmClubNaam"));
        d->reject();
    });
    window.mnuDiversenClubnaam_Click();
}
