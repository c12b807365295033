#pragma once
// TAddFileTipForm: the small modal dialog shown while files are added, over its worker
// (AddFileThread). It shows the worker's status line, asks before cancelling, keeps the
// documents the worker collected and closes itself with OK when the worker has ended.
//
// UI thread only, except SetResults, which the worker calls once before it ends. Destroying
// the dialog stops the worker and waits for it before anything else goes.

#include "pagepress/documents/adding/addfilethread.h"
#include "uikit/workerdialog.h"

#include <QStringList>

#include <memory>
#include <vector>

class QLabel;

namespace skin {
class TssSkinButton;
class TssSkinForm;
} // namespace skin

class TAddFileTipForm final : public uikit::WorkerDialog {
    Q_OBJECT

public:
    explicit TAddFileTipForm(QWidget* owner = nullptr);
    ~TAddFileTipForm() override;

    // Before the dialog is shown.
    void SetFiles(const QStringList& files, ReportFailures report);
    void SetExisting(const QStringList& paths);

    // The worker's results; replaces what was there.
    void SetResults(std::vector<AddedDocument> documents);
    // The accepted documents, in order. Only after the dialog ended with OK.
    const std::vector<AddedDocument>& TakeResults() const;

    // Called by the worker's last status update: OK becomes the only way out.
    void showRunEnded();

    void btnOKClick();
    void btnCancelClick();
    void btnCloseClick();

    QLabel* lblInfo() const { return m_lblInfo; }
    skin::TssSkinButton* btnOK() const { return m_btnOK; }
    skin::TssSkinButton* btnCancel() const { return m_btnCancel; }
    skin::TssSkinButton* btnClose() const { return m_btnClose; }
    AddFileThread* thread() const { return m_thread; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool confirmStop() override;
    void stopWorker() override;
    void workerFinished() override;

private:
    skin::TssSkinForm* m_ssSkinForm1;
    QLabel* m_lblInfo;
    skin::TssSkinButton* m_btnOK;
    skin::TssSkinButton* m_btnCancel;
    skin::TssSkinButton* m_btnClose;
    AddFileThread* m_thread;              // Thread, owned by the worker dialog
    std::vector<AddedDocument> m_results; // Results
};
