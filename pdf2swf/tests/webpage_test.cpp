// The web page beside the movie (--html): what it says, and the player folder beside it that
// every movie of the folder shares. How a browser shows it: player_test.cpp.
#include "webpage.h"

#include "testpdf.h"
#include "toolrunner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace pdf2swf;

TEST(WebPageText, TitleComesFromTheMetadataOrElseTheFileName)
{
    const struct {
        const char* metadata;
        const char* expected;
    } cases[] = {
        {"Annual report", "Annual report"},
        {"  Annual\r\n\treport  ", "Annual report"},
        {"Gr\xc3\xbc\xc3\x9f"
         "e",
         "Gr\xc3\xbc\xc3\x9f"
         "e"},
        {"", "Report 2024.pdf"},
        {" \n ", "Report 2024.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(webPageTitle(c.metadata, "/docs/Report 2024.pdf"), c.expected) << c.metadata;
}

TEST(WebPageText, PageNamesItsMovieAndTitleSafely)
{
    const std::string page =
        webPageHtml({"Q&A <script>alert(1)</script> \"@WIDTH@\" 'x'", "a b#\xc3\xa9.swf", 612, 845});
    EXPECT_NE(page.find("<title>Q&amp;A &lt;script&gt;alert(1)&lt;/script&gt; &quot;@WIDTH@&quot; &#39;x&#39;</title>"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("alert(1)</script>"), std::string::npos);
    EXPECT_NE(page.find("url: \"a%20b%23%C3%A9.swf\""), std::string::npos);
    EXPECT_NE(page.find("width: 612px; height: 845px;"), std::string::npos);
    EXPECT_NE(page.find("http://localhost:8000/a%20b%23%C3%A9.html"), std::string::npos);
    // Plays at once, without a splash or a prompt in the way.
    for (const char* setting : {"autoplay: \"on\"", "unmuteOverlay: \"hidden\"", "splashScreen: false"})
        EXPECT_NE(page.find(setting), std::string::npos) << setting;
    EXPECT_NE(page.find("<script src=\"ruffle/ruffle.js\"></script>"), std::string::npos);
}

TEST(WebPageText, PageLiesBesideTheMovie)
{
    EXPECT_EQ(webPagePath("/out/movie.swf"), "/out/movie.html");
    EXPECT_EQ(webPagePath("/out.v2/movie"), "/out.v2/movie.html");
    EXPECT_EQ(webPagePath("movie.final.swf"), "movie.final.html");
    EXPECT_EQ(webPagePath("/out/.swf"), "/out/.swf.html");
}

// The tool with --html, on a small document whose metadata holds a title.
class WebPageTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestPdf pdf;
        pdf.addPage(200, 100, TestPdf::colourBlocks());
        // UTF-16 with a byte-order mark: "Ü <b>" in the document's metadata.
        pdf.setInfo("<< /Title <FEFF00DC0020003C0062003E> >>");
        pdf.save(m_pdf);
    }

    ToolResult convert(const std::string& movie, const std::string& tool = ToolRunner::toolPath())
    {
        return ToolRunner::runCaptured({tool, m_pdf, "-o", m_folder.file(movie), "--html"});
    }

    static std::string stagedPlayer() { return fs::path(ToolRunner::toolPath()).parent_path() / "ruffle"; }

    TemporaryFolder m_folder;
    std::string m_pdf = m_folder.file("document.pdf");
};

TEST_F(WebPageTool, WritesThePageAndThePlayerBesideTheMovie)
{
    const ToolResult r = convert("out.swf");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::string page = readFile(m_folder.file("out.html"));
    EXPECT_NE(page.find("<title>\xc3\x9c &lt;b&gt;</title>"), std::string::npos) << page;
    EXPECT_NE(page.find("url: \"out.swf\""), std::string::npos);
    EXPECT_NE(page.find("width: 200px; height: 100px;"), std::string::npos);
    EXPECT_TRUE(fileExists(m_folder.file("out.swf")));

    // The player as the installation ships it, licence files included, nothing more.
    const std::vector<std::string> shipped = folderEntries(stagedPlayer());
    EXPECT_EQ(folderEntries(m_folder.file("ruffle")), shipped);
    for (const char* name : {"ruffle.js", "LICENSE_MIT", "LICENSE_APACHE"})
        EXPECT_NE(std::find(shipped.begin(), shipped.end(), name), shipped.end()) << name;
    EXPECT_EQ(readFile(m_folder.file("ruffle/ruffle.js")), readFile(stagedPlayer() + "/ruffle.js"));
    const auto entries = folderEntries(m_folder.path());
    EXPECT_EQ(entries, (std::vector<std::string>{"document.pdf", "out.html", "out.swf", "ruffle"}));
}

// A second movie in the folder shares the player: a file is copied again only when it is
// missing or older than the program's copy.
TEST_F(WebPageTool, SecondMovieReusesThePlayerFolder)
{
    ASSERT_EQ(convert("first.swf").exitCode, 0);
    const std::string loader = m_folder.file("ruffle/ruffle.js");
    const std::string licence = m_folder.file("ruffle/LICENSE_MIT");
    const std::string apache = m_folder.file("ruffle/LICENSE_APACHE");
    const std::string shippedLicence = readFile(stagedPlayer() + "/LICENSE_MIT");
    const auto now = fs::file_time_type::clock::now();
    writeFile(loader, "kept: newer than the program's copy");
    fs::last_write_time(loader, now + std::chrono::hours(1));
    writeFile(licence, "replaced: older than the program's copy");
    fs::last_write_time(licence, now - std::chrono::hours(24 * 365 * 30));
    fs::remove(apache);

    const ToolResult r = convert("second.swf");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(loader), "kept: newer than the program's copy");
    EXPECT_EQ(readFile(licence), shippedLicence);
    EXPECT_EQ(readFile(apache), readFile(stagedPlayer() + "/LICENSE_APACHE"));
    EXPECT_EQ(fs::last_write_time(licence), fs::last_write_time(stagedPlayer() + "/LICENSE_MIT"));
    EXPECT_TRUE(fileExists(m_folder.file("first.html")));
    EXPECT_TRUE(fileExists(m_folder.file("second.html")));
}

// No movie and no page appear when the player cannot go beside the movie.
TEST_F(WebPageTool, WithoutAPlayerNoMovieAndNoPage)
{
    const struct {
        const char* name;
        bool toolWithoutPlayer; // a copy of the tool in a folder without ruffle/
        const char* message;
    } cases[] = {
        {"FileInTheWay", false, "ruffle"},
        {"PlayerNotInstalled", true, "web player's files are missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        std::string tool = ToolRunner::toolPath();
        if (c.toolWithoutPlayer) {
            tool = folder.file("pdf2swf");
            fs::copy_file(ToolRunner::toolPath(), tool);
        } else {
            writeFile(m_folder.file("ruffle"), "a file, not a folder");
        }
        const auto before = folderEntries(m_folder.path());
        const ToolResult r = convert("out.swf", tool);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(folderEntries(m_folder.path()), before);
        fs::remove(m_folder.file("ruffle"));
    }
}

} // namespace
