/*
 * Draws a push button from one horizontal strip of equally wide cells, one cell per state, on top
 * of TssCustomButton, which calls AdjustSize before each paint and then one of the four
 * PaintButton methods. Each of those methods copies its own cell, or falls back to
 * PaintButtonNormal when the strip has too few cells or none at all. SetSkin and SetDivNum both
 * resize the control to one cell and rebuild the outline through MaskChanged, so they may be
 * called in either order.
 */
#include "pagepress/skin/tssskinbutton.h"

#include "pagepress/skin/windowregion.h"

#include <QPainter>

namespace skin {

namespace {
constexpr QSize NoSkinSize(50, 30);
constexpr int NameBandHeight = 20;
// Normal, mouse over, pressed, disabled: the strips the application draws.
constexpr int ApplicationStripCells = 4;
} // namespace

TssSkinButton::TssSkinButton(QWidget* parent)
    : TssCustomButton(parent)
{
    AdjustSize();
}

TssSkinButton::TssSkinButton(const QImage& strip, const QString& caption, QWidget* parent)
    : TssSkinButton(parent)
{
    setCaption(caption);
    // SetDivNum runs while the skin is still null, so its MaskChanged only resets the window. The
    // outline is cut once, by SetMask, after the strip is in.
    SetDivNum(ApplicationStripCells);
    SetSkin(strip);
    SetMask(ButtonMask::On);
}

void TssSkinButton::SetSkin(const QImage& strip)
{
    m_skin = strip;
    SkinChanged();
    update();
}

void TssSkinButton::SetDivNum(int cells)
{
    // Keeping DivNum at 1 or more also keeps every division by it in this file away from zero.
    if (cells < 1 || cells > 4)
        return;
    m_divNum = cells;
    AdjustSize();
    MaskChanged();
    update();
}

void TssSkinButton::SkinChanged()
{
    AdjustSize();
    MaskChanged();
    update();
}

QSize TssSkinButton::cellSize() const
{
    if (m_skin.width() == 0 || m_skin.height() == 0)
        return NoSkinSize;
    // Integer division drops leftover columns: a 203-pixel strip with DivNum 4 gives 50-pixel
    // cells, and columns 200 to 202 are never shown.
    return QSize(m_skin.width() / m_divNum, m_skin.height());
}

void TssSkinButton::AdjustSize()
{
    const QSize cell = cellSize();
    if (size() != cell)
        setFixedSize(cell);
}

void TssSkinButton::MaskChanged()
{
    if (Mask() == ButtonMask::On && !m_skin.isNull()) {
        const int cellWidth = m_skin.width() / m_divNum;
        SetBitmapWindow(this, m_skin.copy(0, 0, cellWidth, m_skin.height()), MaskColor());
    } else {
        ResetWindow(this);
    }
}

void TssSkinButton::copyCell(QImage& image, int cell) const
{
    if (m_skin.isNull() || cell >= m_divNum)
        return;
    const int cellWidth = m_skin.width() / m_divNum;
    QPainter painter(&image);
    // Source mode copies the cell's pixels, alpha included, instead of blending them over the
    // window colour already in the image.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), m_skin, QRect(cell * cellWidth, 0, cellWidth, m_skin.height()));
}

void TssSkinButton::PaintButtonNormal(QImage& image)
{
    if (m_skin.isNull()) {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, width(), NameBandHeight), Qt::AlignHCenter | Qt::AlignVCenter, objectName());
        return;
    }
    copyCell(image, 0);
}

void TssSkinButton::PaintButtonMouseOn(QImage& image)
{
    if (m_divNum < 2 || m_skin.isNull())
        PaintButtonNormal(image);
    else
        copyCell(image, 1);
}

void TssSkinButton::PaintButtonMouseDown(QImage& image)
{
    if (m_divNum < 3 || m_skin.isNull())
        PaintButtonNormal(image);
    else
        copyCell(image, 2);
}

void TssSkinButton::PaintButtonDisabled(QImage& image)
{
    // With the default DivNum of 3 there is no cell 3, so a disabled button shows cell 0.
    if (m_divNum < 4 || m_skin.isNull())
        PaintButtonNormal(image);
    else
        copyCell(image, 3);
}

} // namespace skin
