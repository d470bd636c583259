#pragma once

#include "platform/MessageService.h"

#include <QList>
#include <deque>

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

    void answer(int a) { m_answers.push_back(a); }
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
    std::deque<int> m_answers;
};

} // namespace swtest
