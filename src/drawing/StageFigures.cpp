/*
 * Moves figures between the top shelf and the two stage areas. TakeFigure finds its side from
 * FigureX, blanks the shelf place, resets the pen, streams the figure file and captures the stage;
 * it reads the side's figure number, which must be set beforehand. PutFigureAway finds its side
 * from PointerX, restores the shelf picture, sets that number to 0 and clears the stage.
 */
#include "drawing/StageFigures.h"

#include <array>

#include "common/ErrorTrap.h"
#include "drawing/DrawingEngine.h"
#include "drawing/FigureStream.h"
#include "drawing/files/UnreadableFile.h"
#include "library/FlashMessage.h"
#include "library/MusicTune.h"

namespace garmentia {
namespace {

constexpr int FigureFileNumber = 1;
constexpr int TuneNotes = 6;
constexpr int NotFoundRow = 42;
constexpr int NotFoundColour = 10;

constexpr std::array<const char*, FiguresPerSide> FigureCodes{"RB", "SQ", "PY", "DG"};

bool IsFigure(int figure) {
    return figure >= 1 && figure <= FiguresPerSide;
}

void PlayFigureTune(DrawingState& state, ScreenServices& services) {
    PlayRandomTune(state, services, state.SoundLevel, TuneNotes, state.MusicPrefix, MusicTempo);
    // The prefix serves one tune; left in place, it would be passed to the next one as well.
    state.MusicPrefix.clear();
}

Point ShelfPlaceCorner(int place) {
    // The place is not checked here, so callers test the figure with IsFigure first.
    return {ShelfPictureX[static_cast<std::size_t>(place)], ShelfPictureY};
}

// A key typed while the figure is drawn is used up; only Esc means anything. Polls without
// yielding, as this runs between every two pairs of the drawing.
bool EscTyped(ScreenServices& services) {
    services.PollInput();
    const std::string key = services.Keys.Read();
    return key.size() == 1 && key[0] == EscKey;
}

// 0 when the figure was drawn to its end (or stopped by Esc).
int StreamFigureFile(DrawingState& state, ScreenServices& services, const std::string& name) {
    const ErrorTrap trap(state); // a missing or broken figure file is reported, not fatal
    int error = Guard(state, services.Files.Open(FigureFileNumber, name, FileMode::Input,
                                                 LargestFigureFileBytes));
    if (error == 0)
        error = StreamFigureDrawing(state, services, FigureFileNumber,
                                    [&services] { return EscTyped(services); });
    // Reached after a failed open as well, so each path closes the file number.
    services.Files.Close(FigureFileNumber);
    return error;
}

void ReportUnreadableFigure(DrawingState& state, ScreenServices& services,
                            const std::string& name) {
    state.MessageText = NotFoundOrCorruptMessage(name);
    FlashMessage(state, services, ScreenColumns, state.MessageText, NotFoundRow, state.SoundLevel,
                 NotFoundColour);
    state.MessageText.clear();
}

void TakeStageImage(DrawingState& state, ScreenServices& services, bool gSide) {
    const Point topLeft = gSide ? GStageTopLeft : BStageTopLeft;
    Guard(state, services.Screen.GetImage(topLeft, StageBottomRight(topLeft),
                                          gSide ? state.GStageImage : state.BStageImage));
}

} // namespace

int ShelfPlace(bool gSide, int figure) {
    // The B side is mirrored: of eight places, B figure 1 stands at 7 and B figure 4 at 4, while G
    // figure 3 stands at 2. FigureAtShelfPlace is the inverse and must change along with it: place
    // 5 gives B figure 3.
    return gSide ? figure - 1 : static_cast<int>(ShelfPictureX.size()) - figure;
}

ShelfFigure FigureAtShelfPlace(int place) {
    if (place < FiguresPerSide) return {true, place + 1};
    return {false, static_cast<int>(ShelfPictureX.size()) - place};
}

std::string FigureFileName(bool gSide, int figure) {
    // Keeps a number outside 1-4 from indexing past FigureCodes; G figure 2 gives "GARMGSQA.DWG".
    if (!IsFigure(figure)) return {};
    return std::string("GARM") + (gSide ? "G" : "B") +
           FigureCodes[static_cast<std::size_t>(figure - 1)] + "A.DWG";
}

void TakeFigure(DrawingState& state, ScreenServices& services) {
    services.Screen.ResetViewport();
    PlayFigureTune(state, services);
    // Any FigureX other than GFigureX counts as the B side.
    const bool gSide = state.FigureX == GFigureX;
    const int figure = gSide ? state.GFigure : state.BFigure;
    // Without a valid figure the tune has already played, but shelf, pen and stage stay untouched.
    if (!IsFigure(figure)) return;
    Guard(state, services.Screen.PutImage(ShelfPlaceCorner(ShelfPlace(gSide, figure)),
                                          state.EmptyIconImage, RasterOp::Pset));
    // Has to come before the streaming, so that the file starts with a fresh pen and with
    // ErrorCode at 0.
    ResetDrawingState(state);
    const std::string name = FigureFileName(gSide, figure);
    if (StreamFigureFile(state, services, name) != 0) ReportUnreadableFigure(state, services, name);
    // Taken even when the file broke off: a later put-away of a garment must bring back this
    // figure, not the picture of one that stood here before.
    TakeStageImage(state, services, gSide);
}

void PutFigureAway(DrawingState& state, ScreenServices& services) {
    PlayFigureTune(state, services);
    const bool gSide = state.PointerX < BShelfFirstX;
    // A reference, so that the 0 assigned below lands in the state.
    int& figure = gSide ? state.GFigure : state.BFigure;
    // XOR brings the picture back only on the place TakeFigure blanked; over a picture already
    // showing it would wipe it out. As the number becomes 0 afterwards, a second call skips this
    // step.
    if (IsFigure(figure))
        Guard(state, services.Screen.PutImage(
                         ShelfPlaceCorner(ShelfPlace(gSide, figure)),
                         state.FigureIcons[static_cast<std::size_t>(ShelfPlace(gSide, figure))],
                         RasterOp::Xor));
    figure = 0;
    // Runs even when no figure was on this side.
    Guard(state, services.Screen.PutImage(gSide ? GStageTopLeft : BStageTopLeft,
                                          state.EmptyStageImage, RasterOp::Pset));
}

} // namespace garmentia
