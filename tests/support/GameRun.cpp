#include "support/GameRun.h"
#include "shell/GameState.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "shell/Game.h"
#include "shell/Options.h"
#include "support/Paths.h"

namespace garmentia {

namespace fs = std::filesystem;

// The headless backend with the test's watcher called after each of its wait steps.
class GameRun::WatchedBackend final : public garmentia::Backend {
  public:
    WatchedBackend(HeadlessBackend& inner, const GameRun& run) : inner_(inner), run_(run) {}
    double ElapsedSeconds() override { return inner_.ElapsedSeconds(); }
    double SecondsSinceMidnight() override { return inner_.SecondsSinceMidnight(); }
    std::string DateText() override { return inner_.DateText(); }
    std::string TimeText() override { return inner_.TimeText(); }
    void PollInput(ScreenServices& services) override { inner_.PollInput(services); }
    void Yield(ScreenServices& services) override {
        inner_.Yield(services);
        if (run_.OnStep) run_.OnStep(services, inner_.ElapsedSeconds());
    }

  private:
    HeadlessBackend& inner_;
    const GameRun& run_;
};

GameRun::~GameRun() = default;

GameRun::GameRun(const std::string& caseName, GameFolder contents, HeadlessSettings settings)
    : Settings(std::move(settings)) {
    Folder = BinaryDir() / "game-runs" / caseName;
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
    std::sort(files.begin(), files.end());
    return files;
}

void GameRun::Play(std::string_view script, const std::vector<std::string>& words) {
    Options options;
    options.Words = words;
    backend_ = std::make_unique<HeadlessBackend>(ParseScript(script), Settings);
    watched_ = std::make_unique<WatchedBackend>(*backend_, *this);
    files_ = std::make_unique<DirectoryFileLayer>(Folder.string());
    services_ = std::make_unique<ScreenServices>(*watched_, *files_, options.CommandLine());
    backend_->Connect(*services_);
    state_ = std::make_unique<GameState>();
    std::ostringstream errors;
    ExitStatus = PlayToTheEnd(*state_, *services_, errors);
    Errors = errors.str();
}

double GameRun::ElapsedSeconds() const {
    return static_cast<double>(backend_->ElapsedMicroseconds()) / 1e6;
}

} // namespace garmentia
