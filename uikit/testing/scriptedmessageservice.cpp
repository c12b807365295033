/*
 * Records each requested box, lets an optional hook inspect it, then answers from the queued
 * answers in order, falling back to the default answer once they run out.
 */
#include "uikit/testing/scriptedmessageservice.h"

namespace uikit {

MessageAnswer ScriptedMessageService::show(QWidget* owner, const QString& text, const QString& caption,
                                           MessageButtons buttons, MessageIcon icon)
{
    m_calls.append(Call{owner, text, caption, buttons, icon});
    // m_calls.back() is the call just appended, so the hook sees this box's own arguments.
    if (m_onShow)
        m_onShow(m_calls.back());
    if (m_answers.empty())
        return m_defaultAnswer;
    MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

QStringList ScriptedMessageService::texts() const
{
    QStringList result;
    for (const Call& call : m_calls)
        result.append(call.text);
    return result;
}

} // namespace uikit
