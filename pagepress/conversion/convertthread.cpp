#include "pagepress/conversion/convertthread.h"

#include "pagepress/conversion/commandline.h"
#include "pagepress/conversion/conversionview.h"
#include "pagepress/conversion/outputnames.h"
#include "pagepress/documents/itemlist.h"
#include "pagepress/documents/outputtype.h"
#include "pagepress/module/muicontext.h"
#include "uikit/messageservice.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

std::atomic<ConvertThread*> CurrentConvertThread{nullptr};

namespace {

QString programFolder()
{
    const MuiContext* context = GetMuiContext();
    return context ? context->ExeDir : QString();
}

void showError(const QString& text)
{
    uikit::showMessageOnUiThread(nullptr, text, QStringLiteral("Error"), uikit::MessageButtons::Ok,
                                 uikit::MessageIcon::None);
}

} // namespace

ConvertThread::ConvertThread(ConversionView* form)
    : Form(form)
{
    CurrentConvertThread = this;
}

ConvertThread::~ConvertThread()
{
    WaitFor();
    ConvertThread* self = this;
    CurrentConvertThread.compare_exchange_strong(self, nullptr);
}

void ConvertThread::Execute()
{
    // The view is told of the end however the walk ends, or its modal loop would wait on.
    struct EndNotice {
        ConversionView* view;
        ~EndNotice() { view->ConversionEnded(); }
    } endNotice{Form};

    const QString folder = programFolder();
    OutputNames names;
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        if (Stopped)
            break;
        const TItemInfo& record = *ItemList[i];
        if (record.checked == 0)
            continue;
        std::vector<RangePair> ranges;
        const uint32_t total = BuildRangeList(record, ranges);
        if (total == 0)
            continue;

        FileName = record.name;
        PageTotal = static_cast<int>(std::min<uint32_t>(total, std::numeric_limits<int>::max()));
        Synchronize([this] { ShowDocument(); });

        // No document of this conversion may overwrite another's movie.
        const QString baseName = names.claim(OutputBaseName(record.name));
        // One run for all ranges: every run writes the same output file, so runs per range
        // would leave only the last range in it.
        const std::optional<ToolCommand> command = DocumentCommand(folder, OutputFolder, record, ranges, baseName);
        if (!command || Stopped)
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
            if (movieWritten(record, run, OutputPath(OutputFolder, baseName)) && baseName != OutputBaseName(record.name))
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
    if (Stopped)
        return false;
    QString reason = ConverterFailureReason(run.exitCode, run.errorOutput);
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
    return m_runner.run(command, programFolder(), [this](int page) { ReportPage(page); });
}

void ConvertThread::ReportPage(int page)
{
    if (Stopped)
        return;
    while (Paused) {
        if (Stopped)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    Form->PageSeen(page);
}

void ConvertThread::StopTool()
{
    m_runner.stop();
}
