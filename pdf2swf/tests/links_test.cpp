// Links become invisible buttons over their rectangles: a link to a page goes to the frame
// that holds the page, a web link opens its address in a new window, and links that cannot
// be followed are left out with one warning per kind. The movies are read back by the
// independent reader; a real manual's link targets are resolved through the engine here.
#include "missingtool.h"
#include "moviepictures.h"
#include "testpdf.h"
#include "toolrunner.h"

#include <Annot.h>
#include <Catalog.h>
#include <GlobalParams.h>
#include <Link.h>
#include <PDFDoc.h>
#include <Page.h>
#include <goo/GooString.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using Summary = std::map<std::string, std::string>;

class Links : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string problem = ToolRunner::readerCommandProblem();
        if (!problem.empty())
            SKIP_FOR_MISSING_TOOL("independent movie reader unavailable: " << problem);
    }

    Summary convert(const std::string& pdf, std::vector<std::string> switches, ToolResult* result = nullptr)
    {
        std::vector<std::string> args = {pdf, "-o", m_folder.file("out.swf")};
        args.insert(args.end(), switches.begin(), switches.end());
        const ToolResult r = ToolRunner::run(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        if (result)
            *result = r;
        Summary s = ToolRunner::summary(m_folder.file("out.swf"));
        EXPECT_EQ(s["problems.length"], "0") << s["problems.0"];
        return s;
    }

    TemporaryFolder m_folder;
};

struct Rect {
    double left, top, right, bottom;
};

std::vector<std::string> linkActions(Summary& s, int frame)
{
    std::vector<std::string> actions;
    const std::string at = "frames." + std::to_string(frame) + ".links.";
    for (int i = 0; s.count(at + std::to_string(i) + ".action"); ++i)
        actions.push_back(s[at + std::to_string(i) + ".action"]);
    return actions;
}

Rect linkRect(Summary& s, int frame, int link)
{
    const std::string at = "frames." + std::to_string(frame) + ".links." + std::to_string(link) + ".";
    return {std::stod(s[at + "left"]), std::stod(s[at + "top"]), std::stod(s[at + "right"]),
            std::stod(s[at + "bottom"])};
}

// The box around the dark pixels of a frame's page picture.
Rect inkBox(const RgbPicture& picture)
{
    Rect box{1e9, 1e9, -1, -1};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.rgb[(static_cast<size_t>(y) * picture.width + x) * 3] < 128) {
                box = {std::min(box.left, double(x)), std::min(box.top, double(y)), std::max(box.right, x + 1.0),
                       std::max(box.bottom, y + 1.0)};
            }
    return box;
}

void expectNear(const Rect& a, const Rect& b)
{
    EXPECT_NEAR(a.left, b.left, 1);
    EXPECT_NEAR(a.top, b.top, 1);
    EXPECT_NEAR(a.right, b.right, 1);
    EXPECT_NEAR(a.bottom, b.bottom, 1);
}

// Page 1 links to page 2 (explicit destination, over a black box), to page 3 (named), to two
// web addresses, and in ways that cannot be followed, each kind twice; page 2 is turned and
// links back over a black box; page 3 links to page 1.
std::string linkDocument(const TemporaryFolder& folder)
{
    TestPdf pdf;
    const int notAPage = pdf.addObject("<< /Type /Unrelated >>");
    auto link = [](const std::string& rect, const std::string& target) {
        return "<< /Type /Annot /Subtype /Link /Border [0 0 0] /Rect [" + rect + "] " + target + " >>";
    };
    const std::string page1Links =
        "/Annots [" + link("20 60 60 80", "/Dest [" + TestPdf::pageRef(1) + " /Fit]")
        + link("70 60 110 80", "/Dest /chapter")
        + link("120 60 160 80", "/A << /S /URI /URI (https://example.org/a b?c=1) >>")
        + link("170 60 190 80", "/A << /S /URI /URI (MAILTO:someone@example.org) >>")
        + link("0 0 10 10", "/A << /S /URI /URI (ftp://example.org/f) >>")
        + link("0 0 10 10", "/A << /S /URI /URI (javascript:alert(1)) >>") + link("10 0 20 10", "/Dest /missing")
        + link("10 0 20 10", "/A << /S /GoTo /D (gone) >>")
        + link("20 0 30 10", "/Dest [" + std::to_string(notAPage) + " 0 R /Fit]")
        + link("20 0 30 10", "/A << /S /GoTo /D [" + std::to_string(notAPage) + " 0 R /XYZ 0 0 0] >>")
        + link("30 0 40 10", "/A << /S /Launch /F (tool.exe) >>")
        + link("30 0 40 10", "/A << /S /JavaScript /JS (1) >>") + "]";
    pdf.addPage(200, 100, "0 g 20 60 40 20 re f\n", {}, 0, {}, page1Links);
    // Shown 100 x 50 after a quarter turn clockwise.
    pdf.addPage(50, 100, "0 g 10 20 20 30 re f\n", {}, 90, {},
                "/Annots [" + link("10 20 30 50", "/Dest [" + TestPdf::pageRef(0) + " /Fit]") + "]");
    pdf.addPage(200, 100, "", {}, 0, {},
                "/Annots [" + link("0 0 50 50", "/Dest [" + TestPdf::pageRef(0) + " /XYZ 0 0 0]") + "]");
    pdf.setCatalogEntries("/Dests << /chapter [" + TestPdf::pageRef(2) + " /Fit] >>");
    const std::string path = folder.file("links.pdf");
    pdf.save(path);
    return path;
}

TEST_F(Links, PageAndWebLinksBecomeButtonsAndTheRestOneWarningPerKind)
{
    const std::string in = linkDocument(m_folder);
    ToolResult r;
    Summary s = convert(in, {"-s", "rasteronly"}, &r);
    EXPECT_EQ(linkActions(s, 0), (std::vector<std::string>{"gotoFrame(1)", "gotoFrame(2)",
                                                           "getURL(\"https://example.org/a b?c=1\",\"_blank\")",
                                                           "getURL(\"MAILTO:someone@example.org\",\"_blank\")"}));
    EXPECT_EQ(linkActions(s, 1), (std::vector<std::string>{"gotoFrame(0)"}));
    EXPECT_EQ(linkActions(s, 2), (std::vector<std::string>{"gotoFrame(0)"}));
    // Over the drawn boxes, the turned page's too (centred on the stage of the wider pages).
    expectNear(linkRect(s, 0, 0), inkBox(pagePicture(m_folder.file("out.swf"), 0)));
    Rect box = inkBox(pagePicture(m_folder.file("out.swf"), 1));
    EXPECT_EQ(s["frames.1.placed.0.x"], "1000");
    expectNear(linkRect(s, 1, 0), {box.left + 50, box.top, box.right + 50, box.bottom});
    expectNear(linkRect(s, 0, 1), {70, 20, 110, 40});
    EXPECT_EQ(r.err, "pdf2swf: warning: '" + in
                         + "': links to named destinations the document does not define are left out\n"
                           "pdf2swf: warning: '"
                         + in
                         + "': links to destinations outside the document are left out\n"
                           "pdf2swf: warning: '"
                         + in
                         + "': web links other than http, https and mailto are left out\n"
                           "pdf2swf: warning: '"
                         + in + "': links that open other files, run programs or scripts are left out\n");
    // Two links to frame 0 share one button, as do the buttons their hit area.
    EXPECT_EQ(s["buttons.length"], "5");

    // Page 3 first, then page 1: the frames follow; the link to page 2 has nothing to go to.
    s = convert(in, {"-p", "3,1", "-s", "zoom=144"});
    EXPECT_EQ(linkActions(s, 0), (std::vector<std::string>{"gotoFrame(1)"}));
    EXPECT_EQ(linkActions(s, 1),
              (std::vector<std::string>{"gotoFrame(0)", "getURL(\"https://example.org/a b?c=1\",\"_blank\")",
                                        "getURL(\"MAILTO:someone@example.org\",\"_blank\")"}));
    expectNear(linkRect(s, 1, 0), {140, 40, 220, 80}); // twice the size at twice the resolution
}

// What the engine says each link of a page does: "gotoFrame(<page - 1>)" for a page, the
// getURL call for a web address, nothing for the rest.
std::vector<std::vector<std::string>> engineLinks(const std::string& path)
{
    if (!globalParams)
        globalParams = std::make_unique<GlobalParams>();
    PDFDoc doc(std::make_unique<GooString>(path));
    std::vector<std::vector<std::string>> pages;
    for (int p = 1; p <= doc.getNumPages(); ++p) {
        pages.emplace_back();
        const std::unique_ptr<::Links> links = doc.getPage(p)->getLinks();
        for (const AnnotLink* annotation : links->getLinks()) {
            const LinkAction* action = annotation->getAction();
            if (action && action->getKind() == actionURI)
                pages.back().push_back("getURL(\"" + static_cast<const LinkURI*>(action)->getURI() + "\",\"_blank\")");
            if (!action || action->getKind() != actionGoTo)
                continue;
            const auto* go = static_cast<const LinkGoTo*>(action);
            std::unique_ptr<LinkDest> named =
                go->getNamedDest() ? doc.getCatalog()->findDest(go->getNamedDest()) : nullptr;
            const LinkDest* dest = go->getDest() ? go->getDest() : named.get();
            if (dest && dest->isOk())
                pages.back().push_back(
                    "gotoFrame("
                    + std::to_string(
                        (dest->isPageRef() ? doc.getCatalog()->findPage(dest->getPageRef()) : dest->getPageNum()) - 1)
                    + ")");
        }
    }
    return pages;
}

TEST_F(Links, EveryLinkOfARealManualGoesWhereTheEngineSays)
{
    const std::string manual = ToolRunner::fixture("libtasn1.pdf");
    const std::vector<std::vector<std::string>> expected = engineLinks(manual);
    ASSERT_EQ(expected.size(), 36u);
    size_t pageLinks = 0, webLinks = 0;
    for (const auto& page : expected)
        for (const std::string& action : page)
            ++(action.rfind("gotoFrame", 0) == 0 ? pageLinks : webLinks);
    EXPECT_GT(pageLinks, 50u); // the table of contents and the cross references
    EXPECT_GE(webLinks, 1u);

    // In every output type, the viewers' controls aside.
    for (const std::vector<std::string>& type :
         {std::vector<std::string>{}, {"-s", "simpleviewer", "-t"}, {"-B", ToolRunner::viewerPath()}}) {
        ToolResult r;
        Summary s = convert(manual, type, &r);
        EXPECT_EQ(r.err, "");
        for (int page = 1; page <= 36; ++page)
            EXPECT_EQ(linkActions(s, page - 1), expected[page - 1])
                << "page " << page << " " << (type.empty() ? "" : type[0]);
    }

    // A selection keeps the links between its pages, to the frames that hold them.
    const std::vector<int> selection = {3, 5, 6, 7, 8, 4};
    Summary s = convert(manual, {"-p", "3,5-8,4"});
    std::map<int, int> frameOf;
    for (size_t i = 0; i < selection.size(); ++i)
        frameOf[selection[i] - 1] = static_cast<int>(i); // by the 0-based frame of the whole movie
    size_t kept = 0;
    for (size_t frame = 0; frame < selection.size(); ++frame) {
        std::vector<std::string> wanted;
        for (const std::string& action : expected[selection[frame] - 1]) {
            if (action.rfind("gotoFrame(", 0) != 0) {
                wanted.push_back(action);
                continue;
            }
            const int target = std::stoi(action.substr(10));
            if (frameOf.count(target))
                wanted.push_back("gotoFrame(" + std::to_string(frameOf[target]) + ")");
        }
        kept += wanted.size();
        EXPECT_EQ(linkActions(s, static_cast<int>(frame)), wanted) << "page " << selection[frame];
    }
    EXPECT_GT(kept, 3u);
}

} // namespace
