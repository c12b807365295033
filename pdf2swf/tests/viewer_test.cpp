// The generated viewer movie, taken apart for merging, and merged under pages.
#include "bytesink.h"
#include "controltags.h"
#include "converterror.h"
#include "moviecomposer.h"
#include "moviereader.h"
#include "moviewriter.h"
#include "navigationart.h"
#include "outputsink.h"
#include "tagwriter.h"
#include "viewermovie.h"
#include "viewertemplate.h"

#include <gtest/gtest.h>

namespace {

using pdf2swf::ViewerMovie;
using pdf2swf::ViewerTemplate;

// Builds the viewer movie in memory and parses it back as a template.
TEST(ViewerTemplate, SplitsTheViewerIntoDefinitionsAndAClipTimeline)
{
    const ViewerTemplate viewer = ViewerTemplate::fromBytes(ViewerMovie::build(), "rfxview.swf");
    EXPECT_EQ(viewer.widthPixels(), ViewerMovie::barWidthPixels);
    EXPECT_EQ(viewer.heightPixels(), ViewerMovie::barHeightPixels);
    EXPECT_EQ(viewer.frameCount(), 2);
    EXPECT_GE(viewer.maxCharacterId(), 30); // four buttons of six ids from 10 on

    // Definitions hold no display-list tags; the timeline holds nothing but them.
    auto codesOf = [](const std::vector<uint8_t>& tags) {
        // Header, an empty stage (UB[5] = 1 bit per coordinate), rate and frame count.
        std::vector<uint8_t> file = {'F', 'W', 'S', 8, 0, 0, 0, 0, 0x08, 0x00, 0, 0, 0, 0};
        // Appends the tags, then an End tag (code 0, length 0) as two zero bytes.
        file.insert(file.end(), tags.begin(), tags.end());
        file.insert(file.end(), {0, 0});
        // Bytes 4..7 hold the file length little-endian; only the low 16 bits are set, the others
        // stay zero.
        file[4] = static_cast<uint8_t>(file.size());
        file[5] = static_cast<uint8_t>(file.size() >> 8);
        const swf::MovieReader reader(file);
        std::vector<swf::TagCode> codes;
        for (const auto& tag : reader.tags())
            codes.push_back(tag.code);
        return codes;
    };
    // No definition tag may place, end a frame or set file-wide attributes or the background.
    for (swf::TagCode code : codesOf(viewer.definitionTags())) {
        EXPECT_NE(code, swf::TagCode::PlaceObject2);
        EXPECT_NE(code, swf::TagCode::ShowFrame);
        EXPECT_NE(code, swf::TagCode::FileAttributes);
        EXPECT_NE(code, swf::TagCode::SetBackgroundColor);
    }
    for (swf::TagCode code : codesOf(viewer.timelineTags()))
        EXPECT_TRUE(code == swf::TagCode::PlaceObject2 || code == swf::TagCode::DoAction
                    || code == swf::TagCode::ShowFrame)
            << static_cast<int>(code);
}

TEST(ViewerTemplate, RefusesWhatIsNotAMovie)
{
    // Bytes that are a PDF, and a real viewer cut in half, are both rejected.
    EXPECT_THROW(ViewerTemplate::fromBytes({'%', 'P', 'D', 'F'}, "x.pdf"), pdf2swf::ConvertError);
    std::vector<uint8_t> cut = ViewerMovie::build();
    cut.resize(cut.size() / 2);
    EXPECT_THROW(ViewerTemplate::fromBytes(cut, "cut.swf"), pdf2swf::ConvertError);
}

TEST(MovieComposer, PagesTakeIdsAboveTheViewerAndTheButtons)
{
    const ViewerTemplate viewer = ViewerTemplate::fromBytes(ViewerMovie::build(), "rfxview.swf");
    pdf2swf::MovieLayout layout;
    layout.pageAreaWidthPixels = 100; // narrower than the bar
    layout.pageAreaHeightPixels = 50;
    layout.frameCount = 1;
    layout.simpleViewer = true;
    swf::MemorySink sink;
    pdf2swf::MovieComposer composer(sink, layout, &viewer);
    // The stage is as wide as the bar when the page area is narrower, and as tall as both added.
    EXPECT_EQ(composer.stageWidthPixels(), ViewerMovie::barWidthPixels);
    EXPECT_EQ(composer.stageHeightPixels(), 50 + ViewerMovie::barHeightPixels);
    // Page ids start above the viewer's highest id plus the button ids; consecutive pages' bitmaps
    // lie two ids apart.
    EXPECT_GT(composer.bitmapId(0), viewer.maxCharacterId() + 1 + 2 * pdf2swf::navigationButtonIdCount - 1);
    EXPECT_EQ(composer.bitmapId(1), composer.bitmapId(0) + 2);
}

TEST(MovieComposer, RefusesAViewerThatLeavesNoRoomForThePages)
{
    // A viewer movie whose one definition takes the given id.
    auto viewerUsing = [](uint16_t id, int32_t heightTwips = 400) {
        swf::MemorySink file;
        swf::MovieWriter writer(file, {8, swf::Compression::None, {0, 2000, 0, heightTwips}, 12.0, 1});
        swf::ByteSink tags;
        swf::writeTag(tags, swf::TagCode::DefineShape, std::vector<uint8_t>{uint8_t(id), uint8_t(id >> 8)});
        swf::writeShowFrame(tags);
        writer.writeTags(tags.data());
        writer.finish();
        return ViewerTemplate::fromBytes(file.bytes(), "ids.swf");
    };
    pdf2swf::MovieLayout layout;
    layout.frameCount = 1;
    // Id 0xffff leaves no id for pages; with simpleViewer set, 0xfff5 still leaves too few.
    const ViewerTemplate last = viewerUsing(0xffff);
    swf::MemorySink sink;
    EXPECT_THROW(pdf2swf::MovieComposer(sink, layout, &last), std::runtime_error);
    layout.simpleViewer = true;
    const ViewerTemplate nearlyLast = viewerUsing(0xfff5);
    EXPECT_THROW(pdf2swf::MovieComposer(sink, layout, &nearlyLast), std::runtime_error);

    // The tallest stage a movie holds, and pages above it.
    layout.pageAreaHeightPixels = 100;
    // A stage height of (1 << 30) - 1 twips plus 100 pixels of pages exceeds what the composer
    // accepts.
    const ViewerTemplate tall = viewerUsing(10, (1 << 30) - 1);
    EXPECT_THROW(pdf2swf::MovieComposer(sink, layout, &tall), std::runtime_error);

    // With the highest viewer id at 0xff00 enough ids remain, and the first bitmap lies above
    // 0xff01.
    const ViewerTemplate roomy = viewerUsing(0xff00);
    pdf2swf::MovieComposer composer(sink, layout, &roomy);
    EXPECT_GT(composer.bitmapId(0), 0xff01);
}

} // namespace
