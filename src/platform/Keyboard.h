#pragma once
// The key buffer: one-byte keys, and two-byte keys (NUL plus the PC scan code) for the
// arrows, Home, End, PgUp, PgDn and their Ctrl forms. Backends push; the game reads.
#include <deque>
#include <string>
#include <string_view>
#include <utility>

namespace garmentia {

// Scan codes of the two-byte keys the game knows.
namespace ScanCode {
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                     PgDn = 81, CtrlLeft = 115, CtrlRight = 116, CtrlEnd = 117, CtrlPgDn = 118,
                     CtrlHome = 119, CtrlPgUp = 132, CtrlUp = 141, CtrlDown = 145;
// The picture key (F12; the window sends Print Screen as it too).
inline constexpr int PictureKey = 134;
// The sound key (F8): sound on or off at any time.
inline constexpr int SoundKey = 66;
} // namespace ScanCode

inline constexpr char EscKey = '\x1b';

class Keyboard {
  public:
    static constexpr std::size_t Capacity = 15; // as the PC's buffer; extra keys are dropped

    void PushCharacter(char character);
    void PushScanCode(int scanCode); // queued as NUL + scan code
    // A key as Read gives it back: one character, or NUL + scan code.
    void PushCode(std::string_view code);
    // The next key: "", one character, or two characters (NUL, scan code).
    std::string Read();
    bool Empty() const { return keys_.empty(); }
    // The picture key is no key for the game: like the PC's Print Screen it never enters
    // the buffer. A press is only noted, until the game takes it.
    bool TakePictureRequest() { return std::exchange(pictureAsked_, false); }
    bool PictureRequested() const { return pictureAsked_; }
    // The sound key likewise: the game switches its sound where it looks for input.
    bool TakeSoundRequest() { return std::exchange(soundAsked_, false); }
    void Clear() { keys_.clear(); }

    // BIOS-style shift flags (bit 0 right shift, 1 left shift, 2 ctrl, 3 alt, 4 scroll,
    // 5 num, 6 caps, 7 insert), kept up to date by the backend.
    int ShiftFlags = 0;

  private:
    std::deque<std::string> keys_;
    bool pictureAsked_ = false;
    bool soundAsked_ = false;
};

} // namespace garmentia
