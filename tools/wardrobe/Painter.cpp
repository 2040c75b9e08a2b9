/*
 * Strokes and fills areas in three passes, whose order the fills depend on.
 */
#include "Painter.h"

namespace garmentia::wardrobe {

void PaintArea(DrawingBuilder& builder, const Area& area) {
    for (const Path& outline : area.Outlines)
        builder.Stroke(outline, MaskColour);
    // Tile, when set, replaces Colour.
    for (Pt seed : area.Seeds) {
        if (area.Tile == NoTile)
            builder.Fill(seed, area.Colour, MaskColour);
        else
            builder.TileFill(seed, area.Tile, MaskColour);
    }
    // Waits until the last fill is done, since fills stop at MaskColour and redrawing sooner would
    // remove their border.
    for (const Path& outline : area.Outlines)
        builder.Stroke(outline, OutlineColour);
}

void DrawLines(DrawingBuilder& builder, const std::vector<Path>& lines, int colour) {
    for (const Path& line : lines)
        builder.Stroke(line, colour);
}

} // namespace garmentia::wardrobe
