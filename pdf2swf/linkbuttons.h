#pragma once
// The links of the pages as invisible buttons: each link a button placed over its rectangle,
// showing nothing but taking clicks (players show the hand cursor over buttons). A link to a
// page goes to the frame that holds that page and stops there; a web link opens its address
// in a new window. One hit area (a pixel square, scaled where it is placed) serves every
// button, and one button every link of the same target, so a document's many links to the
// same pages cost little. Not thread-safe; owned by the movie composer.

#include "fields.h"
#include "pagelinks.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace swf {
class ByteSink;
}

namespace pdf2swf {

class LinkButtons {
public:
    // frameOfPage: the 0-based frame of each page of the document that the movie holds.
    explicit LinkButtons(std::map<int, uint16_t> frameOfPage);

    struct Placement {
        uint16_t buttonId = 0;
        swf::Matrix matrix; // over the link's rectangle
    };

    // Appends the definitions the links need that no earlier page made, taking character
    // ids from takeId, and says where to place the buttons. scale: stage pixels per picture
    // pixel; xTwips: where the page's left edge stands. Links to pages the movie does not
    // hold get no button.
    std::vector<Placement> prepare(const std::vector<PageLink>& links, double scale, int32_t xTwips,
                                   const std::function<uint16_t()>& takeId, swf::ByteSink& tags);

private:
    uint16_t buttonFor(const PageLink& link, uint16_t frame, const std::function<uint16_t()>& takeId,
                       swf::ByteSink& tags);

    std::map<int, uint16_t> m_frameOfPage;
    std::optional<uint16_t> m_hitAreaId;
    std::map<uint16_t, uint16_t> m_frameButtons;  // frame -> button
    std::map<std::string, uint16_t> m_webButtons; // address -> button
};

} // namespace pdf2swf
