#include "support/GameRun.h"
#include "shell/GameState.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/InputRecorder.h"
#include "shell/Game.h"
#include "shell/Options.h"
#include "support/Paths.h"

namespace garmentia {

namespace fs = std::filesystem;

// The headless backend with the test's watcher called after each of its wait steps. Every
// other call goes on to it unchanged, or a run through the watcher would not be the headless
// run it stands for (a replay that lost its recorded seeds would still pass).
class GameRun::WatchedBackend final : public VirtualTimeBackend {
  public:
    WatchedBackend(HeadlessBackend& inner, const GameRun& run)
        : VirtualTimeBackend(inner.Clock()), inner_(inner), run_(run) {}
    std::string Connect(ScreenServices& services) override { return inner_.Connect(services); }
    void Disconnect() override { inner_.Disconnect(); }
    bool SupportsPalette() const override { return inner_.SupportsPalette(); }
    double ReplayedSeed(double clockSeed) override { return inner_.ReplayedSeed(clockSeed); }
    bool ReplayedMusicEvent(bool queueLow, std::uint64_t draws) override {
        return inner_.ReplayedMusicEvent(queueLow, draws);
    }
    void PollInput(ScreenServices& services) override { inner_.PollInput(services); }
    void Yield(ScreenServices& services) override {
        // The inner wait comes first, so OnStep sees the screen and the time as they are after the
        // step.
        inner_.Yield(services);
        if (run_.OnStep) run_.OnStep(services, Clock().ElapsedSeconds());
    }

  private:
    HeadlessBackend& inner_;
    const GameRun& run_;
};

// Defaulted here, not in the header, because unique_ptr can delete a WatchedBackend only where
// that class is complete.
GameRun::~GameRun() = default;

GameRun::GameRun(const std::string& caseName, GameFolder contents, HeadlessSettings settings)
    : Settings(std::move(settings)) {
    Folder = GameRunsDir() / caseName;
    ShotsFolder = Folder / "shots";
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    if (contents == GameFolder::DataCopy) fs::copy(DataDir(), Folder, fs::copy_options::recursive);
    Settings.ShotsFolder = ShotsFolder;
}

void GameRun::Remove(const std::string& name) {
    fs::remove(Folder / name);
}

void GameRun::Write(const std::string& name, std::string_view contents) {
    std::ofstream(Folder / name, std::ios::binary) << contents;
}

std::vector<std::pair<std::string, std::uintmax_t>> GameRun::Listing() const {
    std::vector<std::pair<std::string, std::uintmax_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(Folder))
        if (entry.is_regular_file())
            files.emplace_back(fs::relative(entry.path(), Folder).string(), entry.file_size());
    // Directory iteration has no set order; sorting lets two listings be compared with ==.
    std::sort(files.begin(), files.end());
    return files;
}

void GameRun::Play(std::string_view script, const std::vector<std::string>& words) {
    Options options;
    options.Words = words;
    backend_ = std::make_unique<HeadlessBackend>(ParseScript(script), Settings);
    backend_->Clock().Advance(std::llround(OpeningSeconds * 1e6));
    watched_ = std::make_unique<WatchedBackend>(*backend_, *this);
    files_ = std::make_unique<DirectoryFileLayer>(Folder.string());
    services_ = std::make_unique<ScreenServices>(*watched_, *files_, options.CommandLine());
    // In the program's order: the option first, then what the backend brings (a replay's
    // recorded choice).
    services_->LittleHands = LittleHands;
    services_->SoundChoice = SoundChoice;
    watched_->Connect(*services_);
    state_ = std::make_unique<GameState>();
    InputRecorder recorder;
    if (!RecordPath.empty()) {
        std::string failure;
        if (!recorder.Open(RecordPath.string(), "by a test", failure))
            throw std::runtime_error(failure);
        // The headless backend notes the input it delivers, the watcher what the game asks.
        backend_->RecordInto(&recorder);
        RecordSession(*watched_, recorder, *services_);
    }
    std::ostringstream errors;
    ExitStatus = PlayToTheEnd(*state_, *services_, errors);
    if (!recorder.Finish()) throw std::runtime_error("the recording failed");
    watched_->Disconnect();
    Errors = errors.str();
}

double GameRun::ElapsedSeconds() const {
    return backend_->Clock().ElapsedSeconds();
}

} // namespace garmentia
