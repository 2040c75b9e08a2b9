#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>

#include "platform/GameEnded.h"
#include "platform/InputRecorder.h"
#include "platform/NoticeOverlay.h"
#include "platform/ScreenServices.h"
#include "platform/WaitPacing.h"
#include "platform/WallClock.h"
#include "platform/WindowPlace.h"
#include "platform/sdl/QuietStandardError.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace garmentia {

namespace {

// A quiet wait lasts until the desktop's next event or a frame's time, so waits on the
// clock end a few milliseconds late at most.
constexpr int QuietWaitMilliseconds = 16;
// A minimised or hidden window has nothing to show: a yield then waits long for the
// desktop's next event. The game's waits end a little late meanwhile, which nobody sees.
constexpr int HiddenWaitMilliseconds = 100;

// A request to stop from outside (SIGTERM, SIGINT, SIGHUP) only sets this flag: the next
// poll of the game ends it as closing the window does, unwinding through the game's own
// code, so nothing is left half-written and no rewrite is cut.
volatile std::sig_atomic_t stopAsked = 0;

extern "C" void AskToStop(int) {
    stopAsked = 1;
}

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}

using SteadyClock = std::chrono::steady_clock;

// GARMENTIA_TEST_SLOW_DRAWING_MS: a test's stand-in for a slow machine. Each look of the
// game first sleeps that many milliseconds for every change of the screen since its last
// look (at most a quarter of a second), so the window's drawing takes real time and input
// comes while it goes on. Read from the environment rather than the command line so that
// no player meets it in --help, and only here: a headless run knows no real time to slow.
int SlowDrawingMilliseconds() {
    const char* value = std::getenv("GARMENTIA_TEST_SLOW_DRAWING_MS");
    if (value == nullptr) return 0;
    return std::clamp(std::atoi(value), 0, 1000);
}
constexpr std::uint64_t LongestSlowDrawingMilliseconds = 250;

bool DisplayNamed() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

// The game's clock is a virtual one that its readings move on to the real time, a whole
// millisecond or more at a time: each step is one a recording can note and a replay repeat
// (see platform/InputRecorder.h). It starts on the local calendar's whole second, and the
// real clock a fraction of a second before the start, so that its wall clock tells the time.
constexpr std::int64_t ClockStepMicroseconds = 1000;

struct SdlBackend::Devices {
    double IntoSecond = 0.0;
    VirtualClock GameClock{LocalCalendarStart(IntoSecond)};
    SteadyClock::time_point Start =
        SteadyClock::now() - std::chrono::duration_cast<SteadyClock::duration>(
                                 std::chrono::duration<double>(IntoSecond));
    SdlWindow Window;
    SdlInput Input{Window};
    std::unique_ptr<SdlAudio> Audio;
    WaitPacing Pacing;
    int SlowDrawing = SlowDrawingMilliseconds();
    std::uint64_t SeenChange = 0;

    double Seconds() const {
        return std::chrono::duration<double>(SteadyClock::now() - Start).count();
    }
    // Before a reading: the game clock takes up the real time once it is a millisecond or
    // more behind, and the recording notes the step.
    const VirtualClock& ReadGameClock(InputRecorder* recorder) {
        const auto now =
            std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - Start)
                .count();
        const std::int64_t behind = now - GameClock.ElapsedMicroseconds();
        if (behind >= ClockStepMicroseconds) {
            GameClock.Advance(behind);
            if (recorder != nullptr) recorder->NoteClockStep(GameClock);
        }
        return GameClock;
    }
};

SdlBackend::SdlBackend(const SdlSettings& settings) : settings_(settings) {}

SdlBackend::~SdlBackend() {
    if (devices_) {
        // A move or a resize may not have been read yet (a SIGTERM is taken at the game's
        // next look, before the desktop's notices): the place is as the desktop has it now.
        SDL_PumpEvents();
        const auto place = devices_->Window.Place();
        if (place) WriteWindowPlace(WindowPlaceFolder(), *place);
    }
    devices_.reset();
    SDL_Quit();
}

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlSettings& settings, std::string& failure) {
    if (!DisplayNamed()) {
        failure = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                  "use --headless to run without one";
        return nullptr;
    }
    // Only a desktop will do: SDL would otherwise fall back to drawing off screen, and the
    // game would run unseen. SDL_VIDEODRIVER in the environment still decides if set.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // SDL's own handlers would turn the signals into a quit event that waits its turn
    // behind the queue; the game's handler below ends the game at its next poll.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The desktop ties a window to its launcher by the window's class (X11) or app id
    // (Wayland): both are the desktop entry's name, which its StartupWMClass repeats. The
    // SDL of Debian 12 (2.26) reads them from the environment only.
    setenv("SDL_VIDEO_X11_WMCLASS", GARMENTIA_APP_ID, 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", GARMENTIA_APP_ID, 1);
    CatchStopSignals();
    bool started = false;
    {
        const QuietStandardError quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!started) {
        failure = std::string("cannot open a window on the desktop (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<SdlBackend> backend(new SdlBackend(settings));
    backend->devices_ = std::make_unique<Devices>();
    std::string reason;
    const WindowSettings window{settings.Fullscreen, settings.Scale,
                                ReadWindowPlace(WindowPlaceFolder())};
    if (!backend->devices_->Window.Open(window, reason)) {
        failure = "cannot open a window: " + reason;
        return nullptr;
    }
    return backend;
}

std::string SdlBackend::Connect(ScreenServices& services) {
    services.Mouse.Installed = settings_.MouseInstalled;
    // The window remembers the player's last F9; --little-hands turns it on regardless.
    if (ReadLittleHandsChoice(WindowPlaceFolder()).value_or(false)) services.LittleHands = true;
    keptSound_ = services.SoundChoice = ReadSoundChoice(WindowPlaceFolder());
    // So does the last F10, unless the command line chose switch play itself.
    if (services.Switch.Switches == 0)
        services.Switch = ReadSwitchChoice(WindowPlaceFolder()).value_or(services.Switch);
    if (!settings_.Audio) return "";
    Devices& devices = *devices_;
    devices.Audio =
        std::make_unique<SdlAudio>(services.Audio, [&devices] { return devices.Seconds(); });
    std::string reason;
    if (devices.Audio->Start(reason)) return "";
    devices.Audio.reset();
    return "no sound device (" + reason + "); playing silently";
}

void SdlBackend::Disconnect() {
    devices_->Audio.reset();
}

double SdlBackend::ElapsedSeconds() {
    return devices_->ReadGameClock(Recorder()).ElapsedSeconds();
}

double SdlBackend::SecondsSinceMidnight() {
    return devices_->ReadGameClock(Recorder()).SecondsSinceMidnight();
}

std::string SdlBackend::DateText() {
    return devices_->ReadGameClock(Recorder()).DateText();
}

std::string SdlBackend::TimeText() {
    return devices_->ReadGameClock(Recorder()).TimeText();
}

void SdlBackend::BeginLook(const ScreenServices& services) {
    Devices& devices = *devices_;
    if (Recorder() != nullptr) Recorder()->NoteLook(devices.GameClock);
    if (devices.SlowDrawing == 0) return;
    const std::uint64_t changes = services.Screen.ChangeCount() - devices.SeenChange;
    devices.SeenChange = services.Screen.ChangeCount();
    const std::uint64_t sleep = std::min(changes * static_cast<std::uint64_t>(devices.SlowDrawing),
                                         LongestSlowDrawingMilliseconds);
    if (sleep > 0) SDL_Delay(static_cast<Uint32>(sleep));
}

void SdlBackend::Yield(ScreenServices& services) {
    BeginLook(services);
    ReadDevices(services);
    Devices& devices = *devices_;
    if (devices.Input.Hidden()) {
        // Without taking the event: the next pump delivers it in order.
        SDL_WaitEventTimeout(nullptr, HiddenWaitMilliseconds);
    } else if (devices.Pacing.Quiet(devices.Seconds())) {
        SDL_WaitEventTimeout(nullptr, QuietWaitMilliseconds);
    } else {
        SDL_Delay(WaitPacing::BusySleepMilliseconds);
    }
}

void SdlBackend::PollInput(ScreenServices& services) {
    BeginLook(services);
    ReadDevices(services);
}

void SdlBackend::ReadDevices(ScreenServices& services) {
    if (stopAsked != 0) throw GameEnded(0, "");
    Devices& devices = *devices_;
    const double now = devices.Seconds();
    if (!devices.Pacing.TakeReading(now)) return;
    const bool input = devices.Input.Pump(services, Recorder(), now);
    // An unplugged sound device plays nothing more; the game goes on silently.
    if (devices.Input.TakeAudioDeviceLost()) devices.Audio.reset();
    devices.Pacing.NoteReading(input, services.Screen, now);
    KeepSoundChoice(services);
    devices.Window.EndNoticeIfDue(now);
    if (!devices.Input.Hidden()) devices.Window.PresentIfDue(services.Screen, now);
}

// The player's choice is kept as soon as it is made, as F9's is: a game that is killed
// still starts the next time as the player left it. A folder that cannot be written is
// tried again at the next change only, not at every poll.
void SdlBackend::KeepSoundChoice(const ScreenServices& services) {
    if (!services.SoundChoice || services.SoundChoice == keptSound_) return;
    keptSound_ = services.SoundChoice;
    WriteSoundChoice(WindowPlaceFolder(), *services.SoundChoice);
}

void SdlBackend::ShowNotice(const std::string& text) {
    devices_->Window.ShowNotice(text, devices_->Seconds());
}

void SdlBackend::ShowPictureSaved(const std::filesystem::path& written) {
    const char* home = std::getenv("HOME");
    devices_->Window.ShowOverlay(RenderOverlay(PictureSavedLines(written, home ? home : "")),
                                 devices_->Seconds());
}

} // namespace garmentia
