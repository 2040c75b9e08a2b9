/*
 * Keeps the window's place and three player choices, each in a small text file of its own in one
 * folder, and reads them back. An empty folder path, which WindowPlaceFolder returns when it finds
 * no absolute base, makes reads give nothing and writes return false. Readers treat an unreadable
 * file and a malformed one alike, so the fallback is the caller's to choose. MovedInside touches
 * no file: it fits a place to a given screen area.
 */
#include "platform/WindowPlace.h"

#include <charconv>
#include <cstdlib>

#include "platform/Errors.h"
#include "platform/FileLayer.h"

namespace garmentia {
namespace {

constexpr std::string_view FileName = "window";
constexpr std::string_view LittleHandsFileName = "little-hands";
constexpr std::string_view SoundFileName = "sound";
constexpr std::string_view SwitchFileName = "switch";
// Beyond any desktop; a file with more is not one we wrote.
constexpr int LargestCoordinate = 1 << 15;
constexpr int SmallestWidth = 64, SmallestHeight = 48;
// Wider than any window manager's frame.
constexpr int WidestFrame = 256;

// Only an absolute path counts, as the desktop's conventions say.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value != '/') return {};
    return value;
}

// Takes one integer off the front of text, which shrinks past it, so repeated calls walk along a
// line. Only spaces are skipped, a minus is accepted but a plus is not, and a number too large for
// int gives nothing. "12ab" yields 12 and leaves "ab" for the next call to refuse.
std::optional<int> TakeNumber(std::string_view& text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

} // namespace

std::filesystem::path WindowPlaceFolder() {
    std::filesystem::path config = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    // HOME is consulted only when XDG_CONFIG_HOME is unset, empty or relative.
    if (config.empty()) {
        const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
        if (home.empty()) return {};
        config = home / ".config";
    }
    return config / "garmentia";
}

// Accepts X, Y, width and height, optionally followed by the four frame sides, with or without one
// final line feed. Everything is checked before a place is returned, so a caller never gets a
// half-read one.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
    WindowPlace place;
    for (int* field : {&place.X, &place.Y, &place.Width, &place.Height}) {
        const auto number = TakeNumber(text);
        if (!number || *number < -LargestCoordinate || *number > LargestCoordinate)
            return std::nullopt;
        *field = *number;
    }
    WindowFrame& frame = place.Frame;
    // "10 20 640 480" stops here and keeps the default frame. Once anything else follows the
    // height, all four sides must be there, so "10 20 640 480 4" is refused.
    if (text != "\n" && !text.empty()) {
        for (int* side : {&frame.Left, &frame.Top, &frame.Right, &frame.Bottom}) {
            const auto number = TakeNumber(text);
            if (!number || *number < 0 || *number > WidestFrame) return std::nullopt;
            *side = *number;
        }
        if (text != "\n" && !text.empty()) return std::nullopt;
    }
    if (place.Width < SmallestWidth || place.Height < SmallestHeight) return std::nullopt;
    return place;
}

std::string WindowPlaceText(const WindowPlace& place) {
    std::string text = std::to_string(place.X) + " " + std::to_string(place.Y) + " " +
                       std::to_string(place.Width) + " " + std::to_string(place.Height);
    const WindowFrame& frame = place.Frame;
    // A default frame is left out, giving the four-number form that ParseWindowPlace reads back to
    // the same default.
    if (frame != WindowFrame{})
        text += " " + std::to_string(frame.Left) + " " + std::to_string(frame.Top) + " " +
                std::to_string(frame.Right) + " " + std::to_string(frame.Bottom);
    return text + "\n";
}

namespace {

// The corner `at` moved so that a stretch of `length` from it lies within [start, start +
// room), or starts at `start` when it cannot.
int MovedWithin(int at, int length, int start, int room) {
    // With at 1800, length 640, start 0 and room 1920, the end at 2440 is too far and at becomes
    // 1280. A length of 2000 would give -80, which the next line lifts to 0; that line must come
    // last so the start wins when the stretch does not fit.
    if (at + length > start + room) at = start + room - length;
    return at < start ? start : at;
}

} // namespace

WindowPlace MovedInside(const WindowPlace& place, const ScreenArea& area) {
    const WindowFrame& frame = place.Frame;
    WindowPlace moved = place;
    // The place gives the corner inside the frame, so the frame's left side is taken off before
    // fitting and put back afterwards. With X 2, a left side of 4 and an area from 0, the outer
    // edge goes from -2 to 0 and X becomes 4. The size is never changed.
    moved.X = MovedWithin(place.X - frame.Left, frame.Left + place.Width + frame.Right, area.X,
                          area.Width) +
              frame.Left;
    moved.Y = MovedWithin(place.Y - frame.Top, frame.Top + place.Height + frame.Bottom, area.Y,
                          area.Height) +
              frame.Top;
    return moved;
}

std::optional<WindowPlace> ReadWindowPlace(const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    DirectoryFileLayer files(folder.string());
    std::string text;
    if (files.ReadWhole(FileName, text) != NoError) return std::nullopt;
    return ParseWindowPlace(text);
}

namespace {

bool WriteInFolder(const std::filesystem::path& folder, std::string_view name,
                   const std::string& text) {
    if (folder.empty()) return false;
    std::error_code error;
    // An existing folder is no error here, so this runs before every write and also makes missing
    // parents on the first one.
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    DirectoryFileLayer files(folder.string());
    return files.WriteWholeAtomically(name, text) == NoError;
}

} // namespace

bool WriteWindowPlace(const std::filesystem::path& folder, const WindowPlace& place) {
    return WriteInFolder(folder, FileName, WindowPlaceText(place));
}

namespace {

std::optional<bool> ReadOnOff(const std::filesystem::path& folder, std::string_view name) {
    if (folder.empty()) return std::nullopt;
    DirectoryFileLayer files(folder.string());
    std::string text;
    if (files.ReadWhole(name, text) != NoError) return std::nullopt;
    // The match is exact, line feed included: "on" without it counts as no choice, just like a
    // missing file.
    if (text == "on\n") return true;
    if (text == "off\n") return false;
    return std::nullopt;
}

} // namespace

std::optional<bool> ReadLittleHandsChoice(const std::filesystem::path& folder) {
    return ReadOnOff(folder, LittleHandsFileName);
}

bool WriteLittleHandsChoice(const std::filesystem::path& folder, bool on) {
    return WriteInFolder(folder, LittleHandsFileName, on ? "on\n" : "off\n");
}

std::optional<bool> ReadSoundChoice(const std::filesystem::path& folder) {
    return ReadOnOff(folder, SoundFileName);
}

bool WriteSoundChoice(const std::filesystem::path& folder, bool on) {
    return WriteInFolder(folder, SoundFileName, on ? "on\n" : "off\n");
}

std::optional<SwitchPlay> ReadSwitchChoice(const std::filesystem::path& folder) {
    if (folder.empty()) return std::nullopt;
    DirectoryFileLayer files(folder.string());
    std::string text;
    if (files.ReadWhole(SwitchFileName, text) != NoError) return std::nullopt;
    constexpr std::string_view Word = "switch ";
    // Both ends are checked before the cut below, which keeps its length from going under zero:
    // "switch two\n" has 11 characters, and 11 - 7 - 1 leaves the 3 of "two".
    if (!text.starts_with(Word) || !text.ends_with('\n')) return std::nullopt;
    return ParseSwitchPlay(
        std::string_view(text).substr(Word.size(), text.size() - Word.size() - 1));
}

bool WriteSwitchChoice(const std::filesystem::path& folder, const SwitchPlay& choice) {
    // SwitchPlayLine gives no line end, and ReadSwitchChoice refuses a file without one.
    return WriteInFolder(folder, SwitchFileName, SwitchPlayLine(choice) + "\n");
}

} // namespace garmentia
