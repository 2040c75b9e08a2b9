/*
 * Judges the game's state, screen and folder at each pass of the main loop. The free functions
 * return the first fault as text, or an empty string, and MonkeyChecks::Watch turns a finding into
 * a MonkeyFault. At the head of a pass it copies both pages and checks state, stages and files;
 * when a command is chosen it compares the pages with those copies. The folder listing and the
 * notes on painted stages are carried from pass to pass, so the moments must arrive in the loop's
 * order.
 */
#include "monkey/play/MonkeyChecks.h"

#include <algorithm>
#include <cstring>

#include "clothing/KindSides.h"
#include "drawing/ClothingKinds.h"
#include "drawing/StageFigures.h"
#include "monkey/play/MonkeyBackend.h"
#include "shell/GameState.h"

namespace garmentia {
namespace {

constexpr Point StageTopLeft[] = {GStageTopLeft, BStageTopLeft};
// First and last kind of each side, both included. HatsKind is in both ranges because the two
// figures share that kind and divide its items between them.
constexpr int KindsOfSide[2][2] = {{1, HatsKind}, {HatsKind, KindCount}};

const char* SideName(Side side) {
    return side == Side::G ? "GWorn" : "BWorn";
}

int Index(Side side) {
    return side == Side::G ? 0 : 1;
}

std::string RowText(int row, const std::array<int, 2>& entry) {
    return "row " + std::to_string(row) + " (" + std::to_string(entry[0]) + ", " +
           std::to_string(entry[1]) + ")";
}

// The kind whose import files or item drawing file this is, or 0.
int KindOfImport(const std::string& name) {
    // Tries each kind with each of the ten digits an import file name can carry. Kind numbers
    // start at 1, which leaves 0 free to mean no match.
    for (const ClothingKindInfo& kind : ClothingKinds)
        for (int digit = 0; digit <= 9; ++digit)
            if (name == ImportFileName(kind.FileCode, digit)) return kind.Number;
    return 0;
}

int KindOfItemFile(const std::string& name) {
    for (const ClothingKindInfo& kind : ClothingKinds)
        if (name == ItemDrawingFileName(kind.FileCode)) return kind.Number;
    return 0;
}

} // namespace

std::string WornListFault(const WornList& list, Side side) {
    const std::string name = SideName(side);
    const int(&kinds)[2] = KindsOfSide[Index(side)];
    // A kind may be worn once, so the number of kinds in the range is also the largest count: for
    // G, kinds 1 to HatsKind allow HatsKind rows.
    if (list.Count < 0 || list.Count > kinds[1] - kinds[0] + 1)
        return name + " count " + std::to_string(list.Count);
    for (int row = 0; row < static_cast<int>(list.Rows.size()); ++row) {
        const auto& entry = list.Rows[static_cast<std::size_t>(row)];
        // Row 0 is never in use. With Count 2, rows 1 and 2 must hold garments, and row 0 and
        // those from 3 on must be {0, 0}.
        const bool used = row >= 1 && row <= list.Count;
        if (!used && entry != std::array<int, 2>{})
            return name + " " + RowText(row, entry) + " beyond count " + std::to_string(list.Count);
        if (!used) continue;
        if (entry[0] < kinds[0] || entry[0] > kinds[1] || entry[1] < 0 || entry[1] > 9)
            return name + " " + RowText(row, entry) + " is no garment of its side";
        // The two sides of != disagree when a G figure has an item above LastGHatItem or a B
        // figure has one up to it.
        if (entry[0] == HatsKind && (entry[1] <= LastGHatItem) != (side == Side::G))
            return name + " " + RowText(row, entry) + " is a hat of the other figure's half";
        // Starts at 1, as row 0 holds no garment; the rows before this one have already passed the
        // checks above.
        for (int earlier = 1; earlier < row; ++earlier)
            if (list.Rows[static_cast<std::size_t>(earlier)][0] == entry[0])
                return name + " " + RowText(row, entry) + " repeats the kind of row " +
                       std::to_string(earlier);
    }
    return "";
}

std::string StateFault(const GameState& state) {
    if (state.OpenCompartment < 0 || state.OpenCompartment > KindCount)
        return "OpenCompartment " + std::to_string(state.OpenCompartment);
    // Kinds count from 1 and the table from 0, so compartment 11 takes its label from entry 10.
    // With no compartment open the name must be empty. The range check above keeps the index
    // inside the table.
    const std::string_view label =
        state.OpenCompartment == 0
            ? std::string_view{}
            : ClothingKinds[static_cast<std::size_t>(state.OpenCompartment - 1)].Label;
    if (state.OpenCompartmentName != label)
        return "OpenCompartmentName \"" + state.OpenCompartmentName + "\" with compartment " +
               std::to_string(state.OpenCompartment);
    for (const auto& [figure, name] :
         {std::pair{state.GFigure, "GFigure"}, std::pair{state.BFigure, "BFigure"}})
        if (figure < 0 || figure > FiguresPerSide)
            return std::string(name) + " " + std::to_string(figure);
    std::string fault = WornListFault(state.GWorn, Side::G);
    if (fault.empty()) fault = WornListFault(state.BWorn, Side::B);
    return fault;
}

std::string EmptyStageFault(const GameState& state, const Display& screen, Side side,
                            Display& scratch) {
    const ImageBlock& image = state.EmptyStageImage;
    const Point topLeft = StageTopLeft[Index(side)];
    scratch.SetGraphicsMode(0, 0);
    // An image of width 0 holds no stage to compare with, and a result other than 0 means that
    // PutImage failed. Pset overwrites the whole area compared below, so whatever scratch held
    // before doesn't matter.
    if (image.Width() == 0 || scratch.PutImage(topLeft, image, RasterOp::Pset) != 0)
        return "EmptyStageImage cannot be put";
    const std::uint8_t* shown = screen.PageData(screen.VisiblePage());
    const std::uint8_t* empty = scratch.PageData(0);
    for (int y = topLeft.Y; y < topLeft.Y + image.Height(); ++y) {
        // A page has one byte per pixel, row after row, so the same offset fits both pages.
        const int at = y * Display::Width + topLeft.X;
        if (std::memcmp(shown + at, empty + at, static_cast<std::size_t>(image.Width())) != 0)
            return std::string("the empty ") + (side == Side::G ? "G" : "B") +
                   " stage differs from EmptyStageImage on row " + std::to_string(y);
    }
    return "";
}

FolderListing ListFolder(const std::filesystem::path& folder) {
    FolderListing listing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // The raw tick count is used just to see whether two times are equal, so its unit and
        // starting point don't matter.
        const auto written = entry.last_write_time().time_since_epoch().count();
        listing[std::filesystem::relative(entry.path(), folder).string()] = {
            entry.file_size(), static_cast<std::int64_t>(written)};
    }
    return listing;
}

std::string FolderFault(const FolderListing& before, const FolderListing& now) {
    // Taken from the earlier listing, because a merge deletes the import files that permit it.
    std::set<int> importedKinds;
    for (const auto& [name, stamp] : before)
        if (const int kind = KindOfImport(name); kind != 0) importedKinds.insert(kind);
    for (const auto& [name, stamp] : before) {
        const auto found = now.find(name);
        // A missing import file is accepted; any other missing file is a fault.
        if (found == now.end() && KindOfImport(name) == 0) return name + " was deleted";
        if (found == now.end() || found->second == stamp) continue;
        // A file that is no item drawing file gives kind 0, which is never in the set, so a change
        // to it is a fault. That includes an import file that was rewritten instead of deleted.
        if (!importedKinds.contains(KindOfItemFile(name))) return name + " was changed";
    }
    for (const auto& [name, stamp] : now)
        if (!before.contains(name)) return name + " was created";
    return "";
}

MonkeyChecks::MonkeyChecks(std::filesystem::path gameFolder)
    : folder_(std::move(gameFolder)), listing_(ListFolder(folder_)) {}

void MonkeyChecks::StartGame() {
    // A new game starts without figures or painting. The listing stays, since the next game plays
    // on in the same folder and must find its files as the last check saw them.
    painted_ = {};
    lastFigure_ = {};
}

void MonkeyChecks::Watch(MainLoopMoment moment, const GameState& state,
                         const ScreenServices& services) {
    if (moment == MainLoopMoment::CommandChosen) {
        CheckPointerGone(services);
        // Set for both sides, because the painting isn't tied to one stage. From the next head on,
        // their comparison is skipped.
        if (state.CommandLetter == "A") painted_ = {true, true};
        return;
    }
    // Copied before any check can throw, and on both pages, since the pointer may be drawn on
    // either.
    for (int page = 0; page < Display::PageCount; ++page) {
        const std::uint8_t* data = services.Screen.PageData(page);
        pagesAtHead_[static_cast<std::size_t>(page)].assign(data, data + Display::Width *
                                                                             Display::Height);
    }
    if (const std::string fault = StateFault(state); !fault.empty()) throw MonkeyFault(fault);
    CheckStage(state, services);
    CheckFiles();
}

void MonkeyChecks::CheckStage(const GameState& state, const ScreenServices& services) {
    for (const Side side : {Side::G, Side::B}) {
        const auto index = static_cast<std::size_t>(Index(side));
        const int figure = side == Side::G ? state.GFigure : state.BFigure;
        // Acts on the pass where a figure has just gone, say from 2 to 0: the stage was restored
        // and is compared at once. A side that had no figure before the painting stays exempt
        // until one has come and gone.
        if (figure == 0 && lastFigure_[index] != 0) painted_[index] = false;
        lastFigure_[index] = figure;
        if (figure != 0 || painted_[index]) continue;
        if (const std::string fault = EmptyStageFault(state, services.Screen, side, scratch_);
            !fault.empty())
            throw MonkeyFault(fault);
    }
}

// The pointer is drawn, moved and removed with XOR while the loop waits: once the command
// is chosen, both pages must be exactly as they were at the head of the pass.
void MonkeyChecks::CheckPointerGone(const ScreenServices& services) const {
    for (int page = 0; page < Display::PageCount; ++page) {
        const std::uint8_t* data = services.Screen.PageData(page);
        const auto& before = pagesAtHead_[static_cast<std::size_t>(page)];
        // The copy has exactly as many bytes as a page, so data can't be overrun. Before the first
        // head the copy is empty and nothing is compared.
        const auto mismatch = std::mismatch(before.begin(), before.end(), data);
        if (mismatch.first == before.end()) continue;
        const auto at = mismatch.first - before.begin();
        // The offset turns back into column and row: Width + 5 is reported as (5, 1).
        throw MonkeyFault("page " + std::to_string(page) + " keeps the pointer at (" +
                          std::to_string(at % Display::Width) + ", " +
                          std::to_string(at / Display::Width) + ")");
    }
}

void MonkeyChecks::CheckFiles() {
    FolderListing now = ListFolder(folder_);
    if (const std::string fault = FolderFault(listing_, now); !fault.empty())
        throw MonkeyFault("in the game's folder, " + fault);
    // Reached just when nothing was wrong. The new listing lacks the merged import file, so a
    // later change to the same item file counts as a fault.
    listing_ = std::move(now);
}

} // namespace garmentia
