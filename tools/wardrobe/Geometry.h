#pragma once
// Points and outlines in drawing coordinates: x relative to the side's FigureX, y on screen.
#include <vector>

namespace garmentia::wardrobe {

struct Pt {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Pt&, const Pt&) = default;
};

using Path = std::vector<Pt>;

// Points along a quadratic curve from `from` to `to` pulled towards `control`, ending at
// `to` and leaving out `from` so curves chain onto a path.
Path Curve(Pt from, Pt control, Pt to, int steps = 8);
// Points of an ellipse outline around centre, closed (last point equals first).
Path EllipsePath(Pt centre, int radiusX, int radiusY, int steps = 32);
// A closed rectangle outline.
Path BoxPath(Pt topLeft, Pt bottomRight);
// The path mirrored about the vertical line x = axisX, in reverse order, so a left half
// followed by its mirror walks round a symmetric outline.
Path MirrorReversed(const Path& half, int axisX);
// The path mirrored about x = axisX, in the same order.
Path Mirror(const Path& path, int axisX);
// Appends `tail` to `path`, dropping a repeated joint point.
void Append(Path& path, const Path& tail);
// Closes the outline by repeating its first point.
Path Closed(Path path);
// Left half (top centre down to bottom centre) and its mirror, as one closed outline.
Path Symmetric(const Path& leftHalf, int axisX);

} // namespace garmentia::wardrobe
