#pragma once
// Reads the link annotations of a page through the engine: destinations, named ones
// included, resolved to page numbers; web addresses kept for the schemes a player should
// open. Rectangles come out in the pixels of the page as rendered at the resolution given.

#include "pagelinks.h"

class PDFDoc;

namespace pdf2swf {

PageLinks readPageLinks(PDFDoc& document, int pageNumber, double dpi);

} // namespace pdf2swf
