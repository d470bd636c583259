#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QDialog;
class QPrinter;

namespace sw {

class MessageService;

// Runs a modal window of our own. Tests replace it with a hook that acts on the dialog and closes it.
class ModalRunner
{
public:
    virtual ~ModalRunner() = default;
    virtual int exec(QDialog *dialog) = 0;
};

// The printer dialog: one copy, no page range, no selection, printing to a file allowed. False when
// the user cancels.
class PrintDialogService
{
public:
    virtual ~PrintDialogService() = default;
    virtual bool choosePrinter(QPrinter &printer) = 0;
};

class ColorDialogService
{
public:
    virtual ~ColorDialogService() = default;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SoundService
{
public:
    virtual ~SoundService() = default;
    virtual void play(const QString &wavFile) = 0;
    virtual void stop() = 0;
};

// A web address in the user's browser. When no browser can show it, failed is called: at once, or
// later, once the system has looked for one.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url, const std::function<void()> &failed) = 0;
};

// Whether another copy of the program is running. The guard holds its mark for the rest of the run.
class InstanceGuard
{
public:
    virtual ~InstanceGuard() = default;
    virtual bool otherCopyRunning() = 0;
};

class PrinterFactory; // platform/PrinterFactory.h

// The services the windows use instead of calling the system directly. main() installs the real
// ones; a test installs doubles.
struct Platform {
    MessageService *messages = nullptr;
    ModalRunner *modal = nullptr;
    PrintDialogService *printDialog = nullptr;
    ColorDialogService *colorDialog = nullptr;
    Clock *clock = nullptr;
    SoundService *sound = nullptr;
    UrlOpener *urls = nullptr;
    InstanceGuard *instance = nullptr;
    PrinterFactory *printers = nullptr;
};

Platform &platform();

} // namespace sw
