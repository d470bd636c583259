// Pictures of the competition windows, for a person to look at. They are written only when
// SW_SCREENSHOT_DIR names a folder.
#include "competitions/CompetitieCommands.h"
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

namespace {

QString shotFolder()
{
    const QString dir = qEnvironmentVariable("SW_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    return dir;
}

void save(QWidget *w, const QString &name)
{
    ASSERT_NE(w, nullptr) << name.toStdString();
    QCoreApplication::processEvents();
    w->grab().save(shotFolder() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

} // namespace

TEST(CompetitionScreenshots, WizardOpeningAndTables)
{
    if (shotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    swtest::TestEnv env;
    sw::startNewCompetitionWizard();
    QWidget *step = openWindow(QStringLiteral("frmNieuw01"));
    QTest::keyClicks(child<QWidget>(step, QStringLiteral("Text1")),
                     QStringLiteral("Voorjaarscompetitie 2024"));
    QTest::keyClicks(child<QWidget>(step, QStringLiteral("Text2")), QStringLiteral("Libre, dinsdagavond"));
    child<QComboBox>(step, QStringLiteral("Combo1"))->setCurrentIndex(0);
    save(step, QStringLiteral("frmNieuw01"));
    click(step, QStringLiteral("Command2"));
    step = openWindow(QStringLiteral("frmNieuw02"));
    save(step, QStringLiteral("frmNieuw02"));
    click(step, QStringLiteral("Command2"));
    step = openWindow(QStringLiteral("frmNieuw03"));
    save(step, QStringLiteral("frmNieuw03"));
    click(step, QStringLiteral("Command2"));
    step = openWindow(QStringLiteral("frmNieuw04"));
    static_cast<sw::frmNieuw04 *>(step)->browser()->setFolder(env.competitionFolder());
    save(step, QStringLiteral("frmNieuw04"));
    click(step, QStringLiteral("Command2"));

    sw::WisCompetitieGegevens();
    sw::bCompetitieGeladen = false;
    sw::toggleOpenCompetitionWindow();
    auto *open = static_cast<sw::frmOpenen *>(openWindow(QStringLiteral("frmOpenen")));
    open->browser()->setFolder(env.competitionFolder());
    open->browser()->fileList()->setCurrentRow(0);
    save(open, QStringLiteral("frmOpenen"));
    open->close();

    env.modal.onNext([](QDialog *d) { save(d, QStringLiteral("frmKlassenN")); });
    sw::showFederationTableNormaal();
    env.modal.onNext([](QDialog *d) { save(d, QStringLiteral("frmKlassenR")); });
    sw::showFederationTableRecreanten();
    closeAllWindows();
}
