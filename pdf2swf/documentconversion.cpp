/*
 * Prepares and runs the conversion of one PDF into one movie. The constructor opens the document
 * once, selects the pages, sizes the page area as the largest width and height among them, numbers
 * the frames in selection order and picks the frame rate, throwing ConvertError when no page is
 * selected or there are more than 65535. run then feeds one job per page through a
 * ParallelConverter, whose first worker reuses the renderer the constructor opened, and hands each
 * converted page to a MovieComposer writing to the sink. The stage size is known only after run.
 */
#include "documentconversion.h"

#include "converterror.h"
#include "moviecomposer.h"
#include "parallelconverter.h"
#include "splashpagerenderer.h"
#include "viewertemplate.h"

#include <algorithm>
#include <mutex>

namespace pdf2swf {

namespace {

constexpr double playingFramesPerSecond = 2;  // a self-playing movie: pages per second
constexpr double stoppedFramesPerSecond = 12; // a movie that waits on every page: keeps controls lively

} // namespace

DocumentConversion::DocumentConversion(const ConvertOptions& options)
    : m_options(options)
    , m_document(SplashPageRenderer::open(options.pdfPath, options.textMode, options.password))
    , m_pageCount(m_document->pageCount())
    , m_title(m_document->title())
{
    // Without -p the selection is 1 to the page count; ranges beyond the document are trimmed by
    // selectPages, and e.g. "5-9" on a 3-page document leaves nothing, which throws.
    const std::vector<PageRange> ranges = options.ranges.value_or(std::vector<PageRange>{{1, m_pageCount}});
    m_selection = selectPages(ranges, m_pageCount);
    if (m_selection.pages.empty())
        throw ConvertError(options.pdfPath, "no page of the selection " + rangesText(ranges) + " lies in the document ("
                                                + std::to_string(m_pageCount) + " pages)");
    if (!options.viewerPath.empty())
        m_viewer = std::make_unique<ViewerTemplate>(ViewerTemplate::load(options.viewerPath));

    // Width and height are maximised separately, so a portrait page and a landscape page give an
    // area as wide as the wider and as tall as the taller. The first page whose shorter side is
    // under smallestVisiblePixels is kept in m_tooSmallPage.
    for (int page : m_selection.pages) {
        const PageSizePoints size = m_document->pageSize(page);
        const int width = pixelsCovering(size.width, m_options.zoomDpi);
        const int height = pixelsCovering(size.height, m_options.zoomDpi);
        m_layout.pageAreaWidthPixels = std::max(m_layout.pageAreaWidthPixels, width);
        m_layout.pageAreaHeightPixels = std::max(m_layout.pageAreaHeightPixels, height);
        if (!m_tooSmallPage && std::min(width, height) < smallestVisiblePixels)
            m_tooSmallPage = SmallPage{page, size};
    }
    // Frame numbers follow selection order; the cap keeps the uint16_t cast from wrapping before
    // the size check below throws.
    for (size_t frame = 0; frame < m_selection.pages.size() && frame <= 0xffff; ++frame)
        m_layout.frameOfPage.emplace(m_selection.pages[frame], static_cast<uint16_t>(frame));
    // A viewer movie forces a stop on every frame.
    m_layout.stopEachFrame = m_options.stopEachFrame || m_viewer;
    m_layout.simpleViewer = m_options.simpleViewer;
    // An explicit -s framerate wins; otherwise 12 when stopping and 2 when playing.
    m_layout.framesPerSecond =
        m_options.framesPerSecond.value_or(m_layout.stopEachFrame ? stoppedFramesPerSecond : playingFramesPerSecond);
    if (m_selection.pages.size() > 0xffff)
        throw ConvertError(m_options.pdfPath, "too many pages for one movie (at most 65535)");
    m_layout.frameCount = static_cast<uint16_t>(m_selection.pages.size());
}

DocumentConversion::~DocumentConversion() = default;

void DocumentConversion::run(swf::OutputSink& sink, int workerCount,
                             const std::function<void(int pageNumber)>& pageStarted)
{
    MovieComposer composer(sink, m_layout, m_viewer.get());
    // The composer may allow fewer pages than 65535, so its limit is checked before any page is
    // rendered.
    if (m_selection.pages.size() > composer.maxPages())
        throw ConvertError(m_options.pdfPath,
                           "too many pages for one movie (at most " + std::to_string(composer.maxPages()) + ")");

    std::vector<PageJob> jobs;
    for (int page : m_selection.pages)
        jobs.push_back({page});

    // The first worker takes over the document opened already; the others open their own.
    std::mutex handOver;
    // Workers may ask for renderers at the same time; under the lock the first one moves
    // m_document out, and every later call opens its own.
    const PageRendererFactory openRenderer = [&]() -> std::unique_ptr<PageRenderer> {
        {
            std::lock_guard lock(handOver);
            if (m_document)
                return std::move(m_document);
        }
        return SplashPageRenderer::open(m_options.pdfPath, m_options.textMode, m_options.password);
    };
    ParallelConverter converter(openRenderer, PageEncoder(), m_options.zoomDpi, workerCount, m_options.textMode);
    converter.run(jobs, pageStarted, [this, &composer](size_t, ConvertedPage&& page) {
        // Link problems of all pages are ORed together into the member.
        m_linkProblems |= page.links.problems;
        composer.addPage(page);
    });
    composer.finish();
    // The stage size is read only after finish, once the composer has settled it.
    m_stageWidth = composer.stageWidthPixels();
    m_stageHeight = composer.stageHeightPixels();
}

} // namespace pdf2swf
