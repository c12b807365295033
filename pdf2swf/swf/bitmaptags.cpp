/*
 * Each lossless encoder writes the fixed header fields into one sink and feeds the colour table
 * and pixel rows through a single Deflater. losslessTag then puts them behind a long tag header
 * whose length counts the fields plus the compressed data. The alpha forms pass each colour
 * through premultiplied, while the opaque forms drop alpha. The JPEG writer puts the character id
 * and the data straight after its header.
 */
#include "bitmaptags.h"

#include "bytesink.h"
#include "deflater.h"
#include "tagwriter.h"

#include <algorithm>
#include <cassert>

namespace swf {

namespace {

constexpr uint8_t formatColorMapped8 = 3;
constexpr uint8_t formatRgb32 = 5;

uint8_t scaled(uint8_t channel, uint8_t alpha)
{
    // Adding 127 makes the division round to nearest. For example, channel 200 with alpha 128
    // gives (25600 + 127) / 255 = 100. The product is at most 65025, which int holds without
    // overflow.
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

// Wraps a lossless body (header fields + zlib data) into its tag.
std::vector<uint8_t> losslessTag(Transparency transparency, const ByteSink& fields, std::span<const uint8_t> zlibData)
{
    const TagCode code =
        transparency == Transparency::Opaque ? TagCode::DefineBitsLossless : TagCode::DefineBitsLossless2;
    const auto length = static_cast<uint32_t>(fields.size() + zlibData.size());
    ByteSink tag;
    tag.reserve(length + 6);
    // The long header form is always six bytes, which the reserve and the assertion below rely on.
    writeTagHeader(tag, code, length, HeaderForm::Long);
    tag.bytes(fields.data());
    tag.bytes(zlibData);
    assert(tag.size() == length + 6);
    return tag.take();
}

void checkDimensions(int width, int height)
{
    // Width and height are later written as u16, so each must lie between 1 and 65535.
    assert(width > 0 && width <= 0xffff);
    assert(height > 0 && height <= 0xffff);
    (void)width;
    (void)height;
}

} // namespace

Rgba premultiplied(Rgba color)
{
    return {scaled(color.red, color.alpha), scaled(color.green, color.alpha), scaled(color.blue, color.alpha),
            color.alpha};
}

std::vector<uint8_t> encodePaletteBitmap(uint16_t characterId, const PaletteBitmap& bitmap, Transparency transparency,
                                         int zlibLevel)
{
    checkDimensions(bitmap.width, bitmap.height);
    assert(!bitmap.colors.empty() && bitmap.colors.size() <= 256);
    assert(bitmap.indices.size() == static_cast<size_t>(bitmap.width) * bitmap.height);

    ByteSink fields;
    fields.u16(characterId);
    fields.u8(formatColorMapped8);
    fields.u16(static_cast<uint16_t>(bitmap.width));
    fields.u16(static_cast<uint16_t>(bitmap.height));
    // The table size is stored as the entry count minus one, so 256 colours fit in one byte as
    // 255.
    fields.u8(static_cast<uint8_t>(bitmap.colors.size() - 1)); // BitmapColorTableSize: entries - 1

    Deflater deflater(zlibLevel);
    ByteSink table;
    for (const Rgba& c : bitmap.colors) {
        // Opaque table entries are three bytes and alpha entries four, with the colour
        // premultiplied.
        if (transparency == Transparency::Opaque)
            writeRgb(table, {c.red, c.green, c.blue});
        else
            writeRgba(table, premultiplied(c));
    }
    // The table and the indices share one zlib stream, with the table first.
    deflater.write(table.data());

    // Colour-mapped rows are padded to a multiple of four bytes.
    const size_t padded = (static_cast<size_t>(bitmap.width) + 3) & ~size_t(3);
    // When the width is already a multiple of four the indices go in whole. Otherwise, for a width
    // of 5, each row becomes 8 bytes with three zero bytes after it.
    if (padded == static_cast<size_t>(bitmap.width)) {
        deflater.write(bitmap.indices);
    } else {
        // The row buffer is reused for every row, and the copy only overwrites the first width
        // bytes, so the padding stays zero.
        std::vector<uint8_t> row(padded, 0);
        for (int y = 0; y < bitmap.height; ++y) {
            const uint8_t* src = bitmap.indices.data() + static_cast<size_t>(y) * bitmap.width;
            std::copy(src, src + bitmap.width, row.begin());
            deflater.write(row);
        }
    }
    deflater.finish();
    return losslessTag(transparency, fields, deflater.output());
}

std::optional<std::vector<uint8_t>> encodeArgbBitmap(uint16_t characterId, const PixelView& pixels,
                                                     Transparency transparency, int zlibLevel, size_t maxTagBytes)
{
    checkDimensions(pixels.width, pixels.height);

    ByteSink fields;
    fields.u16(characterId);
    fields.u8(formatRgb32);
    fields.u16(static_cast<uint16_t>(pixels.width));
    fields.u16(static_cast<uint16_t>(pixels.height));
    // The fields plus the six header bytes are added to the compressed size, so the limit applies
    // to the whole tag.
    const size_t overhead = fields.size() + 6;

    Deflater deflater(zlibLevel);
    std::vector<uint8_t> row(static_cast<size_t>(pixels.width) * 4);
    for (int y = 0; y < pixels.height; ++y) {
        uint8_t* out = row.data();
        for (int x = 0; x < pixels.width; ++x) {
            const uint32_t p = pixels.pixel(x, y);
            Rgba c{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                   static_cast<uint8_t>(p >> 24)};
            // Each pixel is stored as four bytes. The opaque form starts with a zero byte; the
            // alpha form starts with alpha and uses premultiplied colour.
            if (transparency == Transparency::Opaque) {
                *out++ = 0; // Pix24Reserved
            } else {
                c = premultiplied(c);
                *out++ = c.alpha;
            }
            *out++ = c.red;
            *out++ = c.green;
            *out++ = c.blue;
        }
        deflater.write(row);
        // totalOut counts only output produced so far, so this per-row check can stop early but
        // can miss bytes still held inside the deflater.
        if (deflater.totalOut() + overhead > maxTagBytes)
            return std::nullopt;
    }
    deflater.finish();
    // finish emits the remaining output, so the limit is checked again on the final size.
    if (deflater.totalOut() + overhead > maxTagBytes)
        return std::nullopt;
    return losslessTag(transparency, fields, deflater.output());
}

std::vector<uint8_t> encodeJpegBitmap(uint16_t characterId, std::span<const uint8_t> jpegData)
{
    ByteSink tag;
    // The length counts the 2-byte character id in front of the JPEG data.
    const auto length = static_cast<uint32_t>(jpegData.size() + 2);
    tag.reserve(length + 6);
    writeTagHeader(tag, TagCode::DefineBitsJpeg2, length, HeaderForm::Long);
    tag.u16(characterId);
    tag.bytes(jpegData);
    return tag.take();
}

} // namespace swf
