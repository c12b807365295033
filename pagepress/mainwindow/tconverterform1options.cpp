// TConverterForm1: the conversion options panel and the Convert command. The rules
// themselves live in optionrules.h; here they meet the controls and the records.

#include "pagepress/mainwindow/tconverterform1.h"

#include "pagepress/conversion/tconvertform1.h"
#include "pagepress/documents/outputtype.h"
#include "pagepress/documents/pageranges.h"
#include "pagepress/mainwindow/filelistview.h"
#include "pagepress/mainwindow/optionrules.h"
#include "pagepress/mainwindow/optionspanel.h"
#include "pagepress/module/muicontext.h"
#include "pagepress/skin/tssskinbutton.h"
#include "uikit/action.h"
#include "uikit/filedialogservices.h"
#include "uikit/messageservice.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>
#include <stdexcept>

namespace {

// Gives the context's Title for message-box captions, or an empty string when GetMuiContext
// returns null.
QString applicationTitle()
{
    const MuiContext* context = GetMuiContext();
    return context ? context->Title : QString();
}

} // namespace

// Wires the panel's edits to their handlers and the page-mode, Browse and Convert actions to this
// window. Page modes are 0 (all pages), 1 (current page) and 2 (range). Browse can be reached both
// from its action and from the panel's button.
void TConverterForm1::connectOptions()
{
    const MainWindowActions& a = m_actions;
    OptionsPanel* panel = m_options;
    // QComboBox::activated fires only when the user picks an item, not on setCurrentIndex, so
    // ShowOptions showing a record does not push its type onto the selected rows.
    connect(panel->cboOutputType(), &QComboBox::activated, this, [this] { cboOutputTypeSelect(); });
    // textChanged also fires on programmatic setText, which is why the number and pages handlers
    // check their armed flags.
    connect(panel->edtResolution(), &QLineEdit::textChanged, this, [this] { edtResolutionChange(); });
    connect(panel->edtFramerate(), &QLineEdit::textChanged, this, [this] { edtFramerateChange(); });
    connect(panel->edtPages(), &QLineEdit::textChanged, this, [this] { edtPagesChange(); });
    a.AllPageAct->setExecuteHandler([this] { SetPageMode(0); });
    a.CurrentPageAct->setExecuteHandler([this] { SetPageMode(1); });
    a.PageRangeAct->setExecuteHandler([this] { SetPageMode(2); });
    a.BrowseAct->setExecuteHandler([this] { BrowseActExecute(); });
    panel->btnBrowes()->setClickHandler([this] { BrowseActExecute(); });
    a.ConvertAct->setExecuteHandler([this] { ConvertActExecute(); });
}

// An index below 0 means nothing is chosen. Otherwise the item's data is the output type number,
// which goes to every selected row before the frame-rate edit is enabled or disabled for it.
void TConverterForm1::cboOutputTypeSelect()
{
    const QComboBox* types = m_options->cboOutputType();
    if (types->currentIndex() < 0)
        return;
    SetSelectedRowsType(types->currentData().toInt());
    UpdateFrameRateEnabled();
}

// Walks every row and skips those that are not selected or have no record. Each record it changes
// gets its Type cell rewritten, so the list and the records stay in step.
void TConverterForm1::SetSelectedRowsType(int32_t type)
{
    for (int row = 0; row < m_TntLV->rowCount(); ++row) {
        TItemInfo* record = m_TntLV->record(row);
        if (!m_TntLV->isRowSelected(row) || !record)
            continue;
        record->outputType = type;
        UpdateTypeColumn(row, *record);
    }
}

void TConverterForm1::UpdateTypeColumn(int row, const TItemInfo& record)
{
    m_TntLV->setCellText(row, FileListView::TypeColumn, OutputTypeName(record.outputType));
}

void TConverterForm1::UpdateFrameRateEnabled()
{
    const QComboBox* types = m_options->cboOutputType();
    if (types->currentIndex() < 0)
        return;
    // Only the self-playing movie has a play speed; the viewers page on demand.
    switch (types->currentData().toInt()) {
    case AutoPlayOutput:
        m_options->edtFramerate()->setEnabled(true);
        break;
    case SimpleViewerOutput:
    case RfxViewOutput:
        m_options->edtFramerate()->setEnabled(false);
        break;
    // Any other type leaves the frame-rate edit's enabled state as it was.
    default:
        break;
    }
}

// Yields a value only while the edits are armed, a row is focused and CheckTypedNumber accepts the
// text. Empty text yields nothing and shows no warning, so the user can clear the field while
// typing. Rejected text shows the field's warning and puts its reset text back.
std::optional<int32_t> TConverterForm1::CheckNumberEdit(QLineEdit* edit, const NumberField& field)
{
    if (!m_numberEditsArmed || !FocusedRecord())
        return std::nullopt;
    const TypedNumber typed = CheckTypedNumber(edit->text(), field);
    switch (typed.kind) {
    case TypedNumber::Kind::Empty:
        return std::nullopt;
    case TypedNumber::Kind::Accepted:
        return typed.value;
    case TypedNumber::Kind::Rejected:
        break;
    }
    uikit::messageService().show(this, QString::fromLatin1(field.warning), QStringLiteral("warning"),
                                 uikit::MessageButtons::Ok, uikit::MessageIcon::Warning);
    // The reset text comes back through this handler, which stores it.
    edit->setText(QString::fromLatin1(field.resetText));
    return std::nullopt;
}

void TConverterForm1::edtResolutionChange()
{
    // The returned value implies a focused record, so record is not null here. The dpi is stored
    // twice: typing 150 sets resolution to 150 and zoom to "150".
    if (const std::optional<int32_t> dpi = CheckNumberEdit(m_options->edtResolution(), ResolutionField)) {
        TItemInfo* record = FocusedRecord();
        record->resolution = *dpi;
        record->zoom = QString::number(*dpi);
    }
}

void TConverterForm1::edtFramerateChange()
{
    // The speed is stored as the decimal text of the accepted number.
    if (const std::optional<int32_t> speed = CheckNumberEdit(m_options->edtFramerate(), FrameRateField))
        FocusedRecord()->frameRate = QString::number(*speed);
}

// Without a focused row the click changes nothing. Otherwise the mode is stored, then the focused
// row's Pages cell and the panel are redrawn from the record.
void TConverterForm1::SetPageMode(int32_t pageMode)
{
    TItemInfo* record = FocusedRecord();
    if (!record)
        return;
    record->pageMode = pageMode;
    UpdatePagesColumn(*record);
    ShowPageMode(*record);
}

// Writes to the focused row, so callers pass the focused row's record. With no focused row (-1)
// nothing is written.
void TConverterForm1::UpdatePagesColumn(const TItemInfo& record)
{
    const int row = m_TntLV->focusedRow();
    if (row >= 0)
        m_TntLV->setCellText(row, FileListView::PagesColumn, PagesText(record));
}

void TConverterForm1::ShowPageMode(const TItemInfo& record)
{
    // Mode 1 checks neither radio button here; only modes 0 and 2 set one. The pages edit is
    // editable only in range mode (2).
    if (record.pageMode == 0)
        m_options->rbAllPages()->setChecked(true);
    else if (record.pageMode == 2)
        m_options->rbPages()->setChecked(true);
    // Showing the record's pages is not typing.
    m_pagesEditArmed = false;
    m_options->edtPages()->setText(PagesText(record));
    m_pagesEditArmed = true;
    m_options->edtPages()->setEnabled(record.pageMode == 2);
}

// Every keystroke rewrites the record's range, then ShowPageMode puts the normalized text back
// into the edit.
void TConverterForm1::edtPagesChange()
{
    if (!m_pagesEditArmed)
        return;
    TItemInfo* record = FocusedRecord();
    if (!record)
        return;
    QLineEdit* edit = m_options->edtPages();
    // Pieces the user has finished (followed by a comma) are cleaned up at once.
    record->pageRange = NormalizeTypedPages(edit->text(), record->pageCount);
    UpdatePagesColumn(*record);
    ShowPageMode(*record);
    // After that text replacement the cursor is set to the end, so typing continues after the last
    // character.
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
}

// Returns the type the combo box can show for this record. Example: if the box lists only types 3
// and 5 and the record holds 7, findData gives -1 and item 0's data, 3, is returned. With an empty
// box the record's own type comes back.
int32_t TConverterForm1::ShownType(const TItemInfo& record) const
{
    const QComboBox* types = m_options->cboOutputType();
    const int item = types->findData(record.outputType);
    // A type the box does not list shows (and is carried on) as its first one.
    return item >= 0 || types->count() == 0 ? record.outputType : types->itemData(0).toInt();
}

void TConverterForm1::ShowOptions(const TItemInfo& record)
{
    QComboBox* types = m_options->cboOutputType();
    // findData returns -1 for an empty box, which leaves no item current.
    types->setCurrentIndex(types->findData(ShownType(record)));
    UpdateFrameRateEnabled();

    // Disarmed so that showing stored values raises no warning and writes nothing back into the
    // record.
    m_numberEditsArmed = false;
    m_options->edtResolution()->setText(QString::number(record.resolution));
    m_options->edtFramerate()->setText(record.frameRate);
    m_numberEditsArmed = true;
}

void TConverterForm1::BrowseActExecute()
{
    const QString folder = uikit::FolderBrowser::instance().chooseFolder(
        this, QStringLiteral("Please Select Output Folder"), QString());
    // A cancelled dialog returns an empty string and keeps the folder already shown.
    if (!folder.isEmpty())
        m_options->showOutputFolder(folder);
}

// Hands the three edit texts to ApplyOptionTexts. An edit is rewritten only when a replacement
// text comes back, and the row's Pages cell always gets the applied pages text. A bad range is
// reported together with the text the user typed.
void TConverterForm1::ApplyOptions(int row, TItemInfo& record)
{
    QLineEdit* pages = m_options->edtPages();
    const AppliedOptions applied = ApplyOptionTexts(
        {m_options->edtFramerate()->text(), m_options->edtResolution()->text(), pages->text()}, record);
    if (applied.frameRateEdit)
        m_options->edtFramerate()->setText(*applied.frameRateEdit);
    if (applied.resolutionEdit)
        m_options->edtResolution()->setText(*applied.resolutionEdit);
    if (applied.invalidPageRange)
        uikit::messageService().show(this, QStringLiteral("'%1' is not a valid page range.").arg(pages->text()),
                                     applicationTitle(), uikit::MessageButtons::Ok,
                                     uikit::MessageIcon::Information);
    m_TntLV->setCellText(row, FileListView::PagesColumn, applied.pages);
}

bool TConverterForm1::PrepareOutputFolder()
{
    QLineEdit* edit = m_options->edtOutputFolder();
    // An empty folder would put the movies at the top of the file system.
    if (edit->text().isEmpty())
        BrowseActExecute();
    const QString folder = edit->text();
    if (folder.isEmpty())
        return false;
    // mkpath also returns true when the folder already exists.
    if (QDir().mkpath(folder))
        return true;
    uikit::messageService().show(this, QStringLiteral("Cannot create the output folder '%1'.").arg(folder),
                                 applicationTitle(), uikit::MessageButtons::Ok, uikit::MessageIcon::Warning);
    return false;
}

// The order matters. The focused record is brought into the panel and the edits are applied to it.
// An empty range stops here before any folder prompt. Then the folder is prepared, the checked
// flags are copied and the preview is closed before the modal dialog runs.
void TConverterForm1::ConvertActExecute()
{
    const int focused = m_TntLV->focusedRow();
    if (focused >= 0) {
        TItemInfo* record = m_TntLV->record(focused);
        // The edits are checked against the record they show, never another one.
        if (record != m_shownRecord)
            ShowFocusedRecord();
        ApplyOptions(focused, *record);
        // With no focused row this block is skipped and conversion goes straight to the output
        // folder.
        if (record->pageRange.isEmpty())
            return;
    }
    if (!PrepareOutputFolder())
        return;
    for (int row = 0; row < m_TntLV->rowCount(); ++row)
        m_TntLV->record(row)->checked = m_TntLV->isRowChecked(row) ? 1 : 0;
    ClosePreviewDocument();

    std::unique_ptr<TConvertForm1> dialog;
    // A std::runtime_error thrown while building the dialog is reported as a critical message, and
    // nothing is converted.
    try {
        dialog = std::make_unique<TConvertForm1>(this, m_options->edtOutputFolder()->text());
    } catch (const std::runtime_error& error) {
        uikit::messageService().show(this, QString::fromUtf8(error.what()), applicationTitle(),
                                     uikit::MessageButtons::Ok, uikit::MessageIcon::Critical);
        return;
    }
    dialog->showModal();
    // The dialog is destroyed before the preview is redrawn.
    dialog.reset();
    // The document was closed for the conversion; the preview starts over like after a
    // selection instead of showing a page number over an empty panel.
    RefreshPreview();
}
