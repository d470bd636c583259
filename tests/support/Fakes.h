#pragma once

#include "platform/Services.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

namespace swtest {

// Modal windows in tests: the hook acts on the dialog (types, clicks, closes it) and the runner
// returns the dialog's result. A dialog with no hook queued fails the test instead of blocking.
class FakeModal : public sw::ModalRunner
{
public:
    using Hook = std::function<void(QDialog *)>;
    void onNext(Hook hook) { m_hooks.push_back(std::move(hook)); }
    int exec(QDialog *dialog) override;
    QStringList shown; // objectName of every dialog run
    int pending() const { return static_cast<int>(m_hooks.size()); }

private:
    std::deque<Hook> m_hooks;
};

class FakeClock : public sw::Clock
{
public:
    QDateTime current = QDateTime(QDate(2024, 3, 15), QTime(20, 0));
    QDateTime now() const override { return current; }
};

class FakeSound : public sw::SoundService
{
public:
    QStringList played;
    int stops = 0;
    void play(const QString &wavFile) override { played << wavFile; }
    void stop() override { ++stops; }
};

class FakeUrls : public sw::UrlOpener
{
public:
    QList<QUrl> opened;
    bool noBrowser = false; // the system finds no browser for the address
    void open(const QUrl &url, const std::function<void()> &failed) override
    {
        opened << url;
        if (noBrowser)
            failed();
    }
};

class FakeInstance : public sw::InstanceGuard
{
public:
    bool running = false;
    bool otherCopyRunning() override { return running; }
};

class FakePrintDialog : public sw::PrintDialogService
{
public:
    std::deque<bool> answers; // true: OK; an empty queue accepts
    int shown = 0;
    bool choosePrinter(QPrinter &) override
    {
        ++shown;
        if (answers.empty())
            return true;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

class FakeColorDialog : public sw::ColorDialogService
{
public:
    std::deque<std::optional<QColor>> answers; // nullopt: cancelled
    std::optional<QColor> chooseColor(const QColor &initial) override
    {
        if (answers.empty())
            return initial;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace swtest
