// Image blocks: taking a rectangle of the screen into the planar layout and putting one
// back with a raster operation. Puts run eight pixels at a time: one table lookup per
// plane byte spreads its bits over eight attribute bytes.
#include <algorithm>
#include <cstring>

#include "platform/Display.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

constexpr std::size_t HeaderBytes = 4;

// Shifts rather than a memory copy pick the byte, so the layout is the same on any machine: offset
// 5 is the high half of word 2.
std::uint8_t ReadByte(const std::vector<std::uint16_t>& words, std::size_t offset) {
    return static_cast<std::uint8_t>(words[offset / 2] >> (offset % 2 ? 8 : 0));
}

// Changes one half of the word and keeps the other, so bytes can be written in any order.
void WriteByte(std::vector<std::uint16_t>& words, std::size_t offset, std::uint8_t value) {
    std::uint16_t& word = words[offset / 2];
    word = offset % 2 ? static_cast<std::uint16_t>((word & 0x00FF) | value << 8)
                      : static_cast<std::uint16_t>((word & 0xFF00) | value);
}

// Eight pixels in memory order, each byte 0 or 1: the bits of a plane byte, top bit first.
const std::array<std::uint64_t, 256>& SpreadTable() {
    // Built once, on the first call. Copying the pixels as bytes keeps the leftmost at the lowest
    // address whatever the machine's byte order: 0x81 becomes 1,0,0,0,0,0,0,1.
    static const std::array<std::uint64_t, 256> table = [] {
        std::array<std::uint64_t, 256> spread{};
        for (std::size_t bits = 0; bits < 256; ++bits) {
            std::array<std::uint8_t, 8> pixels{};
            for (std::size_t i = 0; i < 8; ++i)
                pixels[i] = static_cast<std::uint8_t>((bits >> (7 - i)) & 1);
            std::memcpy(&spread[bits], pixels.data(), 8);
        }
        return spread;
    }();
    return table;
}

// Purely bitwise, so nothing carries between bytes: the same code serves eight packed pixels or a
// single one widened to 64 bits.
std::uint64_t Combine(std::uint64_t screen, std::uint64_t image, RasterOp op) {
    switch (op) {
    case RasterOp::Pset:
        return image;
    case RasterOp::Preset:
        // Flips the four attribute bits of each byte, so 5 becomes 10.
        return image ^ 0x0F0F0F0F0F0F0F0FULL;
    case RasterOp::And:
        return screen & image;
    case RasterOp::Or:
        return screen | image;
    case RasterOp::Xor:
        return screen ^ image;
    }
    return screen;
}

// PutImage asks this before drawing, since a RasterOp cast from a number may match no enumerator.
bool IsRasterOp(RasterOp op) {
    switch (op) {
    case RasterOp::Pset:
    case RasterOp::Preset:
    case RasterOp::And:
    case RasterOp::Or:
    case RasterOp::Xor:
        return true;
    }
    return false;
}

} // namespace

// The corners may come in any order and both belong to the rectangle: (10,5) to (3,9) gives 8 by 5
// pixels.
int Display::GetImage(Point from, Point to, ImageBlock& block) const {
    const int left = std::min(from.X, to.X), top = std::min(from.Y, to.Y);
    const int width = std::max(from.X, to.X) - left + 1;
    const int height = std::max(from.Y, to.Y) - top + 1;
    const std::size_t needed = ImageBlock::BytesFor(width, height);
    // Checked before the first write, so a refused get leaves the block unchanged. The size must
    // also fit the two 16-bit header words.
    if (needed > block.CapacityBytes || width > 0xFFFF || height > 0xFFFF)
        return IllegalFunctionCall;
    block.Words.resize(std::max(block.Words.size(), (needed + 1) / 2));
    block.Words[0] = static_cast<std::uint16_t>(width);
    block.Words[1] = static_cast<std::uint16_t>(height);
    // Rounded up to whole bytes: a width of 10 takes 2 bytes per plane, 8 per row.
    const auto rowBytes = static_cast<std::size_t>((width + 7) / 8);
    for (int y = 0; y < height; ++y)
        for (std::size_t column = 0; column < rowBytes; ++column) {
            std::array<std::uint8_t, 4> planes{};
            for (int bit = 0; bit < 8; ++bit) {
                // In the last byte column x may pass the width; those padding bits are stored as
                // 0.
                const int x = static_cast<int>(column) * 8 + bit;
                // Outside the viewport (or past the screen edge) reads as colour 0.
                const int attribute = x < width ? std::max(ReadPoint({left + x, top + y}), 0) : 0;
                // Bit p of the attribute goes to plane p, so 5 sets the pixel in planes 0 and 2.
                for (std::size_t plane = 0; plane < 4; ++plane)
                    planes[plane] = static_cast<std::uint8_t>(
                        planes[plane] | ((attribute >> plane) & 1) << (7 - bit));
            }
            for (std::size_t plane = 0; plane < 4; ++plane)
                WriteByte(block.Words,
                          HeaderBytes + (static_cast<std::size_t>(y) * 4 + plane) * rowBytes +
                              column,
                          planes[plane]);
        }
    return NoError;
}

int Display::PutImage(Point at, const ImageBlock& block, RasterOp op) {
    const int width = block.Width(), height = block.Height();
    // The header's size is checked against the words really held, so the loops below cannot read
    // past the block.
    if (block.Words.size() < 2 || !IsRasterOp(op) ||
        block.Words.size() * 2 < ImageBlock::BytesFor(width, height))
        return IllegalFunctionCall;
    const auto& spread = SpreadTable();
    const auto rowBytes = static_cast<std::size_t>((width + 7) / 8);
    for (int y = 0; y < height; ++y) {
        const int screenY = at.Y + clipOriginY_ + y;
        if (screenY < clipTop_ || screenY > clipBottom_) continue;
        std::uint8_t* row = ActivePixels() + screenY * Width;
        const std::size_t rowStart = HeaderBytes + static_cast<std::size_t>(y) * 4 * rowBytes;
        for (std::size_t column = 0; column < rowBytes; ++column) {
            // Each spread byte is 0 or 1, so shifting by the plane number stays within its pixel
            // and builds attributes 0-15.
            std::uint64_t image = 0;
            for (std::size_t plane = 0; plane < 4; ++plane)
                image |= spread[ReadByte(block.Words, rowStart + plane * rowBytes + column)]
                         << plane;
            const int screenX = at.X + clipOriginX_ + static_cast<int>(column) * 8;
            const int count = std::min(8, width - static_cast<int>(column) * 8);
            // Whole groups inside the clip go in one step; a partial last column or a group cut by
            // a clip edge goes pixel by pixel.
            if (count == 8 && screenX >= clipLeft_ && screenX + 7 <= clipRight_) {
                std::uint64_t screen = 0;
                // memcpy works at any alignment and loads the screen in the same byte order as the
                // table's entries.
                std::memcpy(&screen, row + screenX, 8);
                screen = Combine(screen, image, op);
                std::memcpy(row + screenX, &screen, 8);
                continue;
            }
            std::array<std::uint8_t, 8> pixels{};
            std::memcpy(pixels.data(), &image, 8);
            for (int i = 0; i < count; ++i) {
                const int x = screenX + i;
                if (x < clipLeft_ || x > clipRight_) continue;
                // Preset also sets bits in the seven unused bytes of the widened pixel; the mask
                // drops them.
                row[x] = static_cast<std::uint8_t>(
                    Combine(row[x], pixels[static_cast<std::size_t>(i)], op) & 15);
            }
        }
    }
    // Counts as a change even when clipping left nothing to draw.
    MarkChanged();
    return NoError;
}

} // namespace garmentia
