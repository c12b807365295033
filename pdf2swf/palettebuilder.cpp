/*
 * Turns a picture of 32-bit pixels into an 8-bit palette bitmap, taking each pixel's low 24 bits
 * as its colour. It gives no bitmap once the colours exceed PaletteBuilder::maxColors. ColorIndex,
 * a fixed hash table local to each build, maps colours to palette indices and appends new ones to
 * the bitmap's palette. build asks it only when a pixel's colour differs from the one before.
 */
#include "palettebuilder.h"

#include <array>

namespace pdf2swf {

namespace {

// Open addressing over the 24-bit colour; four times as many slots as colours allowed.
class ColorIndex {
public:
    ColorIndex() { m_keys.fill(0); }

    // Index of rgb, added when new; -1 once the table is full.
    int indexOf(uint32_t rgb, std::vector<swf::Rgba>& colors)
    {
        // The occupied bit tells a stored black (rgb 0) from an empty slot, whose key is 0.
        const uint32_t key = rgb | occupied;
        // Multiplicative hash: the top slotBits bits of the 32-bit product pick the first slot, 0
        // to 1023 for slotBits 10.
        size_t slot = (rgb * 2654435761u) >> (32 - slotBits);
        for (;;) {
            if (m_keys[slot] == key)
                return m_indices[slot];
            if (m_keys[slot] == 0) {
                if (colors.size() == PaletteBuilder::maxColors)
                    return -1;
                colors.push_back(
                    {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 0xff});
                m_keys[slot] = key;
                m_indices[slot] = static_cast<uint8_t>(colors.size() - 1);
                return m_indices[slot];
            }
            // Linear probing that wraps from the last slot to the first; the mask works because
            // the slot count is a power of two.
            slot = (slot + 1) & (m_keys.size() - 1);
        }
    }

private:
    static constexpr int slotBits = 10;
    static constexpr uint32_t occupied = 0x80000000u;
    std::array<uint32_t, 1u << slotBits> m_keys;
    std::array<uint8_t, 1u << slotBits> m_indices{};
};

} // namespace

std::optional<swf::PaletteBitmap> PaletteBuilder::build(const swf::PixelView& pixels)
{
    swf::PaletteBitmap bitmap;
    bitmap.width = pixels.width;
    bitmap.height = pixels.height;
    bitmap.indices.resize(static_cast<size_t>(pixels.width) * pixels.height);
    ColorIndex index;
    uint32_t lastColor = 0;
    // Starting at -1 forces a lookup for the first pixel even when it is black and so equals
    // lastColor's 0.
    int lastIndex = -1;
    uint8_t* out = bitmap.indices.data();
    for (int y = 0; y < pixels.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels.data + static_cast<size_t>(y) * pixels.strideBytes);
        for (int x = 0; x < pixels.width; ++x) {
            // Alpha is dropped; every palette entry is opaque.
            const uint32_t rgb = row[x] & 0xffffff;
            // Runs of one colour are the rule on pages: skip the table for them.
            if (rgb != lastColor || lastIndex < 0) {
                lastIndex = index.indexOf(rgb, bitmap.colors);
                if (lastIndex < 0)
                    return std::nullopt;
                lastColor = rgb;
            }
            *out++ = static_cast<uint8_t>(lastIndex);
        }
    }
    return bitmap;
}

} // namespace pdf2swf
