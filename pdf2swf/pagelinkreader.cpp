/*
 * Reads one page's link annotations through the PDF engine and keeps those a player can follow:
 * go-to links whose destination, direct or named, resolves to a page of the document, and web
 * links of the schemes isWebAddress accepts. Each link dropped sets one LinkProblem bit in the
 * result instead. Each kept rectangle is mapped into the pixels of the page as rendered at the
 * given dpi.
 */
#include "pagelinkreader.h"

#include <Annot.h>
#include <Catalog.h>
#include <Link.h>
#include <PDFDoc.h>
#include <Page.h>
#include <goo/GooString.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace pdf2swf {

namespace {

bool isWebAddress(const std::string& uri)
{
    std::string scheme;
    // The scheme is the text before the first colon, lowercased, so "HTTPS:" and "https:" both
    // pass; text without a colon is never a web address.
    for (char c : uri.substr(0, uri.find(':')))
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return uri.find(':') != std::string::npos && (scheme == "http" || scheme == "https" || scheme == "mailto");
}

// The page a destination leads to, or 0 with the problem noted.
int pageOf(const LinkGoTo& link, Catalog& catalog, int pageCount, unsigned& problems)
{
    std::unique_ptr<LinkDest> named;
    const LinkDest* dest = link.getDest();
    if (!dest && link.getNamedDest()) {
        named = catalog.findDest(link.getNamedDest());
        dest = named.get();
        if (!dest || !dest->isOk()) {
            problems |= static_cast<unsigned>(LinkProblem::UnknownName);
            return 0;
        }
    }
    // No destination, a destination that is not ok, or a page outside 1..pageCount all count as
    // NoSuchPage.
    const int page = !dest || !dest->isOk() ? 0
                     : dest->isPageRef()    ? catalog.findPage(dest->getPageRef())
                                            : dest->getPageNum();
    if (page < 1 || page > pageCount) {
        problems |= static_cast<unsigned>(LinkProblem::NoSuchPage);
        return 0;
    }
    return page;
}

} // namespace

PageLinks readPageLinks(PDFDoc& document, int pageNumber, double dpi)
{
    PageLinks result;
    Page* page = document.getPage(pageNumber);
    Catalog* catalog = document.getCatalog();
    if (!page || !catalog)
        return result;
    const std::unique_ptr<Links> links = page->getLinks();
    if (!links || links->getLinks().empty())
        return result;
    // The transformation the rasteriser applies: rotation, crop box, y down.
    double ctm[6];
    page->getDefaultCTM(ctm, dpi, dpi, 0, false, true);
    for (const AnnotLink* annotation : links->getLinks()) {
        const LinkAction* action = annotation->getAction();
        if (!action || !action->isOk())
            continue;
        PageLink link;
        if (action->getKind() == actionGoTo) {
            link.targetPage =
                pageOf(*static_cast<const LinkGoTo*>(action), *catalog, document.getNumPages(), result.problems);
            if (link.targetPage == 0)
                continue;
        } else if (action->getKind() == actionURI) {
            link.url = static_cast<const LinkURI*>(action)->getURI();
            if (!isWebAddress(link.url)) {
                result.problems |= static_cast<unsigned>(LinkProblem::OtherScheme);
                continue;
            }
        } else {
            result.problems |= static_cast<unsigned>(LinkProblem::OtherAction);
            continue;
        }
        double x1, y1, x2, y2;
        annotation->getRect(&x1, &y1, &x2, &y2);
        // Starts the bounds empty so the first corner sets all four.
        link.left = link.top = INFINITY;
        link.right = link.bottom = -INFINITY;
        // All four corners are mapped because a rotated page turns the annotation's rectangle, so
        // any corner may end up top-left.
        for (const auto& [x, y] : {std::pair{x1, y1}, {x1, y2}, {x2, y1}, {x2, y2}}) {
            const double px = ctm[0] * x + ctm[2] * y + ctm[4];
            const double py = ctm[1] * x + ctm[3] * y + ctm[5];
            link.left = std::min(link.left, px);
            link.right = std::max(link.right, px);
            link.top = std::min(link.top, py);
            link.bottom = std::max(link.bottom, py);
        }
        // A rectangle with no width or height cannot be clicked and is dropped.
        if (link.right > link.left && link.bottom > link.top)
            result.links.push_back(std::move(link));
    }
    return result;
}

} // namespace pdf2swf
