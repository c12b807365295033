// The page preview through the real window: paging, selection changes, the current-page
// mode, documents that no longer open, and drawing on every paint.

#include "windowfixture.h"

#include "pagepress/documents/testing/scriptedpdfengine.h"
#include "pagepress/skin/tssskinbutton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

// Each test starts with documents of 3 and 5 pages listed and the window shown, but no row
// selected. m_addingOpens records the opens the adding made, so later counts measure only what the
// preview opens.
class PreviewTest : public WindowTest {
protected:
    void SetUp() override
    {
        m_engine.setPageCount("/docs/three.pdf", 3);
        m_engine.setPageCount("/docs/other.pdf", 5);
        window().AddFiles({"/docs/three.pdf", "/docs/other.pdf"}, ReportFailures::Yes);
        ASSERT_EQ(list().rowCount(), 2);
        window().show();
        m_addingOpens = m_engine.openCalls();
    }

    // Pages drawn from an open document since the last call.
    std::vector<int> drawnPages()
    {
        // Only renders after m_rendersSeen are scanned. A positive handle and page mean an open
        // document drew a real page, and each such render must be 168 by 194. Moving m_rendersSeen
        // to the end means each call reports only new renders, so calling it and ignoring the
        // result resets the baseline.
        std::vector<int> pages;
        const auto renders = m_engine.renders();
        for (std::size_t i = m_rendersSeen; i < renders.size(); ++i) {
            if (renders[i].handle > 0 && renders[i].page > 0) {
                EXPECT_EQ(renders[i].width, 168);
                EXPECT_EQ(renders[i].height, 194);
                pages.push_back(renders[i].page);
            }
        }
        m_rendersSeen = renders.size();
        return pages;
    }
    QString curPage() { return preview().lblCurPage()->text(); }
    bool tipShown() { return !preview().lblPreviewTip()->isHidden(); }

    ScriptedPdfEngine m_engine;
    ScopedPdfEngine m_installEngine{m_engine};
    std::size_t m_rendersSeen = 0;
    int m_addingOpens = 0; // the adding thread opened each file to count its pages
};

TEST_F(PreviewTest, PagingThroughAThreePageDocument)
{
    selectOnly(0);
    // Selecting shows page 0 and the tip, with Prev disabled, before anything is opened.
    EXPECT_EQ(curPage(), "0");
    EXPECT_EQ(preview().lblTotal()->text(), "3");
    EXPECT_TRUE(tipShown());
    EXPECT_FALSE(enabled(actions().PrevPageAct));
    EXPECT_TRUE(enabled(actions().NextPageAct));
    EXPECT_EQ(m_engine.openCalls(), m_addingOpens) << "the document opens at the first Next only";

    for (int page = 1; page <= 3; ++page) {
        // Each Next draws exactly its own page once and hides the tip.
        ASSERT_TRUE(run(actions().NextPageAct));
        EXPECT_EQ(curPage(), QString::number(page));
        EXPECT_EQ(drawnPages(), std::vector<int>{page});
        EXPECT_FALSE(tipShown());
    }
    EXPECT_FALSE(enabled(actions().NextPageAct));
    // On the last page Next is disabled, and run reports that nothing happened.
    EXPECT_FALSE(run(actions().NextPageAct));
    EXPECT_EQ(m_engine.openCalls(), m_addingOpens + 1) << "paging costs a render, not an open";

    for (int page : {2, 1}) {
        ASSERT_TRUE(run(actions().PrevPageAct));
        EXPECT_EQ(curPage(), QString::number(page));
        EXPECT_EQ(drawnPages(), std::vector<int>{page});
    }
    EXPECT_FALSE(enabled(actions().PrevPageAct));
    // In all-pages mode, the three-page document lists as "1-3".
    EXPECT_EQ(list().cellText(0, FileListView::PagesColumn), "1-3") << "all pages mode lists all pages";
}

// Five-digit page numbers show in full, in the labels' own font, between the page buttons.
TEST_F(PreviewTest, FiveDigitPageAndTotalFitBetweenThePageButtons)
{
    m_engine.setPageCount("/docs/long.pdf", 12345);
    window().AddFiles({"/docs/long.pdf"}, ReportFailures::Yes);
    selectOnly(2);
    ASSERT_EQ(preview().lblTotal()->text(), "12345");
    // Paging that far would draw every page on the way; the label is what is under test.
    preview().lblCurPage()->setText("12345");

    // Each label must be visible, wide enough for its text plus its indent in its own font, inside
    // the preview, and clear of both page buttons and of every label checked before it; taken
    // grows as the labels are checked.
    QLabel* const labels[] = {preview().lblCurPageTag(), preview().lblCurPage(), preview().lblTotalTag(),
                              preview().lblTotal()};
    QList<QRect> taken = {preview().btnPrevPage()->geometry(), preview().btnNextPage()->geometry()};
    for (const QLabel* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString() + " " + label->text().toStdString());
        EXPECT_TRUE(label->isVisible());
        const int textWidth =
            QFontMetrics(label->font()).horizontalAdvance(label->text()) + std::max(0, label->indent());
        EXPECT_LE(textWidth, label->contentsRect().width());
        EXPECT_TRUE(preview().rect().contains(label->geometry()));
        for (const QRect& other : taken)
            EXPECT_FALSE(label->geometry().intersects(other));
        taken.append(label->geometry());
    }
}

TEST_F(PreviewTest, EveryPaintDrawsThePageAgain)
{
    selectOnly(0);
    run(actions().NextPageAct);
    // Called only to reset the baseline, so the next call reports just the repaints.
    drawnPages();
    preview().PanelPreview()->repaint();
    preview().PanelPreview()->repaint();
    // Two repaints give two renders of page 1, so no drawn page is reused between paints.
    EXPECT_EQ(drawnPages(), (std::vector<int>{1, 1}));

    // The panel shows what the engine drew over the window colour.
    const QImage shown = preview().PanelPreview()->grab().toImage();
    // (84, 30) lies inside the 168 by 194 page area and must carry the colour the engine paints.
    EXPECT_EQ(shown.pixel(84, 30), ScriptedPdfEngine::pageColour);
}

TEST_F(PreviewTest, SelectionChangeClosesTheDocumentAndStartsOver)
{
    selectOnly(0);
    run(actions().NextPageAct);
    run(actions().NextPageAct);
    ASSERT_EQ(m_engine.openDocuments(), 1);

    selectOnly(1);
    // Selecting another row closes the open document and drops the preview handle to 0.
    EXPECT_EQ(m_engine.openDocuments(), 0);
    EXPECT_EQ(window().previewDocument(), 0);
    EXPECT_EQ(preview().lblTotal()->text(), "5");
    selectOnly(0);
    EXPECT_EQ(curPage(), "0");
    EXPECT_TRUE(tipShown());
    // Reselecting row 0 starts over, with its current page back at 0.
    EXPECT_EQ(items().at(0)->currentPage, 0);

    // Deselecting alone closes it too.
    run(actions().NextPageAct);
    ASSERT_EQ(m_engine.openDocuments(), 1);
    // Deselecting without selecting another row also closes the document.
    list().setRowSelected(0, false);
    EXPECT_EQ(m_engine.openDocuments(), 0);
}

TEST_F(PreviewTest, CurrentPageModeKeepsThePageAcrossReselection)
{
    selectOnly(0);
    ASSERT_TRUE(run(actions().CurrentPageAct));
    run(actions().NextPageAct);
    run(actions().NextPageAct);
    // In current-page mode the column and the edit show the previewed page, here 2 after two Next
    // steps.
    EXPECT_EQ(list().cellText(0, FileListView::PagesColumn), "2");
    EXPECT_EQ(options().edtPages()->text(), "2");
    drawnPages();

    selectOnly(1);
    selectOnly(0);
    // The record keeps page 2 across reselection, so the label shows it and the tip stays hidden,
    // but nothing is drawn yet.
    EXPECT_EQ(curPage(), "2");
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(list().cellText(0, FileListView::PagesColumn), "2");
    EXPECT_TRUE(drawnPages().empty()) << "the panel stays blank until the user pages again";

    run(actions().NextPageAct);
    EXPECT_EQ(curPage(), "3");
    // The next Next continues from 2 to page 3 and redraws.
    EXPECT_EQ(drawnPages(), std::vector<int>{3});
    EXPECT_EQ(list().cellText(0, FileListView::PagesColumn), "3");
}

TEST_F(PreviewTest, DocumentRemovedFromDiskShowsTheTipAgain)
{
    // A real file that goes away after it was added.
    window().actions().ClearAllAct->execute();
    setPdfEngine(nullptr); // the rasterpdf engine until the fixture puts its own back
    const QString copy = m_root.path() + "/gone.pdf";
    // The real fixture file is added and counted first, then deleted before any preview opens it.
    ASSERT_TRUE(QFile::copy(fixturePdf("refcard-a4.pdf"), copy));
    window().AddFiles({copy}, ReportFailures::Yes);
    ASSERT_EQ(list().rowCount(), 1);
    selectOnly(0);
    ASSERT_TRUE(QFile::remove(copy));

    ASSERT_TRUE(run(actions().NextPageAct));

    // Next still succeeds as an action, but the open fails: no handle is kept and the panel
    // returns to page 0 and the tip.
    EXPECT_EQ(window().previewDocument(), 0);
    EXPECT_EQ(curPage(), "0");
    EXPECT_TRUE(tipShown());
    EXPECT_TRUE(m_messages.calls().isEmpty()) << "no message for a document that does not open";
    // Next stays enabled, so the user can try again.
    EXPECT_TRUE(enabled(actions().NextPageAct));
}

TEST_F(PreviewTest, RealEngineDrawsThePageIntoThePanel)
{
    window().actions().ClearAllAct->execute();
    setPdfEngine(nullptr); // the rasterpdf engine until the fixture puts its own back
    window().AddFiles({fixturePdf("refcard-a4.pdf")}, ReportFailures::Yes);
    selectOnly(0);
    // The blank panel is grabbed first, so the drawn page can be told apart from it.
    const QImage blank = preview().PanelPreview()->grab().toImage();
    ASSERT_TRUE(run(actions().NextPageAct));
    const QImage page = preview().PanelPreview()->grab().toImage();
    ASSERT_EQ(page.size(), QSize(168, 194));
    EXPECT_NE(page, blank);
    // A page has ink somewhere: not every pixel is the same.
    bool ink = false;
    // Any pixel that differs from the top-left one counts as ink, and the loops stop at the first
    // one found.
    for (int y = 0; y < page.height() && !ink; ++y)
        for (int x = 0; x < page.width() && !ink; ++x)
            ink = page.pixel(x, y) != page.pixel(0, 0);
    EXPECT_TRUE(ink);
}

} // namespace
