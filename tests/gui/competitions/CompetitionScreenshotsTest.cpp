// Pictures of the competition windows, for a person to look at. They are written only when
// SW_SCREENSHOT_DIR names a folder.
#include "gui/competitions/CompetitionCommands.h"
#include "competitions/frmKlassen.h"
#include "competitions/frmNieuw04.h"
#include "competitions/frmOpenen.h"
#include "gui/competitions/CompetitionWindows.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"
#include "widgets/FolderBrowser.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTest>

using namespace comptest;

using swtest::saveScreenshot;
using swtest::screenshotFolder;

TEST(CompetitionScreenshots, WizardOpeningAndTables)
{
    // Pictures are only wanted when a folder is given, so the test is skipped otherwise.
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    swtest::TestEnv env;
    // Disables the file menu items and opens step 1, as the menu command does.
    sw::startNewCompetitionWizard();
    QWidget *step = openWindow(QStringLiteral("frmNieuw01"));
    QTest::keyClicks(child<QWidget>(step, QStringLiteral("Text1")),
                     QStringLiteral("Voorjaarscompetitie 2024"));
    QTest::keyClicks(child<QWidget>(step, QStringLiteral("Text2")), QStringLiteral("Libre, dinsdagavond"));
    child<QComboBox>(step, QStringLiteral("Combo1"))->setCurrentIndex(0);
    saveScreenshot(step, QStringLiteral("frmNieuw01"));
    // Command2 moves the wizard on, and openWindow then finds the next step.
    click(step, QStringLiteral("Command2"));
    step = openWindow(QStringLiteral("frmNieuw02"));
    saveScreenshot(step, QStringLiteral("frmNieuw02"));
    click(step, QStringLiteral("Command2"));
    step = openWindow(QStringLiteral("frmNieuw03"));
    saveScreenshot(step, QStringLiteral("frmNieuw03"));
    click(step, QStringLiteral("Command2"));
    step = openWindow(QStringLiteral("frmNieuw04"));
    // Points the browser at the test environment's competition folder so the picture shows its
    // contents.
    static_cast<sw::frmNieuw04 *>(step)->browser()->setFolder(env.competitionFolder());
    saveScreenshot(step, QStringLiteral("frmNieuw04"));
    click(step, QStringLiteral("Command2"));

    // The open-competition window opens on this toggle because none is shown yet.
    sw::WisCompetitieGegevens();
    sw::bCompetitieGeladen = false;
    sw::toggleOpenCompetitionWindow();
    auto *open = static_cast<sw::frmOpenen *>(openWindow(QStringLiteral("frmOpenen")));
    open->browser()->setFolder(env.competitionFolder());
    open->browser()->fileList()->setCurrentRow(0);
    saveScreenshot(open, QStringLiteral("frmOpenen"));
    open->close();

    // The handler is set before the call that shows the dialog, so the picture is taken while the
    // dialog is open.
    env.modal.onNext([](QDialog *d) { saveScreenshot(d, QStringLiteral("frmKlassenN")); });
    sw::showFederationTableNormaal();
    env.modal.onNext([](QDialog *d) { saveScreenshot(d, QStringLiteral("frmKlassenR")); });
    sw::showFederationTableRecreanten();
    // No window is left open for later tests.
    closeAllWindows();
}
