/*
 * Builds a small separate SWF navigation bar: a background rectangle, a centred page counter text
 * field bound to a variable, and four buttons, also worked by the Home, Left, Right and End keys,
 * that move the root timeline to its first, previous, next or last frame. Definitions go into a
 * tag buffer first and are then placed at depth 1 for the bar, 2 for the counter and 3 onwards for
 * the buttons. The buffer is finally wrapped in a zlib-compressed movie header sized to the bar.
 */
#include "viewermovie.h"

#include "actionbuilder.h"
#include "bytesink.h"
#include "controltags.h"
#include "moviewriter.h"
#include "navigationart.h"
#include "outputsink.h"
#include "shapebuilder.h"
#include "texttags.h"

namespace pdf2swf {

using swf::twipsPerPixel;

namespace {

// Fixed character ids; buttons start at 10 and each takes navigationButtonIdCount ids, so they
// stay clear of these.
constexpr uint16_t barShapeId = 1;
constexpr uint16_t fontId = 2;
constexpr uint16_t counterId = 3;
constexpr uint16_t firstButtonId = 10;

constexpr int buttonWidth = 28;
constexpr int buttonHeight = 24;
constexpr int buttonTop = (ViewerMovie::barHeightPixels - buttonHeight) / 2;
// The counter fills the gap between the Previous button, ending at 72, and the Next button at 248.
constexpr int counterLeft = 84;
constexpr int counterRight = 236;

struct Control {
    NavigationIcon icon;
    int leftPixels;
    swf::ButtonKey key;
};

// Left edges in pixels; with 28-pixel buttons they span 8 to 36, 44 to 72, 248 to 276 and 284 to
// 312.
constexpr Control controls[] = {
    {NavigationIcon::First, 8, swf::ButtonKey::Home},
    {NavigationIcon::Previous, 44, swf::ButtonKey::Left},
    {NavigationIcon::Next, 248, swf::ButtonKey::Right},
    {NavigationIcon::Last, 284, swf::ButtonKey::End},
};

// Sets the counter variable to "current / total": name pushed, current frame pushed, " / "
// appended, total appended, giving for example "3 / 10", then setVariable consumes value and name.
swf::ActionBuilder counterScript()
{
    swf::ActionBuilder a;
    a.pushString(ViewerMovie::counterVariable);
    a.pushProperty("_root", swf::Property::CurrentFrame);
    a.pushString(" / ");
    a.stringAdd();
    a.pushProperty("_root", swf::Property::TotalFrames);
    a.stringAdd();
    a.setVariable();
    return a;
}

// Each control turns the pages' timeline, then gives the target back to its own clip.
swf::ActionBuilder controlScript(NavigationIcon icon)
{
    swf::ActionBuilder a;
    switch (icon) {
    case NavigationIcon::First:
        // Frame index 0 is the first frame.
        a.setTarget("_root").gotoFrame(0);
        break;
    case NavigationIcon::Previous:
        a.setTarget("_root").previousFrame();
        break;
    case NavigationIcon::Next:
        a.setTarget("_root").nextFrame();
        break;
    case NavigationIcon::Last:
        // Total frames, the number of the last frame, is left on the stack for the goto to use.
        a.pushProperty("_root", swf::Property::TotalFrames).setTarget("_root").gotoFrameFromStack();
        break;
    }
    a.setTarget("");
    return a;
}

ButtonLook barButtonLook()
{
    ButtonLook look;
    look.widthPixels = buttonWidth;
    look.heightPixels = buttonHeight;
    look.faceUp = {0x44, 0x48, 0x50, 0xff};
    look.faceOver = {0x5a, 0x60, 0x6c, 0xff};
    look.faceDown = {0x30, 0x34, 0x3a, 0xff};
    look.iconUp = {0xdd, 0xdd, 0xdd, 0xff};
    look.iconOver = {0xff, 0xff, 0xff, 0xff};
    return look;
}

} // namespace

std::vector<uint8_t> ViewerMovie::build()
{
    swf::ByteSink tags;
    swf::writeFileAttributes(tags, false, false);
    swf::writeSetBackgroundColor(tags, {0x2b, 0x2e, 0x33});

    swf::ShapeBuilder bar;
    const int barFill = bar.addSolidFill({0x2b, 0x2e, 0x33, 0xff});
    bar.rectangle({0, barWidthPixels * twipsPerPixel, 0, barHeightPixels * twipsPerPixel}, barFill);
    tags.bytes(bar.encode(barShapeId));

    // A device font, so the counter needs no embedded glyphs.
    swf::writeDeviceFont(tags, fontId, "_sans");
    swf::EditText counter;
    // The counter is 152 by 20 pixels.
    counter.bounds = {0, (counterRight - counterLeft) * twipsPerPixel, 0, 20 * twipsPerPixel};
    counter.fontId = fontId;
    counter.fontHeightTwips = 14 * twipsPerPixel;
    counter.color = {0xee, 0xee, 0xee, 0xff};
    counter.align = swf::TextAlign::Center;
    counter.variableName = counterVariable;
    swf::writeDefineEditText(tags, counterId, counter);

    std::vector<uint16_t> buttonIds;
    uint16_t nextId = firstButtonId;
    for (const Control& control : controls) {
        swf::ButtonAction action;
        action.key = control.key;
        action.actions = controlScript(control.icon);
        // The returned id is the one placed below.
        buttonIds.push_back(writeNavigationButton(tags, nextId, control.icon, barButtonLook(), {action}));
        nextId += navigationButtonIdCount;
    }

    swf::writePlaceObject2(tags, {1, barShapeId, swf::Matrix{}, {}, false});
    swf::writePlaceObject2(
        tags, {2, counterId, swf::Matrix::translation(counterLeft * twipsPerPixel, 7 * twipsPerPixel), {}, false});
    for (size_t i = 0; i < buttonIds.size(); ++i) {
        const auto at = swf::Matrix::translation(controls[i].leftPixels * twipsPerPixel, buttonTop * twipsPerPixel);
        // Buttons take depths 3 to 6 in the order of controls.
        swf::writePlaceObject2(tags, {static_cast<uint16_t>(3 + i), buttonIds[i], at, {}, false});
    }
    // Two frames, so that the clip keeps looping and the counter follows the pages.
    swf::writeDoAction(tags, counterScript());
    swf::writeShowFrame(tags);
    swf::writeDoAction(tags, counterScript());
    swf::writeShowFrame(tags);

    swf::MovieHeader header;
    header.compression = swf::Compression::Zlib;
    header.stage = {0, barWidthPixels * twipsPerPixel, 0, barHeightPixels * twipsPerPixel};
    // frameCount must match the two ShowFrame tags written above.
    header.framesPerSecond = 12;
    header.frameCount = 2;
    swf::MemorySink sink;
    swf::MovieWriter writer(sink, header);
    writer.writeTags(tags.data());
    writer.finish();
    return sink.bytes();
}

} // namespace pdf2swf
