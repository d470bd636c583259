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

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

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
    w->grab().save(shotFolder() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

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
    if (shotFolder().isEmpty())
        GTEST_SKIP() << "SW_SCREENSHOT_DIR not set";
    swtest::TestEnv env;
    sw::sClubNaam = QStringLiteral("Biljartvereniging De Keu").leftJustified(40);
    writeLogo(env.programFolder() + sw::kLogoBestand);

    sw::mdiHoofd window;
    window.resize(1024, 700);
    window.show();
    QTest::qWait(50);
    save(&window, QStringLiteral("hoofd_geen_competitie"));

    sw::rCompetitie.Naam = QStringLiteral("Libre wintercompetitie 2024").leftJustified(40);
    sw::rCompetitie.StandaardRonde = 2;
    sw::ToonGeladenCompetitie();
    QTest::qWait(50);
    save(&window, QStringLiteral("hoofd_geladen"));

    sw::sHelpTekst = QStringLiteral("U kunt in een competitie 4 ronden spelen.\r\nDit is een proef van het "
                                    "helpscherm met een langere regel die over meer regels doorloopt.");
    env.modal.onNext([](QDialog *d) {
        save(d, QStringLiteral("frmHelp"));
        d->accept();
    });
    sw::showHelpBox();

    env.modal.onNext([](QDialog *d) {
        save(d, QStringLiteral("frmToer"));
        d->accept();
    });
    window.mnuHelpInfo_Click();

    env.modal.onNext([](QDialog *d) {
        save(d, QStringLiteral("frmClubNaam"));
        d->reject();
    });
    window.mnuDiversenClubnaam_Click();
}
