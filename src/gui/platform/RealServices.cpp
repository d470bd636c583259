#include "platform/RealServices.h"

#include <QDesktopServices>
#include <QDialog>
#include <QSoundEffect>

namespace sw {

int RealModalRunner::exec(QDialog *dialog) { return dialog->exec(); }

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

void DesktopUrlOpener::open(const QUrl &url) { QDesktopServices::openUrl(url); }

LockFileGuard::LockFileGuard(const QString &dataFolder) : m_lock(dataFolder + QStringLiteral("Stootwerk.lock"))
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
