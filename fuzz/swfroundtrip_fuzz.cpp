// The SWF writer and reader in a round trip: pages of arbitrary pictures (under a viewer
// movie made of arbitrary bytes, when the input holds one that loads) composed into a movie,
// which the reader must take apart again, finding every frame and every bitmap as written.
#include "converterror.h"
#include "fuzzcheck.h"
#include "moviecomposer.h"
#include "moviereader.h"
#include "outputsink.h"
#include "pageencoder.h"
#include "viewertemplate.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

// The input starts with a viewer movie: two bytes give its length, then come its bytes.
std::optional<pdf2swf::ViewerTemplate> viewerFrom(const uint8_t*& data, size_t& size)
{
    if (size < 2)
        return std::nullopt;
    const size_t length = std::min<size_t>(data[0] | data[1] << 8, size - 2);
    std::vector<uint8_t> movie(data + 2, data + 2 + length);
    data += 2 + length;
    size -= 2 + length;
    try {
        return pdf2swf::ViewerTemplate::fromBytes(std::move(movie), "viewer.swf");
    } catch (const pdf2swf::ConvertError&) {
        return std::nullopt; // refused, as the tool refuses an unusable viewer movie
    }
}

// A picture of a few colours (as text pages are) or of any colours (as photographs are).
std::vector<uint32_t> pictureFrom(FuzzedDataProvider& input, int width, int height)
{
    std::vector<uint32_t> colors(input.ConsumeBool() ? 256 : input.ConsumeIntegralInRange<size_t>(1, 4));
    for (uint32_t& color : colors)
        color = input.ConsumeIntegral<uint32_t>();
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (uint32_t& pixel : pixels)
        pixel = colors[input.ConsumeIntegralInRange<size_t>(0, colors.size() - 1)];
    return pixels;
}

uint16_t characterIdOf(const std::vector<uint8_t>& bitmapTag)
{
    // Bitmap tags have the long header: code and length in six bytes, then the id.
    return static_cast<uint16_t>(bitmapTag[6] | bitmapTag[7] << 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<pdf2swf::ViewerTemplate> viewer = viewerFrom(data, size);
    FuzzedDataProvider input(data, size);

    pdf2swf::MovieLayout layout;
    layout.pageAreaWidthPixels = input.ConsumeIntegralInRange(1, 8191);
    layout.pageAreaHeightPixels = input.ConsumeIntegralInRange(1, 8191);
    layout.framesPerSecond = input.ConsumeFloatingPointInRange(0.01, 255.0);
    layout.stopEachFrame = input.ConsumeBool();
    layout.simpleViewer = input.ConsumeBool();
    const int pageCount = input.ConsumeIntegralInRange(1, 4);
    layout.frameCount = static_cast<uint16_t>(pageCount);

    swf::MemorySink movie;
    std::vector<std::vector<uint8_t>> bitmaps; // as the movie holds them, ids set
    try {
        pdf2swf::MovieComposer composer(movie, layout, viewer ? &*viewer : nullptr);
        const pdf2swf::PageEncoder encoder;
        for (int p = 0; p < pageCount; ++p) {
            pdf2swf::ConvertedPage page;
            page.displayScale = input.ConsumeIntegralInRange(1, 3);
            page.displayWidthPixels = layout.pageAreaWidthPixels;
            page.displayHeightPixels = layout.pageAreaHeightPixels;
            const int pieces = input.ConsumeIntegralInRange(0, 3);
            for (int i = 0; i < pieces; ++i) {
                const int width = input.ConsumeIntegralInRange(1, 24);
                const int height = input.ConsumeIntegralInRange(1, 24);
                const std::vector<uint32_t> pixels = pictureFrom(input, width, height);
                const swf::PixelView view{reinterpret_cast<const uint8_t*>(pixels.data()), width, height, width * 4};
                page.pieces.push_back({encoder.encode(0, view),
                                       input.ConsumeIntegralInRange(0, layout.pageAreaWidthPixels - 1),
                                       input.ConsumeIntegralInRange(0, layout.pageAreaHeightPixels - 1)});
            }
            composer.addPage(page);
            for (const pdf2swf::PagePiece& piece : page.pieces)
                bitmaps.push_back(piece.bitmap.tag);
        }
        composer.finish();
    } catch (const std::runtime_error&) {
        return 0; // refused with a message, as the tool refuses a movie it cannot make
    }

    const swf::MovieReader reader(movie.bytes()); // throws, and so fails, on a broken movie
    FUZZ_CHECK(reader.frameCount() == pageCount);
    FUZZ_CHECK(reader.stage().xMaxTwips >= layout.pageAreaWidthPixels * swf::twipsPerPixel);
    FUZZ_CHECK(reader.stage().yMaxTwips >= layout.pageAreaHeightPixels * swf::twipsPerPixel);
    const auto& tags = reader.tags();
    FUZZ_CHECK(
        std::count_if(tags.begin(), tags.end(), [](const swf::TagView& t) { return t.code == swf::TagCode::ShowFrame; })
        == pageCount);

    // Every bitmap is found as written, in page order, under an id of its own that no
    // character of the viewer movie has.
    auto next = tags.begin();
    std::vector<uint16_t> ids;
    for (const std::vector<uint8_t>& bitmap : bitmaps) {
        next = std::find_if(next, tags.end(), [&](const swf::TagView& t) {
            return std::equal(t.whole.begin(), t.whole.end(), bitmap.begin(), bitmap.end());
        });
        FUZZ_CHECK(next != tags.end());
        ++next;
        const uint16_t id = characterIdOf(bitmap);
        FUZZ_CHECK(id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end());
        FUZZ_CHECK(!viewer || id > viewer->maxCharacterId() + 1);
        ids.push_back(id);
    }
    return 0;
}
