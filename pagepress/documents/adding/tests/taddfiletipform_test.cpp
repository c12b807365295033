/*
 * Drives TAddFileTipForm and its worker through whole runs, with a scripted PDF engine and a
 * scripted message service installed by the fixture. The engine is given open results and page
 * counts per path, and can hold opens so that the worker blocks inside a file. The message service
 * records each box shown, answers from a queue and can run a hook while a box is up. Tests act on
 * the dialog from the UI thread, through that hook or a polling timer, then check the modal
 * result, the messages, the opened paths and the collected documents.
 */
#include "pagepress/documents/adding/taddfiletipform.h"

#include "pagepress/documents/testing/scriptedpdfengine.h"
#include "pagepress/module/muicontext.h"
#include "pagepress/skin/tssskinbutton.h"
#include "uikit/testing/guiapp.h"
#include "uikit/testing/scriptedmessageservice.h"
#include "uikit/thread.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <thread>

namespace {

using uikit::MessageAnswer;
using uikit::ModalResult;

class AddingDialog : public testing::Test {
protected:
    // The caption of every report comes from this title, which the tests check.
    AddingDialog()
    {
        guiApp();
        m_context.Title = QStringLiteral("Test Converter");
        SetMuiContext(&m_context);
    }
    ~AddingDialog() override { SetMuiContext(nullptr); }

    // Runs `call` on the UI thread every few milliseconds until it returns true.
    void pollUntil(std::function<bool()> call)
    {
        // Parented to m_timerOwner, so each timer is deleted with the fixture; it keeps firing
        // until call first returns true.
        auto* timer = new QTimer(&m_timerOwner);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, call] {
            if (call())
                timer->stop();
        });
        timer->start(2);
    }

    // Waits for the worker of a dialog shown without a modal loop, serving its status updates.
    static void finishRun(TAddFileTipForm& dialog) { dialog.thread()->WaitFor(); }

    static QStringList names(const std::vector<AddedDocument>& documents)
    {
        QStringList result;
        for (const AddedDocument& document : documents)
            result.append(document.name);
        return result;
    }

    MuiContext m_context;
    ScriptedPdfEngine m_engine;
    // Declared after the engine it installs, so it is destroyed before that engine.
    ScopedPdfEngine m_engineInstaller{m_engine};
    uikit::ScriptedMessageService m_messages;
    uikit::Messages::Installer m_messagesInstaller{m_messages};
    QObject m_timerOwner;
};

TEST_F(AddingDialog, RunClosesWithOkByItselfAndKeepsTheDocumentsInOrder)
{
    m_engine.setPageCount(QStringLiteral("/docs/a.pdf"), 3);
    m_engine.setPageCount(QStringLiteral("/docs/sub/b.PDF"), 12);
    TAddFileTipForm dialog;
    dialog.SetFiles({QStringLiteral("/docs/a.pdf"), QStringLiteral("/docs/sub/b.PDF")}, ReportFailures::Yes);

    // No click is needed: once the run has ended, workerFinished closes the dialog with OK.
    EXPECT_EQ(dialog.showModal(), ModalResult::Ok);

    const std::vector<AddedDocument> documents = dialog.TakeResults();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].name, "a.pdf");
    EXPECT_EQ(documents[0].path, "/docs/a.pdf");
    EXPECT_EQ(documents[0].pageCount, 3);
    EXPECT_EQ(documents[1].name, "b.PDF");
    EXPECT_EQ(documents[1].pageCount, 12);
    EXPECT_EQ(dialog.lblInfo()->text(), "Adding files done.");
    EXPECT_TRUE(dialog.btnOK()->isEnabled());
    EXPECT_FALSE(dialog.btnCancel()->isEnabled());
    EXPECT_TRUE(m_messages.calls().isEmpty());
    // One document open at a time, each closed before the next path.
    EXPECT_EQ(m_engine.openDocuments(), 0);
    EXPECT_EQ(m_engine.closeCalls(), 2);
}

TEST_F(AddingDialog, ReportsFollowTheFlagForFailuresButNotForDuplicates)
{
    const QString listedPath = QStringLiteral("/docs/Listed.pdf");
    const QString broken = QStringLiteral("/docs/broken.pdf");
    const QString empty = QStringLiteral("/docs/empty.pdf");
    const QString otherCase = QStringLiteral("/docs/listed.pdf");
    m_engine.setOpenResult(broken, -3);
    m_engine.setPageCount(empty, 0);

    struct Case {
        ReportFailures report;
        QStringList expectedTexts;
    };
    // Path by path: broken.pdf fails to open (-3) and is reported only under Yes; empty.pdf has 0
    // pages and is dropped without a word. Listed.pdf is already listed and reported under both
    // settings; listed.pdf differs only in letter case and is collected.
    const Case cases[] = {
        {ReportFailures::Yes,
         {"Fail to open file '/docs/broken.pdf'.", "File '/docs/Listed.pdf' is in the list already."}},
        {ReportFailures::No, {"File '/docs/Listed.pdf' is in the list already."}},
    };
    for (const Case& c : cases) {
        m_messages.clear();
        // While a report is up, the status line names the file it is about.
        QStringList statusAtReport;
        TAddFileTipForm dialog;
        // Runs while each box is up and records the status line at that moment, which should name
        // the file the report is about.
        m_messages.setOnShow([&](const uikit::ScriptedMessageService::Call& call) {
            statusAtReport.append(dialog.lblInfo()->text());
            EXPECT_EQ(call.owner, &dialog);
            EXPECT_EQ(call.caption, "Test Converter");
            EXPECT_EQ(call.buttons, uikit::MessageButtons::Ok);
            EXPECT_EQ(call.icon, uikit::MessageIcon::Information);
        });
        dialog.SetFiles({broken, empty, listedPath, otherCase}, c.report);
        dialog.SetExisting({listedPath});

        EXPECT_EQ(dialog.showModal(), ModalResult::Ok);

        EXPECT_EQ(m_messages.texts(), c.expectedTexts);
        const QStringList expectedStatus =
            c.report == ReportFailures::Yes
                ? QStringList{"Add File: '/docs/broken.pdf'.", "Add File: '/docs/Listed.pdf'."}
                : QStringList{"Add File: '/docs/Listed.pdf'."};
        EXPECT_EQ(statusAtReport, expectedStatus);
        const std::vector<AddedDocument> documents = dialog.TakeResults();
        // Letter case makes another path; the page-less file goes without a word.
        EXPECT_EQ(names(documents), QStringList{"listed.pdf"});
        // Cleared before the next case, since the hook refers to this iteration's dialog and list.
        m_messages.setOnShow({});
    }
}

TEST_F(AddingDialog, EmptyPathEndsTheRunWithWhatWasCollected)
{
    TAddFileTipForm dialog;
    // The empty second path ends the loop, so /b.pdf is never opened.
    dialog.SetFiles({QStringLiteral("/a.pdf"), QString(), QStringLiteral("/b.pdf")}, ReportFailures::Yes);

    EXPECT_EQ(dialog.showModal(), ModalResult::Ok);

    const std::vector<AddedDocument> documents = dialog.TakeResults();
    EXPECT_EQ(names(documents), QStringList{"a.pdf"});
    EXPECT_EQ(m_engine.openedPaths(), QStringList{"/a.pdf"});
}

TEST_F(AddingDialog, ConfirmedCancelFinishesTheFileInHandAndOpensNoFurtherFile)
{
    // Cancel is confirmed while the duplicate report of file 2 is up: file 1 was collected.
    TAddFileTipForm dialog;
    dialog.SetFiles({"/1.pdf", "/2.pdf", "/3.pdf"}, ReportFailures::Yes);
    dialog.SetExisting({"/2.pdf"});
    // On the duplicate report for /2.pdf, this queues Yes for the cancel question and clicks
    // Cancel from inside the report, so the stop is requested while the worker is still in that
    // report.
    m_messages.setOnShow([&](const uikit::ScriptedMessageService::Call& call) {
        if (!call.text.startsWith("File "))
            return;
        // The question is asked (and answered) before the report's own answer is given.
        m_messages.queueAnswer(MessageAnswer::Yes);
        dialog.btnCancelClick();
    });

    EXPECT_EQ(dialog.showModal(), ModalResult::Cancel);

    EXPECT_EQ(m_messages.texts(),
              (QStringList{"File '/2.pdf' is in the list already.", "Are you sure to stop adding files."}));
    const uikit::ScriptedMessageService::Call question = m_messages.calls().value(1);
    EXPECT_EQ(question.owner, &dialog);
    EXPECT_EQ(question.caption, "Cancel");
    EXPECT_EQ(question.buttons, uikit::MessageButtons::YesNo);
    EXPECT_EQ(question.icon, uikit::MessageIcon::None);
    dialog.thread()->WaitFor();
    // /2.pdf was opened before being found a duplicate; /3.pdf never is, because the loop checks
    // the stop request before each path.
    EXPECT_EQ(m_engine.openedPaths(), (QStringList{"/1.pdf", "/2.pdf"}));
}

TEST_F(AddingDialog, FailedOpenOfTheFileInHandIsNotReportedAfterCancel)
{
    m_engine.setOpenResult("/1.pdf");
    // Opens block until released, so the worker is held inside /1.pdf.
    m_engine.holdOpens();
    TAddFileTipForm dialog;
    dialog.SetFiles({"/1.pdf", "/2.pdf"}, ReportFailures::Yes);
    // Once the worker waits in its open, this confirms cancel and only then lets the open go, so
    // the stop request is already set when the open returns.
    pollUntil([&] {
        if (m_engine.waitingOpens() == 0)
            return false;
        m_messages.queueAnswer(MessageAnswer::Yes);
        dialog.btnCancelClick();
        m_engine.releaseOpens();
        return true;
    });

    EXPECT_EQ(dialog.showModal(), ModalResult::Cancel);
    dialog.thread()->WaitFor();

    // Only the question is shown: the worker skips failure reports once a stop is requested.
    EXPECT_EQ(m_messages.texts(), QStringList{"Are you sure to stop adding files."});
    EXPECT_EQ(m_engine.openedPaths(), QStringList{"/1.pdf"});
}

TEST_F(AddingDialog, AnsweringNoLeavesTheRunGoing)
{
    // The close mark and Escape ask the same question while the run goes on.
    struct Way {
        const char* how;
        std::function<void(TAddFileTipForm&)> ask;
    };
    const Way ways[] = {
        {"close mark", [](TAddFileTipForm& d) { d.btnCloseClick(); }},
        {"Escape", [](TAddFileTipForm& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        m_messages.clear();
        m_engine.holdOpens();
        TAddFileTipForm dialog;
        dialog.SetFiles({"/1.pdf", "/2.pdf", "/3.pdf"}, ReportFailures::Yes);
        pollUntil([&] {
            if (m_engine.waitingOpens() == 0)
                return false;
            // No keeps the run going; the held open is released and all three files end up
            // collected, closing with OK.
            m_messages.queueAnswer(MessageAnswer::No);
            way.ask(dialog);
            m_engine.releaseOpens();
            return true;
        });

        EXPECT_EQ(dialog.showModal(), ModalResult::Ok);
        EXPECT_EQ(m_messages.texts(), QStringList{"Are you sure to stop adding files."});
        const std::vector<AddedDocument> documents = dialog.TakeResults();
        EXPECT_EQ(names(documents), (QStringList{"1.pdf", "2.pdf", "3.pdf"}));
    }
}

TEST_F(AddingDialog, RunEndingUnderTheCancelQuestionStillEndsCancelledOnYes)
{
    TAddFileTipForm dialog;
    dialog.SetFiles({"/1.pdf"}, ReportFailures::Yes);
    m_engine.holdOpens();
    // Inside the question box, this lets the open go and serves the worker's synchronised calls
    // until it finishes. It then delivers the dialog's posted calls, so the end notice arrives
    // before the answer is taken.
    m_messages.setOnShow([&](const uikit::ScriptedMessageService::Call&) {
        // The worker finishes and its end notice arrives while the question is open.
        m_engine.releaseOpens();
        while (!dialog.thread()->isFinished()) {
            uikit::Thread::CheckSynchronize();
            QThread::msleep(1);
        }
        uikit::Thread::CheckSynchronize();
        QCoreApplication::sendPostedEvents(&dialog, QEvent::MetaCall);
        // A real box runs its own event loop, where the dialog's queued work would run.
        QCoreApplication::processEvents();
    });
    // This queued Yes answers the cancel question that btnCancelClick asks below.
    m_messages.queueAnswer(MessageAnswer::Yes);
    pollUntil([&] {
        if (m_engine.waitingOpens() == 0)
            return false;
        dialog.btnCancelClick();
        return true;
    });

    // Yes still wins, although the worker ended while the question was up.
    EXPECT_EQ(dialog.showModal(), ModalResult::Cancel);
}

TEST_F(AddingDialog, CloseMarkAfterTheRunClosesWithOk)
{
    TAddFileTipForm dialog;
    dialog.SetFiles({"/1.pdf"}, ReportFailures::Yes);
    dialog.show(); // not modal: the end event alone does not close it here
    finishRun(dialog);
    ASSERT_TRUE(dialog.btnOK()->isEnabled());

    // OK is enabled after the run, so the close mark takes the OK path and asks nothing.
    dialog.btnCloseClick();

    EXPECT_EQ(dialog.modalResult(), ModalResult::Ok);
    EXPECT_TRUE(m_messages.calls().isEmpty());
}

TEST_F(AddingDialog, DestroyingTheDialogMidRunStopsAndWaitsForTheWorker)
{
    m_engine.holdOpens();
    auto dialog = std::make_unique<TAddFileTipForm>();
    dialog->SetFiles({"/1.pdf", "/2.pdf", "/3.pdf"}, ReportFailures::Yes);
    dialog->show();
    // Serves the worker's status updates while waiting for it to block in its first open.
    while (m_engine.waitingOpens() == 0) {
        uikit::Thread::CheckSynchronize();
        QThread::msleep(1);
    }
    // Lets the held open go only once the dialog's destruction has asked the worker to stop.
    const AddFileThread* worker = dialog->thread();
    std::thread releaser([&] {
        while (!worker->isStopRequested())
            QThread::msleep(1);
        m_engine.releaseOpens();
    });

    // Destroying the dialog stops the worker and waits for it. The releaser lets the held open go
    // once the stop is requested, so the worker finishes /1.pdf and opens nothing more.
    dialog.reset();
    releaser.join();

    EXPECT_EQ(m_engine.openedPaths(), QStringList{"/1.pdf"});
    EXPECT_EQ(m_engine.openDocuments(), 0) << "the file in hand is finished, closed included";
}

TEST_F(AddingDialog, FileNameIsWhatFollowsTheLastSeparator)
{
    EXPECT_EQ(AddFileThread::fileNameOf("/a/b/c.pdf"), "c.pdf");
    EXPECT_EQ(AddFileThread::fileNameOf("plain.pdf"), "plain.pdf");
    EXPECT_EQ(AddFileThread::fileNameOf("/a/b/"), "");
}

} // namespace
