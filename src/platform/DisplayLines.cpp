// The viewport and the straight-line primitives: points, styled lines, boxes.
#include <algorithm>
#include <cstdlib>
#include <cstring>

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
    clipRight_ = Width - 1;
    clipBottom_ = Height - 1;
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

int Display::ReadPoint(Point at) const {
    const int x = at.X + clipOriginX_;
    const int y = at.Y + clipOriginY_;
    if (x < clipLeft_ || x > clipRight_ || y < clipTop_ || y > clipBottom_) return -1;
    return ActivePixels()[y * Width + x];
}

} // namespace garmentia
