// pdf2swf: converts pages of a PDF document into a Flash movie, one frame per page.
#include "commandline.h"
#include "converterror.h"
#include "documentconversion.h"
#include "outputfile.h"
#include "splashpagerenderer.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <thread>

#ifndef PDF2SWF_VERSION
#define PDF2SWF_VERSION "0"
#endif

namespace {

using namespace pdf2swf;

void convert(const ConvertOptions& options)
{
    SplashPageRenderer::initialiseEngine(options.languageDir);
    DocumentConversion conversion(options);
    for (const PageRange& skipped : conversion.selection().skipped)
        std::fprintf(stderr, "pdf2swf: warning: '%s' has %d pages; skipping %s\n", options.pdfPath.c_str(),
                     conversion.pageCount(), rangesText({skipped}).c_str());

    OutputFile output(options.outputPath);
    const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    conversion.run(output, workers, [](int pageNumber) {
        // The application follows the conversion through these lines on a pipe.
        std::printf("page %d\n", pageNumber);
        std::fflush(stdout);
    });
    output.commit();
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
