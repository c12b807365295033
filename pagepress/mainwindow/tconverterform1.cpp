/*
 * Runs the converter's frameless main window: a file list of document records, an options panel
 * and a page preview for the focused record, and the toolbar buttons. The records live in
 * m_ItemList, and each list row points at one of them. Every command is an action with an execute
 * handler and an optional update rule, and m_actionList->updateActions re-evaluates those rules
 * before menus pop up. Adding files goes through the modal TAddFileTipForm, with drops queued so
 * the drag source is released first. Converting closes the preview document, stores the rows'
 * check marks into their records and runs the modal TConvertForm1.
 */
#include "pagepress/mainwindow/tconverterform1.h"

#include "pagepress/conversion/tconvertform1.h"
#include "pagepress/documents/adding/taddfiletipform.h"
#include "pagepress/documents/itemlist.h"
#include "pagepress/documents/outputtype.h"
#include "pagepress/documents/pageranges.h"
#include "pagepress/documents/pdfengine.h"
#include "pagepress/mainwindow/actionbinding.h"
#include "pagepress/mainwindow/captionmenubar.h"
#include "pagepress/mainwindow/emptylistface.h"
#include "pagepress/mainwindow/filelistview.h"
#include "pagepress/mainwindow/folderscan.h"
#include "pagepress/mainwindow/languagesupportfile.h"
#include "pagepress/mainwindow/mainwindowaccessibility.h"
#include "pagepress/mainwindow/mainwindowkeys.h"
#include "pagepress/mainwindow/mainwindowmenus.h"
#include "pagepress/mainwindow/optionspanel.h"
#include "pagepress/mainwindow/previewbox.h"
#include "pagepress/mainwindow/taboutform.h"
#include "pagepress/module/muicontext.h"
#include "pagepress/skin/skintitlelabel.h"
#include "pagepress/skin/tssskinbutton.h"
#include "pagepress/skin/tssskinform.h"
#include "pagepress/skinart/skinlayout.h"
#include "pagepress/skinart/skinresources.h"
#include "uikit/accessiblefactory.h"
#include "uikit/actionlist.h"
#include "uikit/filedialogservices.h"
#include "uikit/messageservice.h"
#include "uikit/readingorder.h"
#include "uikit/shellservice.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace {

namespace main = skin::layout::main;

// The hourglass while a scope runs; the cursor before it comes back however the scope ends.
class WaitCursor {
public:
    // Override cursors stack, so every nesting of this guard pushes one and pops one, including
    // across the modal dialog in AddFiles.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Returns an interface only for TConverterForm1 objects and nullptr for everything else, which
// leaves other objects to Qt's other factories.
QAccessibleInterface* mainWindowAccessibleFactory(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<TConverterForm1*>(object))
        return CreateMainWindowAccessible(window);
    return nullptr;
}

// Only local file URLs survive; an empty result makes dragEnterEvent refuse the drag and dropEvent
// ignore it.
QStringList localFilesOf(const QMimeData* data)
{
    QStringList names;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            names.append(url.toLocalFile());
    }
    return names;
}

} // namespace

// m_actions is built from *m_actionList, so m_actionList must be declared before m_actions in the
// class for it to exist at that point.
TConverterForm1::TConverterForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_actionList(new uikit::ActionList(this))
    , m_actions(CreateMainWindowActions(*m_actionList))
{
    uikit::installAccessibleFactory(mainWindowAccessibleFactory);
    setObjectName(QStringLiteral("ConverterForm1"));
    // The order matters: the menus are added to the caption bar and the list, and the actions bind
    // to buttons and panels, which all need the controls to exist first.
    createControls();
    createMenus();
    setUpActions();
    BindMainWindowKeys(this, m_TntLV, m_actions, [this] { PopupListMenuAtCurrentRow(); });
    // Tab follows the skin's layout; the keyboard starts at the first command.
    uikit::setReadingTabOrder(this);
    m_btnAddFile->setFocus();

    connectPanels();
    m_lblTitle->setText(muiContext().Title);
    setWindowTitle(muiContext().Title);
    SetDefaultOutputFolder();
    WriteLanguageSupportFile();
    // The window starts with the empty-list picture showing, the same state UpdateListVisibility
    // gives for zero rows.
    m_FaceImage->show();
    m_TntLV->hide();

    // FormCreate: documents and folders may be dropped on the window.
    setAcceptDrops(true);

    // Centres the window in the available area; for example, with a 1920x1040 area the centre
    // (960,520) minus the 831x572 rect's centre (415,285) moves it to (545,235).
    if (const QScreen* desktop = screen())
        move(desktop->availableGeometry().center() - rect().center());
}

TConverterForm1::~TConverterForm1()
{
    // Rows must not outlive the window while their records stay listed.
    ClearAllActExecute();
}

void TConverterForm1::createControls()
{
    m_skinBG = new skin::TssSkinForm(this);
    m_skinBG->setObjectName(QStringLiteral("skinBG"));
    m_skinBG->SetPicture(skin::mainWindowSkin());
    // A fixed size is set here only when the skin has no glyph; otherwise this code sets no size.
    if (m_skinBG->Glyph().isNull())
        setFixedSize(831, 572);

    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("lblTitle"));
    m_lblTitle->setGeometry(main::TitleText);
    skin::StyleTitleLabel(m_lblTitle);
    // A press on the title moves the window, as on the rest of the background.
    m_lblTitle->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Each button takes its picture and caption from the same art entry and is only moved, so its
    // size comes from the button itself.
    auto button = [this](skin::SkinArt art, const char* name, const QRect& place) {
        auto* created = new skin::TssSkinButton(skin::skinImage(art), skin::skinCaption(art), this);
        created->setObjectName(QString::fromLatin1(name));
        created->move(place.topLeft());
        return created;
    };
    m_btnMin = button(skin::SkinArt::MinimizeButton, "btnMin", main::MinButton);
    m_btnClose = button(skin::SkinArt::MainCloseButton, "btnClose", main::CloseButton);
    m_btnAddFile = button(skin::SkinArt::AddFileToolButton, "btnAddFile", main::AddFileButton);
    m_btnAddFolder = button(skin::SkinArt::AddFolderToolButton, "btnAddFolder", main::AddFolderButton);
    m_btnDelete = button(skin::SkinArt::DeleteToolButton, "btnDelete", main::DeleteButton);
    m_btnClearAll = button(skin::SkinArt::ClearAllToolButton, "btnClearAll", main::ClearAllButton);
    m_btnConvert = button(skin::SkinArt::ConvertToolButton, "btnConvert", main::ConvertButton);

    m_coolBar = new CaptionMenuBar(this);
    m_coolBar->setGeometry(main::CoolBar);

    m_FaceImage = new EmptyListFace(this);
    m_TntLV = new FileListView(this);
    // Inside the frame the picture draws, so the list keeps the skin's outline.
    m_TntLV->setGeometry(main::ListArea.adjusted(1, 1, -1, -1));

    m_options = new OptionsPanel(this);
    m_preview = new PreviewBox(this);
}

void TConverterForm1::createMenus()
{
    const MainWindowMenus menus = CreateMainWindowMenus(this, m_actions);
    m_fileMenu = menus.fileMenu;
    m_helpMenu = menus.helpMenu;
    m_popupMenu = menus.popupMenu;
    m_coolBar->addMenu(m_fileMenu);
    m_coolBar->addMenu(m_helpMenu);

    // Right-clicking either the list or the empty-list picture opens the same popup menu, so
    // commands such as Add stay reachable with no rows.
    for (QWidget* owner : {static_cast<QWidget*>(m_TntLV), static_cast<QWidget*>(m_FaceImage)}) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        // The list reports positions in its viewport, the picture in itself.
        QWidget* origin = owner == m_TntLV ? m_TntLV->viewport() : owner;
        connect(owner, &QWidget::customContextMenuRequested, this,
                [this, origin](const QPoint& pos) { PopupListMenu(origin->mapToGlobal(pos)); });
    }
}

// Update rules are evaluated before showing the menu, so its enabled items match the current
// selection and check state.
void TConverterForm1::PopupListMenu(const QPoint& globalPos)
{
    m_actionList->updateActions();
    m_popupMenu->popup(globalPos);
}

void TConverterForm1::PopupListMenuAtCurrentRow()
{
    // Below the current row's start, as a click there would; without one at the list's corner.
    const QRect row = m_TntLV->visualRect(m_TntLV->currentIndex());
    // For a row spanning x 0..399 the centre x is 199, and subtracting 180 gives 19, about 20 px
    // in from the row's left edge; with no current row the menu opens at (20,10) in the viewport.
    const QPoint at = row.isValid() ? row.center() - QPoint(row.width() / 2 - 20, 0) : QPoint(20, 10);
    PopupListMenu(m_TntLV->viewport()->mapToGlobal(at));
}

void TConverterForm1::setUpActions()
{
    const MainWindowActions& a = m_actions;
    auto hasRows = [this] { return m_TntLV->rowCount() > 0; };
    auto hasFocusedRow = [this] { return FocusedRecord() != nullptr; };

    a.AddFileAct->setExecuteHandler([this] { AddFileActExecute(); });
    a.AddFolderAct->setExecuteHandler([this] { AddFolderActExecute(); });
    // Convert stays disabled until at least one row is checked.
    a.ConvertAct->setUpdateRule([this] { return CheckedCount() > 0; });
    a.ExitAct->setExecuteHandler([this] { close(); });
    a.MinAct->setExecuteHandler([this] { showMinimized(); });
    a.ClearAllAct->setExecuteHandler([this] { ClearAllActExecute(); });
    a.ClearAllAct->setUpdateRule(hasRows);
    a.DeleteAct->setExecuteHandler([this] { DeleteActExecute(); });
    // Delete is enabled by a focused row, but DeleteActExecute removes a row only when exactly one
    // row is selected.
    a.DeleteAct->setUpdateRule([this] { return m_TntLV->focusedRow() >= 0; });
    a.OpenAct->setExecuteHandler([this] { ShellOpen(m_options->edtOutputFolder()->text()); });
    for (uikit::Action* pageMode : {a.AllPageAct, a.PageRangeAct, a.CurrentPageAct})
        pageMode->setUpdateRule(hasFocusedRow);
    a.AllPageAct->setExecuteHandler([this] { m_options->SetPageMode(PageMode::AllPages); });
    a.CurrentPageAct->setExecuteHandler([this] { m_options->SetPageMode(PageMode::CurrentPage); });
    a.PageRangeAct->setExecuteHandler([this] { m_options->SetPageMode(PageMode::PageRange); });
    a.PrevPageAct->setExecuteHandler([this] { m_preview->PrevPage(); });
    a.NextPageAct->setExecuteHandler([this] { m_preview->NextPage(); });
    a.PrevPageAct->setUpdateRule([this] { return m_preview->canPageBack(); });
    a.NextPageAct->setUpdateRule([this] { return m_preview->canPageForward(); });
    a.BrowseAct->setExecuteHandler([this] { BrowseActExecute(); });
    m_options->btnBrowes()->setClickHandler([this] { BrowseActExecute(); });
    a.ConvertAct->setExecuteHandler([this] { ConvertActExecute(); });
    a.HelpContentAct->setExecuteHandler([this] { HelpContentActExecute(); });
    a.SupportAct->setExecuteHandler([this] { ShellOpen(muiContext().SupportLink); });
    a.HomePageAct->setExecuteHandler([this] { ShellOpen(muiContext().HomePageLink); });
    a.AboutAct->setExecuteHandler([this] { AboutActExecute(); });
    a.CheckAllAct->setExecuteHandler([this] { SetAllChecked(true); });
    // Check All is disabled once every row is checked, which includes an empty list, where 0
    // equals 0.
    a.CheckAllAct->setUpdateRule([this] { return CheckedCount() != m_TntLV->rowCount(); });
    a.UncheckAllAct->setExecuteHandler([this] { SetAllChecked(false); });
    a.UncheckAllAct->setUpdateRule([this] { return CheckedCount() > 0; });
    a.SelAllAct->setExecuteHandler([this] { m_TntLV->selectAllRows(); });
    a.SelAllAct->setUpdateRule(hasRows);

    m_btnAddFile->setAction(a.AddFileAct);
    m_btnAddFolder->setAction(a.AddFolderAct);
    m_btnDelete->setAction(a.DeleteAct);
    m_btnClearAll->setAction(a.ClearAllAct);
    m_btnConvert->setAction(a.ConvertAct);
    m_btnMin->setAction(a.MinAct);
    m_btnClose->setAction(a.ExitAct);
    m_options->btnOpen()->setAction(a.OpenAct);
    m_preview->btnPrevPage()->setAction(a.PrevPageAct);
    m_preview->btnNextPage()->setAction(a.NextPageAct);
    // Only the all-pages and range radio buttons are bound here; the current-page mode is
    // reachable through its action alone.
    BindButtonToAction(m_options->rbAllPages(), a.AllPageAct);
    BindButtonToAction(m_options->rbPages(), a.PageRangeAct);

    // Evaluates every update rule once, so buttons start out with correct enabled states before
    // any menu or key refreshes them.
    m_actionList->updateActions();
}

void TConverterForm1::connectPanels()
{
    connect(m_TntLV, &FileListView::rowSelectionChanged, this, &TConverterForm1::TntLVSelectItem);
    connect(m_TntLV, &FileListView::focusedRowChanged, this, &TConverterForm1::ShowFocusedRecord);
    connect(m_options, &OptionsPanel::outputTypeChosen, this, &TConverterForm1::SetSelectedRowsType);
    connect(m_options, &OptionsPanel::pagesChanged, this, &TConverterForm1::UpdatePagesColumn);
    // In the current-page mode the page shown is the page converted.
    connect(m_preview, &PreviewBox::currentPageChanged, this, [this] {
        UpdatePagesColumn();
        if (const TItemInfo* record = FocusedRecord())
            m_options->ShowPageMode(*record);
    });
}

// The default is the documents folder plus Company and Title subfolders, cleaned into one path.
// When the shell reports no documents folder, the output edit is left untouched.
void TConverterForm1::SetDefaultOutputFolder()
{
    const QString documents = uikit::Shell::instance().documentsFolder();
    if (documents.isEmpty())
        return;
    const QString folder = QDir::cleanPath(WithTrailingSeparator(documents) + muiContext().Company + QLatin1Char('/')
                                           + muiContext().Title);
    // Creating the folder may fail (read-only documents folder); Browse still offers another.
    QDir().mkpath(folder);
    m_options->showOutputFolder(folder);
}

// Empty input skips the dialog but still refreshes list visibility. The dialog is given the paths
// already listed. Each document it returns becomes a new record in m_ItemList with its pages text
// initialised, and is appended as a row pointing at that record. If the dialog ends without OK,
// nothing is added and visibility is not refreshed.
void TConverterForm1::AddFiles(const QStringList& paths, ReportFailures report)
{
    WaitCursor hourglass;
    if (!paths.isEmpty()) {
        auto dialog = std::make_unique<TAddFileTipForm>(this);
        dialog->SetFiles(paths, report);
        dialog->SetExisting(m_ItemList.paths());
        // Only a dialog that ended with OK has finished its work: it may also have been ended
        // by the program's end, its worker still running.
        if (dialog->showModal() != uikit::ModalResult::Ok)
            return;
        const std::vector<AddedDocument> documents = dialog->TakeResults();
        // The dialog has done its work; keeping it would hold one per adding until the end.
        dialog.reset();

        for (const AddedDocument& document : documents) {
            TItemInfo* record = m_ItemList.NewItemInfo();
            record->name = document.name;
            record->path = document.path;
            record->pageCount = document.pageCount;
            record->pageRange = PagesText(*record);
            m_TntLV->appendRow(record);
        }
    }
    UpdateListVisibility();
}

// A folder without PDF entries adds nothing and does not refresh visibility; failures inside it go
// unreported.
void TConverterForm1::AddFolder(const QString& folder)
{
    const QStringList files = PdfEntriesOfFolder(folder);
    if (files.isEmpty())
        return;
    AddFiles(files, ReportFailures::No);
}

// PlanDrop turns the dropped names into ordered steps, each either a whole folder or a batch of
// files, and each step runs its own adding dialog.
void TConverterForm1::DropPaths(const QStringList& names)
{
    const auto isDirectory = [](const QString& name) { return QFileInfo(name).isDir(); };
    for (const DropStep& step : PlanDrop(names, isDirectory)) {
        if (step.kind == DropStep::Kind::Folder)
            AddFolder(step.folder);
        else
            AddFiles(step.files, ReportFailures::No);
    }
}

// Returns nullptr when no row has focus, which the page-mode update rules use to disable those
// actions.
TItemInfo* TConverterForm1::FocusedRecord() const
{
    const int row = m_TntLV->focusedRow();
    return row >= 0 ? m_TntLV->record(row) : nullptr;
}

// The list and the empty-list picture are always shown one at a time, and the preview panel is
// visible only while rows exist.
void TConverterForm1::UpdateListVisibility()
{
    const bool listed = m_TntLV->rowCount() > 0;
    m_TntLV->setVisible(listed);
    m_FaceImage->setVisible(!listed);
    m_preview->PanelPreview()->setVisible(listed);
}

void TConverterForm1::SetAllChecked(bool checked)
{
    for (int row = 0; row < m_TntLV->rowCount(); ++row)
        m_TntLV->setRowChecked(row, checked);
}

int TConverterForm1::CheckedCount() const
{
    return m_TntLV->checkedRowCount();
}

void TConverterForm1::ShellOpen(const QString& target)
{
    uikit::Shell::instance().open(target);
}

void TConverterForm1::AddFileActExecute()
{
    const QStringList files = uikit::OpenFiles::instance().chooseFiles(this, QStringLiteral("Select PDF File"),
                                                                       QStringLiteral("Text files (*.pdf)"));
    AddFiles(files, ReportFailures::Yes);
}

void TConverterForm1::AddFolderActExecute()
{
    const QString folder =
        uikit::FolderBrowser::instance().chooseFolder(this, QStringLiteral("Please Select PDF Folder"), QString());
    if (!folder.isEmpty())
        AddFolder(folder);
}

// The preview document is closed first. The loop finds the one selected row, which must exist
// because the count is 1. The successor is the next row, or the previous one for the last row; for
// example, deleting row 4 of 5 moves focus to row 3, and deleting the only row leaves none. Panels
// showing the removed record are cleared before it is removed, so they hold no pointer to it.
void TConverterForm1::DeleteActExecute()
{
    // Only a single selected row is deleted: with several, the user's intent is unclear.
    if (m_TntLV->selectedRowCount() == 1) {
        m_preview->ClosePreviewDocument();
        int row = 0;
        while (!m_TntLV->isRowSelected(row))
            ++row;
        const int successor = row + 1 < m_TntLV->rowCount() ? row + 1 : row - 1;
        if (successor >= 0) {
            m_TntLV->setFocusedRow(successor);
            m_TntLV->setRowSelected(successor, true);
        }
        TItemInfo* removed = m_TntLV->record(row);
        if (m_options->shownRecord() == removed) {
            m_options->showRecord(nullptr);
            m_preview->showRecord(nullptr);
        }
        m_ItemList.RemoveItemInfo(removed);
        m_TntLV->removeRow(row);
    }
    if (m_TntLV->rowCount() == 0)
        m_options->edtPages()->clear();
    UpdateListVisibility();
}

// Panels let go of their records before rows and records are removed. The destructor and
// closeEvent both call this, and a second run finds everything already empty.
void TConverterForm1::ClearAllActExecute()
{
    m_options->showRecord(nullptr);
    m_preview->showRecord(nullptr);
    m_TntLV->removeAllRows();
    m_ItemList.ClearItemInfos();
    m_preview->clearPageNumbers();
    m_options->edtPages()->clear();
    UpdateListVisibility();
}

void TConverterForm1::HelpContentActExecute()
{
    ShellOpen(muiContext().ResourceDir + QStringLiteral("help.html"));
}

// The About form's constructor throws when its picture cannot be read, and the message then shows
// that error text. The dialog's modal result is not used.
void TConverterForm1::AboutActExecute()
{
    std::unique_ptr<TAboutForm> about;
    try {
        about = std::make_unique<TAboutForm>(this);
    } catch (const std::runtime_error& error) {
        // A broken installation: say what is missing instead of showing nothing.
        uikit::Messages::instance().show(this, QString::fromUtf8(error.what()), muiContext().Title,
                                         uikit::MessageButtons::Ok, uikit::MessageIcon::Critical);
        return;
    }
    about->showModal();
}

int32_t TConverterForm1::previewDocument() const
{
    return m_preview->previewDocument();
}

// Any selection change closes the preview document, so paging reopens it; a deselection stops
// there.
void TConverterForm1::TntLVSelectItem(int row, bool selected)
{
    m_preview->ClosePreviewDocument();
    if (!selected)
        return;
    // Selecting a row carries its output type to every selected row, as choosing it would.
    if (const TItemInfo* record = m_TntLV->record(row))
        SetSelectedRowsType(ShownOutputType(record->outputType));
    ShowFocusedRecord();
}

// A nullptr record clears both the preview and the options panel.
void TConverterForm1::ShowFocusedRecord()
{
    TItemInfo* record = FocusedRecord();
    m_preview->showRecord(record);
    m_options->showRecord(record);
}

// Only selected rows that have a record change type, and each one's Type cell is rewritten to
// match.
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

// Only the focused row's Pages cell is refreshed, from its record's current page settings.
void TConverterForm1::UpdatePagesColumn()
{
    const int row = m_TntLV->focusedRow();
    if (row >= 0)
        m_TntLV->setCellText(row, FileListView::PagesColumn, PagesText(*m_TntLV->record(row)));
}

// Cancelling the browser returns an empty string and leaves the shown folder unchanged.
void TConverterForm1::BrowseActExecute()
{
    const QString folder =
        uikit::FolderBrowser::instance().chooseFolder(this, QStringLiteral("Please Select Output Folder"), QString());
    if (!folder.isEmpty())
        m_options->showOutputFolder(folder);
}

// An empty folder edit opens the browser first, and if it is still empty, the user cancelled and
// nothing is reported. mkpath succeeds when the folder already exists or can be created; otherwise
// a warning is shown and false is returned.
bool TConverterForm1::PrepareOutputFolder()
{
    QLineEdit* edit = m_options->edtOutputFolder();
    // An empty folder would put the movies at the top of the file system.
    if (edit->text().isEmpty())
        BrowseActExecute();
    const QString folder = edit->text();
    if (folder.isEmpty())
        return false;
    if (QDir().mkpath(folder))
        return true;
    uikit::Messages::instance().show(this, QStringLiteral("Cannot create the output folder '%1'.").arg(folder),
                                     muiContext().Title, uikit::MessageButtons::Ok, uikit::MessageIcon::Warning);
    return false;
}

void TConverterForm1::ConvertActExecute()
{
    const int focused = m_TntLV->focusedRow();
    if (focused >= 0) {
        TItemInfo* record = m_TntLV->record(focused);
        // The edits are checked against the record they show, never another one.
        if (record != m_options->shownRecord())
            ShowFocusedRecord();
        // The options are applied to the focused record, and the returned pages text goes into its
        // Pages column. An empty page range afterwards stops the conversion before the output
        // folder is checked.
        m_TntLV->setCellText(focused, FileListView::PagesColumn, m_options->ApplyOptions());
        if (record->pageRange.isEmpty())
            return;
    }
    if (!PrepareOutputFolder())
        return;
    // Each record's checked flag is set from its row's check box before m_ItemList's copies are
    // taken for the dialog.
    for (int row = 0; row < m_TntLV->rowCount(); ++row)
        m_TntLV->record(row)->checked = m_TntLV->isRowChecked(row) ? 1 : 0;
    m_preview->ClosePreviewDocument();

    std::unique_ptr<TConvertForm1> dialog;
    try {
        dialog = std::make_unique<TConvertForm1>(this, m_options->edtOutputFolder()->text(), m_ItemList.copies());
    } catch (const std::runtime_error& error) {
        uikit::Messages::instance().show(this, QString::fromUtf8(error.what()), muiContext().Title,
                                         uikit::MessageButtons::Ok, uikit::MessageIcon::Critical);
        return;
    }
    dialog->showModal();
    // The dialog is destroyed before the preview refresh, so the refresh runs with the conversion
    // finished.
    dialog.reset();
    // The document was closed for the conversion; the preview starts over like after a
    // selection instead of showing a page number over an empty panel.
    m_preview->RefreshPreview();
}

void TConverterForm1::closeEvent(QCloseEvent* event)
{
    // FormClose: the list goes with the window.
    ClearAllActExecute();
    QWidget::closeEvent(event);
}

void TConverterForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TConverterForm1::dropEvent(QDropEvent* event)
{
    const QStringList names = localFilesOf(event->mimeData());
    if (names.isEmpty())
        return;
    event->acceptProposedAction();
    // The adding dialogs run modal loops; the drag source must not wait for them.
    QMetaObject::invokeMethod(
        this, [this, names] { DropPaths(names); }, Qt::QueuedConnection);
}
