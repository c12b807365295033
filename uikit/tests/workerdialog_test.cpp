// The worker dialog's one ending: the worker's own end, a stop after a confirmed question, or
// the two crossing; and an exception that ended the worker is told, not lost.

#include "uikit/testing/guiapp.h"
#include "uikit/testing/scriptedmessageservice.h"
#include "uikit/workerdialog.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>

using uikit::MessageAnswer;
using uikit::ModalResult;

namespace {

// A worker that runs until it is released or stopped; it can fail on the way out.
class GatedWorker final : public uikit::Thread {
public:
    // Releases before waiting so that a worker still blocked on the gate can end; otherwise
    // WaitFor would never return.
    ~GatedWorker() override
    {
        release();
        WaitFor();
    }
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        // Notified after the lock is dropped; Execute checks m_released under the lock, so a
        // release that comes before the wait is not lost.
        m_changed.notify_all();
    }
    // Read by Execute only after the gate opens, so it must be set before release().
    bool failOnEnd = false;

protected:
    void Execute() override
    {
        std::unique_lock lock(m_mutex);
        // The predicate returns at once if release() already ran and guards against spurious
        // wakeups.
        m_changed.wait(lock, [this] { return m_released; });
        // This exception leaves Execute and becomes the thread's fatal exception, which the dialog
        // must report.
        if (failOnEnd)
            throw std::runtime_error("the disk is full");
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
};

// Records which ending it got; the stop question is answered by the scripted message box.
class RecordingDialog final : public uikit::WorkerDialog {
public:
    RecordingDialog()
        : m_gate(new GatedWorker)
    {
        // The dialog takes ownership through the unique_ptr; m_gate is a non-owning pointer to the
        // same worker.
        setWorker(std::unique_ptr<uikit::Thread>(m_gate));
    }
    GatedWorker& gate() { return *m_gate; }
    bool stopAsked() { return askToStop(); }

    int questions = 0, holds = 0, stops = 0, finished = 0, stopped = 0;
    std::function<void()> duringQuestion;

protected:
    bool confirmStop() override
    {
        ++questions;
        // Runs before the scripted answer is taken, so a case can end the worker while the
        // question is open.
        if (duringQuestion)
            duringQuestion();
        return uikit::Messages::instance().show(this, "Stop?", "Test", uikit::MessageButtons::YesNo,
                                                uikit::MessageIcon::None)
               == MessageAnswer::Yes;
    }
    // Counts only the requests to hold, not the releases that follow.
    void holdWorker(bool held) override { holds += held ? 1 : 0; }
    // Stopping opens the gate, so the worker ends the same way as one finishing by itself.
    void stopWorker() override
    {
        ++stops;
        m_gate->release();
    }
    void workerFinished() override
    {
        ++finished;
        setModalResult(ModalResult::Ok);
    }
    void workerStopped() override
    {
        waitForWorker();
        ++stopped;
        setModalResult(ModalResult::Cancel);
    }

private:
    GatedWorker* m_gate;
};

class WorkerDialogTest : public testing::Test {
protected:
    void SetUp() override { guiApp(); }
    uikit::ScriptedMessageService messages;
    // A member, so the scripted box answers for the whole test and stays installed as long as the
    // fixture lives.
    uikit::Messages::Installer install{messages};
};

TEST_F(WorkerDialogTest, AWorkerThatEndsByItselfFinishesTheDialogOnce)
{
    RecordingDialog dialog;
    QTimer::singleShot(0, &dialog, [&] { dialog.gate().release(); });
    EXPECT_EQ(dialog.showModal(), ModalResult::Ok);
    EXPECT_EQ(dialog.finished, 1);
    EXPECT_EQ(dialog.stopped, 0);
    EXPECT_TRUE(messages.calls().isEmpty());
}

TEST_F(WorkerDialogTest, EveryWayTheQuestionAndTheEndCanMeetGivesOneEnding)
{
    struct Case {
        const char* what;
        bool endsDuringQuestion;
        MessageAnswer answer;
        ModalResult result;
        int finished;
        int stopped;
    };
    // Each case pairs an answer with whether the worker ends while the question is open. Yes must
    // give Cancel with one stop, and No must give Ok through the worker's own end, whichever came
    // first.
    const Case cases[] = {
        {"no, then the worker ends", false, MessageAnswer::No, ModalResult::Ok, 1, 0},
        {"yes stops it", false, MessageAnswer::Yes, ModalResult::Cancel, 0, 1},
        {"ends under the question, then no", true, MessageAnswer::No, ModalResult::Ok, 1, 0},
        {"ends under the question, then yes", true, MessageAnswer::Yes, ModalResult::Cancel, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One answer per case: each dialog asks exactly one question.
        messages.queueAnswer(c.answer);
        RecordingDialog dialog;
        if (c.endsDuringQuestion)
            dialog.duringQuestion = [&] {
                dialog.gate().release();
                // A real box runs an event loop: the end notice arrives meanwhile.
                ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.worker().isFinished(); }, 5000));
                QCoreApplication::processEvents();
            };
        QTimer::singleShot(0, &dialog, [&] {
            // After a No with the worker still gated, open the gate so it ends by itself; after a
            // Yes, stopWorker has already opened it.
            if (!dialog.stopAsked() && !c.endsDuringQuestion)
                dialog.gate().release();
        });
        EXPECT_EQ(dialog.showModal(), c.result);
        EXPECT_EQ(dialog.questions, 1);
        // The worker is held once, for the question, in every case.
        EXPECT_EQ(dialog.holds, 1);
        EXPECT_EQ(dialog.finished, c.finished);
        EXPECT_EQ(dialog.stopped, c.stopped);
        // stopWorker runs only on the stopped path, so its count must equal stopped.
        EXPECT_EQ(dialog.stops, c.stopped);
        EXPECT_TRUE(dialog.worker().isFinished());
    }
}

TEST_F(WorkerDialogTest, AnExceptionThatEndedTheWorkerIsToldBeforeTheEnding)
{
    RecordingDialog dialog;
    // Set before the timer releases the gate, so Execute sees it after its wait.
    dialog.gate().failOnEnd = true;
    QTimer::singleShot(0, &dialog, [&] { dialog.gate().release(); });
    EXPECT_EQ(dialog.showModal(), ModalResult::Ok);
    ASSERT_EQ(messages.calls().size(), 1);
    // The only box is the error report carrying the exception's text, since no stop question was
    // asked.
    EXPECT_EQ(messages.calls()[0].text, "The work stopped because of an error: the disk is full");
    EXPECT_EQ(messages.calls()[0].icon, uikit::MessageIcon::Critical);
    // The error still ends the dialog as a finish, giving Ok.
    EXPECT_EQ(dialog.finished, 1);
}

} // namespace
