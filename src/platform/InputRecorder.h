#pragma once
// The player's input written down as it reaches the game, as a headless script: each event
// at the time the backend delivered it, on the backend's own clock, so that a headless
// replay delivers it at the same point of the game. Both backends note what they deliver;
// the file is written line by line, so a run that crashes still leaves its input behind.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/SwitchPlay.h"

namespace garmentia {

class InputRecorder {
  public:
    // Starts the script at FILE; false (with the reason) when it cannot be written.
    // `heading` goes into its first comment line (how the run was started).
    bool Open(const std::string& path, const std::string& heading, std::string& failure);
    bool Recording() const { return file_.is_open(); }

    // A key that entered the key buffer: one character, or NUL + scan code.
    void NoteKey(double seconds, std::string_view key);
    // The device moved to (X, Y) in screen pixels.
    void NoteMouseMove(double seconds, int x, int y);
    // The buttons now down (1 left, 2 right, 4 middle); written as the changes from the
    // last mask noted.
    void NoteButtons(double seconds, int buttonMask);
    // The game seeded its random numbers with `seed`.
    void NoteSeed(double seconds, double seed);
    // The player switched the little-hands way of playing on or off.
    void NoteLittleHands(double seconds, bool on);
    // The player's switch play from here on.
    void NoteSwitch(double seconds, const SwitchPlay& choice);
    // The music event ran after the game had drawn `draws` random numbers.
    void NoteMusicEvent(double seconds, std::uint64_t draws);
    // Ends the script at `seconds`, so that a replay runs as long as the session did. False
    // when any write of the recording failed (a full disk): the script is not whole.
    bool Finish(double seconds);

  private:
    void WriteLine(double seconds, const std::string& line);
    void WriteWaitUntil(double seconds);

    std::ofstream file_;
    std::int64_t writtenMicroseconds_ = 0; // the script's time after its last line
    int buttonMask_ = 0;
};

} // namespace garmentia
