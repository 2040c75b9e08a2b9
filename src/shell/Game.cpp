#include "shell/Game.h"

#include <cmath>
#include <memory>
#include <ostream>

#include "platform/FileLayer.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/ErrorTrap.h"
#include "shell/MusicRefill.h"

namespace garmentia {
namespace {

constexpr int WavSampleRate = 44100;
constexpr int TitleForeground = 14, TitleBackground = 1;
constexpr int TitleRow = 5, TitleColumn = 5;
constexpr std::string_view EscKey = "\x1b";

Script LoadScript(const Options& options) {
    if (options.ScriptPath.empty()) return {};
    return ReadScriptFile(options.ScriptPath);
}

int PlayUntilEnd(ScreenServices& services, std::ostream& errors) {
    auto state = std::make_unique<GameState>();
    try {
        RunGame(*state, services);
    } catch (const GameEnded& ended) {
        if (ended.ExitStatus != 0 && *ended.what() != '\0') errors << ended.what() << '\n';
        return ended.ExitStatus;
    }
    return 0;
}

} // namespace

namespace {

// "QUIET" anywhere on the command line, even inside a longer word, starts the game silent.
void ReadSoundSetting(GameState& state, ScreenServices& services) {
    const bool quiet = services.CommandLine().find("QUIET") != std::string::npos;
    state.SoundLevel = quiet ? 0.0f : 2.0f;
}

// Background music for the title: one phrase now, and more whenever the queue runs low.
void StartTitleMusic(GameState& state, ScreenServices& services) {
    if (state.SoundLevel == 0.0f) return;
    services.MusicEventOn();
    MusicRefill(state, services);
    Guard(state, services.SetMusicEvent(5, [&state, &services] { MusicRefill(state, services); }));
}

} // namespace

// The title on the text screen, with its music, until Esc: what there is of the game so far.
void RunGame(GameState& state, ScreenServices& services) {
    ReadSoundSetting(state, services);
    Guard(state, services.Screen.SetTextMode(80, 0, 0));
    services.Randomize(std::fmod(std::nearbyint(services.Clock()), 1000.0));
    services.Screen.SetColour(TitleForeground, TitleBackground);
    Guard(state, services.Screen.Locate(TitleRow, TitleColumn));
    services.Screen.Print("  " + state.TitleText + "  ", false);
    StartTitleMusic(state, services);
    while (services.ReadKey() != EscKey) {
    }
    services.MusicEventOff();
}

int RunProgram(const Options& options, std::ostream& errors) {
    Script script;
    try {
        script = LoadScript(options);
    } catch (const ScriptError& error) {
        errors << error.what() << '\n';
        return 2;
    }
    HeadlessSettings settings;
    settings.MouseInstalled = !options.NoMouse;
    settings.ShotsFolder = options.ShotsFolder;
    HeadlessBackend backend(std::move(script), settings);
    return RunOnBackend(
        backend, [&backend](ScreenServices& services) { backend.Connect(services); }, [] {},
        options, errors);
}

int RunOnBackend(Backend& backend, const std::function<void(ScreenServices&)>& connect,
                 const std::function<void()>& disconnect, const Options& options,
                 std::ostream& errors) {
    DirectoryFileLayer files;
    ScreenServices services(backend, files, options.CommandLine());
    connect(services);
    if (options.Seed) {
        services.SetSeedSalt(*options.Seed);
        services.Randomize(0.0); // draws before the game's own seeding vary too
    }

    int status = PlayUntilEnd(services, errors);
    disconnect();
    services.Files.CloseAll();
    if (!options.WavPath.empty() &&
        !services.Audio.WriteWav(options.WavPath, WavSampleRate, services.Elapsed())) {
        errors << "cannot write the sound file " << options.WavPath << '\n';
        if (status == 0) status = 1;
    }
    return status;
}

} // namespace garmentia
