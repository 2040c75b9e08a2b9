#include "shell/Game.h"

#include <memory>
#include <ostream>
#include <string>

#include "common/ErrorTrap.h"
#include "platform/FileLayer.h"
#include "platform/InputRecorder.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/MainLoop.h"
#include "shell/StartUp.h"

namespace garmentia {
namespace {

constexpr int WavSampleRate = 44100;

Script LoadScript(const Options& options) {
    if (options.ScriptPath.empty()) return {};
    return ReadScriptFile(options.ScriptPath);
}

// What a replay of a recording needs to know besides the input.
std::string RecordingHeading(const Options& options, const ScreenServices& services) {
    std::string heading = options.Headless ? "headless" : "in the window";
    if (options.Seed) heading += ", --seed " + std::to_string(*options.Seed);
    if (options.NoMouse) heading += ", --no-mouse";
    if (!options.Words.empty()) heading += ", words: " + options.CommandLine();
    // The window's kept "off" starts the game as the word does, and the title's silence
    // draws no random numbers for its tunes: the replay needs the word.
    if (services.SoundChoice == std::optional(false)) heading += ", silent at the start (QUIET)";
    return heading;
}

} // namespace

int PlayToTheEnd(GameState& state, ScreenServices& services, std::ostream& errors,
                 const std::string& report) {
    try {
        RunGame(state, services);
    } catch (const GameEnded& ended) {
        // A given report replaces the exception's text but not its status; an exit with status 0
        // prints neither.
        const std::string said = report.empty() ? ended.what() : report;
        if (ended.ExitStatus != 0 && !said.empty()) errors << said << '\n';
        return ended.ExitStatus;
    }
    return 0;
}

// The whole game: the start-up, then the command loop, which ends only through ExitGame.
void RunGame(GameState& state, ScreenServices& services) {
    StartUp(state, services);
    MainLoop(state, services);
}

int RunProgram(const Options& options, std::ostream& errors) {
    Script script;
    try {
        // Read before any backend exists, so a script error leaves nothing to disconnect.
        script = LoadScript(options);
    } catch (const ScriptError& error) {
        errors << error.what() << '\n';
        return 2;
    }
    HeadlessSettings settings;
    settings.MouseInstalled = !options.NoMouse;
    settings.ShotsFolder = options.ShotsFolder;
    HeadlessBackend backend(std::move(script), settings);
    return RunOnBackend(backend, options, errors);
}

void RecordSession(Backend& backend, InputRecorder& recorder, const ScreenServices& services) {
    backend.RecordInto(&recorder);
    // A replay started without the option still plays the way this session did.
    if (services.LittleHands) recorder.NoteLittleHands(true);
    if (services.Switch.Switches != 0) recorder.NoteSwitch(services.Switch);
}

int RunOnBackend(Backend& backend, const Options& options, std::ostream& errors) {
    DirectoryFileLayer files;
    ScreenServices services(backend, files, options.CommandLine());
    services.LittleHands = options.LittleHands;
    services.Switch = options.Switch;
    const std::string note = backend.Connect(services);
    if (!note.empty()) errors << "garmentia: " << note << '\n';
    if (options.Seed) services.SetSeedSalt(*options.Seed);

    InputRecorder recorder;
    if (!options.RecordPath.empty()) {
        std::string failure;
        if (!recorder.Open(options.RecordPath, RecordingHeading(options, services), failure)) {
            errors << failure << '\n';
            backend.Disconnect();
            return 1;
        }
        RecordSession(backend, recorder, services);
    }

    // The sound file is written as the run goes, so a run of any length fits in memory.
    if (!options.WavPath.empty() && !services.Audio.StartWav(options.WavPath, WavSampleRate,
                                                             [&errors](const std::string& notice) {
                                                                 errors << notice << '\n';
                                                             })) {
        backend.Disconnect();
        errors << "cannot write the sound file " << options.WavPath << '\n';
        return 1;
    }
    auto state = std::make_unique<GameState>();
    int status = PlayToTheEnd(*state, services, errors, options.NoDataReport);
    const bool recorded = recorder.Finish();
    backend.RecordInto(nullptr);
    backend.Disconnect();
    services.Files.CloseAll();
    if (!recorded) {
        errors << "cannot write the recording " << options.RecordPath << '\n';
        if (status == 0) status = 1;
    }
    if (!options.WavPath.empty() && !services.Audio.FinishWav(services.Elapsed())) {
        errors << "cannot write the sound file " << options.WavPath << '\n';
        if (status == 0) status = 1;
    }
    return status;
}

} // namespace garmentia
