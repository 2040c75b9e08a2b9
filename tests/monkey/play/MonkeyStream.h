#pragma once
// A child at the keyboard and the mouse: an endless, seeded stream of input events. The
// same seed always gives the same stream, so a failing run can be played again alone.
//
// Every key the key names can produce (characters, their Ctrl forms, the named keys plain
// and with Ctrl, the picture key), one-byte codes above 127, mouse moves anywhere
// (jitter, edges and beyond the picture), every button alone and left and right together,
// button holds, and waits from none to several seconds. Esc and the two-button click end
// the game, so they are kept rare: the runner starts a new game whenever one ends.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace garmentia {

enum class MonkeyEventKind { Key, MouseMove, Buttons, Idle };

struct MonkeyEvent {
    MonkeyEventKind Kind = MonkeyEventKind::Idle;
    std::int64_t WaitBeforeMicroseconds = 0; // virtual time from the previous event
    std::string Key;                         // Key: one character, or NUL + scan code
    int X = 0, Y = 0;                        // MouseMove: unconfined device position
    int ButtonMask = 0;                      // Buttons: 1 left, 2 right, 4 middle; 0 released
};

class MonkeyStream {
  public:
    explicit MonkeyStream(std::uint64_t seed);
    MonkeyEvent Next();

  private:
    MonkeyEvent NextKey();
    MonkeyEvent NextMove();
    MonkeyEvent NextPress();
    std::int64_t NextWait();
    int Uniform(int low, int high); // both ends included
    bool Chance(double probability);

    std::mt19937_64 random_;
    std::vector<std::string> keys_; // everything but Esc and the picture key
    std::string esc_, pictureKey_;
    int x_ = 320, y_ = 175;
    bool buttonHeld_ = false;
    bool rightClickNext_ = false;
};

} // namespace garmentia
