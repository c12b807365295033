#pragma once
// TConvertForm1: the modal dialog that runs one conversion over its worker (ConvertThread).
// It shows the document in work and its page progress, lets the user stop (Stop button,
// close mark or the window's close command, all modal result Cancel, asked first), and at
// the end offers to open the output folder: modal result Ok when the worker ended by itself,
// Cancel after a stop.
//
// UI thread only, except PageSeen(), which the worker calls.

#include "pagepress/conversion/conversionview.h"
#include "pagepress/conversion/convertthread.h"
#include "uikit/workerdialog.h"

#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QLabel;
class QTimer;

namespace skin {
class TSkinProcess;
class TssSkinButton;
class TssSkinForm;
} // namespace skin

class TConvertForm1 final : public uikit::WorkerDialog, public ConversionView {
    Q_OBJECT
public:
    // Converts the checked ones of documents into outputFolder. Throws std::runtime_error
    // when the bar's fill picture (Skins/progress.bmp of the resource folder) cannot be read;
    // nothing has started then.
    TConvertForm1(QWidget* owner, const QString& outputFolder, std::vector<TItemInfo> documents);
    ~TConvertForm1() override;

    void StartDocument(const QString& name, int pageTotal) override;
    void PageSeen(int page) override;

    ConvertThread& thread() const { return *Thread; }
    QLabel* fileLabel() const { return lblFile; }
    QLabel* pageLabel() const { return lblPage; }
    skin::TSkinProcess* progressBar() const { return SkinProcess1; }
    skin::TssSkinButton* stopButton() const { return ssSBStop; }
    skin::TssSkinButton* closeButton() const { return ssSBClose; }
    int pagesSeen() const { return PagesSeen; }
    int currentPage() const { return CurrentPage; }

protected:
    bool closeQuery() override;
    bool confirmStop() override;
    void holdWorker(bool held) override;
    void stopWorker() override;
    void workerFinished() override;
    void workerStopped() override;

private:
    void TimerProgTimer();
    enum class Ending { Completed, Stopped };
    // The one question at the end: what went wrong or was renamed, then whether to open the
    // output folder.
    void offerOutputFolder(Ending ending);

    skin::TssSkinForm* ssSkinForm1;
    QLabel* lblTitle;
    QLabel* lblFile;
    QLabel* lblPage;
    skin::TSkinProcess* SkinProcess1;
    skin::TssSkinButton* ssSBStop;
    skin::TssSkinButton* ssSBClose;
    QTimer* TimerProg;
    ConvertThread* Thread; // owned by the worker dialog

    std::atomic<int> PageTotal{0};
    std::atomic<int> PagesSeen{0};
    std::atomic<int> CurrentPage{0};
};
