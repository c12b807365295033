/*
 * Shared drawing helpers for the skin artwork: a font maker, fuchsia fills for corners and single
 * columns, a window background and a panel. Fuchsia marks the pixels the cut region leaves out, so
 * these helpers paint it without antialiasing. windowBase draws the window one column narrower,
 * cuts its corners, then copies it onto a fuchsia canvas, which leaves the last column fuchsia.
 */
#include "artstyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace art {

QFont uiFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void cutCorners(QImage& image, int radius, int corners)
{
    const int w = image.width();
    const int h = image.height();
    const double r = radius;
    for (int dy = 0; dy < radius; ++dy) {
        for (int dx = 0; dx < radius; ++dx) {
            // Pixel centres outside the quarter circle go.
            const double cx = r - (dx + 0.5);
            const double cy = r - (dy + 0.5);
            // A pixel stays when its centre lies inside the quarter circle. With radius 4, pixel
            // (0,0) has its centre 3.5 and 3.5 away, 24.5 > 16, so it goes; (1,1) at 2.5 and 2.5
            // gives 12.5 and stays.
            if (cx * cx + cy * cy <= r * r)
                continue;
            // The same offset is mirrored to the right-hand corner through w - 1 - dx and to the
            // bottom through h - 1 - dy. Radius 0 changes nothing.
            if (corners & TopCorners) {
                image.setPixelColor(dx, dy, Fuchsia);
                image.setPixelColor(w - 1 - dx, dy, Fuchsia);
            }
            if (corners & BottomCorners) {
                image.setPixelColor(dx, h - 1 - dy, Fuchsia);
                image.setPixelColor(w - 1 - dx, h - 1 - dy, Fuchsia);
            }
        }
    }
}

void fuchsiaColumn(QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        image.setPixelColor(x, y, Fuchsia);
}

QImage windowBase(int width, int height, int titleHeight, int radius, int footerHeight)
{
    // Drawn one column narrower: the last column is never part of the window.
    const int w = width - 1;
    QImage window(w, height, QImage::Format_RGB32);
    QPainter p(&window);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, titleHeight, 0, height);
    body.setColorAt(0, BodyTop);
    body.setColorAt(1, BodyBottom);
    p.fillRect(QRect(0, titleHeight, w, height - titleHeight), body);
    QLinearGradient title(0, 0, 0, titleHeight);
    title.setColorAt(0, TitleTop);
    title.setColorAt(1, TitleBottom);
    p.fillRect(QRect(0, 0, w, titleHeight), title);
    if (footerHeight > 0) {
        const int top = height - footerHeight;
        p.fillRect(QRect(0, top, w, footerHeight), QColor(0xe4, 0xe8, 0xee));
        p.setPen(QColor(0xd2, 0xd8, 0xe0));
        // Half-pixel y values put each one-pixel antialiased line on a single row instead of
        // smearing it over two.
        p.drawLine(QPointF(0, top + 0.5), QPointF(w, top + 0.5));
        p.setPen(QColor(255, 255, 255, 150));
        p.drawLine(QPointF(0, top + 1.5), QPointF(w, top + 1.5));
    }
    // A soft highlight under the title's top edge.
    p.setPen(QColor(255, 255, 255, 40));
    p.drawLine(QPointF(radius, 1.5), QPointF(w - radius, 1.5));
    p.setPen(QPen(Frame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, height - 1), radius, radius);
    p.end();
    // Runs after the antialiased frame, so the blended pixels outside each corner become plain
    // fuchsia.
    cutCorners(window, radius);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Fuchsia);
    QPainter copy(&image);
    // window is opaque RGB32, so it replaces the canvas pixels it covers; only column width - 1
    // keeps the fuchsia fill.
    copy.drawImage(0, 0, window);
    return image;
}

void drawPanel(QImage& image, const QRect& rect, const QString& heading, int headingHeight)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A faint shadow line below gives the panel some depth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 18));
    // Drawn first and one pixel lower, so only its bottom edge shows below the panel.
    p.drawRoundedRect(QRectF(rect).adjusted(-0.5, 0.5, 0.5, 1.5), 4, 4);
    p.setBrush(Panel);
    p.setPen(QPen(PanelBorder, 1));
    p.drawRoundedRect(QRectF(rect).adjusted(-0.5, -0.5, 0.5, 0.5), 4, 4);
    if (heading.isEmpty())
        return;
    QPainterPath band;
    // Extending the band 4 pixels down and then clipping it to headingHeight keeps its top corners
    // rounded and its bottom edge straight.
    band.addRoundedRect(QRectF(rect).adjusted(0, 0, 0, 4), 3.5, 3.5);
    QPainterPath clip;
    clip.addRect(QRectF(rect.x(), rect.y(), rect.width(), headingHeight));
    p.setPen(Qt::NoPen);
    p.setBrush(HeadingBand);
    p.drawPath(band.intersected(clip));
    p.setPen(PanelBorder);
    p.drawLine(QPointF(rect.left(), rect.top() + headingHeight - 0.5),
               QPointF(rect.right() + 1, rect.top() + headingHeight - 0.5));
    // An accent tick before the heading.
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    // With the default heading height of 24, the tick runs from top + 7 to top + 17: 10 pixels
    // tall and centred in the band.
    p.drawRoundedRect(QRectF(rect.left() + 10, rect.top() + 7, 3, headingHeight - 14), 1.5, 1.5);
    p.setPen(Text);
    p.setFont(uiFont(12, true));
    p.drawText(QRect(rect.left() + 20, rect.top(), rect.width() - 30, headingHeight), Qt::AlignVCenter | Qt::AlignLeft,
               heading);
}

} // namespace art
