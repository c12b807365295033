/*
 * Builds one glyph outline as move, line and curve records and packs them into the bit-level shape
 * records of a font glyph. moveTo starts a contour and first closes any previous one; lineTo and
 * curveTo add edges relative to the pen, splitting any that exceed maxEdgeDelta, and every point
 * they take widens the bounds. encode writes one fill bit and no line bits, selects fill 1 on the
 * first move only, and ends with the end record. The last contour must end at its start before
 * encode, which close() ensures.
 */
#include "glyphshape.h"

#include "bitwriter.h"
#include "bytesink.h"
#include "shaperecords.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace swf {

void GlyphShapeBuilder::moveTo(int32_t x, int32_t y)
{
    // Closing first gives the previous contour its final edge before the new Move record, so no
    // fill is left open.
    close();
    // Move records hold absolute positions, while Line and Curve records hold deltas from the pen.
    m_records.push_back({Record::Kind::Move, x, y});
    m_penX = m_startX = x;
    m_penY = m_startY = y;
    m_open = true;
    extendBounds(x, y);
}

void GlyphShapeBuilder::lineTo(int32_t x, int32_t y)
{
    assert(m_open);
    int64_t dx = int64_t(x) - m_penX;
    int64_t dy = int64_t(y) - m_penY;
    while (dx != 0 || dy != 0) {
        // The piece count is the larger of the per-axis ceilings, so each piece fits the limit on
        // both axes; a dx of 2.5 limits with a dy under one limit takes max(3, 1) = 3 pieces.
        const int64_t steps = std::max((std::abs(dx) + maxEdgeDelta - 1) / maxEdgeDelta,
                                       (std::abs(dy) + maxEdgeDelta - 1) / maxEdgeDelta);
        // Division truncates, and steps is recomputed from what remains on each pass, so the last
        // piece takes the remainder and the pieces sum exactly: 250 in three gives 83, then 167 in
        // two gives 83, then 84.
        const auto stepX = static_cast<int32_t>(dx / steps);
        const auto stepY = static_cast<int32_t>(dy / steps);
        m_records.push_back({Record::Kind::Line, stepX, stepY});
        dx -= stepX;
        dy -= stepY;
    }
    m_penX = x;
    m_penY = y;
    extendBounds(x, y);
}

void GlyphShapeBuilder::curveTo(int32_t controlX, int32_t controlY, int32_t x, int32_t y)
{
    assert(m_open);
    addCurve(m_penX, m_penY, controlX, controlY, x, y);
    m_penX = x;
    m_penY = y;
    // The control point widens the bounds too; a quadratic curve stays within the triangle of its
    // three points, so the box may be looser than the curve but never cuts it.
    extendBounds(controlX, controlY);
    extendBounds(x, y);
}

// Halves a curve whose deltas do not fit the edge fields; the halves meet on the curve.
void GlyphShapeBuilder::addCurve(int64_t x0, int64_t y0, int64_t cx, int64_t cy, int64_t x1, int64_t y1)
{
    // A curve record holds two relative legs, start to control and control to end, and each must
    // fit on both axes.
    const bool fits = std::abs(cx - x0) <= maxEdgeDelta && std::abs(cy - y0) <= maxEdgeDelta
                      && std::abs(x1 - cx) <= maxEdgeDelta && std::abs(y1 - cy) <= maxEdgeDelta;
    if (fits) {
        m_records.push_back({Record::Kind::Curve, static_cast<int32_t>(cx - x0), static_cast<int32_t>(cy - y0),
                             static_cast<int32_t>(x1 - cx), static_cast<int32_t>(y1 - cy)});
        return;
    }
    // a and b are the midpoints of the two legs and m is their midpoint, the curve's point at t =
    // 1/2. Each half has legs about half as long, so the recursion ends, and both halves share m,
    // so the outline stays joined even where truncation moves m by a unit.
    const int64_t ax = (x0 + cx) / 2;
    const int64_t ay = (y0 + cy) / 2;
    const int64_t bx = (cx + x1) / 2;
    const int64_t by = (cy + y1) / 2;
    const int64_t mx = (ax + bx) / 2;
    const int64_t my = (ay + by) / 2;
    addCurve(x0, y0, ax, ay, mx, my);
    addCurve(mx, my, bx, by, x1, y1);
}

void GlyphShapeBuilder::close()
{
    // A straight closing edge is added only when the pen is away from the start; with no open
    // contour this just clears the flag.
    if (m_open && (m_penX != m_startX || m_penY != m_startY))
        lineTo(m_startX, m_startY);
    m_open = false;
}

void GlyphShapeBuilder::extendBounds(int32_t x, int32_t y)
{
    extendRect(m_bounds, m_hasBounds, x, y);
}

std::vector<uint8_t> GlyphShapeBuilder::encode() const
{
    // The open contour, if any, ends where it began: glyph fills must not leak.
    assert(!m_open || (m_penX == m_startX && m_penY == m_startY));
    ByteSink out;
    BitWriter bits(out);
    bits.ub(4, 1); // NumFillBits: one fill style
    bits.ub(4, 0); // NumLineBits: glyphs have no lines
    // True until the first Move is written, since that record alone selects the fill.
    bool first = true;
    for (const Record& r : m_records) {
        switch (r.kind) {
        case Record::Kind::Move: {
            bits.ub(1, 0);     // TypeFlag: non-edge
            bits.ub(1, 0);     // StateNewStyles
            bits.ub(1, 0);     // StateLineStyle
            bits.ub(1, 0);     // StateFillStyle1
            bits.ub(1, first); // StateFillStyle0: set once, on the first record
            bits.ub(1, 1);     // StateMoveTo
            // The field width is the bit count of the larger coordinate, sign included, written in
            // a 5-bit count.
            const int n = std::max(BitWriter::signedBits(r.x), BitWriter::signedBits(r.y));
            bits.ub(5, static_cast<uint32_t>(n));
            bits.sb(n, r.x);
            bits.sb(n, r.y);
            // The fill index follows only when its flag was set above; later moves keep the same
            // fill.
            if (first)
                bits.ub(1, 1); // FillStyle0
            first = false;
            break;
        }
        case Record::Kind::Line:
            writeStraightEdge(bits, r.x, r.y);
            break;
        case Record::Kind::Curve:
            writeCurvedEdge(bits, r.x, r.y, r.x2, r.y2);
            break;
        }
    }
    // A builder with no records gives just the two bit counts and this end record.
    writeEndShape(bits);
    bits.flush();
    return out.take();
}

} // namespace swf
