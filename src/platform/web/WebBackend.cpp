#include "platform/web/WebBackend.h"

#include <emscripten.h>

#include "platform/ScreenServices.h"
#include "platform/TextCursor.h"
#include "platform/WallClock.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebPage.h"

namespace garmentia {

namespace {

// A quiet wait on the clock lasts until the page's next event, at most this long, so it
// ends this late at most.
constexpr int QuietWaitMilliseconds = 50;
// A quiet wait that no clock can end lasts until the page's next event, however long.
constexpr int UntilAnEvent = -1;
// A loop that only polls must still let the page draw and take events: after this long
// without a turn, a poll hands the browser one.
constexpr double LongestTurnSeconds = 0.04;

// Hands the browser control until the page queues an event or the time is up (never, for
// UntilAnEvent).
EM_ASYNC_JS(void, WaitForPageEvent, (int milliseconds),
            { await Module.garmentia.nextEventWithin(milliseconds < 0 ? null : milliseconds); });

EM_JS(void, SoundComingOnPage, (), { Module.garmentia.soundComing(); });

// The page's "Little hands" box, as the game starts (1 checked).
EM_JS(int, PageLittleHands, (), { return Module.garmentia.littleHands() ? 1 : 0; });

// The page's "Switch" box, as the game starts: switches (0-2) and the scan interval in ms.
EM_JS(int, PageSwitches, (), { return Module.garmentia.switchPlay().switches; });
EM_JS(int, PageScanMilliseconds, (), { return Module.garmentia.switchPlay().milliseconds; });

// The text screen's cursor blinks on its own, which a wait must show.
bool CursorBlinks(const Display& screen, double nowSeconds) {
    return TextCursorLit(screen, nowSeconds) !=
           TextCursorLit(screen, nowSeconds + CursorBlinkSeconds);
}

} // namespace

WebBackend::WebBackend()
    : startMilliseconds_(emscripten_get_now()), canvas_(std::make_unique<WebCanvas>()),
      input_(std::make_unique<WebInput>()) {}

WebBackend::~WebBackend() = default;

std::string WebBackend::Connect(ScreenServices& services) {
    services.Mouse.Installed = true;
    if (PageLittleHands() != 0) services.LittleHands = true;
    if (PageSwitches() != 0) {
        services.Switch.Switches = PageSwitches();
        const double seconds = PageScanMilliseconds() / 1000.0;
        if (ScanSecondsAllowed(seconds)) services.Switch.ScanSeconds = seconds;
    }
    services.PictureFolder = PageFolder::Pictures;
    audio_ = std::make_unique<WebAudio>(services.Audio, [this] { return Seconds(); });
    return "";
}

void WebBackend::Disconnect() {
    audio_.reset();
}

double WebBackend::Seconds() const {
    return (emscripten_get_now() - startMilliseconds_) / 1000.0;
}

double WebBackend::ElapsedSeconds() {
    clockRead_ = true;
    return Seconds();
}

double WebBackend::SecondsSinceMidnight() {
    clockRead_ = true;
    return LocalSecondsSinceMidnight();
}

std::string WebBackend::DateText() {
    return LocalDateText();
}

std::string WebBackend::TimeText() {
    return LocalTimeText();
}

void WebBackend::Yield(ScreenServices& services) {
    PollInput(services);
    const double now = Seconds();
    if (pacing_.Quiet(now)) {
        const bool timed = clockRead_ || CursorBlinks(services.Screen, now);
        WaitForPageEvent(timed ? QuietWaitMilliseconds : UntilAnEvent);
        lastBrowserTurnSeconds_ = Seconds();
    } else {
        HandToBrowser(WaitPacing::BusySleepMilliseconds);
    }
    clockRead_ = false;
}

void WebBackend::PollInput(ScreenServices& services) {
    const double now = Seconds();
    if (pacing_.TakeReading(now)) {
        pacing_.NoteReading(input_->Pump(services, now), services.Screen, now);
        canvas_->PresentIfDue(services.Screen, now);
        AnnounceSound(services, now);
    }
    if (now - lastBrowserTurnSeconds_ >= LongestTurnSeconds) HandToBrowser(0);
}

void WebBackend::AnnounceSound(const ScreenServices& services, double nowSeconds) {
    const double end = services.Audio.EndOfTimeline();
    if (end <= announcedSoundEnd_) return;
    announcedSoundEnd_ = end;
    if (end > nowSeconds) SoundComingOnPage();
}

void WebBackend::HandToBrowser(int milliseconds) {
    // The picture drawn since the last turn reaches the page only while the browser runs.
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    lastBrowserTurnSeconds_ = Seconds();
}

} // namespace garmentia
