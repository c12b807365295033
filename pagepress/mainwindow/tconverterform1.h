#pragma once
// TConverterForm1: the application's main window. A skinned borderless window holding the
// document list, the conversion options, the page preview, the File and Help menus and the
// buttons of its actions. It adds documents through the file-adding dialog, turns the
// accepted ones into records (ItemList) and rows, and removes both together.
//
// UI thread only. The window owns the records (ItemList); the rows refer to them. Closing
// (or destroying) the window clears both.

#include "pagepress/documents/adding/addfilethread.h"
#include "pagepress/documents/itemlist.h"
#include "pagepress/mainwindow/mainwindowactions.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>

class CaptionMenuBar;
class EmptyListFace;
class FileListView;
class OptionsPanel;
class PreviewBox;
class QLabel;
class QMenu;
struct TItemInfo;

namespace skin {
class TssSkinButton;
class TssSkinForm;
} // namespace skin

namespace uikit {
class ActionList;
} // namespace uikit

class TConverterForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TConverterForm1(QWidget* parent = nullptr);
    ~TConverterForm1() override;

    // Adds the documents among paths through the adding dialog, in order. Nothing is added
    // when the dialog is cancelled. An empty list only updates what is shown.
    void AddFiles(const QStringList& paths, ReportFailures report);
    // Adds the folder's own *.pdf entries; a folder without any shows no dialog.
    void AddFolder(const QString& folder);
    // Adds dropped files and folders in the order dropped (see PlanDrop).
    void DropPaths(const QStringList& names);

    // The record of the focused row, or nullptr.
    TItemInfo* FocusedRecord() const;
    const ItemList& items() const { return m_ItemList; }
    void UpdateListVisibility();
    void SetAllChecked(bool checked);
    int CheckedCount() const;
    // Opens a file, folder or link with the desktop; failures are not reported.
    void ShellOpen(const QString& target);
    // The engine handle of the previewed document; 0 while none is open.
    int32_t previewDocument() const;

    const MainWindowActions& actions() const { return m_actions; }
    uikit::ActionList* TntActionList1() const { return m_actionList; }
    FileListView* TntLV() const { return m_TntLV; }
    EmptyListFace* FaceImage() const { return m_FaceImage; }
    QLabel* lblTitle() const { return m_lblTitle; }
    OptionsPanel* options() const { return m_options; }
    PreviewBox* preview() const { return m_preview; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }
    QMenu* TntPopupMenu1() const { return m_popupMenu; }
    skin::TssSkinButton* btnAddFile() const { return m_btnAddFile; }
    skin::TssSkinButton* btnAddFolder() const { return m_btnAddFolder; }
    skin::TssSkinButton* btnDelete() const { return m_btnDelete; }
    skin::TssSkinButton* btnClearAll() const { return m_btnClearAll; }
    skin::TssSkinButton* btnConvert() const { return m_btnConvert; }
    skin::TssSkinButton* btnMin() const { return m_btnMin; }
    skin::TssSkinButton* btnClose() const { return m_btnClose; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void createMenus();
    void PopupListMenu(const QPoint& globalPos);
    void PopupListMenuAtCurrentRow();
    void setUpActions();
    void connectPanels();
    void SetDefaultOutputFolder();

    void AddFileActExecute();
    void AddFolderActExecute();
    void DeleteActExecute();
    void ClearAllActExecute();
    void HelpContentActExecute();
    void AboutActExecute();

    // A row's selection changed: its output type goes to every selected row.
    void TntLVSelectItem(int row, bool selected);
    // Shows the focused row's record in the options panel and the preview; the panel always
    // shows that record, so what Convert reads from it belongs to it.
    void ShowFocusedRecord();
    void SetSelectedRowsType(int32_t type);
    void UpdateTypeColumn(int row, const TItemInfo& record);
    void UpdatePagesColumn();

    void BrowseActExecute();
    // The output folder to convert into, created if missing; false when there is none.
    bool PrepareOutputFolder();
    void ConvertActExecute();

    skin::TssSkinForm* m_skinBG = nullptr;
    QLabel* m_lblTitle = nullptr;
    CaptionMenuBar* m_coolBar = nullptr;
    FileListView* m_TntLV = nullptr;
    EmptyListFace* m_FaceImage = nullptr;
    OptionsPanel* m_options = nullptr;
    PreviewBox* m_preview = nullptr;
    skin::TssSkinButton* m_btnAddFile = nullptr;
    skin::TssSkinButton* m_btnAddFolder = nullptr;
    skin::TssSkinButton* m_btnDelete = nullptr;
    skin::TssSkinButton* m_btnClearAll = nullptr;
    skin::TssSkinButton* m_btnConvert = nullptr;
    skin::TssSkinButton* m_btnMin = nullptr;
    skin::TssSkinButton* m_btnClose = nullptr;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_popupMenu = nullptr;
    uikit::ActionList* m_actionList = nullptr;
    MainWindowActions m_actions;
    ItemList m_ItemList; // the records the rows show
};
