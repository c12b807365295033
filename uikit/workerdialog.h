#pragma once
// WorkerDialog: a modal form that runs one worker thread. It starts the worker when it is
// first shown, asks before stopping it, learns of the worker's end on the UI thread, and
// reports an exception that ended the worker. The worker's end and the stop question may
// cross: an end that arrives while the question is open waits for the answer, and a
// confirmed stop always wins, so the user gets exactly one ending.
//
// A derived dialog gives the worker (setWorker) and the steps that are its own: the question,
// how the worker is told to stop, and what to do at each ending. UI thread only; the worker
// reaches the dialog only through its end notice. Destroying the dialog stops the worker and
// waits for it (the derived destructor must do so first if the worker uses its members).

#include "uikit/form.h"
#include "uikit/thread.h"

#include <memory>

namespace uikit {

class WorkerDialog : public Form {
    Q_OBJECT
public:
    explicit WorkerDialog(QWidget* owner = nullptr);
    ~WorkerDialog() override;

    Thread& worker() const { return *m_worker; }

protected:
    // Before the dialog is first shown; the dialog owns the worker from then on.
    void setWorker(std::unique_ptr<Thread> worker);

    // The user wants to stop: asks (confirmStop), and after a Yes tells the worker to stop and
    // runs workerStopped(). True when the worker was told to stop, false when it goes on (an
    // end that arrived meanwhile is then handled as usual).
    bool askToStop();
    // Stops the worker without asking (the dialog goes away) and waits for it.
    void stopAndWait();
    // Waits for the worker's end (serving its synchronised calls) and tells the user of an
    // exception that ended it, once.
    void waitForWorker();

    // The question before a stop; true for a stop. The worker is held meanwhile (holdWorker).
    virtual bool confirmStop() = 0;
    // Holds or releases the worker while the user is asked; by default nothing. A stop comes
    // while the worker is held: stopWorker() must end the hold too.
    virtual void holdWorker(bool held);
    // Tells the worker to end soon; it is waited for afterwards.
    virtual void stopWorker() = 0;
    // The worker ended by itself (not stopped); it has been waited for.
    virtual void workerFinished() = 0;
    // The worker was told to stop after a confirmed question; waitForWorker() waits for it.
    virtual void workerStopped();

    void showEvent(QShowEvent* event) override;

private:
    enum class State { Idle, Running, Asking, Stopping, Ended };
    void workerEnded();
    void finish();
    void reportFailure();

    std::unique_ptr<Thread> m_worker;
    State m_state = State::Idle;
    bool m_endArrived = false; // the worker's end notice has reached the UI thread
    bool m_failureTold = false;
};

} // namespace uikit
