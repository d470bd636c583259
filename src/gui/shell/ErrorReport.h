#pragma once

#include "records/AppError.h"
#include "shell/FolderLock.h"

#include <exception>

#include <QString>
#include <utility>

class QObject;

namespace sw {

// The one error report: six lines in a box titled "Error" with the critical icon. The text is
// built in sHelpTekst and stays there. sSoort is "form" for a window, "modStootwerk" for the
// start-up; sPlaats names the window (and procedure) or "Main".
void ToonFoutmelding(const AppError &fout, const QString &sSoort, const QString &sPlaats);

// A library's error (a std::exception) in the report's terms.
AppError toAppError(const std::exception &e);

// The name the report gives for an error raised in an object: the objectName of the nearest
// window of ours ("frm..." or "mdi...") that holds it, else the top window's objectName.
QString reportPlace(const QObject *object);

// Another copy of the program at work in a folder, or a stopped change there that cannot be
// finished: no fault of the program. The user is told its sentence (exclamation icon, title
// sMeldingTitel), never the error report.
void tellFolderRefusal(const FolderRefusal &refusal);

// Runs a write that checks under the lock what the window chose earlier. Where that choice no
// longer stands (ChoiceGone), refresh first shows the window as the files hold it now; the refusal
// then goes on to be told like any other.
template <class Write, class Refresh> auto refreshedWhenChoiceGone(Write &&write, Refresh &&refresh)
{
    try {
        return std::forward<Write>(write)();
    } catch (const ChoiceGone &) {
        std::forward<Refresh>(refresh)();
        throw;
    }
}

// Reports the exception being handled (call it only inside a catch block) as raised in a window.
void reportCurrentException(const QString &sPlaats, const QString &sSoort = QStringLiteral("form"));

// Runs a handler; an error escaping it is reported under sPlaats and the program goes on.
template <class F> void guarded(const QString &sPlaats, F &&handler)
{
    try {
        std::forward<F>(handler)();
    } catch (...) {
        reportCurrentException(sPlaats);
    }
}

} // namespace sw
