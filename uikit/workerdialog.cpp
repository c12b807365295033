#include "uikit/workerdialog.h"

#include "uikit/messageservice.h"

#include <QGuiApplication>

#include <exception>

namespace uikit {

namespace {

QString describe(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("an unknown error");
    }
}

} // namespace

WorkerDialog::WorkerDialog(QWidget* owner)
    : Form(owner)
{
}

WorkerDialog::~WorkerDialog()
{
    // The derived part is gone already: only the thread's own wait is left to do.
    if (m_worker)
        m_worker->WaitFor();
}

void WorkerDialog::setWorker(std::unique_ptr<Thread> worker)
{
    Q_ASSERT(m_state == State::Idle);
    m_worker = std::move(worker);
    // Posted from the worker thread as its last step; the worker is waited for before this
    // dialog goes, so the notice never outlives it.
    m_worker->setEndNotice(
        [this] { QMetaObject::invokeMethod(this, &WorkerDialog::workerEnded, Qt::QueuedConnection); });
}

void WorkerDialog::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (m_state != State::Idle || !m_worker)
        return;
    m_state = State::Running;
    m_worker->Start();
}

bool WorkerDialog::askToStop()
{
    if (m_state != State::Running)
        return m_state == State::Stopping;
    m_state = State::Asking;
    holdWorker(true);
    const bool stop = confirmStop();
    if (!stop) {
        holdWorker(false);
        m_state = State::Running;
        // The end that came under the question is handled once the caller is done with
        // its answer (a close query must not see a result it did not set).
        if (m_endArrived)
            QMetaObject::invokeMethod(this, &WorkerDialog::finish, Qt::QueuedConnection);
        return false;
    }
    m_state = State::Stopping;
    stopWorker();
    workerStopped();
    return true;
}

void WorkerDialog::stopAndWait()
{
    m_state = State::Stopping;
    stopWorker();
    waitForWorker();
}

void WorkerDialog::waitForWorker()
{
    m_worker->WaitFor(); // serves the worker's synchronised calls meanwhile
    reportFailure();
}

void WorkerDialog::holdWorker(bool)
{
}

void WorkerDialog::workerStopped()
{
}

void WorkerDialog::workerEnded()
{
    m_endArrived = true;
    if (m_state == State::Running)
        finish();
}

void WorkerDialog::finish()
{
    if (m_state != State::Running)
        return;
    m_state = State::Ended;
    waitForWorker();
    workerFinished();
}

void WorkerDialog::reportFailure()
{
    const std::exception_ptr failure = m_worker->fatalException();
    if (!failure || m_failureTold)
        return;
    m_failureTold = true;
    Messages::instance().show(this, QStringLiteral("The work stopped because of an error: %1").arg(describe(failure)),
                              QGuiApplication::applicationDisplayName(), MessageButtons::Ok, MessageIcon::Critical);
}

} // namespace uikit
