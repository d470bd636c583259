// Pictures of the settings windows and their printouts, for a person to look at. They are written
// only when SW_SCREENSHOT_DIR names a folder.
#include "competitions/frmDisciplines.h"
#include "competitions/frmOvComp.h"
#include "competitions/frmWijzigComp.h"
#include "gui/competitions/CompetitionWindows.h"
#include "shell/ModStootwerk.h"
#include "support/TestEnv.h"

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QTabBar>

using swtest::saveScreenshot;
using swtest::screenshotFolder;

namespace {

// Loads a sample competition: the load flags and file name are set, the record in memory is filled
// field by field and written as the settings file, and a logo is drawn into the program folder so
// the windows show a preview.
void laadVoorbeeld(const swtest::TestEnv &env)
{
    sw::sCompetitieMap = env.competitionFolder();
    sw::sCompetitieBestand = QStringLiteral("Voorjaar 2024_SW007.swc");
    sw::bCompetitieGeladen = true;
    // A reference, so these assignments change sw::rCompetitie itself, and the file written below
    // holds the same bytes the windows read from memory.
    sw::Competitie &c = sw::rCompetitie;
    c.Kenmerk = sw::Competitie::KenmerkWaarde;
    c.StandaardRonde = 1;
    c.Naam = QStringLiteral("Voorjaar 2024").leftJustified(40);
    c.SubAanduiding = QStringLiteral("Libre, dinsdagavond").leftJustified(40);
    c.Discipline = 3;
    c.Decimalen = 3;
    c.PuntenInMatrix = -1;
    c.AutoBackup = -1;
    c.CarambolesMethode = 1;
    c.Factor = 25;
    c.Opteller = 5;
    c.Afronding = 2;
    c.VolgordeMoyenne = -1;
    c.VolgordeSerie = 0;
    c.VolgordePercentage = 1;
    c.PuntenSysteem = 1;
    c.PuntenWinst = 2;
    c.PuntenRemise = 1;
    c.PuntenVerlies = 0;
    c.ExtraPuntWinst = -1;
    c.WrvOpCar = -1;
    swtest::writeBytes(sw::competitiePad(), c.toBytes());

    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(QColor(0x20, 0x60, 0xa0));
    QPainter p(&logo);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Arial"), 28, QFont::Bold));
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("BC"));
    // The painter is ended before the save, so the drawn text is finished in the image when it is
    // written.
    p.end();
    logo.save(sw::sProgrammaMap + sw::kLogoBestand);
}

} // namespace

TEST(SettingsScreenshots, WindowsAndPrintouts)
{
    // Without a target folder there is nowhere to put the pictures, so the test is skipped rather
    // than failed.
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    swtest::TestEnv env;
    laadVoorbeeld(env);

    // The hook runs on the next modal window, the one toon opens, and pictures it while it is
    // shown.
    env.modal.onNext([](QDialog *d) { saveScreenshot(d, QStringLiteral("frmWijzigComp")); });
    sw::frmWijzigComp::toon(nullptr);

    env.modal.onNext([](QDialog *d) {
        auto *tabs = d->findChild<QTabBar *>(QStringLiteral("TabStrip1"));
        // Each of the four tabs is made current in turn and pictured; i + 1 numbers the files 1 to
        // 4.
        for (int i = 0; i < 4; ++i) {
            tabs->setCurrentIndex(i);
            saveScreenshot(d, QStringLiteral("frmOvComp_%1").arg(i + 1));
        }
    });
    sw::frmOvComp::toon(nullptr);

    env.modal.onNext([](QDialog *d) { saveScreenshot(d, QStringLiteral("frmDisciplines")); });
    sw::frmDisciplines::toon(nullptr);

    // The target is set before each print, so each printout lands in its own PDF.
    env.printers.pdfFile = screenshotFolder() + QStringLiteral("/PrintGegevens.pdf");
    sw::frmOvComp::PrintGegevens();
    env.printers.pdfFile = screenshotFolder() + QStringLiteral("/Disciplines.pdf");
    sw::frmDisciplines::PrintLijstje();
    EXPECT_EQ(env.messages.texts(), (QStringList{QStringLiteral("Overzicht wordt uitgeprint"),
                                                 QStringLiteral("Lijstje wordt uitgeprint")}));
}
