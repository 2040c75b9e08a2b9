#include "input/PointerImages.h"

#include <string>

#include "common/ErrorTrap.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

[[noreturn]] void EndWithFault(const std::string& fault) {
    throw GameEnded(1, std::string(PointerImageFile) + ": " + fault);
}

// The loaded data must be a sheet big enough for every picture, with all its rows there.
void CheckSheet(const ImageBlock& sheet) {
    const std::size_t loadedBytes = sheet.Words.size() * 2;
    if (loadedBytes < 4) EndWithFault("image data too short for its size words");
    const int width = sheet.Width(), height = sheet.Height();
    if (width < SheetMinWidth || height < SheetMinHeight)
        EndWithFault("sheet " + std::to_string(width) + " x " + std::to_string(height) +
                     " is smaller than " + std::to_string(SheetMinWidth) + " x " +
                     std::to_string(SheetMinHeight));
    if (ImageBlock::BytesFor(width, height) > loadedBytes)
        EndWithFault("image data shorter than its " + std::to_string(width) + " x " +
                     std::to_string(height) + " rows");
}

Point Corner(Point topLeft, int width, int height) {
    return {topLeft.X + width - 1, topLeft.Y + height - 1};
}

// Takes a pointer from the shown sheet, then clears its place with a second XOR put.
void CutPointer(InputState& state, Display& screen, Point place, ImageBlock& image) {
    Guard(state, screen.GetImage(place, Corner(place, PointerWidth, PointerHeight), image));
    Guard(state, screen.PutImage(place, image, RasterOp::Xor));
}

} // namespace

void SetUpPointerImages(InputState& state, ScreenServices& services) {
    // Empty words, so that the loaded length shows in their count.
    ImageBlock sheet;
    sheet.CapacityBytes = ImageSheetCapacityBytes;
    if (int error = services.LoadBitImage(PointerImageFile, sheet))
        EndWithFault(ErrorReport(error));
    CheckSheet(sheet);

    Display& screen = services.Screen;
    Guard(state, screen.PutImage(SheetOrigin, sheet, RasterOp::Xor));
    CutPointer(state, screen, GamePointerPlace, state.PointerImage);
    CutPointer(state, screen, ArtistPointerPlace, state.ArtistPointerImage);
    for (std::size_t icon = 0; icon < IconPlaces.size(); ++icon)
        Guard(state, screen.GetImage(IconPlaces[icon], Corner(IconPlaces[icon], IconSize, IconSize),
                                     state.FigureIcons[icon]));
    Guard(state, screen.GetImage(EmptyIconPlace, Corner(EmptyIconPlace, IconSize, IconSize),
                                 state.EmptyIconImage));
}

} // namespace garmentia
