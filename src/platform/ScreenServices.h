#pragma once
// The platform as the game sees it: the display half (Screen, used directly) and the
// machine services (sound, music and its event, keys, line input, clock, random numbers,
// command line, files). Operations that can fail return an error number; the game's error
// trap decides what follows.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Keyboard.h"
#include "platform/MouseHardware.h"
#include "platform/SequentialFiles.h"
#include "platform/SoundServices.h"
#include "platform/SwitchPlay.h"

namespace garmentia {

class ScreenServices {
  public:
    ScreenServices(Backend& backend, FileLayer& files, std::string commandLine = "");

    Display Screen;
    SequentialFiles Files;
    Keyboard Keys;
    MouseHardware Mouse;
    SoundServices Audio;

    // --- sound and music ---
    int Sound(double frequencyHz, double ticks);
    int Music(std::string_view commands);
    // The music-low event: the handler runs at a platform call (never inside another
    // step, never re-entered) whenever fewer background notes than the threshold remain.
    int SetMusicEvent(int thresholdNotes, std::function<void()> handler);
    void MusicEventOn();
    void MusicEventOff();

    // --- keyboard ---
    std::string ReadKey(); // "", one character, or NUL + scan code; never waits
    // Prints "? ", echoes typing (Backspace edits) until Enter; the line comes back.
    int LineInput(std::string& line);

    // --- clock, random numbers, command line ---
    double Clock(); // seconds since midnight
    std::string DateText();
    std::string TimeText();
    // The game's own seeding (a recording notes the seed, a replay repeats it).
    void Randomize(double seed);
    // Mixed into every seed, so a run can be varied (or repeated) from the command line;
    // the draws before the game's own seeding vary with it too.
    void SetSeedSalt(std::uint32_t salt);
    double Random(); // 0 <= r < 1
    // Random numbers drawn since the services began.
    std::uint64_t RandomDraws() const { return randomDraws_; }
    const std::string& CommandLine() const { return commandLine_; }

    // --- waiting ---
    void Yield();     // between readings of a wait
    void PollInput(); // deliver input without waiting
    double Elapsed(); // monotonic backend seconds

    // --- bit-image load ---
    int LoadBitImage(std::string_view name, ImageBlock& block);

    // --- services only the library's helpers use (answered by this layer) ---
    int DosVersion() const { return 0x1E03; } // AL major 3, AH minor 30, as AX
    int VideoMode() const;                    // 3 colour text, 16 the 640x350 graphics mode
    // The keyboard controller's data port: accepts the typematic command F3h and its
    // rate byte; returns an error number when the backend cannot set key repeat.
    int KeyboardControllerWrite(int byte);

    Backend& GetBackend() { return backend_; }
    // Tells the player something beside the picture, where the backend has room for it.
    void ShowNotice(const std::string& text) { backend_.ShowNotice(text); }
    // The game's sound is now on or off, until its sound key or its next start: noted in
    // SoundChoice, and told to the backend (the page's sound control shows it).
    void NoteSoundChoice(bool on) {
        SoundChoice = on;
        backend_.SoundSwitched(on);
    }
    void ShowPictureSaved(const std::filesystem::path& written) {
        backend_.ShowPictureSaved(written);
    }

    // --- where the picture key saves; empty: the user's pictures folder ---
    std::filesystem::path PictureFolder;

    // --- the player's choice of the little-hands way of playing (off: the game as it is) ---
    // The left button does what the right one does on figures and garments, a second
    // door takes the open one's place, messages give way to the next click or key, and
    // leaving asks first. Set from the command line; the window's key and the page's box
    // switch it while the game runs, so the game reads it where it decides.
    bool LittleHands = false;
    // Switch play (off: the game as it is); it plays the little-hands way, as a press is a
    // left click at the highlighted thing. Set from the command line and scripts.
    SwitchPlay Switch;
    bool PlaysLittleHands() const { return LittleHands || Switch.Switches != 0; }

    // --- the player's last choice of sound: on, off, or none made yet ---
    // Every answer to the sound question and every switch of the sound key, through
    // NoteSoundChoice. The window keeps it between starts and puts the kept one here before the
    // game starts: a kept "off" starts the game silent, as QUIET on the command line does.
    std::optional<bool> SoundChoice;

  private:
    void RunMusicEventIfDue();
    void WaitUntilElapsed(double until);
    void SeedRandom(double seed);

    Backend& backend_;
    std::string commandLine_;
    std::mt19937 random_{1};
    std::function<void()> musicHandler_;
    int musicThreshold_ = 0;
    bool musicEventOn_ = false;
    bool inMusicHandler_ = false;
    std::uint32_t seedSalt_ = 0;
    std::uint64_t randomDraws_ = 0;
    bool typematicCommandPending_ = false;
};

} // namespace garmentia
