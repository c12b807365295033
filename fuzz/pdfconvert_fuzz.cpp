// The converter's whole path on damaged PDF files (the corpus starts from the test fixtures):
// open, count the pages, convert them to a movie in memory, and read the movie back. Broken
// input may be refused with the tool's error, never crash it or yield a broken movie.
#include "converterror.h"
#include "documentconversion.h"
#include "fuzzcheck.h"
#include "fuzzfile.h"
#include "moviereader.h"
#include "splashpagerenderer.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

// Pages converted per input: enough for the pages to share fonts and ids, few enough to keep
// the runs fast.
constexpr int maxPages = 4;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    pdf2swf::SplashPageRenderer::initialiseEngine("");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile pdf("document.pdf");
    pdf.write(data, size);

    pdf2swf::ConvertOptions options;
    options.pdfPath = pdf.path();
    options.zoomDpi = pdf2swf::ConvertOptions::minZoomDpi; // small pictures keep the runs short
    options.ranges = std::vector<pdf2swf::PageRange>{{1, maxPages}};
    // Odd sizes choose the other text mode, so both kinds of page are fuzzed.
    options.textMode = size % 2 ? pdf2swf::TextMode::Picture : pdf2swf::TextMode::Outlines;
    swf::MemorySink movie;
    size_t pages = 0;
    try {
        pdf2swf::DocumentConversion conversion(options);
        FUZZ_CHECK(conversion.pageCount() >= 1);
        pages = conversion.selection().pages.size();
        conversion.run(movie, 1, [](int) {});
    } catch (const std::runtime_error&) {
        // Refused with a message, as the tool refuses a document it cannot convert. Logic
        // errors and anything else are faults and end the run.
        return 0;
    }
    const swf::MovieReader reader(movie.bytes()); // throws, and so fails, on a broken movie
    FUZZ_CHECK(reader.frameCount() == pages);
    return 0;
}
