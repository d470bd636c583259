/*
 * Logs each message box request, then answers it with the front of the scripted queue, running
 * that answer's meanwhile action first. texts() returns the logged texts in the order the boxes
 * were shown.
 */
#include "support/FakeMessages.h"

#include <gtest/gtest.h>

namespace swtest {

int FakeMessages::show(const sw::MsgBoxRequest &request)
{
    m_log.append({request.icon, request.title, request.text, request.buttons, request.defaultButton});
    if (!m_answers.empty()) {
        const Scripted a = m_answers.front();
        m_answers.pop_front();
        if (a.meanwhile)
            a.meanwhile();
        return a.answer;
    }
    // When no answer is scripted, a box whose only button is OK passes as OK.
    if (request.buttons == sw::MsgButtons::OK)
        return sw::Answer::OK;
    ADD_FAILURE() << "unscripted message box: " << request.text.toStdString();
    return sw::Answer::Cancel;
}

QStringList FakeMessages::texts() const
{
    QStringList out;
    for (const auto &e : m_log)
        out << e.text;
    return out;
}

} // namespace swtest
