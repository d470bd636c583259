#pragma once

#include "platform/Services.h"

#include <QLockFile>
#include <memory>

class QSoundEffect;

namespace sw {

class RealModalRunner : public ModalRunner
{
public:
    int exec(QDialog *dialog) override;
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class RealSound : public SoundService
{
public:
    RealSound();
    ~RealSound() override;
    void play(const QString &wavFile) override;
    void stop() override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

class DesktopUrlOpener : public UrlOpener
{
public:
    void open(const QUrl &url) override;
};

// A lock file in the data folder marks a running copy; a stale one (its process gone) is taken over.
class LockFileGuard : public InstanceGuard
{
public:
    explicit LockFileGuard(const QString &dataFolder);
    bool otherCopyRunning() override;

private:
    QLockFile m_lock;
};

} // namespace sw
