// Fonts a document does not embed are drawn with an installed face of the same kind: serif,
// sans-serif or fixed pitch, weight, slant and, for CID fonts, the language of the character
// collection. The faces named here are those scripts/setup-deps installs.
#include "missingtool.h"
#include "moviepictures.h"
#include "substitutefont.h"
#include "toolrunner.h"

#include <gtest/gtest.h>

namespace {

using pdf2swf::FontKind;
using pdf2swf::FontRequest;

FontRequest cidFont(const std::string& name, const std::string& ordering, bool fixedPitchFlag = false)
{
    FontRequest r;
    r.name = name;
    r.cid = true;
    r.ordering = ordering;
    r.fixedPitchFlag = fixedPitchFlag;
    return r;
}

FontRequest simpleFont(const std::string& name, bool serifFlag, bool fixedPitchFlag = false)
{
    FontRequest r;
    r.name = name;
    r.serifFlag = serifFlag;
    r.fixedPitchFlag = fixedPitchFlag;
    return r;
}

TEST(SubstituteFont, KindComesFromTheNameBeforeTheFlags)
{
    const struct {
        FontRequest request;
        FontKind kind;
    } cases[] = {
        {cidFont("Ryumin-Light", "Japan1"), FontKind::Serif},
        {cidFont("HeiseiMin-W3", "Japan1"), FontKind::Serif},
        {cidFont("KozMinPr6N-Regular", "Japan1"), FontKind::Serif},
        {cidFont("MS-Mincho", "Japan1", true), FontKind::Serif}, // fixed pitch says nothing of CJK style
        {cidFont("GothicBBB-Medium", "Japan1"), FontKind::SansSerif},
        {cidFont("HeiseiKakuGo-W5", "Japan1"), FontKind::SansSerif},
        {cidFont("STSong-Light", "GB1"), FontKind::Serif},
        {cidFont("STHeiti-Regular", "GB1"), FontKind::SansSerif},
        {cidFont("MSung-Light", "CNS1"), FontKind::Serif},
        {cidFont("HYGoThic-Medium", "Korea1"), FontKind::SansSerif},
        {cidFont("Batang", "Korea1", true), FontKind::Serif},
        {cidFont("Unnamed", "Japan1", true), FontKind::SansSerif},
        {simpleFont("Georgia,Bold", false), FontKind::Serif},
        {simpleFont("Verdana", true), FontKind::SansSerif},
        {simpleFont("LucidaConsole", false), FontKind::FixedPitch},
        {simpleFont("MonotypeCorsiva", true), FontKind::Serif}, // a maker's name, not the pitch
        {simpleFont("Quillwork", true), FontKind::Serif},
        {simpleFont("Quillwork", false, true), FontKind::FixedPitch},
        {simpleFont("Quillwork", false), FontKind::SansSerif},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pdf2swf::fontKind(c.request), c.kind) << c.request.name;
    EXPECT_EQ(pdf2swf::familiesToTry(cidFont("MS-Mincho,Bold", "Japan1")),
              (std::vector<std::string>{"MS Mincho", "MS", "serif"}));
    EXPECT_EQ(pdf2swf::languageOf("Japan1"), "ja");
    EXPECT_EQ(pdf2swf::languageOf("GB1"), "zh-cn");
    EXPECT_EQ(pdf2swf::languageOf("Identity"), "");
}

TEST(SubstituteFont, FontconfigFindsAFaceOfTheKindStyleAndLanguage)
{
    FontRequest bold = simpleFont("Quillwork,Bold", true);
    bold.bold = true;
    FontRequest italic = simpleFont("Quillwork-Italic", false);
    italic.italic = true;
    const struct {
        FontRequest request;
        const char* family; // part of the chosen face's family name
        const char* style;  // part of its style name
    } cases[] = {
        {cidFont("Ryumin-Light", "Japan1"), "Mincho", ""},
        {cidFont("GothicBBB-Medium", "Japan1"), "Gothic", ""},
        {cidFont("STSong-Light", "GB1"), "AR PL", ""}, // the one Chinese face there is
        {simpleFont("Quillwork", true), "Serif", ""},
        {bold, "Serif", "Bold"},
        {italic, "Sans", "Oblique"},
        {simpleFont("Quillwork", false, true), "Mono", ""},
    };
    for (const auto& c : cases) {
        const auto chosen = pdf2swf::findSubstitute(c.request);
        ASSERT_TRUE(chosen) << c.request.name;
        EXPECT_NE(chosen->family.find(c.family), std::string::npos)
            << c.request.name << ": " << chosen->family << " " << chosen->path;
        EXPECT_NE(chosen->style.find(c.style), std::string::npos) << c.request.name << ": " << chosen->style;
    }
}

// The document's mincho font, not embedded, against the page as the reference rasteriser
// draws it once the document names the installed mincho face itself.
TEST(SubstituteFont, TheJapaneseSerifDocumentIsDrawnInMincho)
{
    const std::string problem = ToolRunner::readerCommandProblem();
    if (!problem.empty())
        SKIP_FOR_MISSING_TOOL("independent movie reader unavailable: " << problem);
    TemporaryFolder folder;
    const std::string fixture = ToolRunner::fixture("test-jlreq.pdf");
    const std::string mincho =
        ToolRunner::fixtureRenamed("test-jlreq.pdf", "Ryumin-Light", "IPAMincho-Light", folder.file("mincho.pdf"));
    ASSERT_FALSE(mincho.empty());
    const std::string out = folder.file("page.swf");
    const ToolResult r = ToolRunner::run({fixture, "-o", out, "-p", "1", "-s", "zoom=100", "-s", "rasteronly"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const RgbPicture frame = pagePicture(out, 0);
    for (const auto& [pdf, name] : {std::pair{mincho, "mincho"}, {fixture, "engine"}})
        ASSERT_TRUE(ToolRunner::runProgram(
            {"pdftoppm", "-r", "100", "-f", "1", "-l", "1", "-singlefile", pdf, folder.file(name)}));
    EXPECT_EQ(meanDifference(frame, readPpm(folder.file("mincho.ppm"))), 0.0);
    // The engine's own choice, a gothic face, differs visibly.
    EXPECT_GT(meanDifference(frame, readPpm(folder.file("engine.ppm"))), 0.5);
}

} // namespace
