#pragma once
// A contact sheet: a grid of stage pictures copied from the visible page, stretched
// upright so the pixels look as they do on a 4:3 screen.
#include <cstdint>
#include <string>
#include <vector>

#include "StageRender.h"

namespace garmentia::sheets {

class SheetCanvas {
  public:
    SheetCanvas(int columns, int rows);
    // Copies the stage of `side` from the display into cell (column, row).
    void CopyStage(const Display& display, const stage::StageSide& side, int column, int row);
    int Write(const std::string& path) const;

  private:
    int width_, height_;
    std::vector<std::uint32_t> rgb_;
};

} // namespace garmentia::sheets
