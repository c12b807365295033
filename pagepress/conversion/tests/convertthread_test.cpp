/*
 * Drives ConvertThread against the fake converter in a FakeToolFolder and checks what it starts,
 * what it tells its view and what it reports. Each test fills Documents, and sometimes
 * OutputFolder, then calls Start and WaitFor. It then reads back the tool's recorded runs, the
 * view's calls and the scripted message boxes. Tool scripts with drain, touch and hang hold the
 * tool at a known point, so pausing and stopping can be checked while a page report is in flight.
 */
#include "pagepress/conversion/convertthread.h"

#include "exhausteddescriptors.h"
#include "faketoolfolder.h"
#include "pagepress/conversion/conversionview.h"
#include "pagepress/documents/titeminfo.h"
#include "uikit/testing/guiapp.h"
#include "uikit/testing/scriptedmessageservice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Records what the worker tells its view, and on which thread.
class RecordingView final : public ConversionView {
public:
    struct Document {
        QString name;
        int pageTotal;
    };

    void StartDocument(const QString& name, int pageTotal) override
    {
        // StartDocument must arrive on the GUI thread, so the worker has to hand it over rather
        // than call it from its own thread.
        EXPECT_EQ(QThread::currentThread(), guiApp().thread());
        documents.push_back({name, pageTotal});
    }
    // PageSeen can come from the worker thread while the test polls pages(), hence the lock.
    void PageSeen(int page) override
    {
        std::lock_guard lock(mutex);
        seen.push_back(page);
    }

    std::vector<int> pages()
    {
        // Returns a copy taken under the lock, so the caller can compare it while the worker keeps
        // appending.
        std::lock_guard lock(mutex);
        return seen;
    }

    // Filled only from the GUI thread, as StartDocument checks, so it needs no lock.
    std::vector<Document> documents;

private:
    std::mutex mutex;
    std::vector<int> seen;
};

class ConvertThreadTest : public ::testing::Test {
protected:
    // Makes sure the shared GUI application exists before any thread or view is made.
    void SetUp() override { guiApp(); }
    TItemInfo* addDocument(const QString& name, int pageCount, int outputType = 0, const QString& range = {})
    {
        // Items live in m_documents, and emplace_back may move the earlier ones, so the returned
        // pointer is only good until the next addDocument.
        TItemInfo* item = &m_documents.emplace_back();
        item->name = name;
        item->path = "/docs/" + name;
        item->pageCount = pageCount;
        item->outputType = outputType;
        // Every added document starts checked; a test clears checked itself to leave one out.
        item->checked = 1;
        // Without a range, the page mode stays at its default.
        if (!range.isEmpty()) {
            item->pageMode = PageMode::PageRange;
            item->pageRange = range;
        }
        return item;
    }

    std::vector<TItemInfo> m_documents;
    uikit::ScriptedMessageService messages;
    // Declared after messages, so it is built after the service and destroyed before it. Message
    // boxes go to the scripted service for the fixture's life.
    uikit::Messages::Installer installMessages{messages};
};

TEST_F(ConvertThreadTest, RunsTheToolOncePerCheckedDocumentWithAllItsRanges)
{
    FakeToolFolder folder;
    // The range 1-3 appears twice. The page total of 6 counts it once, and the -p argument lists
    // it once.
    addDocument("ranges.pdf", 10, 0, "1-3,5-7,1-3");
    addDocument("unchecked.pdf", 4)->checked = 0;
    addDocument("all.pages.pdf", 4, 1);

    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    thread.OutputFolder = "/out";
    thread.Start();
    thread.WaitFor();

    ASSERT_EQ(view.documents.size(), 2u);
    EXPECT_EQ(view.documents[0].name, "ranges.pdf");
    EXPECT_EQ(view.documents[0].pageTotal, 6) << "a duplicate range counts once";
    EXPECT_EQ(view.documents[1].name, "all.pages.pdf");
    EXPECT_EQ(view.documents[1].pageTotal, 4);
    EXPECT_TRUE(thread.isFinished());
    EXPECT_TRUE(messages.calls().isEmpty());

    const std::vector<FakeToolRun> runs = folder.runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].program, folder.toolPath());
    // The full argument list for output type 0: the input, -o with the output folder plus base
    // name and .swf, the poly2bitmap and languagedir settings, the merged ranges, then zoom,
    // framerate and --html.
    EXPECT_EQ(runs[0].arguments, (QStringList{"/docs/ranges.pdf", "-o", "/out/ranges.swf", "-s", "poly2bitmap", "-s",
                                              "languagedir=" + folder.path() + "RC2", "-p", "1-3,5-7", "-s", "zoom=72",
                                              "-s", "framerate=2", "--html"}));
    // For type 1 only the head and the tail are pinned; arguments 3 to 6 are not checked. The
    // whole document gives the range 1-4.
    EXPECT_EQ(runs[1].arguments.mid(0, 3), (QStringList{"/docs/all.pages.pdf", "-o", "/out/all.pages.swf"}));
    EXPECT_EQ(runs[1].arguments.mid(7),
              (QStringList{"-s", "simpleviewer", "-t", "-p", "1-4", "-s", "zoom=72", "--html"}));
}

TEST_F(ConvertThreadTest, DocumentsWithNothingToRunAreSkippedSilently)
{
    FakeToolFolder folder;
    // Current-page mode with page 0 gives no range at all.
    addDocument("no-pages.pdf", 3)->pageMode = PageMode::CurrentPage;
    m_documents.back().currentPage = 0;
    // A range wholly beyond the 3 pages gives no range either.
    addDocument("bad-range.pdf", 3, 0, "7-9");
    // Output type 5 is not one the thread handles.
    addDocument("unknown-type.pdf", 3, 5);

    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    thread.Start();
    thread.WaitFor();

    // A document without ranges is not even announced; an unknown output type is announced
    // but starts nothing.
    ASSERT_EQ(view.documents.size(), 1u);
    EXPECT_EQ(view.documents[0].name, "unknown-type.pdf");
    EXPECT_TRUE(folder.runs().empty());
    EXPECT_TRUE(messages.calls().isEmpty());
    EXPECT_TRUE(thread.isFinished());
}

TEST_F(ConvertThreadTest, NoCheckedDocumentEndsAtOnce)
{
    FakeToolFolder folder;
    addDocument("a.pdf", 3)->checked = 0;
    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    thread.Start();
    thread.WaitFor();
    EXPECT_TRUE(view.documents.empty());
    EXPECT_TRUE(folder.runs().empty());
    EXPECT_TRUE(thread.isFinished());
}

TEST_F(ConvertThreadTest, AMissingToolGivesTheErrorBoxOfEachTypeAndGoesOn)
{
    // With no tool in the folder, every start fails.
    FakeToolFolder folder(false);
    addDocument("first.pdf", 2, 0);
    addDocument("second.pdf", 2, 2);
    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    thread.Start();
    thread.WaitFor();

    EXPECT_EQ(view.documents.size(), 2u);
    // Output types 0 and 2 give different error texts. There is one box per document, and the
    // second document is still tried after the first fails.
    EXPECT_EQ(messages.texts(), (QStringList{"Error on CreateProcess()", "Error"}));
    for (const auto& call : messages.calls()) {
        EXPECT_EQ(call.caption, "Error");
        // Error boxes have no owner window and only an OK button.
        EXPECT_EQ(call.owner, nullptr);
        EXPECT_EQ(call.buttons, uikit::MessageButtons::Ok);
    }
    EXPECT_TRUE(thread.isFinished());
}

TEST_F(ConvertThreadTest, NoPipeGivesOneBoxPerRunAndStartsNothing)
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer runtime needs descriptors of its own for its memory checks; with none
    // left it reports false errors. The normal build runs this test.
    GTEST_SKIP() << "descriptor exhaustion cannot run under the sanitizers";
#endif
    FakeToolFolder folder;
    addDocument("first.pdf", 2);
    addDocument("second.pdf", 2);
    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;

    int openError = 0;
    {
        // No descriptor is left while this object lives, so creating the output pipe fails. The
        // thread must start and finish inside this scope, because the descriptors come back when
        // the object goes.
        ExhaustedDescriptors noDescriptors;
        openError = noDescriptors.openError();
        thread.Start();
        thread.WaitFor();
    }
    // EMFILE shows the descriptors really ran out, rather than open failing for some other reason.
    ASSERT_EQ(openError, EMFILE);

    // There is one box per document, and the tool never runs.
    EXPECT_EQ(messages.texts(), (QStringList{"Error On CreatePipe()", "Error On CreatePipe()"}));
    EXPECT_TRUE(folder.runs().empty());
    EXPECT_TRUE(thread.isFinished());
}

TEST_F(ConvertThreadTest, PageReportsWaitWhilePausedAndAreDroppedOnceStopped)
{
    FakeToolFolder folder;
    // This script is for run 1 only. Each print is drained, so it reaches the worker in a read of
    // its own, and the touch marks that the first line has been taken. The run then hangs until
    // killed.
    folder.setScript(
        1, {"print page 2\\n", "drain", "touch read page 2", "print page 3\\n", "drain", "print page 4\\n", "hang"});
    addDocument("first.pdf", 5);
    addDocument("second.pdf", 5);
    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    // Pausing before Start means the first page report is held inside the worker.
    thread.setPaused(true);
    thread.Start();

    // Held: the worker has read the first page line and sits in its report.
    ASSERT_TRUE(folder.waitForFile("read page 2"));
    EXPECT_TRUE(view.pages().empty());
    thread.setPaused(false);
    // Unpausing releases the held report and the later ones, which arrive in order 2, 3, 4.
    QTRY_COMPARE_WITH_TIMEOUT(view.pages(), (std::vector<int>{2, 3, 4}), 5000);

    // A stop confirmed while a report is held drops it, then ends the tool; no later run.
    thread.setStopped();
    // The tool is sitting in hang, so only StopTool ends it; setStopped comes first so the worker
    // does not go on to the next document.
    thread.StopTool();
    thread.WaitFor();
    EXPECT_EQ(view.pages(), (std::vector<int>{2, 3, 4}));
    ASSERT_EQ(folder.runs().size(), 1u);
    // kill with signal 0 only probes the process, and a non-zero result means it no longer exists.
    EXPECT_NE(kill(folder.runs()[0].pid, 0), 0);
    // The second document is never announced.
    EXPECT_EQ(view.documents.size(), 1u);
    EXPECT_TRUE(messages.calls().isEmpty());
    EXPECT_TRUE(thread.isFinished());
}

TEST_F(ConvertThreadTest, AStopWhileAReportIsHeldReturnsWithoutReporting)
{
    FakeToolFolder folder;
    // This uses the same hold as above, but the stop comes without unpausing, so the held page 2
    // must never reach the view.
    folder.setScript({"print page 2\\n", "drain", "touch read page 2", "hang"});
    addDocument("only.pdf", 5);
    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    thread.setPaused(true);
    thread.Start();
    ASSERT_TRUE(folder.waitForFile("read page 2"));
    thread.setStopped();
    thread.StopTool();
    thread.WaitFor();
    EXPECT_TRUE(view.pages().empty());
    EXPECT_TRUE(thread.isFinished());
}

TEST_F(ConvertThreadTest, TheReportNamesAFailedDocumentWithTheToolsLastErrorLine)
{
    FakeToolFolder folder;
    QTemporaryDir out;
    // Run 1 writes a warning and then the real error before exiting with 1. Run 2 prints a page
    // and exits with 0.
    folder.setScript(1, {"complain pdf2swf: warning: a font is missing\\n",
                         "complain pdf2swf: '/docs/broken.pdf': cannot open the PDF file\\n", "exit 1"});
    folder.setScript(2, {"print page 1\\n", "exit 0"});
    addDocument("broken.pdf", 2);
    addDocument("fine.pdf", 2);
    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    thread.OutputFolder = out.path();
    thread.Start();
    thread.WaitFor();

    ASSERT_EQ(folder.runs().size(), 2u) << "a failure does not end the conversion";
    const QVector<ConversionReport::Failure> failures = thread.report().failures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].document, "broken.pdf");
    EXPECT_EQ(failures[0].reason, "'/docs/broken.pdf': cannot open the PDF file");
    // The fake tool writes a movie only for a run that ends with 0, so this file shows the second
    // run completed.
    EXPECT_TRUE(QFileInfo(out.path() + "/fine.swf").isFile());
    EXPECT_TRUE(messages.calls().isEmpty()) << "failures wait for the end";
}

TEST_F(ConvertThreadTest, ARunThatEndsWellButLeavesNoMovieIsAFailure)
{
    FakeToolFolder folder;
    // The output path names a folder: the tool cannot put its file there.
    QTemporaryDir out;
    // A folder at the movie's path makes the fake tool's write fail without notice, while it still
    // exits with 0.
    ASSERT_TRUE(QDir().mkpath(out.path() + "/taken.swf"));
    addDocument("taken.pdf", 1);
    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    thread.OutputFolder = out.path();
    thread.Start();
    thread.WaitFor();
    ASSERT_EQ(thread.report().failures().size(), 1);
    // The reason names the full path where the movie was expected.
    EXPECT_EQ(thread.report().failures()[0].reason, "the converter wrote no movie to '" + out.path() + "/taken.swf'");
}

TEST_F(ConvertThreadTest, DocumentsOfTheSameNameNeverShareAMovie)
{
    FakeToolFolder folder;
    QTemporaryDir out;
    // Left from an earlier conversion: replaced, not avoided.
    QFile(out.path() + "/same.swf").open(QIODevice::WriteOnly);
    addDocument("same.pdf", 1)->path = "/a/same.pdf";
    addDocument("same.pdf", 1)->path = "/b/same.pdf";
    // Names that differ only in case clash, so SAME gets (3) after same and same (2).
    addDocument("SAME.pdf", 1)->path = "/c/SAME.pdf";
    addDocument("other.pdf", 1)->path = "/c/other.pdf";
    RecordingView view;
    ConvertThread thread(&view);
    thread.Documents = m_documents;
    thread.OutputFolder = out.path();
    thread.Start();
    thread.WaitFor();

    QStringList outputs;
    for (const FakeToolRun& run : folder.runs())
        outputs << run.arguments[run.arguments.indexOf("-o") + 1].mid(out.path().size() + 1);
    EXPECT_EQ(outputs, (QStringList{"same.swf", "same (2).swf", "SAME (3).swf", "other.swf"}));
    const QVector<ConversionReport::Rename> renames = thread.report().renames();
    // Only documents that got a numbered name are reported, each with its full document path.
    ASSERT_EQ(renames.size(), 2);
    EXPECT_EQ(renames[0].documentPath, "/b/same.pdf");
    EXPECT_EQ(renames[0].movie, "same (2).swf");
    EXPECT_EQ(renames[1].documentPath, "/c/SAME.pdf");
    EXPECT_EQ(renames[1].movie, "SAME (3).swf");
    EXPECT_TRUE(thread.report().failures().isEmpty());
}

} // namespace
