#pragma once
// The pixels of an ellipse outline around its centre. The screen's ellipse primitive draws
// them; the drawing engine spreads them over a brush in one pass.
#include <functional>

namespace garmentia {

struct EllipseAxes {
    int X = 0; // half-width in pixels
    int Y = 0; // half-height in pixels
};

// The radius lies along the axis the aspect leaves unscaled: an aspect above 1 makes it
// vertical. A NaN aspect means none was given: the screen's own 4/3 * 350/640. An aspect of
// 0 squashes the ellipse to a horizontal line; a negative one counts by its size.
EllipseAxes EllipseSemiAxes(double radius, double aspect);

// The half-width of the ellipse `row` rows from its centre (0 <= row <= axes.Y, axes.Y > 0),
// before it is rounded to the outline's pixels.
double EllipseHalfWidth(EllipseAxes axes, int row);

// The outline's pixels right of the centre in the row `row` rows below it (and, mirrored,
// above it), columns First to Last, for row 0 to axes.Y. The runs narrow from the centre row
// outwards, and each reaches over to the run of the row before it.
struct OutlineRun {
    int First = 0, Last = 0;
};
OutlineRun EllipseRowRun(EllipseAxes axes, int row);

// Calls plot(offsetX, offsetY) for every outline point relative to the centre, each point
// of the first quadrant mirrored into all four (points on an axis come twice). The ring is
// built row by row from the centre outwards and every row reaches over to the next one, so
// it is closed without gaps and a fill from inside stops at it.
void TraceEllipseOutline(EllipseAxes axes, const std::function<void(int, int)>& plot);

} // namespace garmentia
