#include "platform/ScreenServices.h"

#include <cstring>
#include <vector>

#include "platform/Capitals.h"
#include "platform/Errors.h"

namespace garmentia {
namespace {

constexpr char EnterKey = 13;
constexpr char BackspaceKey = 8;
constexpr int TypematicCommand = 0xF3;
constexpr int FastestTypematicRate = 0;
constexpr int SlowestTypematicRate = 127;

// Clears a flag when the handler returns or throws, so the event can run again later.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

struct Cell {
    int Row = 1, Column = 1;
};

// Prints one character and tells where it landed: on the last column the cursor stays put
// until the next character wraps, so the cursor alone cannot say.
Cell EchoCharacter(Display& screen, char character) {
    const Cell before{screen.CursorRow(), screen.CursorColumn()};
    screen.Print(std::string_view(&character, 1), false);
    const Cell after{screen.CursorRow(), screen.CursorColumn()};
    if (after.Row == before.Row && after.Column == before.Column) return before;
    return {after.Row, after.Column - 1};
}

void EraseCell(Display& screen, Cell cell) {
    screen.Locate(cell.Row, cell.Column);
    screen.Print(" ", false);
    screen.Locate(cell.Row, cell.Column);
}

} // namespace

ScreenServices::ScreenServices(Backend& backend, FileLayer& files, std::string commandLine)
    : Files(files), backend_(backend), commandLine_(InCapitals(commandLine)) {}

// --- sound and music ---

int ScreenServices::Sound(double frequencyHz, double ticks) {
    RunMusicEventIfDue();
    double waitUntil = 0.0;
    const int error = Audio.Sound(Elapsed(), frequencyHz, ticks, waitUntil);
    if (error != NoError) return error;
    WaitUntilElapsed(waitUntil);
    return NoError;
}

int ScreenServices::Music(std::string_view commands) {
    RunMusicEventIfDue();
    double waitUntil = 0.0;
    const int error = Audio.Music(Elapsed(), commands, waitUntil);
    if (error != NoError) return error;
    WaitUntilElapsed(waitUntil);
    return NoError;
}

int ScreenServices::SetMusicEvent(int thresholdNotes, std::function<void()> handler) {
    if (thresholdNotes < 1 || thresholdNotes > SoundServices::MusicEventThresholdLimitNotes)
        return IllegalFunctionCall;
    musicThreshold_ = thresholdNotes;
    musicHandler_ = std::move(handler);
    return NoError;
}

void ScreenServices::MusicEventOn() {
    musicEventOn_ = true;
}
void ScreenServices::MusicEventOff() {
    musicEventOn_ = false;
}

void ScreenServices::RunMusicEventIfDue() {
    // The cheap tests come first: this runs at every poll of every wait.
    if (!musicEventOn_ || inMusicHandler_ || !musicHandler_) return;
    const bool queueLow = Audio.NotesPending(Elapsed()) < musicThreshold_;
    if (!backend_.TakeMusicEvent(queueLow, randomDraws_)) return;
    FlagScope running(inMusicHandler_);
    musicHandler_();
}

// A wait inside a platform call: no music event may run here, so the backend is
// yielded to directly.
void ScreenServices::WaitUntilElapsed(double until) {
    while (Elapsed() < until)
        backend_.Yield(*this);
}

// --- keyboard ---

std::string ScreenServices::ReadKey() {
    RunMusicEventIfDue();
    backend_.PollInput(*this);
    std::string key = Keys.Read();
    if (key.empty()) backend_.Yield(*this);
    return key;
}

int ScreenServices::LineInput(std::string& line) {
    RunMusicEventIfDue();
    Screen.Print("? ", false);
    std::string typed;
    std::vector<Cell> echoes;
    for (;;) {
        backend_.PollInput(*this);
        const std::string key = Keys.Read();
        if (key.empty()) {
            backend_.Yield(*this);
            continue;
        }
        if (key.size() != 1) continue; // movement keys do not edit the line
        const char character = key[0];
        if (character == EnterKey) break;
        if (character == BackspaceKey) {
            if (typed.empty()) continue;
            typed.pop_back();
            EraseCell(Screen, echoes.back());
            echoes.pop_back();
        } else if (static_cast<unsigned char>(character) >= ' ') {
            typed.push_back(character);
            echoes.push_back(EchoCharacter(Screen, character));
        }
    }
    Screen.Print("", true);
    line = typed;
    return NoError;
}

// --- clock, random numbers ---

double ScreenServices::Clock() {
    RunMusicEventIfDue();
    return backend_.SecondsSinceMidnight();
}

std::string ScreenServices::DateText() {
    return backend_.DateText();
}
std::string ScreenServices::TimeText() {
    return backend_.TimeText();
}

void ScreenServices::Randomize(double seed) {
    SeedRandom(backend_.TakeSeed(seed));
}

void ScreenServices::SetSeedSalt(std::uint32_t salt) {
    seedSalt_ = salt;
    SeedRandom(0.0);
}

void ScreenServices::SeedRandom(double seed) {
    // memcpy rather than std::bit_cast, which the web build's standard library lacks.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32),
                           seedSalt_};
    random_.seed(sequence);
}

double ScreenServices::Random() {
    ++randomDraws_;
    // 53 random bits over 2^53: every double in [0, 1) on that grid, never 1.
    const std::uint64_t high = random_() >> 5;
    const std::uint64_t low = random_() >> 6;
    return static_cast<double>((high << 26) | low) * 0x1.0p-53;
}

// --- waiting ---

void ScreenServices::Yield() {
    RunMusicEventIfDue();
    backend_.Yield(*this);
}

void ScreenServices::PollInput() {
    RunMusicEventIfDue();
    backend_.PollInput(*this);
}

double ScreenServices::Elapsed() {
    return backend_.ElapsedSeconds();
}

// --- bit-image load and the library's machine services ---

int ScreenServices::LoadBitImage(std::string_view name, ImageBlock& block) {
    RunMusicEventIfDue();
    return garmentia::LoadBitImage(Files.Layer(), name, block.Words, block.CapacityBytes);
}

int ScreenServices::VideoMode() const {
    return Screen.Mode() == ScreenMode::Graphics ? 16 : 3;
}

int ScreenServices::KeyboardControllerWrite(int byte) {
    if (!typematicCommandPending_) {
        if (byte != TypematicCommand) return DeviceIoError;
        typematicCommandPending_ = true;
        return NoError;
    }
    typematicCommandPending_ = false;
    if (byte < FastestTypematicRate || byte > SlowestTypematicRate) return DeviceIoError;
    return NoError;
}

} // namespace garmentia
