// The stage covers the whole page: its size equals the reference rasteriser's image size at
// every zoom (a partial last row or column counts), and a page too small for players to show
// is reported once.
#include "fixturefiles.h"
#include "missingtool.h"
#include "moviepictures.h"
#include "testpdf.h"
#include "toolrunner.h"

#include <gtest/gtest.h>

namespace {

// Checks every fixture's first page at three resolutions against pdftoppm's image of the same page
// with -cropbox.
TEST(PageSize, StageEqualsTheReferenceImageSizeOfEveryFixture)
{
    const std::string problem = ToolRunner::readerCommandProblem();
    // Reading the stage and bitmap sizes from the movie needs the reader command, so the test is
    // skipped when it is unavailable.
    if (!problem.empty())
        SKIP_FOR_MISSING_TOOL("independent movie reader unavailable: " << problem);
    TemporaryFolder folder;
    for (const auto& pdf : fixturefiles::allPdfs()) {
        for (int dpi : {72, 96, 150}) {
            SCOPED_TRACE(pdf.filename().string() + " at " + std::to_string(dpi) + " dpi");
            const std::string in = pdf.string();
            // With -singlefile pdftoppm adds no page number to the output name, which is why the
            // picture is read back as reference.ppm.
            ASSERT_TRUE(ToolRunner::runProgram({"pdftoppm", "-r", std::to_string(dpi), "-f", "1", "-l", "1", "-cropbox",
                                                "-singlefile", in, folder.file("reference")}));
            const RgbPicture reference = readPpm(folder.file("reference.ppm"));
            const std::string out = folder.file("page.swf");
            const ToolResult r =
                ToolRunner::run({in, "-o", out, "-p", "1", "-s", "zoom=" + std::to_string(dpi), "-s", "rasteronly"});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            auto s = ToolRunner::summary(out);
            EXPECT_EQ(s["stageWidthPixels"], std::to_string(reference.width));
            EXPECT_EQ(s["stageHeightPixels"], std::to_string(reference.height));
            EXPECT_EQ(s["bitmaps.0.width"], std::to_string(reference.width));
            EXPECT_EQ(s["bitmaps.0.height"], std::to_string(reference.height));
        }
    }
}

TEST(PageSize, TinyPagesAreReportedOnceWithTheZoomThatShowsThem)
{
    TemporaryFolder folder;
    TestPdf pdf;
    pdf.addPage(300, 300, "");
    // At zoom 160 this page is 9 * 160 / 72 = 20 pixels high.
    pdf.addPage(300, 9, ""); // 9 pixels high at 72 dpi; 20 from 160 dpi
    pdf.addPage(5, 300, "");
    const std::string in = folder.file("strips.pdf");
    pdf.save(in);

    ToolResult r = ToolRunner::run({in, "-o", folder.file("strips.swf")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only page 2 is named although page 3 is narrower still, so the warning is printed once per
    // run.
    EXPECT_EQ(r.err, "pdf2swf: warning: '" + in
                         + "': page 2 is 300 x 9 pixels at zoom 72, too small for players to show "
                           "(it shows from -s zoom=160)\n");

    // Pages 1-2 at zoom 160 leave out the 5-point-wide page and raise page 2 to 20 pixels, so
    // nothing is printed.
    r = ToolRunner::run({in, "-o", folder.file("strips.swf"), "-p", "1-2", "-s", "zoom=160"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

} // namespace
