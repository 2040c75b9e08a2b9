/*
 * Saves the screen as a picture file when the keyboard holds a request for one, and tells the
 * player how it went. TakePictureIfAsked lifts the pointer off the screen, saves under a name made
 * from the clock, reports, and draws the pointer again. A failure is also shown on the command
 * row, whose pixels, colours and cursor are put back before the pointer returns.
 */
#include "library/PictureKey.h"

#include <cstdlib>

#include "common/ErrorTrap.h"
#include "common/PrintAt.h"
#include "library/Messages.h"
#include "library/MusicEffects.h"
#include "library/Timing.h"
#include "platform/PictureFile.h"
#include "platform/PicturesFolder.h"

namespace garmentia {
namespace {

constexpr int MessageColour = 10;
constexpr int RowTop = (CommandBarRow - 1) * 8, RowBottom = CommandBarRow * 8 - 1;

// The message stands on the command row for a while; then the row is as it was, along with
// the text colours and the cursor.
void ShowNotSaved(LibraryState& state, ScreenServices& services) {
    Display& screen = services.Screen;
    ImageBlock row(ImageBlock::BytesFor(Display::Width, RowBottom - RowTop + 1));
    // Must be read before the message is printed, since this copy is what restores the row
    // afterwards.
    Guard(state, screen.GetImage({0, RowTop}, {Display::LastX, RowBottom}, row));
    const int foreground = screen.Foreground(), background = screen.Background();
    const int cursorRow = screen.CursorRow(), cursorColumn = screen.CursorColumn();
    const bool cursorShown = screen.CursorVisible();

    AlertSound(state, services, state.SoundLevel);
    const auto length = static_cast<int>(PictureNotSavedMessage.size());
    screen.SetColour(MessageColour, -1);
    PrintAt(state, services, {CommandBarRow, MessageColumn(ScreenColumns, length)},
            " " + PictureNotSavedMessage + " ", false);
    Delay(services, 1.5_sec);

    Guard(state, screen.PutImage({0, RowTop}, row, RasterOp::Pset));
    screen.SetColour(foreground, background);
    Guard(state, screen.Locate(cursorRow, cursorColumn));
    screen.SetCursorVisible(cursorShown);
}

// A text too short for the piece gives zeros instead, so the file name keeps its shape.
std::string Digits(const std::string& text, std::size_t from, std::size_t count) {
    return text.size() >= from + count ? text.substr(from, count) : std::string(count, '0');
}

} // namespace

std::filesystem::path PictureFolderOf(const ScreenServices& services) {
    if (!services.PictureFolder.empty()) return services.PictureFolder;
    return UserPicturesFolder(std::getenv) / "Garmentia";
}

std::string PictureStem(const std::string& dateText, const std::string& timeText) {
    // Year first, so that names sort by time: "03-15-1991" and "09:05:30" give
    // "Garmentia-1991-03-15-09-05-30".
    return "Garmentia-" + Digits(dateText, 6, 4) + "-" + Digits(dateText, 0, 2) + "-" +
           Digits(dateText, 3, 2) + "-" + Digits(timeText, 0, 2) + "-" + Digits(timeText, 3, 2) +
           "-" + Digits(timeText, 6, 2);
}

bool TakePictureIfAsked(LibraryState& state, ScreenServices& services, const ImageBlock& pointer,
                        Point pointerAt) {
    if (!services.Keys.TakePictureRequest()) return false;
    Display& screen = services.Screen;
    // The pointer must be on the screen at this place when the function is called: a second Xor
    // takes it off, and the one at the end draws it again, whether or not the saving worked.
    Guard(state, screen.PutImage(pointerAt, pointer, RasterOp::Xor));
    std::filesystem::path written;
    const int error =
        SavePictureFile(screen, PictureFolderOf(services),
                        PictureStem(services.DateText(), services.TimeText()), written);
    services.ShowNotice(PictureNotice(error, written));
    if (error == 0) {
        services.ShowPictureSaved(written);
        ClickTimes(state, services, state.SoundLevel, 1.0f);
    } else
        ShowNotSaved(state, services);
    Guard(state, screen.PutImage(pointerAt, pointer, RasterOp::Xor));
    // True means that a request was dealt with, even if no file could be written.
    return true;
}

} // namespace garmentia
