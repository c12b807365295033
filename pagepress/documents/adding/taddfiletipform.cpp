/*
 * Builds the skinned add-file dialog with one status label and OK, Cancel and close-mark buttons,
 * and hands its AddFileThread to the WorkerDialog base. OK starts disabled. The worker's last
 * status update calls showRunEnded, which enables OK and disables Cancel. When the worker
 * finishes, workerFinished closes the dialog the way OK does. Cancel goes through askToStop and
 * closes with Cancel only when that agrees; before the end, the close mark and the window's close
 * command route there too.
 */
#include "pagepress/documents/adding/taddfiletipform.h"

#include "pagepress/skin/tssskinbutton.h"
#include "pagepress/skin/tssskinform.h"
#include "pagepress/skinart/skinlayout.h"
#include "pagepress/skinart/skinresources.h"
#include "uikit/messageservice.h"
#include "uikit/readingorder.h"

#include <QCloseEvent>
#include <QLabel>

TAddFileTipForm::TAddFileTipForm(QWidget* owner)
    : uikit::WorkerDialog(owner)
    , m_ssSkinForm1(new skin::TssSkinForm(this))
    , m_lblInfo(new QLabel(this))
    , m_btnOK(new skin::TssSkinButton(skin::skinImage(skin::SkinArt::AddFileOkButton), QStringLiteral("OK"), this))
    , m_btnCancel(
          new skin::TssSkinButton(skin::skinImage(skin::SkinArt::AddFileCancelButton), QStringLiteral("Cancel"), this))
    , m_btnClose(
          new skin::TssSkinButton(skin::skinImage(skin::SkinArt::AddFileCloseButton), QStringLiteral("Close"), this))
    , m_thread(new AddFileThread(this))
{
    // The base now owns the thread; m_thread stays a borrowed pointer to it for the dialog's
    // lifetime.
    setWorker(std::unique_ptr<uikit::Thread>(m_thread));
    setWindowTitle(QStringLiteral("Add File"));
    setPosition(uikit::FormPosition::OwnerCenter);
    setBackgroundRole(QPalette::Button);
    m_ssSkinForm1->SetPicture(skin::addFileDialogSkin());

    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setGeometry(43, 76, 449, 66);
    m_lblInfo->setWordWrap(true);
    m_lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont infoFont(QStringLiteral("Arial"));
    infoFont.setPixelSize(12);
    m_lblInfo->setFont(infoFont);
    m_lblInfo->setForegroundRole(QPalette::WindowText);
    m_lblInfo->setAttribute(Qt::WA_TranslucentBackground);

    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->move(skin::layout::addfile::OkButton.topLeft());
    // Only showRunEnded enables it, so OK cannot close the dialog before the worker has handed
    // over its results.
    m_btnOK->setEnabled(false);
    m_btnOK->setClickHandler([this] { btnOKClick(); });
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->move(skin::layout::addfile::CancelButton.topLeft());
    m_btnCancel->setClickHandler([this] { btnCancelClick(); });
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->move(skin::layout::addfile::CloseButton.topLeft());
    m_btnClose->setClickHandler([this] { btnCloseClick(); });
    uikit::setReadingTabOrder(this);
    m_btnCancel->setFocus();
}

// Only a worker that has started and not yet finished needs stopping; stopAndWait blocks until it
// has ended.
TAddFileTipForm::~TAddFileTipForm()
{
    // FormDestroy: the worker writes into this dialog, so it ends first.
    if (m_thread->isStarted() && !m_thread->isFinished())
        stopAndWait();
}

void TAddFileTipForm::SetFiles(const QStringList& files, ReportFailures report)
{
    m_thread->SetFiles(files, report);
}

void TAddFileTipForm::SetExisting(const QStringList& paths)
{
    m_thread->SetExisting(paths);
}

void TAddFileTipForm::SetResults(std::vector<AddedDocument> documents)
{
    m_results = std::move(documents);
}

const std::vector<AddedDocument>& TAddFileTipForm::TakeResults() const
{
    // The worker wrote the results; its end is what makes them safe to read.
    Q_ASSERT(m_thread->isFinished());
    return m_results;
}

void TAddFileTipForm::showRunEnded()
{
    m_btnOK->setEnabled(true);
    m_btnCancel->setEnabled(false);
}

void TAddFileTipForm::btnOKClick()
{
    // showRunEnded runs inside the worker's last status update, before Execute returns. OK
    // therefore waits for the thread to finish, which is what TakeResults asserts.
    m_thread->WaitFor();
    setModalResult(uikit::ModalResult::Ok);
}

void TAddFileTipForm::btnCancelClick()
{
    if (askToStop())
        setModalResult(uikit::ModalResult::Cancel);
}

bool TAddFileTipForm::confirmStop()
{
    // Only a Yes answer counts as agreeing to stop; any other answer leaves the run going.
    return uikit::Messages::instance().show(this, QStringLiteral("Are you sure to stop adding files."),
                                            QStringLiteral("Cancel"), uikit::MessageButtons::YesNo,
                                            uikit::MessageIcon::None)
           == uikit::MessageAnswer::Yes;
}

void TAddFileTipForm::stopWorker()
{
    m_thread->requestStop();
}

void TAddFileTipForm::workerFinished()
{
    btnOKClick();
}

// An enabled OK means the run has ended, so closing keeps the results; otherwise the cancel
// question is asked.
void TAddFileTipForm::btnCloseClick()
{
    if (m_btnOK->isEnabled())
        btnOKClick();
    else
        btnCancelClick();
}

void TAddFileTipForm::closeEvent(QCloseEvent* event)
{
    // Outside a modal loop the base class closes the window as usual; only a modal run routes the
    // close through the close mark.
    if (!isShowingModal()) {
        uikit::Form::closeEvent(event);
        return;
    }
    // The window system's close command does what the close mark does.
    event->ignore();
    btnCloseClick();
}
