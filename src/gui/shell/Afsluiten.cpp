#include "shell/Afsluiten.h"

#include "platform/MessageService.h"
#include "records/AppError.h"
#include "shell/Backup.h"
#include "shell/ErrorReport.h"
#include "shell/LaatsteCompetitie.h"
#include "shell/ShellLink.h"
#include "shell/Zip.h"

namespace sw
{

namespace
{

MsgIcon iconOf(Notice::Icon icon)
{
    switch (icon) {
    case Notice::Icon::Critical:
        return MsgIcon::Critical;
    case Notice::Icon::Information:
        return MsgIcon::Information;
    case Notice::Icon::None:
        break;
    }
    return MsgIcon::None;
}

void reportError(const AppError &e)
{
    link::ToonFoutmelding(e.number(), e.description(), e.source(), QStringLiteral("form"),
                          QStringLiteral("mdiHoofd"));
}

} // namespace

void HoofdAfsluiten()
{
    // The backup does not depend on the last-competition file: a failure to write that one is
    // reported and the backup is still made.
    try {
        writeLastCompetitionFile();
    } catch (const AppError &e) {
        reportError(e);
    } catch (const FolderRefusal &e) {
        tellFolderRefusal(e);
    }
    try {
        Zip zip;
        if (const std::optional<Notice> notice = automaticBackup(zip))
            msgBox(notice->text, MsgButtons::OK, iconOf(notice->icon), notice->title);
    } catch (const AppError &e) {
        reportError(e);
    } catch (const FolderRefusal &e) {
        tellFolderRefusal(e);
    }
}

} // namespace sw
