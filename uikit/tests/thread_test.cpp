/*
 * Tests uikit::Thread. It runs nothing until Start and runs its body once, and Synchronize runs a
 * callable on the UI thread while the worker waits. WaitFor serves those calls but no other
 * events, exceptions reach the right caller, and a worker's message box is shown on the UI thread.
 * LambdaThread wraps a callable as the Execute body and waits for itself when destroyed.
 */
#include "uikit/testing/guiapp.h"
#include "uikit/testing/scriptedmessageservice.h"
#include "uikit/thread.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <stdexcept>

namespace {

QApplication& application()
{
    return guiApp();
}

class LambdaThread final : public uikit::Thread {
public:
    explicit LambdaThread(std::function<void()> body)
        : m_body(std::move(body))
    {
    }
    // Waiting here keeps the locals that the body captures by reference alive until the body has
    // ended.
    ~LambdaThread() override { WaitFor(); }

protected:
    void Execute() override { m_body(); }

private:
    std::function<void()> m_body;
};

TEST(Thread, IsCreatedSuspendedAndNeverRunsUnlessStarted)
{
    application();
    std::atomic<int> runs{0};
    {
        LambdaThread neverStarted([&] { ++runs; });
        EXPECT_FALSE(neverStarted.isStarted());
    } // a thread that had started would be waited for here, and counted
    EXPECT_EQ(runs, 0);
    LambdaThread thread([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    thread.Start();
    // A second Start must not run the body again: runs is still 1 after WaitFor.
    thread.Start();
    thread.WaitFor();
    EXPECT_TRUE(thread.isFinished());
    EXPECT_EQ(runs, 1);
}

TEST(Thread, SynchronizedCallsRunOnTheUiThreadWhileTheWorkerWaits)
{
    QThread* uiThread = application().thread();
    std::atomic<bool> ranOnUiThread{false};
    std::atomic<bool> workerPassedTheCall{false};
    // A plain int is enough: it changes only inside synchronized calls, which run on the UI
    // thread.
    int calls = 0;
    LambdaThread thread([&] {
        for (int i = 0; i < 50; ++i) {
            uikit::Thread::Synchronize([&] {
                ++calls;
                ranOnUiThread = QThread::currentThread() == uiThread;
                // workerPassedTheCall is set only after the loop, so finding it true here would
                // mean Synchronize returned before its call ran.
                EXPECT_FALSE(workerPassedTheCall) << "the worker must wait for its call";
            });
        }
        workerPassedTheCall = true;
    });
    thread.Start();
    // Served by the ordinary event loop while the UI thread is not waiting.
    QTRY_VERIFY_WITH_TIMEOUT(workerPassedTheCall.load(), 5000);
    thread.WaitFor();
    EXPECT_EQ(calls, 50);
    EXPECT_TRUE(ranOnUiThread);
}

TEST(Thread, WaitForServesOnlySynchronizedCalls)
{
    application();
    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });
    std::atomic<bool> lastCallRan{false};
    LambdaThread thread([&] {
        // The sleep lets the UI thread enter WaitFor before the Synchronize call arrives, so only
        // WaitFor can serve it.
        QThread::msleep(30);
        uikit::Thread::Synchronize([&] { lastCallRan = true; });
    });
    thread.Start();
    thread.WaitFor(); // would deadlock if it did not serve the final call
    EXPECT_TRUE(lastCallRan);
    EXPECT_FALSE(timerFired) << "ordinary events wait for the event loop";
    // The zero-delay timer still fires once QTRY gives the event loop a turn.
    QTRY_VERIFY_WITH_TIMEOUT(timerFired, 5000);
}

TEST(Thread, ExceptionsReachTheirCaller)
{
    application();
    std::string caught;
    LambdaThread thread([&] {
        try {
            // An exception thrown on the UI thread inside Synchronize is rethrown in the worker
            // that asked for the call.
            uikit::Thread::Synchronize([] { throw std::runtime_error("from the UI thread"); });
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
        // An exception that leaves Execute is kept by the thread; fatalException() hands it back
        // after WaitFor.
        throw std::logic_error("escaped Execute");
    });
    thread.Start();
    thread.WaitFor();
    EXPECT_EQ(caught, "from the UI thread");
    ASSERT_TRUE(thread.fatalException());
    EXPECT_THROW(std::rethrow_exception(thread.fatalException()), std::logic_error);
}

TEST(Thread, WorkerMessageBoxesAreShownByTheUiThread)
{
    QThread* uiThread = application().thread();
    uikit::ScriptedMessageService messages;
    // For this scope the scripted service is the one Messages::instance() returns.
    uikit::Messages::Installer installed(messages);
    messages.queueAnswer(uikit::MessageAnswer::Yes);
    bool shownOnUiThread = false;
    messages.setOnShow([&](const auto&) { shownOnUiThread = QThread::currentThread() == uiThread; });
    uikit::MessageAnswer answer = uikit::MessageAnswer::No;
    LambdaThread thread([&] {
        // The scripted service answers with the queued Yes, not the Ok that the box's buttons
        // would suggest, which shows this call went through Messages.
        answer = uikit::showMessageOnUiThread(nullptr, "Error on CreateProcess()", "Error", uikit::MessageButtons::Ok,
                                              uikit::MessageIcon::Critical);
    });
    thread.Start();
    thread.WaitFor();
    EXPECT_EQ(answer, uikit::MessageAnswer::Yes);
    EXPECT_TRUE(shownOnUiThread);
    ASSERT_EQ(messages.calls().size(), 1);
    EXPECT_EQ(messages.calls()[0].caption, "Error");
}

} // namespace
