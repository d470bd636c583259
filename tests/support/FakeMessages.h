#pragma once

#include "platform/MessageService.h"

#include <QList>
#include <deque>
#include <functional>

namespace swtest {

// Message boxes for tests: answers are scripted in order, every box is logged. A box that nobody
// scripted an answer for (one with more than an OK button) fails the test at once.
class FakeMessages : public sw::MessageService
{
public:
    struct Entry {
        sw::MsgIcon icon;
        QString title;
        QString text;
        sw::MsgButtons buttons;
        int defaultButton;
    };

    void answer(int a) { m_answers.push_back({a, {}}); }
    // The same, with something that happens while the box is open (another copy of the program
    // at work while the user reads the question).
    void answer(int a, std::function<void()> meanwhile) { m_answers.push_back({a, std::move(meanwhile)}); }
    int show(const sw::MsgBoxRequest &request) override;

    const QList<Entry> &log() const { return m_log; }
    QStringList texts() const;
    void clear()
    {
        m_log.clear();
        m_answers.clear();
    }

private:
    QList<Entry> m_log;
    struct Scripted {
        int answer;
        std::function<void()> meanwhile;
    };
    std::deque<Scripted> m_answers;
};

} // namespace swtest
