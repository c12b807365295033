#include "pagepress/mainwindow/previewbox.h"

#include "pagepress/documents/pdfengine.h"
#include "pagepress/documents/titeminfo.h"
#include "pagepress/mainwindow/previewpanel.h"
#include "pagepress/skin/tssskinbutton.h"
#include "pagepress/skinart/skinlayout.h"
#include "pagepress/skinart/skinresources.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>

#include <algorithm>

namespace {

namespace main = skin::layout::main;

QRect local(const QRect& windowRect)
{
    return windowRect.translated(-main::PreviewBox.topLeft());
}

// Page numbers up to 99999 show in full.
constexpr int DigitsShown = 5;
// A little air between each tag and its number.
constexpr int NumberIndent = 3;

QLabel* pageLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    // Small enough that both tags with five digits each fit between the page buttons.
    font.setPixelSize(10);
    label->setFont(font);
    return label;
}

// Measured as whole runs of one digit: single advances are rounded and would add up short.
int widestNumber(const QFontMetrics& metrics)
{
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QString(DigitsShown, QLatin1Char(digit))));
    return widest;
}

} // namespace

PreviewBox::PreviewBox(QWidget* parent)
    : QWidget(parent)
    , m_panelPreview(new PreviewPanel(this))
    , m_lblPreviewTip(new QLabel(QStringLiteral("Please Click the next page to preview"), m_panelPreview))
    , m_btnPrevPage(new skin::TssSkinButton(skin::skinImage(skin::SkinArt::PrevPageButton),
                                            skin::skinCaption(skin::SkinArt::PrevPageButton), this))
    , m_btnNextPage(new skin::TssSkinButton(skin::skinImage(skin::SkinArt::NextPageButton),
                                            skin::skinCaption(skin::SkinArt::NextPageButton), this))
    , m_lblCurPageTag(pageLabel(QStringLiteral("Page:"), "lblCurPageTag", this))
    , m_lblCurPage(pageLabel(QString(), "lblCurPage", this))
    , m_lblTotalTag(pageLabel(QStringLiteral("Total:"), "lblTotalTag", this))
    , m_lblTotal(pageLabel(QString(), "lblTotal", this))
{
    setObjectName(QStringLiteral("PreviewBox"));
    setGeometry(main::PreviewBox);

    // A page is drawn onto the panel, over its window colour.
    m_panelPreview->setObjectName(QStringLiteral("PanelPreview"));
    m_panelPreview->setAccessibleName(QStringLiteral("Page preview"));
    m_panelPreview->setGeometry(local(main::PreviewPanel));
    m_panelPreview->hide();

    m_lblPreviewTip->setObjectName(QStringLiteral("lblPreviewTip"));
    QFont tipFont(QStringLiteral("Arial"));
    tipFont.setPixelSize(14);
    m_lblPreviewTip->setFont(tipFont);
    QPalette tipColours = m_lblPreviewTip->palette();
    tipColours.setColor(QPalette::WindowText, QColor(7, 72, 101));
    m_lblPreviewTip->setPalette(tipColours);
    m_lblPreviewTip->setWordWrap(true);
    m_lblPreviewTip->setAlignment(Qt::AlignCenter);
    m_lblPreviewTip->setGeometry(12, 60, main::PreviewPanel.width() - 24, 70);
    m_lblPreviewTip->hide();

    m_btnPrevPage->setObjectName(QStringLiteral("btnPrevPage"));
    m_btnPrevPage->move(local(main::PrevPageButton).topLeft());
    m_btnNextPage->setObjectName(QStringLiteral("btnNextPage"));
    m_btnNextPage->move(local(main::NextPageButton).topLeft());

    layOutPageLabels();
    m_panelPreview->setDrawer([this](QImage& surface) { PreviewWndProc(surface); });
}

void PreviewBox::showRecord(TItemInfo* record)
{
    ClosePreviewDocument();
    m_record = record;
    if (!record)
        return;
    RefreshPreview();
    m_lblTotal->setText(QString::number(record->pageCount));
}

void PreviewBox::ClosePreviewDocument()
{
    m_document.close();
    // The page drawn from it must not stay on the panel.
    m_panelPreview->update();
}

void PreviewBox::RefreshPreview()
{
    if (!m_record)
        return;
    // Without an open document there is no page to show, except the page chosen for
    // conversion in the current-page mode.
    if (!m_document.isOpen() && m_record->pageMode != PageMode::CurrentPage)
        m_record->currentPage = 0;
    m_lblPreviewTip->setVisible(m_record->currentPage == 0);
    m_lblCurPage->setText(QString::number(m_record->currentPage));
    m_panelPreview->show();
    // Painting is drawing: the page appears now, before the user's next click is handled.
    m_panelPreview->repaint();
}

void PreviewBox::clearPageNumbers()
{
    m_lblCurPage->clear();
    m_lblTotal->clear();
}

bool PreviewBox::canPageBack() const
{
    return m_record && m_record->currentPage > 1;
}

bool PreviewBox::canPageForward() const
{
    return m_record && m_record->currentPage < m_record->pageCount;
}

void PreviewBox::NextPage()
{
    if (!m_record)
        return;
    if (!m_document.isOpen())
        m_document = EngineDocument(m_record->path);
    ++m_record->currentPage;
    RefreshPreview();
    emit currentPageChanged();
}

void PreviewBox::PrevPage()
{
    if (!m_record)
        return;
    --m_record->currentPage;
    RefreshPreview();
    emit currentPageChanged();
}

void PreviewBox::PreviewWndProc(QImage& surface)
{
    if (m_record)
        RenderPreview(*m_record, surface);
}

void PreviewBox::RenderPreview(const TItemInfo& record, QImage& surface)
{
    const RasterDC dc{surface.bits(), surface.width(), surface.height(), static_cast<int32_t>(surface.bytesPerLine())};
    // With no document or page 0 the engine draws nothing and the panel stays blank.
    pdfEngine().render(dc, m_document.handle(), record.currentPage, m_panelPreview->width(), m_panelPreview->height());
}

// "Page: n" at the left of the strip between the page buttons, "Total: n" at its right,
// each tag as wide as its text in the labels' font and each number as wide as the widest
// number shown; what the strip has left goes around and between the two.
void PreviewBox::layOutPageLabels()
{
    const QRect strip = local(main::PageLabels);
    const QFontMetrics metrics(m_lblCurPage->font());
    const int numberWidth = NumberIndent + widestNumber(metrics);
    const int pageTagWidth = metrics.horizontalAdvance(m_lblCurPageTag->text());
    const int totalTagWidth = metrics.horizontalAdvance(m_lblTotalTag->text());
    const int spare = strip.width() - pageTagWidth - totalTagWidth - 2 * numberWidth;
    const int margin = std::max(0, spare / 4);

    const int pageLeft = strip.left() + margin;
    m_lblCurPageTag->setGeometry(pageLeft, strip.top(), pageTagWidth, strip.height());
    m_lblCurPage->setGeometry(pageLeft + pageTagWidth, strip.top(), numberWidth, strip.height());
    const int totalLeft = strip.right() + 1 - margin - numberWidth - totalTagWidth;
    m_lblTotalTag->setGeometry(totalLeft, strip.top(), totalTagWidth, strip.height());
    m_lblTotal->setGeometry(totalLeft + totalTagWidth, strip.top(), numberWidth, strip.height());
    m_lblCurPage->setIndent(NumberIndent);
    m_lblTotal->setIndent(NumberIndent);
}
