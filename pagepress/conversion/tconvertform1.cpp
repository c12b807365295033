#include "pagepress/conversion/tconvertform1.h"

#include "pagepress/module/muicontext.h"
#include "pagepress/skin/skintitlelabel.h"
#include "pagepress/skin/tskinprocess.h"
#include "pagepress/skin/tssskinbutton.h"
#include "pagepress/skin/tssskinform.h"
#include "pagepress/skinart/skinlayout.h"
#include "pagepress/skinart/skinresources.h"
#include "uikit/messageservice.h"
#include "uikit/readingorder.h"
#include "uikit/shellservice.h"

#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace {

QLabel* makeLabel(QWidget* parent, const QRect& geometry, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

TConvertForm1::TConvertForm1(QWidget* owner, const QString& outputFolder, std::vector<TItemInfo> documents)
    : uikit::WorkerDialog(owner)
    , ssSkinForm1(new skin::TssSkinForm(this))
    , lblTitle(makeLabel(this, {18, 5, 71, 16}, QStringLiteral("Conversion")))
    , lblFile(makeLabel(this, {33, 42, 389, 17}))
    , lblPage(makeLabel(this, {33, 61, 181, 17}))
    , SkinProcess1(new skin::TSkinProcess(this))
    , ssSBStop(new skin::TssSkinButton(skin::skinImage(skin::SkinArt::StopButton),
                                       skin::skinCaption(skin::SkinArt::StopButton), this))
    , ssSBClose(new skin::TssSkinButton(skin::skinImage(skin::SkinArt::ConvertCloseButton),
                                        skin::skinCaption(skin::SkinArt::ConvertCloseButton), this))
    , TimerProg(new QTimer(this))
    , Thread(new ConvertThread(this))
{
    setWorker(std::unique_ptr<uikit::Thread>(Thread));
    setPosition(uikit::FormPosition::OwnerCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);
    // The caption sizes itself: the font may be wider than the one the layout was made with.
    skin::StyleTitleLabel(lblTitle, 13);
    lblTitle->adjustSize();
    // Screen readers name the window by its title, the text its caption shows.
    setWindowTitle(lblTitle->text());

    // The skin sizes the form; fuchsia is cut out of it.
    ssSkinForm1->SetColor(QColor(255, 0, 255));
    ssSkinForm1->SetPicture(skin::convertDialogSkin());
    ssSkinForm1->lower();
    ssSBStop->move(skin::layout::convert::StopButton.topLeft());
    ssSBStop->SetModalResult(uikit::ModalResult::Cancel);
    ssSBClose->move(skin::layout::convert::CloseButton.topLeft());
    ssSBClose->SetModalResult(uikit::ModalResult::Cancel);
    uikit::setReadingTabOrder(this);
    ssSBStop->setFocus();

    Thread->OutputFolder = outputFolder;
    Thread->Documents = std::move(documents);

    SkinProcess1->setGeometry(skin::layout::convert::ProgressBar);
    const QString fill = muiContext().ResourceDir + QStringLiteral("Skins/progress.bmp");
    if (!SkinProcess1->SetImage2(fill))
        throw std::runtime_error("Cannot open file \"" + fill.toStdString() + "\".");
    SkinProcess1->SetBaseLine(SkinProcess1->height() / 2);
    SkinProcess1->SetExtRange(0, SkinProcess1->width());
    SkinProcess1->Setprocess(0);

    TimerProg->setInterval(300);
    connect(TimerProg, &QTimer::timeout, this, &TConvertForm1::TimerProgTimer);
    TimerProg->start();
}

TConvertForm1::~TConvertForm1()
{
    // A worker still running (the dialog was never closed through its loop, as when the
    // program ends) is stopped rather than waited for without end; it writes into this dialog.
    if (Thread->isStarted() && !Thread->isFinished())
        stopAndWait();
}

void TConvertForm1::StartDocument(const QString& name, int pageTotal)
{
    PageTotal = pageTotal;
    PagesSeen = 0;
    CurrentPage = 0;
    lblFile->setText(QStringLiteral("Converting %1.").arg(name));
}

void TConvertForm1::PageSeen(int page)
{
    CurrentPage = page;
    ++PagesSeen;
}

void TConvertForm1::TimerProgTimer()
{
    // Until the first document is announced there is no total to divide by.
    const int total = PageTotal;
    const int percent = total > 0 ? static_cast<int>(std::min<qint64>(100, qint64(PagesSeen) * 100 / total)) : 0;
    SkinProcess1->Setprocess(percent);
    lblPage->setText(QStringLiteral("Converting Page %1.").arg(int(CurrentPage)));
}

bool TConvertForm1::closeQuery()
{
    // The Stop button, the close mark and the close command ask; the end of the work has
    // asked its own question already.
    if (modalResult() == uikit::ModalResult::Cancel)
        return askToStop();
    return true;
}

bool TConvertForm1::confirmStop()
{
    return uikit::Messages::instance().show(this, QStringLiteral("Are your sure to stop the conversion?"),
                                            QStringLiteral("Convert"), uikit::MessageButtons::YesNo,
                                            uikit::MessageIcon::Information)
           == uikit::MessageAnswer::Yes;
}

void TConvertForm1::holdWorker(bool held)
{
    Thread->setPaused(held);
}

void TConvertForm1::stopWorker()
{
    Thread->setStopped();
    Thread->StopTool();
}

void TConvertForm1::workerFinished()
{
    hide();
    offerOutputFolder(Ending::Completed);
    setModalResult(uikit::ModalResult::Ok);
}

void TConvertForm1::workerStopped()
{
    waitForWorker(); // its report is complete once it has ended
    offerOutputFolder(Ending::Stopped);
}

void TConvertForm1::offerOutputFolder(Ending ending)
{
    const ConversionReport& report = Thread->report();
    const uikit::MessageIcon icon =
        report.failures().isEmpty() ? uikit::MessageIcon::None : uikit::MessageIcon::Warning;
    if (uikit::Messages::instance().show(nullptr, report.endQuestion(ending == Ending::Stopped), muiContext().Title,
                                         uikit::MessageButtons::YesNo, icon)
        == uikit::MessageAnswer::Yes)
        uikit::Shell::instance().open(Thread->OutputFolder);
}
