/*
 * Gives each test fresh folders under a temporary directory, points the program's shared settings
 * and shipped-data lookup at them, and plugs the fakes into the platform; the destructor undoes
 * all of it so the next test starts clean.
 */
#include "support/TestEnv.h"

#include "platform/Services.h"
#include "shell/HelpBestand.h"
#include "shell/ModStootwerk.h"
#include "shell/PrintPaginaKop.h"

#include <QDir>

namespace swtest {

TestEnv::TestEnv()
{
    QDir().mkpath(programFolder());
    QDir().mkpath(competitionFolder());
    QDir().mkpath(dataFolder());
    sw::setShippedDataFolders({dataFolder()});
    sw::resetSharedState();
    sw::sProgrammaMap = programFolder();
    sw::sMeldingTitel = QStringLiteral("Let op!");
    sw::iStandaardRonde = 1;
    sw::vulDisciplineNamen();
    sw::hoofdLogo() = QImage();
    sw::Platform &p = sw::platform();
    p.messages = &messages;
    p.modal = &modal;
    p.clock = &clock;
    p.sound = &sound;
    p.urls = &urls;
    p.instance = &instance;
    p.printDialog = &printDialog;
    p.colorDialog = &colorDialog;
    p.printers = &printers;
}

TestEnv::~TestEnv()
{
    // Drops the platform's pointers to this object's fakes, which are destroyed right after this
    // body.
    sw::platform() = sw::Platform{};
    sw::setShippedDataFolders({});
    sw::resetSharedState();
    sw::hoofdLogo() = QImage();
}

} // namespace swtest
