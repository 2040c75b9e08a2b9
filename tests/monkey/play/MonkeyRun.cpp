#include "monkey/play/MonkeyRun.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "drawing/ClothingKinds.h"
#include "monkey/play/MonkeyBackend.h"
#include "monkey/play/MonkeyChecks.h"
#include "platform/FileLayer.h"
#include "platform/GameEnded.h"
#include "platform/PngWriter.h"
#include "shell/Game.h"
#include "shell/GameState.h"
#include "support/GameRun.h"
#include "support/WholeFile.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

// Real seconds in which the game must call its backend at least once. Even the sanitizer
// build draws the slowest command in well under a second.
constexpr auto WallHangLimit = std::chrono::seconds(120);

// An import file made of a record of the kind's own drawing file: a garment that is drawn
// like the shipped ones, so only the merge is new.
std::string ImportFromRecord(const std::string& itemFile, int record) {
    constexpr std::string_view EndMarker = "<END>";
    std::size_t start = itemFile.find('\n') + 1;
    for (int skipped = 0; skipped < record; ++skipped)
        start = itemFile.find(EndMarker, start) + EndMarker.size();
    start = itemFile.find_first_not_of("\r\n", start);
    const std::size_t end = itemFile.find(EndMarker, start) + EndMarker.size();
    return "Monkey import\r\n" + itemFile.substr(start, end - start) + "\r\n";
}

// A game that hangs without calling the backend cannot be stopped from inside; this thread
// reports the seed and the event and aborts.
class Watchdog {
  public:
    Watchdog(const MonkeyBackend& backend, std::uint64_t seed)
        : thread_([this, &backend, seed] { Run(backend, seed); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

  private:
    void Run(const MonkeyBackend& backend, std::uint64_t seed) {
        std::unique_lock lock(mutex_);
        std::uint64_t calls = backend.Calls().load();
        while (!wake_.wait_for(lock, WallHangLimit, [this] { return done_; })) {
            const std::uint64_t now = backend.Calls().load();
            if (now != calls) {
                calls = now;
                continue;
            }
            std::fprintf(stderr,
                         "monkey seed %llu: the game stopped calling its backend after "
                         "event %lld\n",
                         static_cast<unsigned long long>(seed),
                         static_cast<long long>(backend.EventsDelivered()));
            std::abort();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// The watcher is the game's one global hook; it is taken back whatever ends the run.
class LoopWatch {
  public:
    explicit LoopWatch(MainLoopWatcher watcher) { WatchMainLoop(std::move(watcher)); }
    ~LoopWatch() { WatchMainLoop({}); }
    LoopWatch(const LoopWatch&) = delete;
    LoopWatch& operator=(const LoopWatch&) = delete;
};

// One game from start-up to its end; true when the stream ran out.
bool PlayOneGame(MonkeyBackend& backend, DirectoryFileLayer& files, const fs::path& picturesFolder,
                 MonkeyReport& report) {
    ScreenServices services(backend, files);
    services.Mouse.Installed = true;
    services.PictureFolder = picturesFolder;
    auto state = std::make_unique<GameState>();
    ++report.Games;
    backend.NoteLoopPass();
    try {
        RunGame(*state, services);
    } catch (const GameEnded& ended) {
        services.Files.CloseAll();
        if (ended.ExitStatus != 0)
            throw MonkeyFault("the game ended with status " + std::to_string(ended.ExitStatus) +
                              ": " + ended.what());
        return false;
    } catch (const MonkeyStreamEnded&) {
        services.Files.CloseAll();
        return true;
    }
    return false; // RunGame leaves only by throwing
}

std::string DescribeFault(const MonkeyReport& report, const std::string& fault) {
    return "monkey seed " + std::to_string(report.Seed) + ", event " +
           std::to_string(report.Events) + " (game " + std::to_string(report.Games) + ", " +
           std::to_string(static_cast<long long>(report.VirtualSeconds)) + " s of play): " + fault +
           "\n  to play it again alone: GARMENTIA_MONKEY_SEED=" + std::to_string(report.Seed) +
           " GARMENTIA_MONKEY_EVENTS=" + std::to_string(report.Events + 1) +
           " build/garmentia_tests --gtest_filter='*MonkeyPlay*' (or build/monkey_soak)";
}

} // namespace

MonkeyReport PlayMonkey(std::uint64_t seed, std::int64_t eventCount, const std::string& caseName) {
    const auto started = std::chrono::steady_clock::now();
    GameRun folder(caseName);
    // An import file for every kind, so that whatever kind is loaded first merges one.
    for (const ClothingKindInfo& kind : ClothingKinds)
        folder.Write(
            ImportFileName(kind.FileCode, 4),
            ImportFromRecord(ReadWholeFile(folder.Folder / ItemDrawingFileName(kind.FileCode)), 4));
    const fs::path pictures = folder.Folder.string() + "-pictures";
    fs::remove_all(pictures);

    const fs::path faultPicture = folder.Folder.string() + "-fault.png";
    fs::remove(faultPicture);
    MonkeyReport report;
    report.Seed = seed;
    MonkeyBackend backend(seed, eventCount);
    DirectoryFileLayer files(folder.Folder.string());
    MonkeyChecks checks(folder.Folder);
    LoopWatch watch(
        [&](MainLoopMoment moment, const GameState& state, const ScreenServices& services) {
            if (moment == MainLoopMoment::Head) {
                ++report.Passes;
                report.PassesWithFigure += state.GFigure != 0 || state.BFigure != 0;
                report.PassesWithOpenDoor += state.OpenCompartment != 0;
                report.PassesWearing += state.GWorn.Count + state.BWorn.Count > 0;
                backend.NoteLoopPass();
            }
            try {
                checks.Watch(moment, state, services);
            } catch (const MonkeyFault&) {
                // The picture the fault was found on, to look at.
                (void)WriteVisiblePagePng(faultPicture.string(), services.Screen);
                throw;
            }
        });
    Watchdog watchdog(backend, seed);
    try {
        for (bool ended = false; !ended;) {
            checks.StartGame();
            ended = PlayOneGame(backend, files, pictures, report);
        }
        checks.CheckFiles();
    } catch (const MonkeyFault& fault) {
        report.Events = backend.EventsDelivered();
        report.VirtualSeconds = backend.Clock().ElapsedSeconds();
        report.Fault = DescribeFault(report, fault.what());
    }
    report.Events = backend.EventsDelivered();
    report.VirtualSeconds = backend.Clock().ElapsedSeconds();
    report.WallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (report.Fault.empty()) fs::remove_all(pictures);
    return report;
}

std::uint64_t MonkeySeedFromEnvironment(std::uint64_t fallback) {
    const char* text = std::getenv("GARMENTIA_MONKEY_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : fallback;
}

std::int64_t MonkeyEventsFromEnvironment(std::int64_t fallback) {
    const char* text = std::getenv("GARMENTIA_MONKEY_EVENTS");
    return text != nullptr ? std::strtoll(text, nullptr, 10) : fallback;
}

} // namespace garmentia
