/*
 * Runs the conversion on the worker thread: each checked document with pages is announced to the
 * view on the UI thread, given a movie name unique within this run, and converted by one tool run
 * whose failures and renames go into the report. Pause and stop share one mutex and condition
 * variable. The UI thread sets the flags and wakes the worker, which checks stop between documents
 * and waits in each page report while paused.
 */
#include "pagepress/conversion/convertthread.h"

#include "pagepress/conversion/commandline.h"
#include "pagepress/conversion/conversionview.h"
#include "pagepress/conversion/outputnames.h"
#include "pagepress/documents/outputtype.h"
#include "pagepress/module/muicontext.h"
#include "uikit/messageservice.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

void showError(const QString& text)
{
    uikit::showMessageOnUiThread(nullptr, text, QStringLiteral("Error"), uikit::MessageButtons::Ok,
                                 uikit::MessageIcon::None);
}

} // namespace

ConvertThread::ConvertThread(ConversionView* form)
    : Form(form)
{
}

ConvertThread::~ConvertThread()
{
    // The worker must end before the runner, report and gate it uses are destroyed.
    WaitFor();
}

void ConvertThread::setPaused(bool paused)
{
    {
        std::lock_guard lock(m_gateMutex);
        m_paused = paused;
    }
    // The notify comes after the lock is released and wakes a page report held in ReportPage.
    m_gateChanged.notify_all();
}

bool ConvertThread::isPaused() const
{
    std::lock_guard lock(m_gateMutex);
    return m_paused;
}

void ConvertThread::setStopped()
{
    {
        std::lock_guard lock(m_gateMutex);
        m_stopped = true;
    }
    m_gateChanged.notify_all();
}

bool ConvertThread::isStopped() const
{
    std::lock_guard lock(m_gateMutex);
    return m_stopped;
}

void ConvertThread::Execute()
{
    const QString folder = muiContext().ExeDir;
    // A fresh set is made for every Execute, so names clash only within one conversion.
    OutputNames names;
    for (const TItemInfo& record : Documents) {
        if (isStopped())
            break;
        if (record.checked == 0)
            continue;
        std::vector<RangePair> ranges;
        const uint32_t total = BuildRangeList(record, ranges);
        // A document without pages is neither shown nor given a name.
        if (total == 0)
            continue;

        FileName = record.name;
        // The total is clamped so that one above INT_MAX stays positive in the view's int.
        PageTotal = static_cast<int>(std::min<uint32_t>(total, std::numeric_limits<int>::max()));
        Synchronize([this] { ShowDocument(); });

        // No document of this conversion may overwrite another's movie.
        const QString baseName = names.claim(OutputBaseName(record.name));
        // One run for all ranges: every run writes the same output file, so runs per range
        // would leave only the last range in it.
        const std::optional<ToolCommand> command = DocumentCommand(folder, OutputFolder, record, ranges, baseName);
        // Stop is checked again after the UI round trip; a document whose type gives no command is
        // skipped without a report entry.
        if (!command || isStopped())
            continue;
        const ToolRunner::Run run = RunTool(*command);
        switch (run.result) {
        case ToolRunner::Result::StartFailed:
        case ToolRunner::Result::WaitFailed:
            showError(record.outputType == AutoPlayOutput ? QStringLiteral("Error on CreateProcess()")
                                                          : QStringLiteral("Error"));
            m_report.addFailure(record.name, QStringLiteral("the converter could not be run"));
            break;
        case ToolRunner::Result::PipeFailed:
            showError(QStringLiteral("Error On CreatePipe()"));
            m_report.addFailure(record.name, QStringLiteral("the converter could not be run"));
            break;
        case ToolRunner::Result::Ended:
            // A rename is reported only for a movie that exists, e.g. a second report.pdf whose
            // movie became report (2).swf.
            if (movieWritten(record, run, OutputPath(OutputFolder, baseName))
                && baseName != OutputBaseName(record.name))
                m_report.addRename(record.path, baseName + QStringLiteral(".swf"));
            break;
        case ToolRunner::Result::Stopped:
            break;
        }
    }
}

bool ConvertThread::movieWritten(const TItemInfo& record, const ToolRunner::Run& run, const QString& moviePath)
{
    // A run the user stopped is no failure of the document.
    if (isStopped())
        return false;
    QString reason = ConverterFailureReason(run.exitCode, run.errorOutput);
    // Exit code 0 with no file at the path still counts as a failure.
    if (reason.isEmpty() && !QFileInfo(moviePath).isFile())
        reason = QStringLiteral("the converter wrote no movie to '%1'").arg(moviePath);
    if (reason.isEmpty())
        return true;
    m_report.addFailure(record.name, reason);
    return false;
}

void ConvertThread::ShowDocument()
{
    Form->StartDocument(FileName, PageTotal);
}

ToolRunner::Run ConvertThread::RunTool(const ToolCommand& command)
{
    // The tool runs in the program folder, and each page it reports goes through ReportPage.
    return m_runner.run(command, muiContext().ExeDir, [this](int page) { ReportPage(page); });
}

void ConvertThread::ReportPage(int page)
{
    {
        std::unique_lock lock(m_gateMutex);
        // The wait holds while paused; the stop flag also ends it, so a stop never leaves the
        // worker blocked.
        m_gateChanged.wait(lock, [this] { return !m_paused || m_stopped; });
        if (m_stopped)
            return;
    }
    // The view is called outside the lock, so the gate is never held during the call.
    Form->PageSeen(page);
}

void ConvertThread::StopTool()
{
    m_runner.stop();
}
