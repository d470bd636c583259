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

// One copy, no page range, no selection. Printing to a file stays available: on a machine without
// a printer it is the only way to print.
class RealPrintDialog : public PrintDialogService
{
public:
    bool choosePrinter(QPrinter &printer) override;
};

class RealColorDialog : public ColorDialogService
{
public:
    std::optional<QColor> chooseColor(const QColor &initial) override;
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

// The desktop's own opener where there is one: unlike the toolkit's call, it answers only after it has
// looked for a program for the address, so that a desktop without a browser is reported too.
class DesktopUrlOpener : public UrlOpener
{
public:
    void open(const QUrl &url, const std::function<void()> &failed) override;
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
