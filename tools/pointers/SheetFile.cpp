/*
 * Builds the pointer image file by painting on the screen and reading the result back. The
 * pointers and portraits go to fixed places on a cleared page, GetImage takes the rectangle that
 * holds the sheet, and its words are written out as bytes behind a seven-byte header.
 */
#include "SheetFile.h"

namespace garmentia::pointers {
namespace {

constexpr unsigned char BitImageMark = 253;

void PaintPointer(Display& screen, Point place, const PointerPicture& picture) {
    for (int y = 0; y < PointerHeight; ++y)
        for (int x = 0; x < PointerWidth; ++x)
            screen.SetPoint({place.X + x, place.Y + y},
                            PointerAttribute(
                                picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
}

void PaintPortrait(Display& screen, Point place, const Portrait& portrait) {
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x)
            screen.SetPoint({place.X + x, place.Y + y},
                            portrait[static_cast<std::size_t>(y * IconSize + x)]);
}

} // namespace

std::string ComposePointerFile(Display& screen, const std::array<Portrait, 8>& portraits) {
    // Leftovers from earlier drawing would otherwise be captured in the gaps between the pictures.
    screen.FilledBox({0, 0}, {Display::Width - 1, Display::Height - 1}, 0);
    PaintPointer(screen, GamePointerPlace, GamePointer);
    PaintPointer(screen, ArtistPointerPlace, ArtistPointer);
    for (std::size_t icon = 0; icon < portraits.size(); ++icon)
        PaintPortrait(screen, IconPlaces[icon], portraits[icon]);

    ImageBlock sheet(ImageSheetCapacityBytes);
    screen.GetImage(SheetOrigin,
                    {SheetOrigin.X + SheetMinWidth - 1, SheetOrigin.Y + SheetMinHeight - 1}, sheet);
    // The header has two bytes for the length, low byte first, so it must not exceed 65535: 1000
    // becomes 0xE8, 0x03.
    const std::size_t length = ImageBlock::BytesFor(SheetMinWidth, SheetMinHeight);
    // The mark, a saved segment and offset that loaders ignore, and the length.
    std::string file{static_cast<char>(BitImageMark), 0, 0, 0, 0, static_cast<char>(length & 0xFF),
                     static_cast<char>(length >> 8)};
    // Even positions take a word's low byte and odd ones its high byte, whatever the host's byte
    // order.
    for (std::size_t i = 0; i < length; ++i)
        file.push_back(static_cast<char>(sheet.Words[i / 2] >> (i % 2 ? 8 : 0)));
    return file;
}

} // namespace garmentia::pointers
