// pdf2swf: converts pages of a PDF document into a Flash movie, one frame per page.
#include "commandline.h"
#include "converterror.h"
#include "moviecomposer.h"
#include "outputfile.h"
#include "parallelconverter.h"
#include "playerfolder.h"
#include "splashpagerenderer.h"
#include "viewertemplate.h"
#include "webpage.h"

#include "platform/confinement.h"

#include <cmath>
#include <csignal>
#include <mutex>
#include <cstdio>
#include <optional>
#include <thread>

#ifndef PDF2SWF_VERSION
#define PDF2SWF_VERSION "0"
#endif

namespace {

using namespace pdf2swf;

constexpr double playingFramesPerSecond = 2;  // a self-playing movie: pages per second
constexpr double stoppedFramesPerSecond = 12; // a movie that waits on every page: keeps controls lively

// Players show a movie whose stage is narrower or lower than this as a grey bar.
constexpr int smallestVisiblePixels = 20;

// One warning for the first page too small to be seen, with the zoom that shows it.
void warnOfTinyPage(const std::string& pdfPath, int page, PageSizePoints size, double dpi)
{
    const double shorter = std::min(size.width, size.height);
    const double neededDpi = std::ceil(smallestVisiblePixels * 72.0 / shorter);
    const std::string remedy = neededDpi <= ConvertOptions::maxZoomDpi
        ? "it shows from -s zoom=" + std::to_string(static_cast<int>(neededDpi))
        : "no zoom makes it large enough";
    std::fprintf(stderr, "pdf2swf: warning: '%s': page %d is %d x %d pixels at zoom %g, too small for players to show (%s)\n",
                 pdfPath.c_str(), page, pixelsCovering(size.width, dpi), pixelsCovering(size.height, dpi), dpi, remedy.c_str());
}

// One line for each kind of link left out, the first time a page has one.
void warnOfLinkProblems(const std::string& pdfPath, unsigned problems, unsigned& reported)
{
    for (unsigned bit = 1; bit <= allLinkProblems; bit <<= 1) {
        if ((problems & bit) && !(reported & bit))
            std::fprintf(stderr, "pdf2swf: warning: '%s': %s\n", pdfPath.c_str(), linkProblemText(static_cast<LinkProblem>(bit)).c_str());
    }
    reported |= problems;
}

void convert(const ConvertOptions& options)
{
    // A missing player is found before the pages are converted, not after.
    const std::string playerFolder = options.webPage ? installedPlayerFolder() : std::string();
    SplashPageRenderer::initialiseEngine(options.languageDir);
    std::unique_ptr<SplashPageRenderer> document = SplashPageRenderer::open(options.pdfPath, options.textMode, options.password);
    const std::string documentTitle = document->title();

    const std::vector<PageRange> ranges = options.ranges.value_or(std::vector<PageRange>{{1, document->pageCount()}});
    const PageSelection selection = selectPages(ranges, document->pageCount());
    if (selection.pages.empty())
        throw ConvertError(options.pdfPath, "no page of the selection " + rangesText(ranges) + " lies in the document ("
                                                + std::to_string(document->pageCount()) + " pages)");
    for (const PageRange& skipped : selection.skipped)
        std::fprintf(stderr, "pdf2swf: warning: '%s' has %d pages; skipping %s\n", options.pdfPath.c_str(),
                     document->pageCount(), rangesText({skipped}).c_str());

    std::optional<ViewerTemplate> viewer;
    if (!options.viewerPath.empty())
        viewer = ViewerTemplate::load(options.viewerPath);

    MovieLayout layout;
    bool warnedOfTinyPage = false;
    for (int page : selection.pages) {
        const PageSizePoints size = document->pageSize(page);
        const int width = pixelsCovering(size.width, options.zoomDpi);
        const int height = pixelsCovering(size.height, options.zoomDpi);
        layout.pageAreaWidthPixels = std::max(layout.pageAreaWidthPixels, width);
        layout.pageAreaHeightPixels = std::max(layout.pageAreaHeightPixels, height);
        if (!warnedOfTinyPage && std::min(width, height) < smallestVisiblePixels) {
            warnOfTinyPage(options.pdfPath, page, size, options.zoomDpi);
            warnedOfTinyPage = true;
        }
    }
    for (size_t frame = 0; frame < selection.pages.size() && frame <= 0xffff; ++frame)
        layout.frameOfPage.emplace(selection.pages[frame], static_cast<uint16_t>(frame));
    layout.stopEachFrame = options.stopEachFrame || viewer.has_value();
    layout.simpleViewer = options.simpleViewer;
    layout.framesPerSecond = options.framesPerSecond.value_or(
        layout.stopEachFrame ? stoppedFramesPerSecond : playingFramesPerSecond);
    if (selection.pages.size() > 0xffff)
        throw ConvertError(options.pdfPath, "too many pages for one movie (at most 65535)");
    layout.frameCount = static_cast<uint16_t>(selection.pages.size());

    OutputFile output(options.outputPath);
    MovieComposer composer(output, layout, viewer ? &*viewer : nullptr);
    if (selection.pages.size() > composer.maxPages())
        throw ConvertError(options.pdfPath, "too many pages for one movie (at most " + std::to_string(composer.maxPages()) + ")");

    unsigned linkProblemsReported = 0;
    std::vector<PageJob> jobs;
    for (int page : selection.pages)
        jobs.push_back({page});

    // The first worker takes over the document opened here; the others open their own.
    std::mutex handOver;
    const PageRendererFactory openRenderer = [&]() -> std::unique_ptr<PageRenderer> {
        {
            std::lock_guard lock(handOver);
            if (document)
                return std::move(document);
        }
        return SplashPageRenderer::open(options.pdfPath, options.textMode, options.password);
    };
    const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    ParallelConverter converter(openRenderer, PageEncoder(), options.zoomDpi, workers, options.textMode);
    converter.run(
        jobs,
        [](int pageNumber) {
            // The application follows the conversion through these lines on a pipe.
            std::printf("page %d\n", pageNumber);
            std::fflush(stdout);
        },
        [&](size_t, ConvertedPage&& page) {
            warnOfLinkProblems(options.pdfPath, page.links.problems, linkProblemsReported);
            composer.addPage(page);
        });
    composer.finish();
    // The player goes beside the movie once the pages are done (a stopped run leaves none)
    // and before the movie is put in place (a player that cannot go there leaves no movie).
    if (options.webPage)
        refreshPlayerFolder(playerFolder, playerFolderBeside(options.outputPath));
    output.commit();
    if (options.webPage)
        writeWebPage(options.outputPath,
                     {webPageTitle(documentTitle, options.pdfPath), fileNameOf(options.outputPath),
                      composer.stageWidthPixels(), composer.stageHeightPixels()});
}

} // namespace

int main(int argc, char** argv)
{
    // A reader that went away must not take the conversion with it.
    std::signal(SIGPIPE, SIG_IGN);

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine::Result parsed = CommandLine::parse(arguments);
    switch (parsed.request) {
    case CommandLine::Request::Help:
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    case CommandLine::Request::Version:
        std::printf("pdf2swf %s\n", PDF2SWF_VERSION);
        return 0;
    case CommandLine::Request::Invalid:
        std::fprintf(stderr, "pdf2swf: %s (see pdf2swf --help)\n", parsed.error.c_str());
        return 2;
    case CommandLine::Request::Convert:
        break;
    }
    // PDF files come from anywhere and the parser is large: whatever a crafted file makes it
    // do, it reaches no network, starts no program and writes nowhere but beside the movie.
    platform::confineProcess(outputFolderOf(parsed.options.outputPath));
    try {
        convert(parsed.options);
        return 0;
    } catch (const ConvertError& e) {
        std::fprintf(stderr, "pdf2swf: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pdf2swf: '%s': conversion failed: %s\n", parsed.options.pdfPath.c_str(), e.what());
    }
    return 1;
}
