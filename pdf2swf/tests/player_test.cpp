// Frame 1 of converted movies as a real Flash player shows it (Ruffle in headless Chromium),
// against the page as pdftoppm renders it at the same resolution: text kept as glyphs must
// stand where the rasteriser puts it, at its size, with nothing of the page lost.
//
// Metric (player/frame-compare.mjs): both pictures smoothed by a 3x3 box blur, then the mean
// absolute difference per colour channel (0-255) over the pixels with ink in either picture,
// and the worst 16x16 tile of it. Anti-aliasing of glyph edges differs between the player and
// the rasteriser by about 2-4 (mean) and up to 8 (tile); the same page moved by one pixel
// differs by 11 or more (mean), a missing glyph by far more than 20 in its tile.
//
// Needs Chromium (apt-get install chromium), Ruffle (npm install in pdf2swf/ruffle) and
// playwright-core (npm install in pdf2swf/tests/player); skipped with the reason otherwise.
#include "missingtool.h"
#include "toolrunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

constexpr double maxMeanDifference = 6.0;
constexpr double maxTileDifference = 20.0;

struct PlayerCase {
    const char* name;
    const char* pdf;
    int page;
    int dpi;
    std::string switches;         // blank-separated
    bool checkTiles;              // the simple viewer's buttons lie over the page
    bool minchoReference = false; // pdftoppm draws a copy that names the installed mincho face
};

const PlayerCase cases[] = {
    {"Text72", "shared-mime-info.pdf", 1, 72, "", true},
    {"Text150", "shared-mime-info.pdf", 5, 150, "", true},
    {"Landscape", "refcard-a4.pdf", 1, 72, "", true},
    {"ChineseHorizontal", "upzhfandolfonts-test.pdf", 1, 72, "", true},
    {"ChineseVertical", "upzhfandolfonts-test.pdf", 2, 100, "", true},
    {"JapaneseVerticalNotEmbedded", "test-jlreq.pdf", 1, 72, "", true, true},
    {"ImageWithLabel", "Dongguan.pdf", 1, 150, "", true},
    {"OutlinesOnly", "TeXoutline.pdf", 1, 72, "", true},
    {"InTheViewer", "shared-mime-info.pdf", 2, 72, "-B <viewer>", true},
    {"InTheSimpleViewer", "shared-mime-info.pdf", 3, 72, "-s simpleviewer -t", false},
};

struct Measured {
    double mean = -1;
    double tile = -1;
    double shifted = -1;
    std::string line;
};

std::string playerProblem()
{
    const std::string dir = PDF2SWF_PLAYER_DIR;
    const char* chromium = std::getenv("CHROMIUM");
    if (!std::filesystem::exists(chromium && *chromium ? chromium : "/usr/bin/chromium"))
        return "Chromium is not installed (apt-get install chromium)";
    if (!std::filesystem::exists(dir + "/../../ruffle/node_modules/@ruffle-rs/ruffle"))
        return "Ruffle is not installed (npm install in pdf2swf/ruffle)";
    if (!std::filesystem::exists(dir + "/node_modules/playwright-core"))
        return "playwright-core is not installed (npm install in pdf2swf/tests/player)";
    if (!ToolRunner::readerCommandProblem().empty())
        return ToolRunner::readerCommandProblem();
    if (!ToolRunner::runProgram({"convert", "-version"}))
        return "ImageMagick is not installed";
    return {};
}

// One case for a comparison script; a case that needs the mincho reference gets it made in
// the folder.
std::string caseArgument(const PlayerCase& c, const std::string& folder)
{
    std::string switches = c.switches;
    if (const size_t at = switches.find("<viewer>"); at != std::string::npos)
        switches.replace(at, 8, ToolRunner::viewerPath());
    std::string reference;
    if (c.minchoReference)
        reference =
            ",reference="
            + ToolRunner::fixtureRenamed("test-jlreq.pdf", "Ryumin-Light", "IPAMincho-Light", folder + "/mincho.pdf");
    return "name=" + std::string(c.name) + ",pdf=" + ToolRunner::fixture(c.pdf) + ",page=" + std::to_string(c.page)
           + ",dpi=" + std::to_string(c.dpi) + (switches.empty() ? "" : ",args=" + switches) + reference;
}

// Runs one of the comparison scripts on the cases (one browser session for all: the player
// takes seconds to start) and reads its "<name>=<value> field=value ..." lines.
std::map<std::string, Measured> measure(const char* script, const std::vector<std::string>& cases,
                                        const std::string& folder, std::string& output)
{
    std::vector<std::string> args = {"node", std::string(PDF2SWF_PLAYER_DIR) + "/" + script, ToolRunner::toolPath(),
                                     folder};
    args.insert(args.end(), cases.begin(), cases.end());
    const ToolResult r = ToolRunner::runCaptured(args);
    output = r.out + r.err;
    std::map<std::string, Measured> results;
    std::istringstream lines(r.out);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        Measured m;
        m.line = line;
        std::istringstream fields(line.substr(eq + 1));
        std::string field;
        fields >> m.mean;
        while (fields >> field) {
            if (field.rfind("tile=", 0) == 0)
                m.tile = std::stod(field.substr(5));
            else if (field.rfind("shifted=", 0) == 0)
                m.shifted = std::stod(field.substr(8));
        }
        results[line.substr(0, eq)] = m;
    }
    return results;
}

void expectMatch(const std::map<std::string, Measured>& results, const std::string& name, bool checkTiles,
                 const std::string& output)
{
    SCOPED_TRACE(name);
    ASSERT_TRUE(results.count(name)) << output;
    const Measured& m = results.at(name);
    ASSERT_GE(m.mean, 0) << m.line;
    EXPECT_LE(m.mean, maxMeanDifference) << m.line;
    if (checkTiles) {
        EXPECT_LE(m.tile, maxTileDifference) << m.line;
    }
    // The metric tells a page one pixel off from a matching one.
    EXPECT_GT(m.shifted, 2 * maxMeanDifference) << m.line;
}

TEST(PlayerFrames, FrameOneMatchesTheRasterisedPage)
{
    const std::string problem = playerProblem();
    if (!problem.empty())
        SKIP_FOR_MISSING_TOOL("no real player to check with: " << problem);
    TemporaryFolder folder;
    std::vector<std::string> arguments;
    for (const PlayerCase& c : cases)
        arguments.push_back(caseArgument(c, folder.path()));
    std::string output;
    const std::map<std::string, Measured> results = measure("frame-compare.mjs", arguments, folder.path(), output);
    for (const PlayerCase& c : cases)
        expectMatch(results, c.name, c.checkTiles, output);
}

// The page --html writes, served from its folder like any web site and opened in Chromium:
// the movie plays at once, at its stage size in the middle of the window, shows the page,
// and has the keyboard focus (the right arrow key turns to the next page without a click).
// Opened from disk, the page says how to serve it instead.
TEST(WebPages, PlayTheMovieAsThePdfShowsIt)
{
    const std::string problem = playerProblem();
    if (!problem.empty())
        SKIP_FOR_MISSING_TOOL("no real player to check with: " << problem);
    const struct {
        PlayerCase movie;
        bool turnsByKey;
        int stageHeight; // 789.04 points at 72 dpi: the partial last row counts, as in pdftoppm
    } pages[] = {
        {{"AutoPlay", "shared-mime-info.pdf", 1, 72, "-s framerate=2", true}, false, 790},
        {{"Simple viewer", "shared-mime-info.pdf", 3, 72, "-s simpleviewer -t", false}, true, 790},
        {{"Viewer", "shared-mime-info.pdf", 2, 72, "-B <viewer>", true}, true, 790 + 32},
    };
    TemporaryFolder folder;
    std::vector<std::string> arguments;
    for (const auto& p : pages)
        arguments.push_back(caseArgument(p.movie, folder.path()) + (p.turnsByKey ? ",key=ArrowRight" : ""));
    std::string output;
    const std::map<std::string, Measured> results = measure("webpage-compare.mjs", arguments, folder.path(), output);
    for (const auto& p : pages) {
        const std::string name = p.movie.name;
        SCOPED_TRACE(name);
        expectMatch(results, name, p.movie.checkTiles, output);
        if (p.turnsByKey)
            expectMatch(results, name + ".afterKey", p.movie.checkTiles, output);
        // The fixture's metadata has an empty title: the file name stands in.
        ASSERT_TRUE(results.count(name + ".title")) << output;
        EXPECT_EQ(results.at(name + ".title").line, name + ".title=" + p.movie.pdf);
        // "<x>,<y>,<w>,<h> viewport=1000,1000": the stage's size, centred.
        int x = 0, y = 0, w = 0, h = 0;
        const std::string box = results.at(name + ".box").line;
        ASSERT_EQ(std::sscanf(box.c_str() + name.size() + 5, "%d,%d,%d,%d", &x, &y, &w, &h), 4) << box;
        EXPECT_EQ(w, 610) << box;
        EXPECT_EQ(h, p.stageHeight) << box;
        EXPECT_NEAR(x, (1000 - w) / 2, 1) << box;
        EXPECT_NEAR(y, (1000 - h) / 2, 1) << box;
    }
    ASSERT_TRUE(results.count("fromDisk.hint")) << output;
    EXPECT_NE(results.at("fromDisk.hint").line.find("python3 -m http.server"), std::string::npos) << output;
    EXPECT_EQ(results.at("fromDisk.players").line, "fromDisk.players=0");
}

// A click on a contents entry of a real manual shows the entry's page, in a movie that stops
// on every frame and in the viewer movie: the page shown differs from pdftoppm's rendering of
// the target page as little as frame 1 does from its page, and from the contents page by far
// more; the viewer's page counter follows.
TEST(PlayerLinks, AContentsEntryShowsItsPage)
{
    const std::string problem = playerProblem();
    if (!problem.empty())
        SKIP_FOR_MISSING_TOOL("no real player to check with: " << problem);
    TemporaryFolder folder;
    const ToolResult r =
        ToolRunner::runCaptured({"node", std::string(PDF2SWF_PLAYER_DIR) + "/link-click.mjs", ToolRunner::toolPath(),
                                 ToolRunner::viewerPath(), ToolRunner::fixture("libtasn1.pdf"), "3-12", folder.path()});
    for (const char* kind : {"stopping", "viewer"}) {
        SCOPED_TRACE(kind);
        const size_t at = r.out.find(std::string(kind) + "=");
        ASSERT_NE(at, std::string::npos) << r.out << r.err;
        std::istringstream fields(r.out.substr(at + std::string(kind).size() + 1));
        double shown = -1, contents = -1;
        std::string field;
        fields >> shown >> field;
        ASSERT_EQ(field.rfind("contents=", 0), 0u) << r.out;
        contents = std::stod(field.substr(9));
        EXPECT_LE(shown, maxMeanDifference) << r.out;
        EXPECT_GT(contents, 2 * maxMeanDifference) << r.out;
    }
    // The viewer's counter follows the click: it reads as after turning there with the
    // viewer's own control (the same picture), not as before (one digit differs: about 7).
    const size_t at = r.out.find("counter=");
    ASSERT_NE(at, std::string::npos) << r.out;
    std::istringstream fields(r.out.substr(at + 8));
    double sameAsTurned = -1;
    std::string before;
    fields >> sameAsTurned >> before;
    EXPECT_LE(sameAsTurned, 1.0) << r.out;
    ASSERT_EQ(before.rfind("counterBefore=", 0), 0u) << r.out;
    EXPECT_GT(std::stod(before.substr(14)), 3.0) << r.out;
}

} // namespace
