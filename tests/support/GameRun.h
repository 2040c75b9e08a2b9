#pragma once
// A whole game, played headless by a script in a folder of its own: a copy of data/ (or an
// empty folder) under the build tree, named by the caller (give each case its own name, as
// ctest runs cases in parallel). After Play() the final state, screen, sound log, shots, exit
// status and the standard-error text are there to look at.
//
//   GameRun run("EscEndsTheGame");                // a copy of data/
//   run.Remove("GARMCSR.GRH");                    // break it as the case needs
//   run.Play("wait 10\nkey n\nwait 1\nshot closet.png\nkey Esc\n", {"quiet"});
//   EXPECT_EQ(run.ExitStatus, 0);
//   EXPECT_EQ(run.Services().Screen.TextColumns(), 80);
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileLayer.h"
#include "platform/ScreenServices.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/GameState.h"

namespace garmentia {

enum class GameFolder { DataCopy, Empty };

class GameRun {
  public:
    explicit GameRun(const std::string& caseName, GameFolder contents = GameFolder::DataCopy,
                     HeadlessSettings settings = {});
    ~GameRun();

    std::filesystem::path Folder;      // the run's current directory
    std::filesystem::path ShotsFolder; // Folder / "shots"
    HeadlessSettings Settings;

    void Remove(const std::string& name);
    void Write(const std::string& name, std::string_view contents);
    // Names and sizes of every file in Folder, to see that a run wrote nothing.
    std::vector<std::pair<std::string, std::uintmax_t>> Listing() const;

    // The --little-hands option.
    bool LittleHands = false;
    // The sound choice a window kept from its last start.
    std::optional<bool> SoundChoice;
    // How long the clock has run when the game starts, as a window takes time to open.
    double OpeningSeconds = 0.0;
    // When set, the run's input is recorded there as --record records it.
    std::filesystem::path RecordPath;

    // Called after every wait step of the run (1 virtual ms), to watch the screen as it goes.
    std::function<void(ScreenServices&, double elapsedSeconds)> OnStep;

    // Plays the whole game once; `words` form the game's command line.
    void Play(std::string_view script, const std::vector<std::string>& words = {});

    int ExitStatus = -1;
    std::string Errors; // what the run wrote to standard error
    GameState& State() { return *state_; }
    ScreenServices& Services() { return *services_; }
    HeadlessBackend& Backend() { return *backend_; }
    double ElapsedSeconds() const;

  private:
    class WatchedBackend;
    std::unique_ptr<HeadlessBackend> backend_;
    std::unique_ptr<WatchedBackend> watched_;
    std::unique_ptr<DirectoryFileLayer> files_;
    std::unique_ptr<ScreenServices> services_;
    std::unique_ptr<GameState> state_;
};

} // namespace garmentia
