// pdf2swf: converts pages of a PDF document into a Flash movie, one frame per page.
#include "commandline.h"
#include "converterror.h"
#include "documentconversion.h"
#include "outputfile.h"
#include "pagelinks.h"
#include "playerfolder.h"
#include "splashpagerenderer.h"
#include "webpage.h"

#include "platform/confinement.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <thread>

#ifndef PDF2SWF_VERSION
#define PDF2SWF_VERSION "0"
#endif

namespace {

using namespace pdf2swf;

// One warning for the first page too small to be seen, with the zoom that shows it.
void warnOfSmallPage(const std::string& pdfPath, const DocumentConversion::SmallPage& small, double dpi)
{
    const double shorter = std::min(small.size.width, small.size.height);
    const double neededDpi = std::ceil(DocumentConversion::smallestVisiblePixels * 72.0 / shorter);
    const std::string remedy = neededDpi <= ConvertOptions::maxZoomDpi
                                   ? "it shows from -s zoom=" + std::to_string(static_cast<int>(neededDpi))
                                   : "no zoom makes it large enough";
    std::fprintf(stderr,
                 "pdf2swf: warning: '%s': page %d is %d x %d pixels at zoom %g, too small for players to show (%s)\n",
                 pdfPath.c_str(), small.page, pixelsCovering(small.size.width, dpi),
                 pixelsCovering(small.size.height, dpi), dpi, remedy.c_str());
}

// One line for each kind of link left out.
void warnOfLinkProblems(const std::string& pdfPath, unsigned problems)
{
    for (unsigned bit = 1; bit <= allLinkProblems; bit <<= 1) {
        if (problems & bit)
            std::fprintf(stderr, "pdf2swf: warning: '%s': %s\n", pdfPath.c_str(),
                         linkProblemText(static_cast<LinkProblem>(bit)).c_str());
    }
}

void convert(const ConvertOptions& options)
{
    // A missing player is found before the pages are converted, not after.
    const std::string playerFolder = options.webPage ? installedPlayerFolder() : std::string();
    SplashPageRenderer::initialiseEngine(options.languageDir);
    DocumentConversion conversion(options);
    for (const PageRange& skipped : conversion.selection().skipped)
        std::fprintf(stderr, "pdf2swf: warning: '%s' has %d pages; skipping %s\n", options.pdfPath.c_str(),
                     conversion.pageCount(), rangesText({skipped}).c_str());
    if (conversion.tooSmallPage())
        warnOfSmallPage(options.pdfPath, *conversion.tooSmallPage(), options.zoomDpi);

    OutputFile output(options.outputPath);
    const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    conversion.run(output, workers, [](int pageNumber) {
        // The application follows the conversion through these lines on a pipe.
        std::printf("page %d\n", pageNumber);
        std::fflush(stdout);
    });
    warnOfLinkProblems(options.pdfPath, conversion.linkProblems());
    // The player goes beside the movie once the pages are done (a stopped run leaves none)
    // and before the movie is put in place (a player that cannot go there leaves no movie).
    if (options.webPage)
        refreshPlayerFolder(playerFolder, playerFolderBeside(options.outputPath));
    output.commit();
    if (options.webPage)
        writeWebPage(options.outputPath,
                     {webPageTitle(conversion.title(), options.pdfPath), fileNameOf(options.outputPath),
                      conversion.stageWidthPixels(), conversion.stageHeightPixels()});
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
