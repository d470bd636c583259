#include "shell/ShellLink.h"

#include "platform/MessageService.h"
#include "records/AppError.h"
#include "shell/ModStootwerk.h"

#include <QWidget>

// Stand-ins until the main window is wired in.
namespace sw::link {

namespace {
Host *g_host = nullptr;
} // namespace

void setHost(Host *host) { g_host = host; }

QAction *menuItem(const QString &objectName) { return g_host ? g_host->menuItem(objectName) : nullptr; }
QAction *toolButton(const QString &key) { return g_host ? g_host->toolButton(key) : nullptr; }
void BlokkeerMenu(int iGroep, bool bBlokkeer)
{
    if (g_host)
        g_host->BlokkeerMenu(iGroep, bBlokkeer);
}
void ToonGeladenCompetitie() {}
void SluitCompetitie() {}
void setStatusCompetitie(const QString &) {}
void toonWerkvenster(QWidget *window) { window->show(); }
void ToonHelp()
{
    if (g_host)
        g_host->ToonHelp();
    else
        msgBox(sHelpTekst, MsgButtons::OK, MsgIcon::None, QString());
}

void ToonFoutmelding(int number, const QString &description, const QString &source, const QString &sSoort,
                     const QString &sPlaats)
{
    Q_UNUSED(number);
    Q_UNUSED(description);
    Q_UNUSED(source);
    Q_UNUSED(sSoort);
    Q_UNUSED(sPlaats);
}

} // namespace sw::link
