/*
 * Turns a page's links into placements of invisible buttons, defining each button and the shared
 * hit area only when a target first needs them. prepare() maps each page link's target to its
 * frame and skips pages the movie lacks. It gets a button id from buttonFor(), which looks in the
 * per-frame and per-address maps before writing a new DefineButton2 into tags. It then scales the
 * one-pixel hit area over the link's rectangle.
 */
#include "linkbuttons.h"

#include "buttontags.h"
#include "bytesink.h"
#include "shapebuilder.h"

#include <cmath>

namespace pdf2swf {

using swf::twipsPerPixel;

LinkButtons::LinkButtons(std::map<int, uint16_t> frameOfPage)
    : m_frameOfPage(std::move(frameOfPage))
{
}

uint16_t LinkButtons::buttonFor(const PageLink& link, uint16_t frame, const std::function<uint16_t()>& takeId,
                                swf::ByteSink& tags)
{
    // A target page above 0 marks a page link; any other link is a web link, keyed by its address.
    const bool toPage = link.targetPage > 0;
    if (toPage && m_frameButtons.count(frame))
        return m_frameButtons[frame];
    if (!toPage && m_webButtons.count(link.url))
        return m_webButtons[link.url];

    if (!m_hitAreaId) {
        // A one-pixel square; only the hit state shows it, which players never draw.
        m_hitAreaId = takeId();
        swf::ShapeBuilder square;
        square.rectangle({0, twipsPerPixel, 0, twipsPerPixel}, square.addSolidFill({0, 0, 0, 0xff}));
        tags.bytes(square.encode(*m_hitAreaId));
    }
    swf::ButtonAction click;
    if (toPage)
        click.actions.gotoFrame(frame); // and stays there
    else
        click.actions.getUrl(link.url, "_blank");
    const uint16_t id = takeId();
    swf::writeDefineButton2(tags, id, {{swf::StateHitTest, *m_hitAreaId, 1, swf::Matrix{}}}, {click});
    (toPage ? m_frameButtons[frame] : m_webButtons[link.url]) = id;
    return id;
}

std::vector<LinkButtons::Placement> LinkButtons::prepare(const std::vector<PageLink>& links, double scale,
                                                         int32_t xTwips, const std::function<uint16_t()>& takeId,
                                                         swf::ByteSink& tags)
{
    std::vector<Placement> placements;
    for (const PageLink& link : links) {
        uint16_t frame = 0;
        if (link.targetPage > 0) {
            const auto found = m_frameOfPage.find(link.targetPage);
            if (found == m_frameOfPage.end())
                continue; // a page this movie does not hold
            frame = found->second;
        }
        Placement p;
        p.buttonId = buttonFor(link, frame, takeId, tags);
        // The square is one pixel: scale it to the rectangle's size in stage pixels.
        p.matrix.scaleX = static_cast<int32_t>(std::lround((link.right - link.left) * scale * swf::fixedOne));
        p.matrix.scaleY = static_cast<int32_t>(std::lround((link.bottom - link.top) * scale * swf::fixedOne));
        p.matrix.translateXTwips = xTwips + static_cast<int32_t>(std::lround(link.left * scale * twipsPerPixel));
        // No vertical offset is added, because the composer places every page at the stage's top.
        p.matrix.translateYTwips = static_cast<int32_t>(std::lround(link.top * scale * twipsPerPixel));
        placements.push_back(p);
    }
    return placements;
}

} // namespace pdf2swf
