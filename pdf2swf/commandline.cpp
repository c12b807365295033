/*
 * Turns the tool's argument vector into ConvertOptions and a Request, walking the arguments once
 * from left to right. The first help or version switch returns at once, and the first error
 * returns Invalid with a one-line reason, so nothing after it is read. A conversion needs both an
 * input file and -o. usage holds the help text that goes with these rules.
 */
#include "commandline.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace pdf2swf {

namespace {

// Accepts only fixed notation covering the whole text: "72" gives 72, while "72dpi", "1e3", " 72"
// and "" give nullopt. The isfinite test rejects "inf" and "nan", which from_chars may accept.
std::optional<double> decimalNumber(const std::string& text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Drops trailing zeros from std::to_string's six decimals: 0.01 turns "0.010000" into "0.01", and
// 20 turns "20.000000" into "20." and then "20", giving "20 to 600".
std::string numberRange(double low, double high)
{
    auto text = [](double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
        return s;
    };
    return text(low) + " to " + text(high);
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args)
{
    Result result;
    ConvertOptions& o = result.options;
    // Returns a copy of the result marked Invalid, so each check can just return invalid(...).
    auto invalid = [&result](const std::string& why) {
        result.request = Request::Invalid;
        result.error = why;
        return result;
    };
    // Set by "--"; everything after it counts as a file name, even if it starts with '-'.
    bool onlyFiles = false;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the switch's value and advances i past it; it returns false
        // only when the switch is the last argument. A value starting with '-' is taken as it is,
        // so "-o -t" writes to "-t".
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        // A lone "-" and an empty argument are file names too; a second file name makes the line
        // invalid.
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            if (!o.pdfPath.empty())
                return invalid("more than one input file given ('" + o.pdfPath + "' and '" + arg + "')");
            o.pdfPath = arg;
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only what comes later is ignored: "-x --help" is already Invalid at -x.
            result.request = Request::Help;
            return result;
        } else if (arg == "--version" || arg == "-V") {
            result.request = Request::Version;
            return result;
        } else if (arg == "-o") {
            if (!value(o.outputPath) || o.outputPath.empty())
                return invalid("switch -o needs an output file");
        } else if (arg == "-B") {
            if (!value(o.viewerPath) || o.viewerPath.empty())
                return invalid("switch -B needs a viewer movie");
        } else if (arg == "--html") {
            o.webPage = true;
        } else if (arg == "-P") {
            std::string password;
            if (!value(password))
                return invalid("switch -P needs a password");
            // The password is stored even when empty, which differs from giving no -P at all.
            o.password = password;
        } else if (arg == "-t") {
            o.stopEachFrame = true;
        } else if (arg == "-p") {
            std::string text;
            if (!value(text))
                return invalid("switch -p needs a page range such as 1-3,5-7");
            // A later -p replaces an earlier one.
            o.ranges = parsePageRanges(text);
            if (!o.ranges)
                return invalid("bad page range '" + text + "' (expected ranges such as 1-3,5-7)");
        } else if (arg == "-s") {
            std::string setting;
            if (!value(setting))
                return invalid("switch -s needs a setting");
            // The key is everything before the first '='. Flag settings must have no '=' (so
            // "simpleviewer=1" is unknown), while value settings need one but may have an empty
            // value: "languagedir=" sets an empty directory.
            const size_t eq = setting.find('=');
            const std::string key = setting.substr(0, eq);
            const std::string text = eq == std::string::npos ? std::string() : setting.substr(eq + 1);
            if (key == "poly2bitmap" && eq == std::string::npos) {
                // Shapes and images become pictures, text stays text: what the tool does anyway.
            } else if (key == "rasteronly" && eq == std::string::npos) {
                o.textMode = TextMode::Picture;
            } else if (key == "simpleviewer" && eq == std::string::npos) {
                o.simpleViewer = true;
            } else if (key == "languagedir" && eq != std::string::npos) {
                o.languageDir = text;
            } else if (key == "zoom" && eq != std::string::npos) {
                const auto dpi = decimalNumber(text);
                // Both bounds are inclusive: 20 and 600 pass, 19.9 gives "zoom '19.9' is out of
                // range (20 to 600 dpi)".
                if (!dpi || *dpi < ConvertOptions::minZoomDpi || *dpi > ConvertOptions::maxZoomDpi)
                    return invalid("zoom '" + text + "' is out of range ("
                                   + numberRange(ConvertOptions::minZoomDpi, ConvertOptions::maxZoomDpi) + " dpi)");
                o.zoomDpi = *dpi;
            } else if (key == "framerate" && eq != std::string::npos) {
                const auto fps = decimalNumber(text);
                // The same check with 0.01 to 255 frames per second; "0" is rejected.
                if (!fps || *fps < ConvertOptions::minFramesPerSecond || *fps > ConvertOptions::maxFramesPerSecond)
                    return invalid("frame rate '" + text + "' is out of range ("
                                   + numberRange(ConvertOptions::minFramesPerSecond, ConvertOptions::maxFramesPerSecond)
                                   + " frames per second)");
                o.framesPerSecond = *fps;
            } else {
                return invalid("unknown setting '-s " + setting + "'");
            }
        } else {
            return invalid("unknown switch '" + arg + "'");
        }
    }
    // Checked after the loop, so the switches may come in any order; a missing input is reported
    // before a missing output.
    if (o.pdfPath.empty())
        return invalid("no input PDF file given");
    if (o.outputPath.empty())
        return invalid("no output file given (-o <out.swf>)");
    result.request = Request::Convert;
    return result;
}

std::string CommandLine::usage()
{
    // The defaults named here (72 dpi, 2 or 12 frames per second) repeat ConvertOptions and
    // DocumentConversion and must be changed along with them.
    return "Usage: pdf2swf <file.pdf> -o <out.swf> [switches]\n"
           "Converts pages of a PDF document into a Flash movie, one frame per page.\n"
           "\n"
           "  -o <out.swf>            output movie (written only when complete)\n"
           "  -p <ranges>             pages to convert, e.g. 1-3,5-7 (default: all)\n"
           "  -s zoom=<dpi>           resolution, 20 to 600; 72 is one pixel per point (default 72)\n"
           "  -s framerate=<fps>      frames per second, 0.01 to 255 (default 2; 12 when the movie stops on\n"
           "                          every frame)\n"
           "  -t                      stop the movie on every frame\n"
           "  -s simpleviewer         previous/next page buttons and arrow keys on every frame\n"
           "  -B <viewer.swf>         wrap the pages in a viewer movie\n"
           "  -s poly2bitmap          text as embedded fonts, everything else as pictures (always done)\n"
           "  -s rasteronly           each page as one picture, text included\n"
           "  -s languagedir=<dir>    character-collection data laid out as poppler-data\n"
           "                          (default: the system's)\n"
           "  -P <password>           the document's user or owner password\n"
           "  --html                  also write <out>.html, a web page that plays the movie, and the\n"
           "                          web player's files in ruffle/ beside it (view it through a web\n"
           "                          server, e.g. python3 -m http.server in that folder)\n"
           "  --help, --version\n"
           "\n"
           "Progress goes to standard output as one line \"page <n>\" per page; warnings and\n"
           "errors go to standard error. Exit status 0 means the movie is complete.\n";
}

} // namespace pdf2swf
