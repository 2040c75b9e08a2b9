#pragma once
// Builds one drawing as the list of coordinate pairs the game's pen plotter replays.
// It remembers the pen and the colour it left, so a drawing only carries the commands
// that change something.
#include <cstdint>
#include <vector>

#include "Geometry.h"
#include "drawing/files/DrawingFormat.h"

namespace garmentia::wardrobe {

struct Pair {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Pair&, const Pair&) = default;
};

class DrawingBuilder {
  public:
    // Strokes a polyline with the square brush of the given size.
    void Stroke(const Path& path, int colour, int brushSize = 1);
    // Fills the area around seed with a colour, up to the border attribute.
    void Fill(Pt seed, int colour, int border);
    // Fills the area around seed with tile pattern `tile`, up to the border attribute.
    void TileFill(Pt seed, int tile, int border);
    // A filled round dot (the engine's disc of the given size).
    void Dot(Pt centre, int size, int colour);
    // Marks the end of a figure drawing streamed from its file.
    void EndFigure();
    const std::vector<Pair>& Pairs() const { return pairs_; }

  private:
    void MoveTo(Pt at);
    void SetColour(int colour);
    void LiftPen();
    void Command(int code, int argument); // colour digits have no PenCode of their own
    void Command(PenCode code, int argument);

    std::vector<Pair> pairs_;
    int colour_ = 15; // the engine's colour after its reset
    bool penDown_ = false;
    bool placed_ = false;
    Pt at_{};
};

} // namespace garmentia::wardrobe
