#include "shell/ShellLink.h"

#include "platform/MessageService.h"
#include "records/AppError.h"
#include "shell/ModStootwerk.h"

#include <QWidget>

// Stand-ins until the main window is wired in.
namespace sw::link {

QAction *menuItem(const QString &) { return nullptr; }
QAction *toolButton(const QString &) { return nullptr; }
void BlokkeerMenu(int, bool) {}
void ToonGeladenCompetitie() {}
void SluitCompetitie() {}
void setStatusCompetitie(const QString &) {}
void toonWerkvenster(QWidget *window) { window->show(); }
void ToonHelp() { msgBox(sHelpTekst, MsgButtons::OK, MsgIcon::None, QString()); }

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
