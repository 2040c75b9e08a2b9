// The viewport and the straight-line primitives: points, styled lines, boxes.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/BitWords.h"
#include "platform/Display.h"
#include "platform/Errors.h"
#include "platform/LineWalk.h"

namespace garmentia {
namespace {

bool OnScreen(Point point) {
    return point.X >= 0 && point.X < Display::Width && point.Y >= 0 && point.Y < Display::Height;
}

bool IsAttributeOrNone(int attribute) {
    return attribute >= -1 && attribute <= 15;
}

// Bit k of a byte becomes byte k of eight pixels in memory: all ones where it is set.
const std::array<std::uint64_t, 256>& PixelMasks() {
    static const std::array<std::uint64_t, 256> masks = [] {
        std::array<std::uint64_t, 256> table{};
        for (unsigned bits = 0; bits < 256; ++bits) {
            std::array<std::uint8_t, 8> bytes{};
            for (unsigned k = 0; k < 8; ++k)
                bytes[k] = (bits >> k & 1u) != 0 ? 0xFF : 0;
            std::memcpy(&table[bits], bytes.data(), bytes.size());
        }
        return table;
    }();
    return masks;
}

// The eight pixels from `eight` take `value`'s bytes where `mask` has them.
void Blend(std::uint8_t* eight, std::uint64_t mask, std::uint64_t value) {
    std::uint64_t current = 0;
    std::memcpy(&current, eight, sizeof current);
    current ^= (current ^ value) & mask;
    std::memcpy(eight, &current, sizeof current);
}

void BlendEvenly(std::uint8_t* sixtyFour, std::uint64_t mask, std::uint64_t value) {
    for (std::size_t byte = 0; byte < 64; byte += 8)
        Blend(sixtyFour + byte, mask, value);
}

} // namespace

int Display::SetViewport(Point topLeft, Point bottomRight, int fillAttribute, int borderAttribute) {
    if (!OnScreen(topLeft) || !OnScreen(bottomRight) || !IsAttributeOrNone(fillAttribute) ||
        !IsAttributeOrNone(borderAttribute))
        return IllegalFunctionCall;
    const int left = std::min(topLeft.X, bottomRight.X);
    const int right = std::max(topLeft.X, bottomRight.X);
    const int top = std::min(topLeft.Y, bottomRight.Y);
    const int bottom = std::max(topLeft.Y, bottomRight.Y);
    // The border lies one pixel outside the new viewport, so it is drawn on the whole screen.
    ResetViewport();
    if (borderAttribute >= 0)
        DrawBoxOutline({left - 1, top - 1}, {right + 1, bottom + 1}, borderAttribute, 0xFFFF);
    clipLeft_ = left;
    clipTop_ = top;
    clipRight_ = right;
    clipBottom_ = bottom;
    clipOriginX_ = left;
    clipOriginY_ = top;
    viewportSet_ = true;
    if (fillAttribute >= 0) FilledBox({0, 0}, {right - left, bottom - top}, fillAttribute);
    MarkChanged();
    return NoError;
}

void Display::ResetViewport() {
    viewportSet_ = false;
    clipLeft_ = clipTop_ = clipOriginX_ = clipOriginY_ = 0;
    clipRight_ = LastX;
    clipBottom_ = LastY;
}

void Display::DrawLine(Point from, Point to, int attribute, std::uint16_t style) {
    // The style runs along the whole line, clipped pixels included, so a clipped line
    // shows the same dashes as an unclipped one.
    WalkLine(from, to, [&](Point at, unsigned place) {
        if (StyleDraws(style, place)) Plot(at.X, at.Y, attribute);
    });
}

void Display::DrawBoxOutline(Point from, Point to, int attribute, std::uint16_t style) {
    DrawLine(from, {to.X, from.Y}, attribute, style);
    DrawLine({from.X, to.Y}, to, attribute, style);
    DrawLine(from, {from.X, to.Y}, attribute, style);
    DrawLine({to.X, from.Y}, to, attribute, style);
}

void Display::Line(Point from, Point to, int attribute, std::uint16_t style) {
    DrawLine(from, to, DrawingAttribute(attribute), style);
    MarkChanged();
}

void Display::Box(Point from, Point to, int attribute, std::uint16_t style) {
    DrawBoxOutline(from, to, DrawingAttribute(attribute), style);
    MarkChanged();
}

void Display::FilledBox(Point from, Point to, int attribute) {
    const int left = std::max(std::min(from.X, to.X) + clipOriginX_, clipLeft_);
    const int right = std::min(std::max(from.X, to.X) + clipOriginX_, clipRight_);
    const int top = std::max(std::min(from.Y, to.Y) + clipOriginY_, clipTop_);
    const int bottom = std::min(std::max(from.Y, to.Y) + clipOriginY_, clipBottom_);
    const int value = DrawingAttribute(attribute);
    for (int y = top; y <= bottom && left <= right; ++y)
        std::memset(ActivePixels() + y * Width + left, value,
                    static_cast<std::size_t>(right - left + 1));
    MarkChanged();
}

void Display::SetPoint(Point at, int attribute) {
    Plot(at.X, at.Y, DrawingAttribute(attribute));
    MarkChanged();
}

void Display::SetRowPoints(int y, const RowBits& columns, int attribute) {
    const int row = y + clipOriginY_;
    if (row < clipTop_ || row > clipBottom_) return;
    // The bits moved to screen columns and cut to the clip rectangle first (without a
    // viewport they are the screen's already), so the row is then painted a word and a byte
    // at a time.
    RowBits screen = columns;
    if (viewportSet_)
        for (std::size_t word = 0; word < screen.size(); ++word) {
            const int from = std::max(clipLeft_ - static_cast<int>(word) * 64, 0);
            const int to = std::min(clipRight_ - static_cast<int>(word) * 64, 63);
            screen[word] = from > to
                               ? 0
                               : BitsFrom(columns.data(), columns.size(),
                                          static_cast<int>(word) * 64 - clipOriginX_) &
                                     (~std::uint64_t{0} >> (63 - to)) & (~std::uint64_t{0} << from);
        }
    const std::uint64_t value =
        0x0101010101010101u * static_cast<std::uint8_t>(DrawingAttribute(attribute));
    std::uint8_t* pixels = ActivePixels() + row * Width;
    const std::array<std::uint64_t, 256>& masks = PixelMasks();
    for (std::size_t word = 0; word < screen.size(); ++word) {
        const std::uint64_t bits = screen[word];
        if (bits == 0) continue;
        if (bits == ~std::uint64_t{0}) { // a solid stretch, as huge brushes leave
            std::memset(pixels + word * 64, static_cast<int>(value & 0xFF), 64);
            continue;
        }
        // A pattern repeating every eight pixels (the halves of a staggered line brush leave
        // every second one) masks all of them alike, which the compiler does many at a time.
        if (bits == (bits & 0xFF) * 0x0101010101010101u) {
            BlendEvenly(pixels + word * 64, masks[bits & 0xFF], value);
            continue;
        }
        // Eight pixels at a time, each byte of bits masking in its eight pixels.
        for (std::size_t byte = 0; byte < 8; ++byte)
            Blend(pixels + word * 64 + byte * 8, masks[bits >> (byte * 8) & 0xFF], value);
    }
    MarkChanged();
}

int Display::ReadPoint(Point at) const {
    const int x = at.X + clipOriginX_;
    const int y = at.Y + clipOriginY_;
    if (x < clipLeft_ || x > clipRight_ || y < clipTop_ || y > clipBottom_) return -1;
    return ActivePixels()[y * Width + x];
}

} // namespace garmentia
