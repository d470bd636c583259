#include "platform/RealServices.h"

#include "platform/FocusReturn.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>

namespace sw {

int RealModalRunner::exec(QDialog *dialog)
{
    const FocusReturn focus;
    return dialog->exec();
}

namespace {

// The file the user last printed to: the dialog proposes it again for the rest of the run.
QString &lastOutputFile()
{
    static QString file;
    return file;
}

} // namespace

bool RealPrintDialog::choosePrinter(QPrinter &printer)
{
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    if (!lastOutputFile().isEmpty())
        printer.setOutputFileName(lastOutputFile());
    const FocusReturn focus;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog proposes its file in the working folder when that lies in the home folder; the
    // first proposal belongs in the home folder itself, named after the printout.
    const QString workingFolder = QDir::currentPath();
    QDir::setCurrent(QDir::homePath());
    const int answer = dialog.exec();
    QDir::setCurrent(workingFolder);
    if (answer != QDialog::Accepted)
        return false;
    if (!printer.outputFileName().isEmpty())
        lastOutputFile() = printer.outputFileName();
    // The printouts print one copy of everything, whatever was touched in the dialog.
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    return true;
}

std::optional<QColor> RealColorDialog::chooseColor(const QColor &initial)
{
    const FocusReturn focus;
    const QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

RealSound::RealSound() = default;
RealSound::~RealSound() = default;

void RealSound::play(const QString &wavFile)
{
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(wavFile));
    m_effect->play();
}

void RealSound::stop()
{
    if (m_effect)
        m_effect->stop();
}

void DesktopUrlOpener::open(const QUrl &url, const std::function<void()> &failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            failed();
        return;
    }
    // No parent: a browser that the opener keeps in the foreground may outlive the program, and the
    // opener with it; it is not stopped when the program ends.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         failed();
                         process->deleteLater();
                     });
    process->start();
}

LockFileGuard::LockFileGuard(const QString &dataFolder)
    : m_lock(dataFolder + QStringLiteral("Stootwerk.lock"))
{
    m_lock.setStaleLockTime(0);
}

bool LockFileGuard::otherCopyRunning()
{
    if (m_lock.isLocked())
        return false;
    if (m_lock.tryLock(0))
        return false;
    m_lock.removeStaleLockFile();
    return !m_lock.tryLock(0);
}

} // namespace sw
