#pragma once
// PreviewBox: the page preview column of the main window: the panel a page is drawn into,
// its tip, the page buttons and the page labels. It previews one record, the focused
// document's: the document is opened in the engine at the first Next, held open while the
// user pages, and closed when another record is shown or the window asks for it. Every paint
// of the panel draws the page again at the panel's size. UI thread only.

#include "pagepress/documents/enginedocument.h"
#include "pagepress/mainwindow/previewpanel.h"

#include <QWidget>

#include <cstdint>

class QImage;
class QLabel;
struct TItemInfo;

namespace skin {
class TssSkinButton;
} // namespace skin

class PreviewBox : public QWidget {
    Q_OBJECT

public:
    explicit PreviewBox(QWidget* parent = nullptr);

    // Previews the record (not owned; nullptr: none) from its start: the document of the
    // record shown before is closed.
    void showRecord(TItemInfo* record);
    // Closes the previewed document; the panel draws no page until the user pages again.
    void ClosePreviewDocument();
    // Shows the record's current page, or the tip when there is none to show.
    void RefreshPreview();
    void clearPageNumbers();

    bool canPageBack() const;
    bool canPageForward() const;
    void NextPage();
    void PrevPage();

    // The engine handle of the previewed document; 0 while none is open.
    int32_t previewDocument() const { return m_document.handle(); }

    PreviewPanel* PanelPreview() const { return m_panelPreview; }
    QLabel* lblPreviewTip() const { return m_lblPreviewTip; }
    skin::TssSkinButton* btnPrevPage() const { return m_btnPrevPage; }
    skin::TssSkinButton* btnNextPage() const { return m_btnNextPage; }
    QLabel* lblCurPageTag() const { return m_lblCurPageTag; }
    QLabel* lblCurPage() const { return m_lblCurPage; }
    QLabel* lblTotalTag() const { return m_lblTotalTag; }
    QLabel* lblTotal() const { return m_lblTotal; }

signals:
    // Paging moved the shown record's current page (which is its selection in that mode).
    void currentPageChanged();

private:
    void layOutPageLabels();
    void PreviewWndProc(QImage& surface);
    void RenderPreview(const TItemInfo& record, QImage& surface);

    PreviewPanel* m_panelPreview;
    QLabel* m_lblPreviewTip;
    skin::TssSkinButton* m_btnPrevPage;
    skin::TssSkinButton* m_btnNextPage;
    QLabel* m_lblCurPageTag;
    QLabel* m_lblCurPage;
    QLabel* m_lblTotalTag;
    QLabel* m_lblTotal;
    TItemInfo* m_record = nullptr;
    EngineDocument m_document;
};
