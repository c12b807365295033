// The converter as the application runs it: argument vectors, progress on standard output,
// exit status, the movie read back by an independent reader, and what is left on disk when
// a run fails or is killed.
#include "missingtool.h"
#include "moviepictures.h"
#include "testpdf.h"
#include "toolrunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

namespace {

// NoPageLeft below asks for pages 18-20, just past these 17 pages, and the output-type test
// derives its expected stage from these sizes.
const std::string mimeSpec = "shared-mime-info.pdf"; // 17 pages, 609.714 x 789.041 points

// The stage covers a partial last pixel of the page.
int pixels(double points, int dpi)
{
    // Example: 609.714 points at 150 dpi is 1270.24 pixels, so 1271; at 72 dpi it becomes 610.
    return static_cast<int>(std::ceil(points * dpi / 72.0));
}

std::string progressFor(std::initializer_list<int> pages)
{
    // The converter's expected standard output: one line per converted page, in conversion order,
    // with 1-based numbers; an empty list gives an empty string.
    std::string text;
    for (int p : pages)
        text += "page " + std::to_string(p) + "\n";
    return text;
}

class ReaderTest : public ::testing::Test {
protected:
    // Tests on this fixture read the movie through the independent reader, so a reported reader
    // problem is handed to SKIP_FOR_MISSING_TOOL before anything runs.
    void SetUp() override
    {
        const std::string problem = ToolRunner::readerCommandProblem();
        if (!problem.empty())
            SKIP_FOR_MISSING_TOOL("independent movie reader unavailable: " << problem);
    }
    // Each test gets its own temporary folder for inputs and outputs.
    TemporaryFolder m_folder;
};

using Summary = std::map<std::string, std::string>;

// The three command lines the application builds, with their switches in its order, on
// the pages 1-3 and 5 of a text document.
struct OutputType {
    const char* name;
    // The entry "<viewer>" is replaced by the viewer movie's path before the run.
    std::vector<std::string> switches;
    // Resolution the expected stage size is computed at, through pixels().
    int dpi;
    // Expected frames per second; rows without a framerate setting expect 12.
    double frameRate;
    // Whether every frame must carry a stop action.
    bool stops;
    // Navigation buttons the movie must hold: 0, or 2 for previous and next.
    int buttons;
    // A loaded viewer adds 32 pixels below the page and one more control on stage.
    bool viewer;
};

// Lets gtest name the parameter in failure output instead of dumping its bytes.
void PrintTo(const OutputType& type, std::ostream* os)
{
    *os << type.name;
}

class OutputTypes : public ReaderTest, public ::testing::WithParamInterface<OutputType> {};

TEST_P(OutputTypes, MovieHoldsTheSelectedPagesWithTheirControls)
{
    const OutputType& type = GetParam();
    const std::string out = m_folder.file("out.swf");
    std::vector<std::string> args = {
        ToolRunner::fixture(mimeSpec), "-o", out, "-s", "poly2bitmap", "-s", "languagedir=" + m_folder.path() + "/RC2"};
    // Switches are copied in order, with only the viewer placeholder swapped for a path.
    for (std::string s : type.switches)
        args.push_back(s == "<viewer>" ? ToolRunner::viewerPath() : s);

    const ToolResult r = ToolRunner::run(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, progressFor({1, 2, 3, 5}));
    EXPECT_EQ(r.err, "");

    // Summary keys are dotted paths; operator[] on an absent key yields an empty string, which is
    // what the error check expects when the reader reports nothing.
    Summary s = ToolRunner::summary(out);
    ASSERT_EQ(s["error"], "");
    EXPECT_EQ(s["problems.length"], "0") << s["problems.0"];
    // "CWS" is the signature of a zlib-compressed SWF movie.
    EXPECT_EQ(s["signature"], "CWS");
    EXPECT_EQ(s["version"], "8");
    EXPECT_EQ(s["frameCount"], "4");
    EXPECT_EQ(s["frames.length"], "4");
    // The rates used, 2, 2.5 and 12, are exact binary fractions, so exact comparison of doubles
    // works.
    EXPECT_EQ(std::stod(s["frameRate"]), type.frameRate);
    const int pageWidth = pixels(609.714, type.dpi);
    const int pageHeight = pixels(789.041, type.dpi);
    // Stage bounds are in twips, 20 per pixel: AutoPlay at 72 dpi gives 610 x 790 pixels, 12200 x
    // 15800 twips, and Viewer is 16440 high with its 32-pixel bar.
    EXPECT_EQ(s["stage.xMax"], std::to_string(20 * pageWidth));
    EXPECT_EQ(s["stage.yMax"], std::to_string(20 * (pageHeight + (type.viewer ? 32 : 0))));
    // Every frame shows its page's text as static text in embedded fonts, whatever the
    // output type, and nothing of the page before.
    EXPECT_NE(s["fonts.length"], "0");
    EXPECT_EQ(s["fonts.0.emSquareSize"], "1024");
    for (int f = 0; f < 4; ++f) {
        const std::string frame = "frames." + std::to_string(f);
        EXPECT_EQ(s[frame + ".stop"], type.stops ? "true" : "false") << "frame " << f;
        EXPECT_NE(s[frame + ".placed.length"], "0") << "frame " << f;
        // Frame 0 places the controls itself, so they are in its placed count; later frames keep
        // them on stage without placing them again, e.g. SimpleViewer shows placed + 2 from frame
        // 1 on.
        const int controls = type.buttons + (type.viewer ? 1 : 0);
        EXPECT_EQ(std::stoi(s[frame + ".onStage.length"]), std::stoi(s[frame + ".placed.length"]) + (f ? controls : 0))
            << "frame " << f;
    }
    std::set<std::string> textIds;
    // Indices are read until the first missing one, so the reader's lists are taken as contiguous.
    for (int t = 0; s.count("texts." + std::to_string(t) + ".id"); ++t)
        textIds.insert(s["texts." + std::to_string(t) + ".id"]);
    for (int f = 0; f < 4; ++f) {
        int placedTexts = 0;
        // A frame passes when any of its placed characters is one of the text definitions.
        for (int p = 0; s.count("frames." + std::to_string(f) + ".placed." + std::to_string(p) + ".characterId"); ++p)
            placedTexts +=
                textIds.count(s["frames." + std::to_string(f) + ".placed." + std::to_string(p) + ".characterId"]);
        EXPECT_GE(placedTexts, 1) << "frame " << f;
    }

    if (type.buttons == 2) {
        // Previous and next, by click and by the left and right arrow keys.
        ASSERT_EQ(s["buttons.length"], "2");
        // Key code 1 goes with the previous button and 2 with the next one; the previous button's
        // action also fires on release.
        EXPECT_EQ(s["buttons.0.actions.0.key"], "1");
        EXPECT_EQ(s["buttons.0.actions.0.onRelease"], "true");
        EXPECT_EQ(s["buttons.0.actions.0.code.0"], "previousFrame");
        EXPECT_EQ(s["buttons.1.actions.0.key"], "2");
        EXPECT_EQ(s["buttons.1.actions.0.code.0"], "nextFrame");
        EXPECT_EQ(s["frames.0.placed.0.name"], "previousPage"); // then the page's objects
        EXPECT_EQ(s["frames.0.placed.1.name"], "nextPage");
    } else if (!type.viewer) {
        EXPECT_EQ(s["buttons.length"], "0");
    }
    if (type.viewer) {
        // First, previous, next, last, each turning the pages' timeline; a counter field and a
        // two-frame clip that keeps it up to date.
        ASSERT_EQ(s["buttons.length"], "4");
        // Each button's code is compared as its action entries joined by single spaces, in order.
        const char* expected[] = {
            "setTarget(\"_root\") gotoFrame(0) setTarget(\"\")", "setTarget(\"_root\") previousFrame setTarget(\"\")",
            "setTarget(\"_root\") nextFrame setTarget(\"\")",
            "push(\"_root\") push(5) getProperty setTarget(\"_root\") gotoFrame2(play=0) setTarget(\"\")"};
        for (int b = 0; b < 4; ++b) {
            std::string code;
            for (int i = 0; s.count("buttons." + std::to_string(b) + ".actions.0.code." + std::to_string(i)); ++i)
                code += (i ? " " : "") + s["buttons." + std::to_string(b) + ".actions.0.code." + std::to_string(i)];
            EXPECT_EQ(code, expected[b]) << "button " << b;
        }
        EXPECT_EQ(s["editTexts.0.variableName"], "pageCounter");
        // The only clip is the two-frame one that keeps the counter up to date.
        ASSERT_EQ(s["sprites.length"], "1");
        EXPECT_EQ(s["sprites.0.frameCount"], "2");
        EXPECT_EQ(s["frames.0.placed.0.name"], "viewer");
        // The viewer sits at the page's height in twips, e.g. 790 x 20 = 15800 at 72 dpi.
        EXPECT_EQ(s["frames.0.placed.0.y"], std::to_string(20 * pageHeight)); // below the page
    }
}

// A lone "5" means the same as "5-5", zoom=36 gives a 305 x 395 pixel page, and stops is true in
// the rows with -t and in the viewer row.
INSTANTIATE_TEST_SUITE_P(
    ApplicationCommandLines, OutputTypes,
    ::testing::Values(
        OutputType{"AutoPlay", {"-p", "1-3,5-5", "-s", "zoom=72", "-s", "framerate=2"}, 72, 2, false, 0, false},
        OutputType{
            "SimpleViewer", {"-s", "simpleviewer", "-t", "-p", "1-3,5-5", "-s", "zoom=150"}, 150, 12, true, 2, false},
        OutputType{"Viewer", {"-B", "<viewer>", "-p", "1-3,5-5", "-s", "zoom=72"}, 72, 12, true, 0, true},
        // The same switches in another order mean the same.
        OutputType{
            "Reordered", {"-s", "framerate=2.5", "-p", "1-3,5", "-s", "zoom=36", "-t"}, 36, 2.5, true, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ReaderTest, FramesFollowTheOrderOfTheRanges)
{
    // Pages of three widths tell the frames apart.
    TestPdf pdf;
    pdf.addPage(100, 50, "");
    pdf.addPage(200, 50, "");
    pdf.addPage(300, 50, "");
    const std::string in = m_folder.file("three.pdf");
    pdf.save(in);
    const std::string out = m_folder.file("three.swf");
    // "3-3,1-2" converts pages 3, 1 and 2 in that order.
    const ToolResult r = ToolRunner::run({in, "-o", out, "-p", "3-3,1-2", "-s", "rasteronly"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, progressFor({3, 1, 2}));
    Summary s = ToolRunner::summary(out);
    // No zoom is given, and the bitmaps come out one pixel per point: the 300-point page is 300
    // pixels wide.
    EXPECT_EQ(s["bitmaps.0.width"], "300");
    EXPECT_EQ(s["bitmaps.1.width"], "100");
    EXPECT_EQ(s["bitmaps.2.width"], "200");
    EXPECT_EQ(s["stage.xMax"], "6000");          // the widest page
    // Page 1 is 100 pixels wide on a 300-pixel stage, so it starts at (300 - 100) / 2 = 100
    // pixels, 2000 twips.
    EXPECT_EQ(s["frames.1.placed.0.x"], "2000"); // narrower pages are centred
    EXPECT_EQ(s["problems.length"], "0") << s["problems.0"];
}

TEST_F(ReaderTest, PagesPastTheEndAreSkippedWithAWarning)
{
    const std::string out = m_folder.file("refcard.swf");
    // The document has three pages, so of "2-9" only 2 and 3 remain, the warning names the dropped
    // 4-9, and page 1 follows.
    const ToolResult r = ToolRunner::run({ToolRunner::fixture("refcard-a4.pdf"), "-o", out, "-p", "2-9,1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, progressFor({2, 3, 1}));
    EXPECT_NE(r.err.find("warning"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("4-9"), std::string::npos) << r.err;
    EXPECT_EQ(ToolRunner::summary(out)["frameCount"], "3");
}

TEST_F(ReaderTest, LockedDocumentsOpenWithTheirUserOrOwnerPassword)
{
    const std::string fixture = ToolRunner::fixture(mimeSpec);
    const std::string locked = m_folder.file("locked.pdf");
    // AES-256 with user password "user" and owner password "owner"; the second file has an empty
    // user password and printing disabled, so it opens without -P.
    ASSERT_TRUE(ToolRunner::runProgram({"qpdf", "--encrypt", "user", "owner", "256", "--", fixture, locked}));
    const std::string ownerOnly = m_folder.file("owner-only.pdf");
    ASSERT_TRUE(
        ToolRunner::runProgram({"qpdf", "--encrypt", "", "owner", "256", "--print=none", "--", fixture, ownerOnly}));
    struct Case {
        std::string pdf;
        std::vector<std::string> password;
    };
    const Case cases[] = {
        {locked, {"-P", "user"}}, {locked, {"-P", "owner"}}, {ownerOnly, {}}, {ownerOnly, {"-P", "owner"}}};
    for (const Case& c : cases) {
        std::vector<std::string> args = {c.pdf, "-o", m_folder.file("out.swf"), "-p", "2-3"};
        args.insert(args.end(), c.password.begin(), c.password.end());
        // args.back() is the password, or "2-3" for the case without one.
        SCOPED_TRACE(args.back());
        const ToolResult r = ToolRunner::run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, progressFor({2, 3}));
        Summary s = ToolRunner::summary(m_folder.file("out.swf"));
        EXPECT_EQ(s["frameCount"], "2");
        // Text must come out, which shows the content was decrypted.
        EXPECT_NE(s["texts.length"], "0");
    }
}

TEST_F(ReaderTest, PathsWithBlanksQuotesAndNonAsciiLetters)
{
    // Blanks, both quote kinds, non-ASCII Latin letters and Chinese characters in folder and file
    // names; languagedir points at the same folder.
    const std::string folder = m_folder.file("Ordner mit 'Leer' \"zeichen\" ü 東莞");
    std::filesystem::create_directory(folder);
    const std::string in = folder + "/doc \"1\" 'ß'.pdf";
    std::filesystem::copy_file(ToolRunner::fixture("Dongguan.pdf"), in);
    const std::string out = folder + "/résultat 1 'x'.swf";
    const ToolResult r = ToolRunner::run({in, "-o", out, "-s", "languagedir=" + folder, "-p", "1-1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ToolRunner::summary(out)["frameCount"], "1");
}

TEST_F(ReaderTest, LargePagesSplitTheirOutlineAndLimitTheBitmap)
{
    // 600 dpi on an A4 landscape page: edges longer than one shape record can hold.
    const std::string out = m_folder.file("big.swf");
    ToolResult r = ToolRunner::run(
        {ToolRunner::fixture("refcard-a4.pdf"), "-o", out, "-p", "1", "-s", "zoom=600", "-s", "rasteronly"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Summary s = ToolRunner::summary(out);
    EXPECT_EQ(s["problems.length"], "0") << s["problems.0"];
    // 841.89 points at 600 dpi is 7015.75 pixels, so 7016; an edge too long for one record would
    // show among the reader's problems.
    EXPECT_EQ(s["bitmaps.0.width"], std::to_string(pixels(841.89, 600)));

    // A poster larger than players take is rendered smaller and shown scaled up.
    TestPdf poster;
    poster.addPage(2000, 1000, TestPdf::colourBlocks());
    const std::string in = m_folder.file("poster.pdf");
    poster.save(in);
    r = ToolRunner::run({in, "-o", out, "-s", "zoom=600", "-s", "rasteronly"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    s = ToolRunner::summary(out);
    EXPECT_EQ(s["problems.length"], "0") << s["problems.0"];
    // The poster would be 16667 pixels wide at 600 dpi; the bitmap stays at most 8191 while the
    // stage keeps the full 333340 twips.
    EXPECT_LE(std::stoi(s["bitmaps.0.width"]), 8191);
    EXPECT_EQ(s["stage.xMax"], std::to_string(20 * pixels(2000, 600)));
}

// In the raster-only mode, frame 1 holds the page as the reference rasteriser draws it, for
// text, CJK text with a font the document does not embed, flat colours, and a photo-like
// picture.
struct ReferenceCase {
    const char* name;
    std::string pdf; // fixture name, or empty for a generated page
    // Generates the noise picture instead of flat colour blocks, and expects a bitmap other than a
    // palette one.
    bool photo;
    // Largest mean difference allowed between frame and reference; only the photo case allows a
    // nonzero one (4.0).
    double tolerance;
};

void PrintTo(const ReferenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReferencePictures : public ReaderTest, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(ReferencePictures, FrameOneShowsThePage)
{
    const ReferenceCase& c = GetParam();
    // An empty fixture name means a page generated into the test folder.
    std::string in = c.pdf.empty() ? m_folder.file("generated.pdf") : ToolRunner::fixture(c.pdf);
    if (c.pdf.empty()) {
        TestPdf pdf;
        // The cm matrix draws the 100 x 80 noise image on 100 x 80 points at (10, 10) of a 120 x
        // 100 point page.
        if (c.photo)
            pdf.addPage(120, 100, "q 100 0 0 80 10 10 cm /Im0 Do Q\n", TestPdf::noise(100, 80));
        else
            pdf.addPage(120, 100, TestPdf::colourBlocks());
        pdf.save(in);
    }
    const std::string out = m_folder.file("page.swf");
    const ToolResult r = ToolRunner::run({in, "-o", out, "-p", "1-1", "-s", "zoom=100", "-s", "rasteronly"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // pdftoppm at 100 dpi matches zoom=100; -singlefile writes reference.ppm with no page suffix,
    // cropped to the crop box.
    ASSERT_TRUE(ToolRunner::runProgram(
        {"pdftoppm", "-r", "100", "-f", "1", "-l", "1", "-cropbox", "-singlefile", in, m_folder.file("reference")}));
    const RgbPicture reference = readPpm(m_folder.file("reference.ppm"));
    const RgbPicture frame = pagePicture(out, 0);
    EXPECT_LE(meanDifference(frame, reference), c.tolerance) << frame.kind << " " << frame.width << "x" << frame.height;
    // Flat-colour and text pages must come out colour-mapped; the photo must not.
    if (c.photo)
        EXPECT_NE(frame.kind, "palette");
    else
        EXPECT_EQ(frame.kind, "palette");
}

INSTANTIATE_TEST_SUITE_P(Pages, ReferencePictures,
                         ::testing::Values(ReferenceCase{"Text", mimeSpec, false, 0.0},
                                           ReferenceCase{"Chinese", "upzhfandolfonts-test.pdf", false, 0.0},
                                           ReferenceCase{"Colours", "", false, 0.0},
                                           ReferenceCase{"Photo", "", true, 4.0}),
                         [](const auto& info) { return info.param.name; });

// Every bad input ends with one line naming the file and the cause, a non-zero status,
// no new file, and an older file of the same name untouched.
struct BadInput {
    const char* name;
    std::vector<std::string> args; // "<in>" / "<out>" stand for the prepared paths
    // One of "good", "truncated", "text" or "encrypted"; any other value leaves "<in>" unwritten.
    std::string inputKind;         // how "<in>" is made
    std::string message;           // part of the message
    std::string named;             // the file the message names
};

void PrintTo(const BadInput& c, std::ostream* os)
{
    *os << c.name;
}

// Not derived from ReaderTest: these runs need no movie reader, since no movie may be written.
class BadInputs : public ::testing::TestWithParam<BadInput> {
protected:
    TemporaryFolder m_folder;
};

TEST_P(BadInputs, FailWithOneLineAndLeaveNoFile)
{
    const BadInput& c = GetParam();
    const std::string fixture = ToolRunner::fixture(mimeSpec);
    std::string in = m_folder.file("input file.pdf");
    const std::string original = readFile(fixture);
    // A truncated input keeps the first third of the fixture's bytes.
    if (c.inputKind == "good")
        writeFile(in, original);
    else if (c.inputKind == "truncated")
        writeFile(in, original.substr(0, original.size() / 3));
    else if (c.inputKind == "text")
        writeFile(in, "This is not a PDF document.\n");
    else if (c.inputKind == "encrypted") {
        // Same encryption as the locked-document test: without -P the password is missing, with
        // "usr" it is wrong.
        ASSERT_TRUE(ToolRunner::runProgram({"qpdf", "--encrypt", "user", "owner", "256", "--", fixture, in}));
    }
    const std::string out = m_folder.file("out.swf");

    // Replaces every occurrence of "<in>", "<out>" and "<dir>" in one argument; also applied to
    // the file the message must name.
    auto expand = [&](const std::string& arg) {
        std::string a = arg;
        for (const auto& [key, value] :
             {std::pair{std::string("<in>"), in}, {std::string("<out>"), out}, {std::string("<dir>"), m_folder.path()}})
            for (size_t at; (at = a.find(key)) != std::string::npos;)
                a.replace(at, key.size(), value);
        return a;
    };
    std::vector<std::string> args;
    for (const std::string& a : c.args)
        args.push_back(expand(a));
    const std::string named = expand(c.named);
    // Only rows writing to the prepared output path get the second pass with an older file; rows
    // aimed at a missing folder, /proc or the folder itself run once.
    const bool outputInFolder = std::find(args.begin(), args.end(), out) != args.end();

    for (bool olderFile : {false, true}) {
        if (olderFile && !outputInFolder)
            continue;
        // Each pass starts with no output file; the second then plants an older one whose content
        // must survive.
        std::filesystem::remove(out);
        if (olderFile)
            writeFile(out, "older movie");
        const auto before = folderEntries(m_folder.path());
        const ToolResult r = ToolRunner::run(args);
        EXPECT_NE(r.exitCode, 0);
        // ToolRunner reports death by a signal as a negative status (see -SIGKILL below), so only
        // a positive code counts as an orderly exit.
        EXPECT_GT(r.exitCode, 0) << "a failure is an exit, not a crash";
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        // The only newline is the last character, so the message is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(named), std::string::npos) << r.err;
        // An unchanged listing also rules out leftover temporary files.
        EXPECT_EQ(folderEntries(m_folder.path()), before) << "nothing new in the folder";
        if (olderFile)
            EXPECT_EQ(readFile(out), "older movie");
        else
            EXPECT_FALSE(fileExists(out));
    }
}

// NoPageLeft asks for pages past the fixture's 17, ZoomNotANumber expects the same out-of-range
// message as bad numbers, and ViewerNotAMovie passes the PDF itself as the viewer.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadInputs,
    ::testing::Values(
        BadInput{"MissingPdf", {"<dir>/none.pdf", "-o", "<out>"}, "none", "No such file", "<dir>/none.pdf"},
        BadInput{"TruncatedPdf", {"<in>", "-o", "<out>"}, "truncated", "damaged", "<in>"},
        BadInput{"NotAPdf", {"<in>", "-o", "<out>"}, "text", "not a PDF", "<in>"},
        BadInput{"PasswordMissing", {"<in>", "-o", "<out>"}, "encrypted", "password required", "<in>"},
        BadInput{"PasswordWrong", {"<in>", "-o", "<out>", "-P", "usr"}, "encrypted", "wrong password", "<in>"},
        BadInput{"UnknownSwitch", {"<in>", "-o", "<out>", "-x"}, "good", "unknown switch", "-x"},
        BadInput{
            "UnknownSetting", {"<in>", "-o", "<out>", "-s", "bitmapfonts"}, "good", "unknown setting", "bitmapfonts"},
        BadInput{"ZoomTooSmall", {"<in>", "-o", "<out>", "-s", "zoom=0"}, "good", "out of range", "zoom"},
        BadInput{"ZoomTooLarge", {"<in>", "-o", "<out>", "-s", "zoom=601"}, "good", "out of range", "zoom"},
        BadInput{"ZoomNotANumber", {"<in>", "-o", "<out>", "-s", "zoom=7x"}, "good", "out of range", "zoom"},
        BadInput{"FrameRateZero", {"<in>", "-o", "<out>", "-s", "framerate=0"}, "good", "out of range", "frame rate"},
        BadInput{
            "FrameRateTooHigh", {"<in>", "-o", "<out>", "-s", "framerate=300"}, "good", "out of range", "frame rate"},
        BadInput{"ReversedRange", {"<in>", "-o", "<out>", "-p", "5-3"}, "good", "bad page range", "5-3"},
        BadInput{"NoPageLeft", {"<in>", "-o", "<out>", "-p", "18-20"}, "good", "no page", "<in>"},
        BadInput{
            "MissingOutputFolder", {"<in>", "-o", "<dir>/missing/out.swf"}, "good", "No such file", "<dir>/missing"},
        BadInput{"UnwritableOutputFolder", {"<in>", "-o", "/proc/out.swf"}, "good", "output folder", "/proc"},
        BadInput{"OutputIsAFolder", {"<in>", "-o", "<dir>"}, "good", "folder", "<dir>"},
        BadInput{"MissingViewer", {"<in>", "-o", "<out>", "-B", "<dir>/none.swf"}, "good", "viewer", "<dir>/none.swf"},
        BadInput{"ViewerNotAMovie", {"<in>", "-o", "<out>", "-B", "<in>"}, "good", "unusable viewer", "<in>"}),
    [](const auto& info) { return info.param.name; });

TEST(ToolCommandLine, HelpAndVersion)
{
    ToolResult r = ToolRunner::run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("Usage: pdf2swf"), std::string::npos);
    r = ToolRunner::run({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    // rfind at position 0 checks that the output starts with "pdf2swf ".
    EXPECT_EQ(r.out.rfind("pdf2swf ", 0), 0u) << r.out;
}

// A run killed at any moment leaves no movie, or the older one, under the output name:
// progress is read as it comes (so it is flushed at once), then the tool is killed.
TEST(KilledRun, LeavesNoPartialMovie)
{
    TemporaryFolder folder;
    const std::string in = folder.file("long.pdf");
    const std::string fixture = ToolRunner::fixture(mimeSpec);
    // Four copies of the 17-page fixture make a 68-page input, so page 12 comes well before the
    // end.
    ASSERT_TRUE(ToolRunner::runProgram({"qpdf", "--empty", "--pages", fixture, fixture, fixture, fixture, "--", in}));
    const std::string out = folder.file("long.swf");

    for (bool olderFile : {false, true}) {
        if (olderFile)
            writeFile(out, "older movie");
        const auto before = folderEntries(folder.path());
        // start returns at once, so progress can be read while the tool works.
        ToolRunner::Running running = ToolRunner::start({in, "-o", out, "-s", "zoom=200"});
        std::string seen;
        // This returns before the end only if standard output arrives page by page.
        ASSERT_TRUE(ToolRunner::readUntil(running, "page 12\n", seen)) << seen;
        kill(running.pid, SIGKILL);
        // wait reports the killing signal as its negative.
        EXPECT_EQ(ToolRunner::wait(running), -SIGKILL);
        EXPECT_EQ(folderEntries(folder.path()), before);
        if (olderFile)
            EXPECT_EQ(readFile(out), "older movie");
        else
            EXPECT_FALSE(fileExists(out));
    }
    // Left alone, the same run replaces the older file.
    const ToolResult r = ToolRunner::run({in, "-o", out, "-p", "1-2"});
    // This two-page run must replace the older file planted by the second pass with a compressed
    // movie.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(out).substr(0, 3), "CWS");
}

} // namespace
