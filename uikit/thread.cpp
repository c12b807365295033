/*
 * Runs each worker's Execute() on its own std::thread and lets workers hand calls to the UI thread
 * through one process-wide queue. A worker queues a pointer to a request on its stack, wakes both
 * WaitFor() and the event loop, then sleeps until the UI thread marks the request done.
 * CheckSynchronize() drains the queue on the UI thread and stores any exception for the worker to
 * rethrow. WaitFor() on the UI thread serves requests until the worker's finished flag is set and
 * the queue is empty, then joins.
 */
#include "uikit/thread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace uikit {

namespace {

struct SyncRequest {
    const std::function<void()>* call;
    bool done = false;
    std::exception_ptr error;
};

// The calls waiting for the UI thread. One mutex and one condition variable serve both the
// workers waiting for their call to be run and the UI thread waiting in WaitFor().
struct SyncQueue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<SyncRequest*> pending;
};

SyncQueue& syncQueue()
{
    static SyncQueue queue;
    return queue;
}

bool onUiThread()
{
    QCoreApplication* application = QCoreApplication::instance();
    // With no application object, every thread counts as the UI thread, so Synchronize() runs
    // calls directly.
    return !application || application->thread() == QThread::currentThread();
}

} // namespace

Thread::Thread() = default;

Thread::~Thread()
{
    if (m_started)
        WaitFor();
}

void Thread::Start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread = std::thread(&Thread::run, this);
}

void Thread::run()
{
    try {
        Execute();
    } catch (...) {
        m_fatalException = std::current_exception();
    }
    if (m_endNotice)
        m_endNotice();
    SyncQueue& queue = syncQueue();
    {
        std::lock_guard lock(queue.mutex);
        // The flag is stored under the queue mutex so a waiter between its predicate check and its
        // sleep cannot miss it.
        m_finished.store(true, std::memory_order_release);
    }
    queue.changed.notify_all();
}

void Thread::WaitFor()
{
    if (!m_started)
        return;
    if (onUiThread()) {
        SyncQueue& queue = syncQueue();
        for (;;) {
            CheckSynchronize();
            std::unique_lock lock(queue.mutex);
            queue.changed.wait(lock, [&] { return isFinished() || !queue.pending.empty(); });
            // A request queued just as the worker ends is still served before the join.
            if (isFinished() && queue.pending.empty())
                break;
        }
    }
    if (m_thread.joinable())
        m_thread.join();
}

void Thread::Synchronize(const std::function<void()>& call)
{
    if (onUiThread()) {
        call();
        return;
    }
    SyncQueue& queue = syncQueue();
    // The request stays valid because this call returns only after done is set.
    SyncRequest request{&call, false, nullptr};
    {
        std::lock_guard lock(queue.mutex);
        queue.pending.push_back(&request);
    }
    queue.changed.notify_all();
    // Wakes the UI thread's event loop; WaitFor() finds the request through the queue.
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [] { CheckSynchronize(); }, Qt::QueuedConnection);

    std::unique_lock lock(queue.mutex);
    queue.changed.wait(lock, [&] { return request.done; });
    if (request.error)
        std::rethrow_exception(request.error);
}

bool Thread::CheckSynchronize()
{
    SyncQueue& queue = syncQueue();
    bool ranAny = false;
    for (;;) {
        SyncRequest* request = nullptr;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.pending.empty())
                return ranAny;
            request = queue.pending.front();
            queue.pending.pop_front();
        }
        try {
            (*request->call)();
        } catch (...) {
            request->error = std::current_exception();
        }
        {
            // done is set after the call and its error, so the worker never reads an unset error.
            std::lock_guard lock(queue.mutex);
            request->done = true;
        }
        queue.changed.notify_all();
        ranAny = true;
    }
}

} // namespace uikit
