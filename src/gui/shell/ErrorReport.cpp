/*
 * Turns any exception into what the user sees. A folder refusal gets its own sentence; everything
 * else becomes an AppError and is shown as the six-line error report, whose text stays in
 * sHelpTekst. reportPlace finds the name the report gives for where the error happened.
 */
#include "shell/ErrorReport.h"

#include "platform/MessageService.h"
#include "shell/FolderChange.h"
#include "shell/ModStootwerk.h"
#include "shell/Settings.h"

#include <QObject>
#include <exception>

namespace sw {
namespace {

// Numbers in messages carry a blank where a minus sign would stand.
QString signedNumber(int n)
{
    // For example, -3 stays "-3" while 3 becomes " 3".
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

bool isWindowName(const QString &name)
{
    return name.startsWith(QLatin1String("frm")) || name.startsWith(QLatin1String("mdi"));
}

// Errors from outside our own code get the number of a failed call.
constexpr int kForeignErrorNumber = 5;

AppError unknownAppError() { return AppError(kForeignErrorNumber, QStringLiteral("Unknown error")); }

} // namespace

AppError toAppError(const std::exception &e)
{
    return AppError(kForeignErrorNumber, QString::fromLocal8Bit(e.what()));
}

void ToonFoutmelding(const AppError &fout, const QString &sSoort, const QString &sPlaats)
{
    const QString crlf = QStringLiteral("\r\n");
    sHelpTekst = QStringLiteral("Error nummer: ") + signedNumber(fout.number()) + crlf +
                 QStringLiteral("Beschrijving: ") + fout.description() + crlf + QStringLiteral("In source: ") +
                 fout.source() + crlf + QStringLiteral("In ") + sSoort + QStringLiteral(" : ") + sPlaats + crlf +
                 crlf + QStringLiteral("Gaarne melden aan ") + settings::kMakerContact;
    msgBox(sHelpTekst, MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Error"));
}

void tellFolderRefusal(const FolderRefusal &refusal)
{
    msgBox(refusal.description(), MsgButtons::OK, MsgIcon::Exclamation, sMeldingTitel);
}

void reportCurrentException(const QString &sPlaats, const QString &sSoort)
{
    try {
        // Rethrowing the active exception lets the catches below sort it by type; with no
        // exception active, std::terminate is called.
        throw;
    } catch (const FolderRefusal &e) {
        tellFolderRefusal(e);
    } catch (const AppError &e) {
        ToonFoutmelding(e, sSoort, sPlaats);
    } catch (const std::exception &e) {
        ToonFoutmelding(toAppError(e), sSoort, sPlaats);
    } catch (...) {
        ToonFoutmelding(unknownAppError(), sSoort, sPlaats);
    }
}

QString reportPlace(const QObject *object)
{
    QString top;
    // Walks up the parent chain. The first frm or mdi name is returned at once; otherwise the last
    // non-empty name seen (the topmost named ancestor) is returned, or an empty string when none
    // is named.
    for (const QObject *o = object; o; o = o->parent()) {
        if (isWindowName(o->objectName()))
            return o->objectName();
        if (!o->objectName().isEmpty())
            top = o->objectName();
    }
    return top;
}

} // namespace sw
