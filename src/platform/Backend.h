#pragma once
// What differs between the headless run and a real window: time, input delivery,
// presentation and audio. Game code never sees a backend, only ScreenServices.
#include <cstdint>
#include <filesystem>
#include <string>

namespace garmentia {

class InputRecorder;
class ScreenServices;

class Backend {
  public:
    virtual ~Backend() = default;

    // Fits the backend's devices into the services before the game starts (the mouse, a
    // sound device that plays their timeline). Returns a one-line note for the player when
    // the game goes on without a device, "" when all is well; a backend without devices
    // has nothing to fit.
    virtual std::string Connect(ScreenServices&) { return ""; }
    // Takes the devices out again before the services end, since a sound device may still
    // be pulling samples from them.
    virtual void Disconnect() {}

    // Monotonic seconds since the backend started (sound scheduling runs on it).
    virtual double ElapsedSeconds() = 0;
    // The wall clock: seconds since midnight, and texts mm-dd-yyyy and hh:mm:ss.
    virtual double SecondsSinceMidnight() = 0;
    virtual std::string DateText() = 0;
    virtual std::string TimeText() = 0;
    // Between two readings of a wait, or after a poll found no input: deliver due input,
    // present the visible page if it changed, then sleep briefly (real time) or move the
    // virtual clock on. Never burns a core.
    virtual void Yield(ScreenServices& services) = 0;
    // Deliver due input without sleeping (the mouse driver polls hundreds of times).
    virtual void PollInput(ScreenServices& services) = 0;
    // Whether a palette can be set (an adapter without one makes set-palette fail).
    virtual bool SupportsPalette() const { return true; }
    // A short line for the player that is no part of the game's picture (the window shows
    // it in its title for a while); a backend with no such place drops it.
    virtual void ShowNotice(const std::string&) {}
    // The game's sound was settled (`on` or off) by the start's question or switched by the
    // sound key. The page's sound control shows it; other backends have no use for it.
    virtual void SoundSwitched(bool on) { (void)on; }
    // The picture key saved `written`: said over the picture too where the backend can (the
    // window for a few seconds), as a title or a line beside the picture is easily missed.
    virtual void ShowPictureSaved(const std::filesystem::path&) {}

    // The game seeds its random numbers from the wall clock, which a replay cannot repeat:
    // a replayed recording hands back the seed it noted instead (the clock's by default).
    // Public, so that a backend wrapping another hands on the wrapped one's.
    virtual double ReplayedSeed(double clockSeed) { return clockSeed; }
    // The music event runs when the background queue runs low, which the sound clock
    // decides; the title's tunes draw random numbers, so a replay on another clock would
    // draw them among the game's own numbers at other places. A replayed recording runs
    // the event where the recording noted it instead: at the same offer after the same
    // look (a recording on time, made before looks were counted: after as many random
    // numbers as then). `queueLow`: the queue has run low.
    virtual bool ReplayedMusicEvent(bool queueLow, std::uint64_t draws) {
        (void)draws;
        return queueLow;
    }

    // Input recording: every look of the game, and all the backend delivers, is noted by
    // `recorder` (nullptr: none) from now on.
    void RecordInto(InputRecorder* recorder) { recorder_ = recorder; }

    // The seed the game takes (the replayed one, see above), noted by the recorder.
    double TakeSeed(double clockSeed);
    // Whether the music event runs now (the replayed decision, see above), noted by the
    // recorder: every offer counts, so that a replay finds the one that ran.
    bool TakeMusicEvent(bool queueLow, std::uint64_t draws);

  protected:
    InputRecorder* Recorder() const { return recorder_; }

  private:
    InputRecorder* recorder_ = nullptr;
};

} // namespace garmentia
