#pragma once
// What the running game took from outside, written down as a headless script against the
// game's own progress, so that a replay hands it exactly the same, in the same order, at the
// same point of its work, however fast or loaded the machine that made the recording was.
//
// The game's progress is counted in its looks outside: each call of the backend's Yield or
// PollInput is one look (a wait's step, a poll for input). Between two looks the game runs
// on its own: given the same start it does the same work, whatever that work costs in time.
// So everything it takes is noted at the look it came with, and nothing by the wall clock:
//  - input (keys as they entered the key buffer, the pointer, the buttons, the little-hands
//    switch) as the look delivered it, in the order delivered;
//  - the clock: a backend moves its game clock at a look (headless: by the wait's step) or
//    just before a reading (the window: on to the real time, so that a tone placed after a
//    long drawing still starts when it should). A step is noted at its look and, unless
//    the look's first reading saw it, at its reading since the look, to the microsecond
//    (`look N +MICROSECONDS`, `clock SECONDS`, `read R +MICROSECONDS`); the replay's clock
//    takes each at the same reading. A time nobody read is left out.
//    The wall clock is the same clock on a calendar, whose start is noted once (`calendar`);
//  - the seeds, in the order the game seeded;
//  - the music event: the game offers it at fixed points of its work (its checks), and a
//    run notes after which check since the look it ran (`music`).
// A look at which nothing was taken costs nothing: `look N` lines count the looks between
// two noted ones. Drawing that took seconds in a slow window and none in a replay is then
// the same stretch between two looks in both, and a click that came meanwhile reaches both
// games at the same look. Scripts timed by `wait` lines (hand-written ones, recordings
// made before the game's looks were counted) still play on the replay's virtual clock.
// The file is written line by line, so a run that crashes still leaves its input behind.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/SwitchPlay.h"
#include "platform/VirtualClock.h"

namespace garmentia {

class InputRecorder {
  public:
    // Starts the script at FILE; false (with the reason) when it cannot be written.
    // `heading` goes into its first comment line (how the run was started).
    bool Open(const std::string& path, const std::string& heading, std::string& failure);
    bool Recording() const { return file_.is_open(); }

    // The game looked outside once more (at the start of the look, before what it delivers):
    // the reading of `clock` since the last look, if any, is noted there first. The game
    // clock must outlive the recording; its calendar is noted when first seen.
    void NoteLook(const VirtualClock& clock);
    // A backend moved its game clock on just before the game reads it.
    void NoteClockStep(const VirtualClock& clock);

    // A key that entered the key buffer: one character, or NUL + scan code.
    void NoteKey(std::string_view key);
    // The device moved to (X, Y) in screen pixels.
    void NoteMouseMove(int x, int y);
    // The buttons now down (1 left, 2 right, 4 middle); written as the changes from the
    // last mask noted.
    void NoteButtons(int buttonMask);
    // The game seeded its random numbers with `seed`.
    void NoteSeed(double seed);
    // The player switched the little-hands way of playing on or off.
    void NoteLittleHands(bool on);
    // The player's switch play from here on.
    void NoteSwitch(const SwitchPlay& choice);
    // The game offered to run the music event; `runs`: and it ran.
    void NoteMusicCheck(bool runs);
    // Ends the script where the game ended, so that a replay plays as far. False when any
    // write of the recording failed (a full disk): the script is not whole.
    bool Finish();

  private:
    void WatchClock(const VirtualClock& clock);
    void NoteClockIfRead();
    // The clock tells its time from the game's `reading`-th reading since the look on.
    void WriteClock(std::uint64_t reading);
    void WriteLine(const std::string& line);

    std::ofstream file_;
    const VirtualClock* clock_ = nullptr;
    std::uint64_t looks_ = 0;        // looks counted so far
    std::uint64_t writtenLooks_ = 0; // the script's look after its last line
    std::uint64_t musicChecks_ = 0;  // since the last look
    std::uint64_t seenReadings_ = 0;
    std::uint64_t readingsAtLook_ = 0;
    std::int64_t writtenClockMicroseconds_ = 0;
    int buttonMask_ = 0;
};

} // namespace garmentia
