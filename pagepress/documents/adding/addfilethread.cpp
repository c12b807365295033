/*
 * Runs on a worker thread and goes through the chosen paths in order. For each path it shows a
 * status line on the UI thread, opens the path with the PDF engine, reads its page count and
 * closes it again. It then drops paths with no pages and reports paths that are already listed. An
 * empty path or a stop request ends the loop. The collected documents go to the dialog, the done
 * flag is set, and a last status update sees that flag and makes the dialog show that the run has
 * ended.
 */
#include "pagepress/documents/adding/addfilethread.h"

#include "pagepress/documents/adding/taddfiletipform.h"
#include "pagepress/documents/pdfengine.h"
#include "pagepress/module/muicontext.h"
#include "uikit/messageservice.h"

#include <QApplication>
#include <QLabel>

namespace {

// The hourglass for the length of a run, set and restored on the UI thread.
class WaitCursor {
public:
    WaitCursor()
    {
        uikit::Thread::Synchronize([] { QApplication::setOverrideCursor(Qt::WaitCursor); });
    }
    ~WaitCursor()
    {
        uikit::Thread::Synchronize([] { QApplication::restoreOverrideCursor(); });
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

AddFileThread::AddFileThread(TAddFileTipForm* dialog)
    : m_dialog(dialog)
{
}

AddFileThread::~AddFileThread()
{
    // Execute() uses this object's members, so the worker must end before they go.
    requestStop();
    WaitFor();
}

void AddFileThread::SetFiles(const QStringList& files, ReportFailures report)
{
    Q_ASSERT(!isStarted());
    m_files = files;
    m_reportFailures = report;
}

void AddFileThread::SetExisting(const QStringList& paths)
{
    Q_ASSERT(!isStarted());
    m_existingPaths = paths;
}

QString AddFileThread::fileNameOf(const QString& path)
{
    // lastIndexOf gives -1 when there is no slash, so mid(0) keeps the whole path: "plain.pdf"
    // stays whole, "/a/b/c.pdf" gives "c.pdf" and "/a/b/" gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

void AddFileThread::Execute()
{
    WaitCursor cursor;
    // Cleared before any status update of this run, so none of them enables OK before the results
    // are handed over.
    m_done.store(false);
    std::vector<AddedDocument> collected;
    PdfEngine& engine = pdfEngine();

    for (const QString& path : std::as_const(m_files)) {
        if (m_stop.load())
            break;
        synchronizeStatus(QStringLiteral("Add File: '%1'.").arg(path));
        if (path.isEmpty())
            break;

        const int32_t handle = engine.open(path);
        if (handle < 0) {
            // Once a stop is requested, a failed open is no longer reported, so no report follows
            // a confirmed cancel.
            if (m_reportFailures == ReportFailures::Yes && !m_stop.load())
                report(QStringLiteral("Fail to open file '%1'.").arg(path));
            continue;
        }
        const int32_t pageCount = engine.pageCount(handle);
        // Closed before the page count is judged, so every handle that opened is closed whichever
        // way the path goes.
        engine.close(handle);
        if (pageCount <= 0)
            continue;
        // Letter case counts: on a case-sensitive file system these are different files.
        if (m_existingPaths.contains(path, Qt::CaseSensitive)) {
            report(QStringLiteral("File '%1' is in the list already.").arg(path));
            continue;
        }
        collected.push_back({fileNameOf(path), path, pageCount});
    }

    // Results go to the dialog before the done flag is set, so the final status update that
    // enables OK comes only after they are in place.
    m_dialog->SetResults(std::move(collected));
    m_done.store(true);
    synchronizeStatus(QStringLiteral("Adding files done."));
}

void AddFileThread::synchronizeStatus(const QString& status)
{
    m_status = status;
    Synchronize([this] { UpdateStatus(); });
}

void AddFileThread::UpdateStatus()
{
    m_dialog->lblInfo()->setText(m_status);
    m_dialog->lblInfo()->repaint();
    if (m_done.load())
        m_dialog->showRunEnded();
}

void AddFileThread::report(const QString& text)
{
    uikit::showMessageOnUiThread(m_dialog, text, muiContext().Title, uikit::MessageButtons::Ok,
                                 uikit::MessageIcon::Information);
}
