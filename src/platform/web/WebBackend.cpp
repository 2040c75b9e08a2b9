#include "platform/web/WebBackend.h"

#include <emscripten.h>

#include "platform/ScreenServices.h"
#include "platform/WallClock.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebInput.h"

namespace garmentia {

namespace {

// A quiet wait lasts until the page's next event, at most this long: an idle page wakes 20
// times a second, and waits on the clock end a quiet wait late at most.
constexpr int QuietWaitMilliseconds = 50;
// A loop that only polls must still let the page draw and take events: after this long
// without a turn, a poll hands the browser one.
constexpr double LongestTurnSeconds = 0.04;

// Hands the browser control until the page queues an event or the time is up.
EM_ASYNC_JS(void, WaitForPageEvent, (int milliseconds),
            { await Module.garmentia.nextEventWithin(milliseconds); });

} // namespace

WebBackend::WebBackend()
    : startMilliseconds_(emscripten_get_now()), canvas_(std::make_unique<WebCanvas>()),
      input_(std::make_unique<WebInput>()) {}

WebBackend::~WebBackend() = default;

std::string WebBackend::Connect(ScreenServices& services) {
    services.Mouse.Installed = true;
    audio_ = std::make_unique<WebAudio>(services.Audio, [this] { return ElapsedSeconds(); });
    return "";
}

void WebBackend::Disconnect() {
    audio_.reset();
}

double WebBackend::ElapsedSeconds() {
    return (emscripten_get_now() - startMilliseconds_) / 1000.0;
}

double WebBackend::SecondsSinceMidnight() {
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
    if (pacing_.Quiet(ElapsedSeconds())) {
        WaitForPageEvent(QuietWaitMilliseconds);
        lastBrowserTurnSeconds_ = ElapsedSeconds();
    } else {
        HandToBrowser(WaitPacing::BusySleepMilliseconds);
    }
}

void WebBackend::PollInput(ScreenServices& services) {
    const double now = ElapsedSeconds();
    if (pacing_.TakeReading(now)) {
        pacing_.NoteReading(input_->Pump(services), services.Screen, now);
        canvas_->PresentIfDue(services.Screen, now);
    }
    if (now - lastBrowserTurnSeconds_ >= LongestTurnSeconds) HandToBrowser(0);
}

void WebBackend::HandToBrowser(int milliseconds) {
    // The picture drawn since the last turn reaches the page only while the browser runs.
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    lastBrowserTurnSeconds_ = ElapsedSeconds();
}

} // namespace garmentia
