/*
 * The scripted pickers record every call and hand out queued picks first in, first out. An empty
 * queue yields an empty result, which stands for a cancelled dialog. The shell double logs each
 * path and returns the result it was given.
 */
#include "uikit/testing/scriptedservices.h"

namespace uikit {

QStringList ScriptedOpenFileService::chooseFiles(QWidget* owner, const QString& title, const QString& filter)
{
    m_calls.append(Call{owner, title, filter});
    if (m_picks.empty())
        return {};
    QStringList pick = m_picks.front();
    m_picks.pop_front();
    return pick;
}

QString ScriptedFolderBrowserService::chooseFolder(QWidget* owner, const QString& title, const QString& startFolder)
{
    m_calls.append(Call{owner, title, startFolder});
    if (m_picks.empty())
        return {};
    QString pick = m_picks.front();
    m_picks.pop_front();
    return pick;
}

bool ScriptedShellService::open(const QString& pathOrLink)
{
    m_opened.append(pathOrLink);
    return m_result;
}

} // namespace uikit
