/*
 * Draws a page with Splash while lifting plain filled glyphs out as vector outlines. drawChar
 * sends each glyph either to collectGlyph, which records it in m_text with its pixel box in
 * m_boxes, or to drawIntoPicture, which rasterises it. Paint operations (paths, shadings, images,
 * Type 3 glyphs, transparency groups, rasterised glyphs) first report their pixel bounds to
 * painting, which marks overlapped collected glyphs as covered. m_glyphIndex numbers glyphs in
 * drawing order, so indices from coveredGlyphs can be handed back through setRasterGlyphs on a
 * later pass. Depth counters switch collection and coverage off while drawing does not land
 * directly on the page.
 */
#include "vectortextdevice.h"

#include "substitutefont.h"

#include <GfxFont.h>
#include <GfxState.h>
#include <splash/Splash.h>
#include <splash/SplashClip.h>
#include <splash/SplashFont.h>
#include <splash/SplashPath.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace pdf2swf {

namespace {

// Outline coordinates use this many units per em, so em pixels divided by it converts them to
// pixels.
constexpr double unitsPerEm = fontUnitsPerEm;

// Folds the font name into the font key, so fonts sharing an object reference but named
// differently are usually told apart; an absent name returns the starting value unchanged.
uint32_t nameHash(const std::optional<std::string>& name)
{
    uint32_t h = 2166136261u; // FNV-1a
    if (name)
        for (unsigned char c : *name)
            h = (h ^ c) * 16777619u;
    return h;
}

// The colour a paint operation lays down everywhere it paints, when it is one opaque colour.
// Opaque paint of a glyph's own colour over the glyph looks the same in either order.
std::optional<uint32_t> solidColor(GfxState* state, bool stroke, Splash* splash)
{
    GfxColorSpace* space = stroke ? state->getStrokeColorSpace() : state->getFillColorSpace();
    const double opacity = stroke ? state->getStrokeOpacity() : state->getFillOpacity();
    // Patterns, partial opacity, non-normal blending and soft masks all change what reaches the
    // page, so no single colour is reported for them.
    if (space->getMode() == csPattern || opacity < 1 || state->getBlendMode() != gfxBlendNormal
        || splash->getSoftMask())
        return std::nullopt;
    GfxRGB rgb;
    if (stroke)
        state->getStrokeRGB(&rgb);
    else
        state->getFillRGB(&rgb);
    // Packed as 0xRRGGBB, the form painting compares with rgbOf; full red, no green and no blue
    // gives 0xFF0000.
    return uint32_t(colToByte(rgb.r)) << 16 | uint32_t(colToByte(rgb.g)) << 8 | colToByte(rgb.b);
}

// The same 0xRRGGBB packing as solidColor, with alpha dropped.
uint32_t rgbOf(const swf::Rgba& c)
{
    return uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | c.blue;
}

} // namespace

// Starting from the infinite defaults, the first point gives a zero-size box, which isEmpty still
// reports as empty until a second, distinct point is added.
void VectorTextDevice::Box::extend(double x, double y)
{
    xMin = std::min(xMin, x);
    yMin = std::min(yMin, y);
    xMax = std::max(xMax, x);
    yMax = std::max(yMax, y);
}

// The two opposite corners are enough because the box is axis aligned.
void VectorTextDevice::Box::extend(const Box& o)
{
    extend(o.xMin, o.yMin);
    extend(o.xMax, o.yMax);
}

// XBGR8 pixels, rows padded to 4 bytes, no reverse video, on the given paper colour.
VectorTextDevice::VectorTextDevice(SplashColorPtr paperColor)
    : SplashOutputDev(splashModeXBGR8, 4, false, paperColor)
{
}

void VectorTextDevice::startPage(int pageNum, GfxState* state, XRef* xref)
{
    SplashOutputDev::startPage(pageNum, state, xref);
    // Per-page results are reset here, while m_mode and m_rasterGlyphs are left as the caller set
    // them for this page.
    m_text = {};
    m_boxes.clear();
    m_collectedBounds = {};
    m_covered.clear();
    m_anyCovered = false;
    m_glyphIndex = 0;
    m_groupDepth = m_patternDepth = m_type3Depth = 0;
    // The base page start can change the state, so the rasteriser's font is rebuilt before it is
    // next read.
    m_fontStale = true;
}

// The rasteriser makes its scaled font lazily; these are the moments it marks it out of date.
void VectorTextDevice::restoreState(GfxState* state)
{
    SplashOutputDev::restoreState(state);
    m_fontStale = true;
}

void VectorTextDevice::updateAll(GfxState* state)
{
    SplashOutputDev::updateAll(state);
    m_fontStale = true;
}

void VectorTextDevice::updateCTM(GfxState* state, double m11, double m12, double m21, double m22, double m31,
                                 double m32)
{
    SplashOutputDev::updateCTM(state, m11, m12, m21, m22, m31, m32);
    m_fontStale = true;
}

void VectorTextDevice::updateFont(GfxState* state)
{
    // Before the engine looks the font up, for the picture and the outlines alike.
    if (const std::shared_ptr<GfxFont>& font = state->getFont())
        provideSubstitute(*font);
    SplashOutputDev::updateFont(state);
    m_fontStale = true;
}

void VectorTextDevice::drawChar(GfxState* state, double x, double y, double dx, double dy, double originX,
                                double originY, CharCode code, int nBytes, const Unicode* u, int uLen)
{
    // Taken before any early return, so invisible and rasterised glyphs also consume an index and
    // the numbering is the same on every pass.
    const int index = m_glyphIndex++;
    const int render = state->getRender();
    if (render == 3)
        return; // invisible text (a scanned page's text layer) draws nothing
    // Indices past the end of m_rasterGlyphs count as not flagged.
    const bool leftToPicture = static_cast<size_t>(index) < m_rasterGlyphs.size() && m_rasterGlyphs[index];
    // Only fill-only text drawn straight onto the page in Outlines mode is tried; collectGlyph
    // gets the glyph origin, and a false return falls through to rasterising.
    if (m_mode == TextMode::Outlines && render == 0 && drawsIntoPage() && !leftToPicture
        && collectGlyph(state, x - originX, y - originY, code, u, uLen))
        return;
    drawIntoPicture(state, x, y, dx, dy, originX, originY, code, nBytes, u, uLen);
}

bool VectorTextDevice::collectGlyph(GfxState* state, double x, double y, CharCode code, const Unicode* u, int uLen)
{
    // Blending and soft masks change how the glyph mixes with what lies beneath, which a separate
    // outline cannot reproduce.
    if (state->getBlendMode() != gfxBlendNormal || getSplash()->getSoftMask())
        return false;
    GfxColorSpace* space = state->getFillColorSpace();
    // Returning true means handled: nothing is drawn and nothing is collected.
    if (space->isNonMarking())
        return true; // paints nothing
    if (space->getMode() == csPattern)
        return false;
    const std::shared_ptr<GfxFont>& pdfFont = state->getFont();
    // Type 3 glyphs are content streams, not outlines the rasteriser's font could give.
    if (!pdfFont || pdfFont->getType() == fontType3)
        return false;
    // getCurrentFont is only valid for the current state after doUpdateFont has rebuilt it.
    if (m_fontStale) {
        doUpdateFont(state);
        m_fontStale = false;
    }
    SplashFont* font = getCurrentFont();
    if (!font)
        return false;

    // The rasteriser's font matrix maps the em (y up) to pixels (y up). Page pixels run down:
    // take the images of the font's x axis and of its downward y axis, and split them into
    // an orientation (orthonormal), a size, and a horizontal scale and slant for the outlines.
    const SplashCoord* m = font->getMatrix();
    const double ax = m[0], ay = -m[1];
    const double bx = -m[2], by = m[3];
    // Worked example: an upright matrix {10, 0, 0, 10} gives a = (10, 0), b = (0, 10), sx = 10, q1
    // = (1, 0), slant length 0, r = (0, 10), sy = 10, so width 1000 and slant 0.
    const double sx = std::hypot(ax, ay);
    if (!(sx > 1e-6))
        return false;
    const double q1x = ax / sx, q1y = ay / sx;
    // The part of the y image along q1 is the slant; removing it leaves r, perpendicular to q1.
    const double slantLength = q1x * bx + q1y * by;
    const double rx = bx - slantLength * q1x, ry = by - slantLength * q1y;
    const double sy = std::hypot(rx, ry);
    if (!(sy > 1e-6))
        return false;
    const double q2x = rx / sy, q2y = ry / sy;
    // Width and slant are in thousandths of the em height sy; a font squashed to half width gives
    // 500.
    const long width = std::lround(sx / sy * 1000);
    const long slant = std::lround(slantLength / sy * 1000);
    // Extreme squashing, stretching or slant is left to the picture.
    if (width < 50 || width > 20000 || std::abs(slant) > 20000)
        return false;

    const Ref* ref = pdfFont->getID();
    // Glyphs of one PDF font at one width and slant share a key, whatever their size or rotation.
    const FontKey key{ref->num, ref->gen, nameHash(pdfFont->getName()), static_cast<int32_t>(width),
                      static_cast<int32_t>(slant)};
    // Only a single code point from 1 to 0xfffe is passed on; ligatures and unmapped glyphs get 0.
    const uint32_t unicode = uLen == 1 && u[0] > 0 && u[0] < 0xffff ? u[0] : 0;
    std::shared_ptr<const GlyphOutline> outline = m_outliner.outline(*font, key, code, unicode);
    if (!outline)
        return false;
    // A blank outline paints nothing, so the glyph counts as handled without being collected.
    if (outline->blank)
        return true;

    // The origin where the rasteriser puts it: it snaps glyphs down to whole pixels, and
    // across to quarter pixels (whole ones for glyphs taller than 50 pixels), so glyphs left
    // to the picture and glyphs kept as outlines share their baselines.
    double px, py;
    state->transform(x, y, &px, &py);
    int bboxXMin, bboxYMin, bboxXMax, bboxYMax;
    font->getBBox(&bboxXMin, &bboxYMin, &bboxXMax, &bboxYMax);
    const bool quarterPixels = getFontAntialias() && bboxYMax - bboxYMin + 3 <= 50;
    // For example px = 12.6 snaps to 12.5 with quarter pixels and to 12 without.
    px = quarterPixels ? std::floor(px * 4) / 4 : std::floor(px);
    py = std::floor(py);
    // Pixels per outline unit along each orientation axis.
    const double scale = sy / unitsPerEm;
    Box box;
    // The four corners of the outline's bounds, taken through the orientation axes to page pixels,
    // give the glyph's box.
    for (int32_t fu : {outline->bounds.xMinTwips, outline->bounds.xMaxTwips})
        for (int32_t fv : {outline->bounds.yMinTwips, outline->bounds.yMaxTwips})
            box.extend(px + scale * (fu * q1x + fv * q2x), py + scale * (fu * q1y + fv * q2y));
    // A clip that cuts the glyph (the page edge included) leaves it to the picture. Clips by
    // other shapes than rectangles are not measured: their glyphs stay in the picture too.
    SplashClip* clip = getSplash()->getClip();
    // The one-pixel margins require the glyph to sit at least a pixel inside the clip rectangle.
    if (clip->getNumPaths() > 0 || box.xMin - 1 < clip->getXMin() || box.yMin - 1 < clip->getYMin()
        || box.xMax + 1 > clip->getXMax() || box.yMax + 1 > clip->getYMax())
        return false;

    GfxRGB rgb;
    state->getFillRGB(&rgb);
    // Partial fill opacity is kept as alpha; opacity 0.5 gives 128.
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(state->getFillOpacity(), 0.0, 1.0) * 255));
    // A fully transparent glyph paints nothing and is handled.
    if (alpha == 0)
        return true;
    PageGlyph glyph;
    glyph.font = m_outliner.font(key, *pdfFont);
    glyph.outline = std::move(outline);
    glyph.x = px;
    glyph.y = py;
    glyph.orientation = {q1x, q1y, q2x, q2y};
    glyph.emPixels = sy;
    glyph.color = {colToByte(rgb.r), colToByte(rgb.g), colToByte(rgb.b), alpha};
    m_text.glyphs.push_back(std::move(glyph));
    // m_boxes stays parallel to m_text.glyphs, which painting relies on; the stored index is this
    // glyph's drawing-order index from drawChar.
    m_boxes.push_back({box, m_glyphIndex - 1});
    // The union of all collected boxes lets painting reject far-away paint in one test.
    m_collectedBounds.extend(box);
    return true;
}

void VectorTextDevice::drawIntoPicture(GfxState* state, double x, double y, double dx, double dy, double originX,
                                       double originY, CharCode code, int nBytes, const Unicode* u, int uLen)
{
    // The low two bits give the paint mode (0 fill, 1 stroke, 2 fill and stroke, 3 none); the
    // clipping modes 4 to 7 fold onto these.
    const int render = state->getRender() & 3;
    // A rasterised glyph can cover glyphs collected before it, so its box is reported before it is
    // drawn; with nothing collected yet there is nothing to check.
    if (render != 3 && !m_boxes.empty() && drawsIntoPage()) {
        if (m_fontStale) {
            doUpdateFont(state);
            m_fontStale = false;
        }
        Box box;
        if (SplashFont* font = getCurrentFont()) {
            // Each outline point, offset from the glyph origin, is mapped to page pixels.
            const std::unique_ptr<SplashPath> path(font->getGlyphPath(static_cast<int>(code)));
            for (int i = 0; path && i < path->getLength(); ++i) {
                double gx, gy, px, py;
                unsigned char flags;
                path->getPoint(i, &gx, &gy, &flags);
                state->transform(x - originX + gx, y - originY + gy, &px, &py);
                box.extend(px, py);
            }
        }
        if (box.isEmpty()) {
            // No outline to measure: an em around the origin.
            double m11, m12, m21, m22, px, py;
            state->getFontTransMat(&m11, &m12, &m21, &m22);
            state->transform(x - originX, y - originY, &px, &py);
            // The lengths of the two font axes added together give a generous em.
            const double em = std::hypot(m11, m12) + std::hypot(m21, m22);
            box = Box{px, py, px, py}.widened(em);
        }
        // Fill-only glyphs get one pixel of margin, stroked ones the line width as well.
        box = box.widened(render == 0 ? 1 : state->getTransformedLineWidth() + 1);
        // Stroke colour for stroke-only text, fill colour otherwise.
        std::optional<uint32_t> color = solidColor(state, render == 1, getSplash());
        // Fill and stroke count as one colour only when both are solid and equal.
        if (render == 2 && color != solidColor(state, true, getSplash()))
            color.reset();
        painting(state, box, color);
    }
    // Reached for every glyph not collected, including invisible ones, which the base device
    // handles.
    SplashOutputDev::drawChar(state, x, y, dx, dy, originX, originY, code, nBytes, u, uLen);
}

void VectorTextDevice::painting(GfxState* state, Box box, std::optional<uint32_t> color)
{
    if (!drawsIntoPage() || m_boxes.empty())
        return;
    double cx0, cy0, cx1, cy1;
    state->getClipBBox(&cx0, &cy0, &cx1, &cy1);
    // Paint cannot reach beyond the clip's bounding box, so the box is cut to it.
    box = {std::max(box.xMin, cx0), std::max(box.yMin, cy0), std::min(box.xMax, cx1), std::min(box.yMax, cy1)};
    if (box.isEmpty() || !box.intersects(m_collectedBounds))
        return;
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        if (!m_boxes[i].box.intersects(box))
            continue;
        const swf::Rgba& glyphColor = m_text.glyphs[i].color;
        // Needs both a known paint colour and a fully opaque glyph.
        if (color && glyphColor.alpha == 255 && rgbOf(glyphColor) == *color)
            continue;
        const auto index = static_cast<size_t>(m_boxes[i].glyphIndex);
        // m_covered grows only as far as the highest covered index, so it can be shorter than the
        // glyph count; indices past its end are not covered.
        if (m_covered.size() <= index)
            m_covered.resize(index + 1);
        m_covered[index] = true;
        m_anyCovered = true;
    }
}

void VectorTextDevice::paintingPath(GfxState* state, double widen, std::optional<uint32_t> color)
{
    if (!drawsIntoPage() || m_boxes.empty())
        return;
    Box box;
    const GfxPath* path = state->getPath();
    // Curve control points are included, and a curve always stays within the box of its control
    // points.
    for (int i = 0; i < path->getNumSubpaths(); ++i) {
        const GfxSubpath* sub = path->getSubpath(i);
        for (int j = 0; j < sub->getNumPoints(); ++j) {
            double px, py;
            state->transform(sub->getX(j), sub->getY(j), &px, &py);
            box.extend(px, py);
        }
    }
    // The extra pixel covers antialiasing at the edges.
    painting(state, box.widened(widen + 1), color);
}

void VectorTextDevice::paintingUnitSquare(GfxState* state)
{
    if (!drawsIntoPage() || m_boxes.empty())
        return;
    Box box;
    // Images fill the unit square of user space, so its four corners through the CTM bound them.
    for (double ux : {0.0, 1.0})
        for (double uy : {0.0, 1.0}) {
            double px, py;
            state->transform(ux, uy, &px, &py);
            box.extend(px, py);
        }
    painting(state, box.widened(1), std::nullopt);
}

void VectorTextDevice::paintingClip(GfxState* state)
{
    double x0, y0, x1, y1;
    state->getClipBBox(&x0, &y0, &x1, &y1);
    // Shadings and patterns fill the current clip, so its bounding box is reported with an unknown
    // colour.
    painting(state, Box{x0, y0, x1, y1}.widened(1), std::nullopt);
}

void VectorTextDevice::stroke(GfxState* state)
{
    // Line width times the miter limit, never less than the width, is a generous bound on how far
    // joins reach past the path points.
    paintingPath(state, state->getTransformedLineWidth() * std::max(1.0, state->getMiterLimit()),
                 solidColor(state, true, getSplash()));
    SplashOutputDev::stroke(state);
}

void VectorTextDevice::fill(GfxState* state)
{
    paintingPath(state, 0, solidColor(state, false, getSplash()));
    SplashOutputDev::fill(state);
}

void VectorTextDevice::eoFill(GfxState* state)
{
    paintingPath(state, 0, solidColor(state, false, getSplash()));
    SplashOutputDev::eoFill(state);
}

bool VectorTextDevice::tilingPatternFill(GfxState* state, Gfx* gfx, Catalog* catalog, GfxTilingPattern* tPat,
                                         const double* mat, int x0, int y0, int x1, int y1, double xStep, double yStep)
{
    paintingClip(state);
    // drawsIntoPage is false while the tile is drawn, so text inside it is rasterised and its
    // paints mark nothing; the whole fill was already reported.
    ++m_patternDepth;
    const bool done = SplashOutputDev::tilingPatternFill(state, gfx, catalog, tPat, mat, x0, y0, x1, y1, xStep, yStep);
    --m_patternDepth;
    return done;
}

bool VectorTextDevice::functionShadedFill(GfxState* state, GfxFunctionShading* shading)
{
    paintingClip(state);
    return SplashOutputDev::functionShadedFill(state, shading);
}

bool VectorTextDevice::axialShadedFill(GfxState* state, GfxAxialShading* shading, double tMin, double tMax)
{
    paintingClip(state);
    return SplashOutputDev::axialShadedFill(state, shading, tMin, tMax);
}

bool VectorTextDevice::radialShadedFill(GfxState* state, GfxRadialShading* shading, double tMin, double tMax)
{
    paintingClip(state);
    return SplashOutputDev::radialShadedFill(state, shading, tMin, tMax);
}

bool VectorTextDevice::gouraudTriangleShadedFill(GfxState* state, GfxGouraudTriangleShading* shading)
{
    paintingClip(state);
    return SplashOutputDev::gouraudTriangleShadedFill(state, shading);
}

bool VectorTextDevice::beginType3Char(GfxState* state, double x, double y, double dx, double dy, CharCode code,
                                      const Unicode* u, int uLen)
{
    // Counted like drawChar so the drawing order stays aligned.
    ++m_glyphIndex;
    if (state->getRender() != 3 && drawsIntoPage() && !m_boxes.empty()) {
        // The glyph's box: the font's bounding box, from glyph space through the font matrix
        // to text space, then to page pixels.
        const std::shared_ptr<GfxFont>& font = state->getFont();
        const double* b = font ? font->getFontBBox() : nullptr;
        const double* fm = font ? font->getFontMatrix() : nullptr;
        double m11, m12, m21, m22, px, py;
        state->getFontTransMat(&m11, &m12, &m21, &m22);
        state->transform(x, y, &px, &py);
        Box box;
        // A missing or degenerate font box falls back to a box in text space from -0.5 to 1.5 em
        // on each axis.
        const bool usable = b && fm && b[2] > b[0] && b[3] > b[1];
        for (int corner = 0; corner < 4; ++corner) {
            double tx, ty;
            if (usable) {
                const double gx = corner & 1 ? b[2] : b[0], gy = corner & 2 ? b[3] : b[1];
                tx = fm[0] * gx + fm[2] * gy + fm[4];
                ty = fm[1] * gx + fm[3] * gy + fm[5];
            } else {
                tx = corner & 1 ? 1.5 : -0.5;
                ty = corner & 2 ? 1.5 : -0.5;
            }
            // Text-space corners go through the font transform and are placed at the glyph's pixel
            // origin.
            box.extend(px + tx * m11 + ty * m21, py + tx * m12 + ty * m22);
        }
        painting(state, box.widened(1), std::nullopt);
    }
    // When the base device draws the glyph without running its content stream it returns true and
    // no endType3Char follows, so depth rises only on false.
    const bool drawn = SplashOutputDev::beginType3Char(state, x, y, dx, dy, code, u, uLen);
    if (!drawn)
        ++m_type3Depth;
    return drawn;
}

void VectorTextDevice::endType3Char(GfxState* state)
{
    SplashOutputDev::endType3Char(state);
    --m_type3Depth;
    // The glyph's content stream may have changed the font and state.
    m_fontStale = true;
}

void VectorTextDevice::drawImageMask(GfxState* state, Object* ref, Stream* str, int width, int height, bool invert,
                                     bool interpolate, bool inlineImg)
{
    // Each image drawing call reports the unit square before drawing.
    paintingUnitSquare(state);
    SplashOutputDev::drawImageMask(state, ref, str, width, height, invert, interpolate, inlineImg);
}

void VectorTextDevice::drawImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                 GfxImageColorMap* colorMap, bool interpolate, const int* maskColors, bool inlineImg)
{
    paintingUnitSquare(state);
    SplashOutputDev::drawImage(state, ref, str, width, height, colorMap, interpolate, maskColors, inlineImg);
}

void VectorTextDevice::drawMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                       GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr, int maskWidth,
                                       int maskHeight, bool maskInvert, bool maskInterpolate)
{
    paintingUnitSquare(state);
    SplashOutputDev::drawMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr, maskWidth,
                                     maskHeight, maskInvert, maskInterpolate);
}

void VectorTextDevice::drawSoftMaskedImage(GfxState* state, Object* ref, Stream* str, int width, int height,
                                           GfxImageColorMap* colorMap, bool interpolate, Stream* maskStr, int maskWidth,
                                           int maskHeight, GfxImageColorMap* maskColorMap, bool maskInterpolate)
{
    paintingUnitSquare(state);
    SplashOutputDev::drawSoftMaskedImage(state, ref, str, width, height, colorMap, interpolate, maskStr, maskWidth,
                                         maskHeight, maskColorMap, maskInterpolate);
}

void VectorTextDevice::beginTransparencyGroup(GfxState* state, const double* bbox, GfxColorSpace* blendingColorSpace,
                                              bool isolated, bool knockout, bool forSoftMask)
{
    // Group content is drawn apart from the page; it is reported as one paint when
    // paintTransparencyGroup puts it down.
    ++m_groupDepth;
    SplashOutputDev::beginTransparencyGroup(state, bbox, blendingColorSpace, isolated, knockout, forSoftMask);
}

void VectorTextDevice::endTransparencyGroup(GfxState* state)
{
    SplashOutputDev::endTransparencyGroup(state);
    --m_groupDepth;
    // Balanced with the increment above; the group's drawing may have changed the font.
    m_fontStale = true;
}

void VectorTextDevice::paintTransparencyGroup(GfxState* state, const double* bbox)
{
    // Called after endTransparencyGroup, so depth is back at the outer level and the bbox corners
    // map through the current state to page pixels.
    Box box;
    for (int corner = 0; corner < 4; ++corner) {
        double px, py;
        state->transform(corner & 1 ? bbox[2] : bbox[0], corner & 2 ? bbox[3] : bbox[1], &px, &py);
        box.extend(px, py);
    }
    painting(state, box.widened(1), std::nullopt);
    SplashOutputDev::paintTransparencyGroup(state, bbox);
}

} // namespace pdf2swf
