/*
 * Serialises three SWF character definitions into a ByteSink: a DefineFont2 that only names a
 * device font, a DefineEditText field, and a DefineText2 block of static text. Each function first
 * builds the tag body in a local ByteSink and then passes the finished bytes to writeTag.
 * DefineText2 makes two passes over the text records. The first pass fixes the bit widths that
 * every glyph entry shares, and the second writes the records using those widths.
 */
#include "texttags.h"

#include "bitwriter.h"
#include "bytesink.h"
#include "tagwriter.h"

#include <algorithm>
#include <cassert>

namespace swf {

void writeDeviceFont(ByteSink& sink, uint16_t fontId, const std::string& fontName)
{
    // The name length is stored in a single byte, so a name of 256 bytes or more cannot be
    // written.
    assert(fontName.size() < 256);
    ByteSink body;
    body.u16(fontId);
    body.u8(0); // no layout, not Shift-JIS, not small, not ANSI, narrow offsets and codes, plain
    body.u8(0); // LanguageCode: none
    body.u8(static_cast<uint8_t>(fontName.size()));
    body.bytes({reinterpret_cast<const uint8_t*>(fontName.data()), fontName.size()});
    // With zero glyphs, no offset table, code table or layout data follows, which is why the flags
    // byte above can stay zero.
    body.u16(0); // NumGlyphs: a device font ends here
    writeTag(sink, TagCode::DefineFont2, body.data());
}

void writeDefineEditText(ByteSink& sink, uint16_t characterId, const EditText& text)
{
    ByteSink body;
    body.u16(characterId);
    writeRect(body, text.bounds);
    // hasText sets both the 0x80 flag and whether initialText is written, so an empty initial text
    // leaves out both and the flag always matches the body.
    const bool hasText = !text.initialText.empty();
    // HasText, WordWrap, Multiline, Password, ReadOnly, HasTextColor, HasMaxLength, HasFont
    body.u8(static_cast<uint8_t>((hasText ? 0x80 : 0) | 0x08 | 0x04 | 0x01));
    // HasFontClass, AutoSize, HasLayout, NoSelect, Border, WasStatic, HTML, UseOutlines
    body.u8(0x20 | 0x10);
    // fontId and height are present because HasFont (0x01) is set, and the colour because
    // HasTextColor (0x04) is set.
    body.u16(text.fontId);
    body.u16(text.fontHeightTwips);
    writeRgba(body, text.color);
    // Alignment, margins, indent and leading form the layout block that the HasLayout bit (0x20 in
    // the second flags byte) requires.
    body.u8(static_cast<uint8_t>(text.align));
    body.u16(0); // LeftMargin
    body.u16(0); // RightMargin
    body.u16(0); // Indent
    body.s16(0); // Leading
    body.string(text.variableName);
    if (hasText)
        body.string(text.initialText);
    writeTag(sink, TagCode::DefineEditText, body.data());
}

void writeDefineText2(ByteSink& sink, uint16_t characterId, const StaticText& text)
{
    // A single pair of widths applies to every glyph entry in the tag, so it must cover the
    // largest index and the widest signed advance across all records. advanceBits starts at 1 and
    // glyphBits is clamped to at least 1, so a zero width never reaches the header.
    uint32_t maxIndex = 0;
    int advanceBits = 1;
    for (const TextRecord& r : text.records)
        for (const GlyphEntry& g : r.glyphs) {
            maxIndex = std::max(maxIndex, g.index);
            advanceBits = std::max(advanceBits, BitWriter::signedBits(g.advance));
        }
    const int glyphBits = std::max(1, BitWriter::unsignedBits(maxIndex));

    ByteSink body;
    body.u16(characterId);
    writeRect(body, text.bounds);
    writeMatrix(body, text.matrix);
    body.u8(static_cast<uint8_t>(glyphBits));
    body.u8(static_cast<uint8_t>(advanceBits));

    const TextRecord* previous = nullptr;
    for (const TextRecord& r : text.records) {
        assert(!r.glyphs.empty());
        int32_t x = r.xTwips;
        // GlyphCount is one byte, so a longer record is split into chunks. For example, 600 glyphs
        // become records of 255, 255 and 90 glyphs, each with its own X offset.
        for (size_t first = 0; first < r.glyphs.size(); first += 255) {
            const size_t count = std::min<size_t>(255, r.glyphs.size() - first);
            // For the second and later chunks of the same record, previous already points at r, so
            // font and colour are not repeated; only the first chunk compares against the record
            // before it.
            const bool newFont = !previous || previous->fontId != r.fontId || previous->heightTwips != r.heightTwips;
            const bool newColor = !previous || previous->color.red != r.color.red
                                  || previous->color.green != r.color.green || previous->color.blue != r.color.blue
                                  || previous->color.alpha != r.color.alpha;
            // TextRecordType, 3 reserved bits, HasFont, HasColor, HasYOffset, HasXOffset
            body.u8(static_cast<uint8_t>(0x80 | (newFont ? 0x08 : 0) | (newColor ? 0x04 : 0) | 0x02 | 0x01));
            if (newFont)
                body.u16(r.fontId);
            if (newColor)
                writeRgba(body, r.color);
            // x is the running pen position: each chunk adds its advances, so the next chunk
            // starts where the last one ended. Because the X and Y offsets are always flagged, the
            // value must still fit a signed 16-bit field.
            assert(x >= INT16_MIN && x <= INT16_MAX);
            body.s16(static_cast<int16_t>(x));
            body.s16(r.yTwips);
            // The text height follows the offsets in the record layout, so it is written here
            // rather than beside fontId, under the same HasFont condition.
            if (newFont)
                body.u16(r.heightTwips);
            body.u8(static_cast<uint8_t>(count));
            BitWriter bits(body);
            for (size_t i = first; i < first + count; ++i) {
                bits.ub(glyphBits, r.glyphs[i].index);
                bits.sb(advanceBits, r.glyphs[i].advance);
                x += r.glyphs[i].advance;
            }
            // Ends the bit-packed glyph entries so that the next record header or the end byte
            // starts on a byte boundary.
            bits.flush();
            // previous points into text.records, so the vector must stay unchanged while the
            // records are being written.
            previous = &r;
        }
    }
    body.u8(0); // EndOfRecordsFlag
    writeTag(sink, TagCode::DefineText2, body.data());
}

} // namespace swf
