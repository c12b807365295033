/*
 * Builds the options controls at positions given by the skin and ties them to one record, the one
 * last passed to showRecord. Edits write straight into that record as the user types, after
 * CheckTypedNumber's verdict. Showing a record sets the controls with their signals blocked, so
 * nothing is written back. The output-type choice and page changes are reported by signal.
 * ApplyOptions runs the full Convert check through ApplyOptionTexts and puts corrected texts back
 * into the edits.
 */
#include "pagepress/mainwindow/optionspanel.h"

#include "pagepress/documents/outputtype.h"
#include "pagepress/documents/pageranges.h"
#include "pagepress/mainwindow/optionrules.h"
#include "pagepress/module/muicontext.h"
#include "pagepress/skin/tssskinbutton.h"
#include "pagepress/skinart/skinlayout.h"
#include "pagepress/skinart/skinresources.h"
#include "uikit/messageservice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

namespace main = skin::layout::main;

// Window rectangles of the skin turned into this panel's coordinates.
QRect local(const QRect& windowRect)
{
    // The skin gives coordinates in the window, and the panel sits at OptionsBox, so its top-left
    // is subtracted. For example, the window point (310, 400) with OptionsBox at (10, 300) becomes
    // (300, 100).
    return windowRect.translated(-main::OptionsBox.topLeft());
}

QRect local(int left, int top, int width, int height)
{
    return local(QRect(left, top, width, height));
}

constexpr int RowHeight = 22;
constexpr int HeadingHeight = 18;

} // namespace

OptionsPanel::OptionsPanel(QWidget* parent)
    : QWidget(parent)
    , m_cboOutputType(new QComboBox(this))
    , m_edtResolution(new QLineEdit(QStringLiteral("72"), this))
    , m_edtFramerate(new QLineEdit(QStringLiteral("2"), this))
    , m_chkWebPage(new QCheckBox(QStringLiteral("Also write a web page"), this))
    , m_rbAllPages(new QRadioButton(this))
    , m_rbPages(new QRadioButton(this))
    , m_edtPages(new QLineEdit(this))
    , m_edtOutputFolder(new QLineEdit(this))
    , m_btnBrowes(new skin::TssSkinButton(skin::skinImage(skin::SkinArt::BrowseButton),
                                          skin::skinCaption(skin::SkinArt::BrowseButton), this))
    , m_btnOpen(new skin::TssSkinButton(skin::skinImage(skin::SkinArt::OpenFolderButton),
                                        skin::skinCaption(skin::SkinArt::OpenFolderButton), this))
{
    setObjectName(QStringLiteral("OptionsPanel"));
    // Placed at the options box, which is what local() assumes.
    setGeometry(main::OptionsBox);
    createControls();

    // Each entry carries its output type as item data, and lookups go by that data, not by the
    // row.
    for (int32_t type = 0; type < OutputTypeCount; ++type)
        m_cboOutputType->addItem(OutputTypeName(type), type);
    m_cboOutputType->setCurrentIndex(0);
    // Enables or disables the play-speed edit for the first type before any record is shown.
    UpdateFrameRateEnabled();

    // activated fires only on a user's choice, so showing a record's type never emits
    // outputTypeChosen.
    connect(m_cboOutputType, &QComboBox::activated, this, &OptionsPanel::cboOutputTypeSelect);
    // textChanged fires for setText as well as for typing; the show methods block it wherever the
    // text is only displayed.
    connect(m_edtResolution, &QLineEdit::textChanged, this, &OptionsPanel::edtResolutionChange);
    connect(m_edtFramerate, &QLineEdit::textChanged, this, &OptionsPanel::edtFramerateChange);
    connect(m_chkWebPage, &QCheckBox::toggled, this, &OptionsPanel::chkWebPageToggle);
    connect(m_edtPages, &QLineEdit::textChanged, this, &OptionsPanel::edtPagesChange);
}

void OptionsPanel::createControls()
{
    // Left group: output type, resolution and play speed.
    const QRect option = main::OptionGroup;
    // The heading ends where the values' column starts: the web-page box shares its line.
    addHeading("lblOptionGrp", QStringLiteral("Option"), local(option.left(), option.top(), 90, HeadingHeight));
    // Rows are spaced from the group's top: the type row is 26 below it, and the number row 32
    // below that.
    const int typeRow = option.top() + 26;
    // The buddy gives the combo box this label as its accessible name.
    addLabel("lblOutputType", QStringLiteral("Output Type:"), local(option.left(), typeRow, 90, RowHeight))
        ->setBuddy(m_cboOutputType);
    m_cboOutputType->setObjectName(QStringLiteral("cboOutputType"));
    m_cboOutputType->setEditable(false);
    m_cboOutputType->setGeometry(local(option.left() + 92, typeRow, 180, RowHeight));
    const int numberRow = typeRow + 32;
    addLabel("lblResolution", QStringLiteral("Resolution:"), local(option.left(), numberRow, 90, RowHeight))
        ->setBuddy(m_edtResolution);
    m_edtResolution->setObjectName(QStringLiteral("edtResolution"));
    m_edtResolution->setGeometry(local(option.left() + 92, numberRow, 46, RowHeight));
    addLabel("lblResSubfix", QStringLiteral("dpi"), local(option.left() + 142, numberRow, 26, RowHeight));
    addLabel("TntLabel1", QStringLiteral("Play_Speed:"), local(option.left() + 176, numberRow, 76, RowHeight))
        ->setBuddy(m_edtFramerate);
    m_edtFramerate->setObjectName(QStringLiteral("edtFramerate"));
    m_edtFramerate->setGeometry(local(option.left() + 254, numberRow, 40, RowHeight));
    addLabel("TntLabel2", QStringLiteral("pages/s"), local(option.left() + 298, numberRow, 60, RowHeight));
    // On the heading's line, in the column of the values: the rows below stay as they are.
    m_chkWebPage->setObjectName(QStringLiteral("chkWebPage"));
    m_chkWebPage->setChecked(true);
    // As wide as its caption: a click beside the caption does not tick it.
    const int webPageWidth = std::min(m_chkWebPage->sizeHint().width(), option.right() - option.left() - 92);
    m_chkWebPage->setGeometry(local(option.left() + 92, option.top(), webPageWidth, HeadingHeight));

    // Right group: the page selection and its tip.
    const QRect range = main::PageRangeGroup;
    addHeading("lblPageRangeGrp", QStringLiteral("Page Range"), local(range.left(), range.top(), 200, HeadingHeight));
    const int modeRow = range.top() + 26;
    m_rbAllPages->setObjectName(QStringLiteral("rbAllPages"));
    m_rbAllPages->setGeometry(local(range.left(), modeRow, 86, RowHeight));
    m_rbPages->setObjectName(QStringLiteral("rbPages"));
    m_rbPages->setGeometry(local(range.left() + 90, modeRow, 64, RowHeight));
    m_edtPages->setObjectName(QStringLiteral("edtPages"));
    // The edit fills the rest of the row after the two radio buttons and leaves 10 pixels free at
    // the right.
    m_edtPages->setGeometry(local(range.left() + 158, modeRow, range.width() - 168, RowHeight));
    // Stays closed until a record in the range mode is shown.
    m_edtPages->setEnabled(false);
    QLabel* tip = addLabel("lblPageRangeTip",
                           QStringLiteral("Enter page numbers and/or page ranges separated by commas, "
                                          "for example, 1,3,6-18"),
                           local(range.left(), modeRow + 28, range.width() - 10, 32));
    tip->setWordWrap(true);
    // The pages edit has no label of its own: the radio button that opens it names it, the tip
    // says what to type.
    m_edtPages->setAccessibleName(QStringLiteral("Pages"));
    m_edtPages->setAccessibleDescription(tip->text());
    tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Bottom row: the output folder.
    const QRect folderEdit = main::OutputFolderEdit;
    addLabel("lblOutputFolder", QStringLiteral("Output Folder:"),
             local(main::FolderRow.left(), folderEdit.top(), folderEdit.left() - main::FolderRow.left() - 4,
                   folderEdit.height()))
        ->setBuddy(m_edtOutputFolder);
    m_edtOutputFolder->setObjectName(QStringLiteral("edtOutputFolder"));
    // Read-only, so its text changes only when code sets it.
    m_edtOutputFolder->setReadOnly(true);
    m_edtOutputFolder->setGeometry(local(folderEdit));
    m_btnBrowes->setObjectName(QStringLiteral("btnBrowes"));
    // The buttons are only moved: they keep the size they already have.
    m_btnBrowes->move(local(main::BrowseButton).topLeft());
    m_btnOpen->setObjectName(QStringLiteral("btnOpen"));
    m_btnOpen->move(local(main::OpenButton).topLeft());
}

QLabel* OptionsPanel::addHeading(const char* name, const QString& text, const QRect& geometry)
{
    QLabel* heading = addLabel(name, text, geometry);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

QLabel* OptionsPanel::addLabel(const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, this);
    // Each label gets the given object name, so it can be looked up by that name.
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

void OptionsPanel::showOutputFolder(const QString& folder)
{
    m_edtOutputFolder->setText(folder);
    // Putting the cursor at 0 scrolls the edit back to the path's start.
    m_edtOutputFolder->setCursorPosition(0);
}

void OptionsPanel::showRecord(TItemInfo* record)
{
    m_record = record;
    // With nullptr the controls keep their last values, but every handler sees no record and
    // stores nothing.
    if (!record)
        return;
    // Shows the page mode first, then the options; neither stores anything back.
    ShowPageMode(*record);
    ShowOptions(*record);
}

void OptionsPanel::ShowOptions(const TItemInfo& record)
{
    // findData gives -1 for a type not in the list, which leaves no item chosen; the play-speed
    // update then does nothing.
    m_cboOutputType->setCurrentIndex(m_cboOutputType->findData(ShownOutputType(record.outputType)));
    UpdateFrameRateEnabled();
    // The blockers cover only the setText and setChecked calls below and end with the method.
    const QSignalBlocker resolution(m_edtResolution);
    const QSignalBlocker frameRate(m_edtFramerate);
    const QSignalBlocker webPage(m_chkWebPage);
    m_edtResolution->setText(QString::number(record.resolution));
    // The frame rate is kept as text, possibly one typed below the lower bound.
    m_edtFramerate->setText(record.frameRate);
    m_chkWebPage->setChecked(record.webPage);
}

void OptionsPanel::cboOutputTypeSelect()
{
    // The index is -1 when the list has no chosen item.
    if (m_cboOutputType->currentIndex() < 0)
        return;
    // The record is not written here; the type goes out only by the signal.
    emit outputTypeChosen(m_cboOutputType->currentData().toInt());
    UpdateFrameRateEnabled();
}

void OptionsPanel::UpdateFrameRateEnabled()
{
    if (m_cboOutputType->currentIndex() < 0)
        return;
    // Only the self-playing movie has a play speed; the viewers page on demand.
    switch (m_cboOutputType->currentData().toInt()) {
    case AutoPlayOutput:
        m_edtFramerate->setEnabled(true);
        break;
    case SimpleViewerOutput:
    case RfxViewOutput:
        m_edtFramerate->setEnabled(false);
        break;
    // Other types leave the edit as it was.
    default:
        break;
    }
}

std::optional<int32_t> OptionsPanel::CheckNumberEdit(QLineEdit* edit, const NumberField& field)
{
    // With no record shown there is nothing to store, and no warning is shown either.
    if (!m_record)
        return std::nullopt;
    // For example, with ResolutionField, "0" and "15" are accepted as typed, "700" and "7a" are
    // rejected, and "" stores nothing.
    const TypedNumber typed = CheckTypedNumber(edit->text(), field);
    switch (typed.kind) {
    case TypedNumber::Kind::Empty:
        return std::nullopt;
    case TypedNumber::Kind::Accepted:
        return typed.value;
    case TypedNumber::Kind::Rejected:
        break;
    }
    uikit::Messages::instance().show(window(), QString::fromLatin1(field.warning), QStringLiteral("warning"),
                                     uikit::MessageButtons::Ok, uikit::MessageIcon::Warning);
    // The reset text comes back through this handler, which stores it.
    edit->setText(QString::fromLatin1(field.resetText));
    return std::nullopt;
}

void OptionsPanel::edtResolutionChange()
{
    // Resolution and zoom are kept together: zoom holds the same number as text.
    if (const std::optional<int32_t> dpi = CheckNumberEdit(m_edtResolution, ResolutionField)) {
        m_record->resolution = *dpi;
        m_record->zoom = QString::number(*dpi);
    }
}

void OptionsPanel::edtFramerateChange()
{
    if (const std::optional<int32_t> speed = CheckNumberEdit(m_edtFramerate, FrameRateField))
        m_record->frameRate = QString::number(*speed);
}

void OptionsPanel::chkWebPageToggle(bool checked)
{
    // The box's state goes into the record only while one is shown.
    if (m_record)
        m_record->webPage = checked;
}

void OptionsPanel::SetPageMode(PageMode mode)
{
    if (!m_record)
        return;
    // Stored before the signal, so receivers read the new mode.
    m_record->pageMode = mode;
    emit pagesChanged();
    ShowPageMode(*m_record);
}

void OptionsPanel::ShowPageMode(const TItemInfo& record)
{
    // A mode other than these two leaves both buttons as they were.
    if (record.pageMode == PageMode::AllPages)
        m_rbAllPages->setChecked(true);
    else if (record.pageMode == PageMode::PageRange)
        m_rbPages->setChecked(true);
    {
        // Showing the record's pages is not typing.
        const QSignalBlocker pages(m_edtPages);
        m_edtPages->setText(PagesText(record));
    }
    m_edtPages->setEnabled(record.pageMode == PageMode::PageRange);
}

void OptionsPanel::edtPagesChange()
{
    if (!m_record)
        return;
    // Pieces the user has finished (followed by a comma) are cleaned up at once.
    m_record->pageRange = NormalizeTypedPages(m_edtPages->text(), m_record->pageCount);
    // Sent after the record is updated and before the edit is rewritten.
    emit pagesChanged();
    // Rewrites the edit with the record's pages while its signals are blocked, so this handler is
    // not entered again.
    ShowPageMode(*m_record);
    // The rewritten text may be shorter or longer than what was typed, so the cursor goes to its
    // end for typing to go on.
    m_edtPages->setCursorPosition(static_cast<int>(m_edtPages->text().size()));
}

QString OptionsPanel::ApplyOptions()
{
    if (!m_record)
        return {};
    // The order inside the braces follows OptionTexts: frame rate, resolution, pages.
    const AppliedOptions applied =
        ApplyOptionTexts({m_edtFramerate->text(), m_edtResolution->text(), m_edtPages->text()}, *m_record);
    // Setting these texts runs the typing handlers again; they store the value just restored.
    if (applied.frameRateEdit)
        m_edtFramerate->setText(*applied.frameRateEdit);
    if (applied.resolutionEdit)
        m_edtResolution->setText(*applied.resolutionEdit);
    if (applied.invalidPageRange)
        uikit::Messages::instance().show(
            window(), QStringLiteral("'%1' is not a valid page range.").arg(m_edtPages->text()), muiContext().Title,
            uikit::MessageButtons::Ok, uikit::MessageIcon::Information);
    // The result is empty when the range mode held nothing valid, the case just reported.
    return applied.pages;
}
