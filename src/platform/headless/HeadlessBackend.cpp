#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <utility>

#include "platform/Errors.h"
#include "platform/GameEnded.h"
#include "platform/InputRecorder.h"
#include "platform/PngWriter.h"
#include "platform/ScreenServices.h"

namespace garmentia {

HeadlessBackend::HeadlessBackend(Script script, HeadlessSettings settings)
    : VirtualTimeBackend(script.Calendar.value_or(settings.Start)), script_(std::move(script)),
      settings_(std::move(settings)) {}

std::string HeadlessBackend::Connect(ScreenServices& services) {
    services.Mouse.Installed = settings_.MouseInstalled;
    services.PictureFolder = settings_.ShotsFolder;
    // What the recorded game had before its first look (the little-hands way of playing).
    if (script_.OnLooks) TakeRecordedLook(services);
    return "";
}

void HeadlessBackend::Yield(ScreenServices& services) {
    NoteLook();
    if (ReplayLook(services)) return;
    DeliverDueEvent(services);
    Advance(YieldMicroseconds);
    SkipIdleRounds(services);
}

void HeadlessBackend::NoteLook() {
    if (Recorder() != nullptr) Recorder()->NoteLook(Clock());
}

bool HeadlessBackend::ReplayLook(ScreenServices& services) {
    if (!script_.OnLooks || look_ >= script_.EndLook) return false;
    ++look_;
    musicChecks_ = 0;
    TakeRecordedLook(services);
    return true;
}

void HeadlessBackend::TakeRecordedLook(ScreenServices& services) {
    const std::vector<ClockStep>& steps = script_.ClockSteps;
    for (; nextClockStep_ < steps.size() && steps[nextClockStep_].Look <= look_; ++nextClockStep_) {
        const ClockStep& step = steps[nextClockStep_];
        if (step.Read == 0)
            Clock().Advance(step.Microseconds - Clock().ElapsedMicroseconds());
        else
            Clock().StepAtReading(Clock().ReadingCount() + step.Read, step.Microseconds);
    }
    for (; nextEvent_ < script_.Events.size(); ++nextEvent_) {
        if (!pendingEvent_) pendingEvent_ = script_.Events[nextEvent_];
        if (pendingEvent_->At > look_) break;
        Deliver(*std::exchange(pendingEvent_, std::nullopt), services);
    }
}

HeadlessBackend::Outlook HeadlessBackend::OutlookOf(const ScreenServices& services) const {
    return {Clock().ReadingCount(), services.Screen.ChangeCount(), services.RandomDraws(),
            nextEvent_};
}

// A game waiting for input goes round one loop (its polls, then a yield) without reading
// the clock, drawing or drawing random numbers; every such round is the same, so a long
// `wait` in a script would cost one round a millisecond. Once two idle rounds in a row took
// the same time, whole rounds are skipped at once, up to two rounds before the next event
// (or the idle minute's end): the rest is stepped, so the game meets the event at exactly
// the time it would have met it round by round.
void HeadlessBackend::SkipIdleRounds(const ScreenServices& services) {
    const Outlook outlook = OutlookOf(services);
    const std::int64_t now = Clock().ElapsedMicroseconds();
    const std::int64_t round = now - lastYieldAt_;
    const bool idle = lastYieldAt_ >= 0 && outlook == lastOutlook_;
    if (idle && round == lastIdleRound_) {
        std::int64_t until = script_.EndMicroseconds + IdleLimitMicroseconds;
        if (nextEvent_ < script_.Events.size()) {
            if (!pendingEvent_) pendingEvent_ = script_.Events[nextEvent_];
            until = std::min(until, pendingEvent_->At);
        }
        const std::int64_t skipped = (until - now) / round - 2;
        if (skipped > 0) Clock().Advance(skipped * round);
    }
    lastIdleRound_ = idle ? round : 0;
    lastOutlook_ = outlook;
    lastYieldAt_ = Clock().ElapsedMicroseconds();
}

void HeadlessBackend::PollInput(ScreenServices& services) {
    NoteLook();
    if (ReplayLook(services)) return;
    DeliverDueEvent(services);
    Advance(PollMicroseconds);
}

double HeadlessBackend::ReplayedSeed(double clockSeed) {
    if (nextSeed_ >= script_.Seeds.size()) return clockSeed;
    return script_.Seeds[nextSeed_++];
}

bool HeadlessBackend::ReplayedMusicEvent(bool queueLow, std::uint64_t draws) {
    if (script_.OnLooks) {
        ++musicChecks_;
        const std::vector<MusicCheck>& noted = script_.MusicChecks;
        if (nextMusicEvent_ < noted.size()) {
            if (noted[nextMusicEvent_] != MusicCheck{look_, musicChecks_}) return false;
            ++nextMusicEvent_;
            return true;
        }
        // Past the recording the game runs on by the queue; before its end, only as noted.
        return look_ > script_.EndLook && queueLow;
    }
    if (!script_.MusicRecorded) return queueLow;
    const std::vector<std::uint64_t>& noted = script_.MusicDraws;
    // A replay that has drawn past a noted event has gone its own way: that one is lost.
    while (nextMusicEvent_ < noted.size() && noted[nextMusicEvent_] < draws)
        ++nextMusicEvent_;
    if (nextMusicEvent_ >= noted.size() || noted[nextMusicEvent_] != draws) return false;
    ++nextMusicEvent_;
    return true;
}

// One event per call: a key burst then reaches the buffer one key at a time, and a press
// and its release always fall on different polls, so the mouse driver sees both.
void HeadlessBackend::DeliverDueEvent(ScreenServices& services) {
    if (nextEvent_ >= script_.Events.size()) return;
    if (!pendingEvent_) pendingEvent_ = script_.Events[nextEvent_];
    if (pendingEvent_->At > Clock().ElapsedMicroseconds()) return;
    const ScriptEvent event = *std::exchange(pendingEvent_, std::nullopt);
    ++nextEvent_;
    Deliver(event, services);
}

void HeadlessBackend::Deliver(const ScriptEvent& event, ScreenServices& services) {
    InputRecorder* recorder = Recorder();
    switch (event.Kind) {
    case ScriptEventKind::Key:
        services.Keys.PushCode(event.Key);
        if (recorder != nullptr) recorder->NoteKey(event.Key);
        break;
    case ScriptEventKind::MouseMove:
        services.Mouse.X = event.X;
        services.Mouse.Y = event.Y;
        if (recorder != nullptr) recorder->NoteMouseMove(event.X, event.Y);
        break;
    case ScriptEventKind::Buttons:
        services.Mouse.ButtonMask = event.ButtonMask;
        if (recorder != nullptr) recorder->NoteButtons(event.ButtonMask);
        break;
    case ScriptEventKind::Shot:
        TakeShot(services, event.ShotName);
        break;
    case ScriptEventKind::LittleHands:
        services.LittleHands = event.On;
        if (recorder != nullptr) recorder->NoteLittleHands(event.On);
        break;
    case ScriptEventKind::Switch:
        services.Switch = event.Switch;
        if (recorder != nullptr) recorder->NoteSwitch(event.Switch);
        break;
    }
}

void HeadlessBackend::TakeShot(ScreenServices& services, const std::string& name) const {
    // A folder that cannot be made shows up as a failed write below, which ends the game with
    // status 1.
    std::error_code ignored;
    std::filesystem::create_directories(settings_.ShotsFolder, ignored);
    const std::filesystem::path path = settings_.ShotsFolder / name;
    if (WriteVisiblePagePng(path.string(), services.Screen) != NoError)
        throw GameEnded(1, "cannot write the screenshot " + path.string());
}

void HeadlessBackend::Advance(std::int64_t microseconds) {
    Clock().Advance(microseconds);
    // A script ending at 2 s stops the game once the clock reaches 62 s.
    if (Clock().ElapsedMicroseconds() >= script_.EndMicroseconds + IdleLimitMicroseconds)
        throw GameEnded(0, "the script ended and the game stayed idle for a minute");
}

} // namespace garmentia
