#pragma once
// What must hold at every pass of the main loop, whatever the player did. Each check names
// the first thing it finds broken ("" when all is well); MonkeyChecks runs them all from the
// loop watcher and throws MonkeyFault with the finding.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ScreenServices.h"
#include "shell/GameState.h"
#include "shell/MainLoop.h"

namespace garmentia {

enum class Side { G, B };

// At most one row per kind, only kinds of the side, rows 1..Count filled and the rest
// (row 0 included) empty, item indexes 0-9.
std::string WornListFault(const WornList& list, Side side);
// OpenCompartment with its label, both figures, both worn lists.
std::string StateFault(const GameState& state);
// The stage area of a side without a figure shows EmptyStageImage on the visible page;
// `scratch` is a display to unpack the image on.
std::string EmptyStageFault(const GameState& state, const Display& screen, Side side,
                            Display& scratch);

// Every file of a folder by its path, size and time of last writing.
using FolderListing = std::map<std::string, std::pair<std::uintmax_t, std::int64_t>>;
FolderListing ListFolder(const std::filesystem::path& folder);
// Changes from `before` to `now` that no import merge explains: a merge may change the item
// drawing file of a kind that had import files, and delete those import files.
std::string FolderFault(const FolderListing& before, const FolderListing& now);

class MonkeyChecks {
  public:
    explicit MonkeyChecks(std::filesystem::path gameFolder);
    void StartGame();
    void Watch(MainLoopMoment moment, const GameState& state, const ScreenServices& services);
    // Against the listing of the previous check, so a merge is allowed once per import.
    void CheckFiles();

  private:
    void CheckStage(const GameState& state, const ScreenServices& services);
    void CheckPointerGone(const ScreenServices& services) const;

    std::filesystem::path folder_;
    FolderListing listing_;
    Display scratch_;
    std::array<std::vector<std::uint8_t>, Display::PageCount> pagesAtHead_;
    // A side the artist mode may have painted on: its stage is not compared until its
    // figure is put away, which puts EmptyStageImage back.
    std::array<bool, 2> painted_{};
    std::array<int, 2> lastFigure_{};
};

} // namespace garmentia
