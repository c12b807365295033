#include "pagepress/mainwindow/previewbox.h"

#include "pagepress/forms/skinlayout.h"
#include "pagepress/forms/skinresources.h"
#include "pagepress/mainwindow/previewpanel.h"
#include "pagepress/skin/tssskinbutton.h"

#include <QFontMetrics>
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
