#include "monkey/play/MonkeyStream.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/KeyNames.h"
#include "platform/headless/Script.h"

namespace garmentia {
namespace {

// Chances per event; what is left over after these is a key.
constexpr double MoveChance = 0.35, PressChance = 0.14, IdleChance = 0.02;
// Of the keys: the two that end the game or write a picture are kept rare.
constexpr double EscChance = 0.0008, PictureKeyChance = 0.0015;
// Of the keys: the command letters of the closet and the artist mode, so that the play
// goes deep (figures up, doors open, garments on) and not only wide.
constexpr double CommandLetterChance = 0.3;
constexpr std::string_view CommandLetters = "CcOoGgPpAaWwFf";
// Of the left clicks: followed by a right click on the same spot.
constexpr double RightAfterLeftChance = 0.4;
// Of the presses: left and right together (which ends the game outside the artist mode).
constexpr double BothButtonsChance = 0.01;

// Every key text the names give, plain and with Ctrl, once each.
std::vector<std::string> AllNamedKeys() {
    std::vector<std::string> names;
    for (int code = '!'; code <= '~'; ++code)
        names.emplace_back(1, static_cast<char>(code));
    for (const std::string_view name : KeyTableNames())
        names.emplace_back(name);
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        for (const std::string& spelled : {name, "Ctrl+" + name}) {
            const auto key = KeyFromName(spelled);
            if (key && std::find(keys.begin(), keys.end(), *key) == keys.end())
                keys.push_back(*key);
        }
    }
    return keys;
}

} // namespace

MonkeyStream::MonkeyStream(std::uint64_t seed)
    : random_(seed), esc_(*KeyFromName("Esc")), pictureKey_(*KeyFromName("F12")) {
    for (std::string& key : AllNamedKeys())
        if (key != esc_ && key != pictureKey_) keys_.push_back(std::move(key));
    // One-byte codes no keyboard name gives, as a foreign keyboard layout might send.
    for (int code = 128; code <= 255; code += 9)
        keys_.emplace_back(1, static_cast<char>(code));
}

int MonkeyStream::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

bool MonkeyStream::Chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

// Mostly quick typing and moving, now and then a pause, rarely a long one.
std::int64_t MonkeyStream::NextWait() {
    const double pick = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    if (pick < 0.75) return Uniform(0, 20'000);
    if (pick < 0.96) return Uniform(20'000, 400'000);
    return Uniform(400'000, 3'000'000);
}

MonkeyEvent MonkeyStream::Next() {
    MonkeyEvent event;
    if (buttonHeld_) {
        // A release always follows a press, after a click's length or a long hold.
        buttonHeld_ = false;
        event.Kind = MonkeyEventKind::Buttons;
        event.WaitBeforeMicroseconds =
            Chance(0.9) ? ButtonReleaseMicroseconds : Uniform(0, 2'000'000);
        return event;
    }
    if (std::exchange(rightClickNext_, false)) {
        // A left click on a door, then a right click at the same place: what opens a
        // compartment and takes a garment out of it.
        event.Kind = MonkeyEventKind::Buttons;
        event.ButtonMask = 2;
        event.WaitBeforeMicroseconds = Uniform(500'000, 3'000'000);
        buttonHeld_ = true;
        return event;
    }
    const double pick = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    if (pick < MoveChance) {
        event = NextMove();
    } else if (pick < MoveChance + PressChance) {
        event = NextPress();
    } else if (pick < MoveChance + PressChance + IdleChance) {
        event.WaitBeforeMicroseconds = Uniform(1'000'000, 8'000'000);
        return event;
    } else {
        event = NextKey();
    }
    event.WaitBeforeMicroseconds = NextWait();
    return event;
}

MonkeyEvent MonkeyStream::NextKey() {
    MonkeyEvent event;
    event.Kind = MonkeyEventKind::Key;
    if (Chance(EscChance))
        event.Key = esc_;
    else if (Chance(PictureKeyChance))
        event.Key = pictureKey_;
    else if (Chance(CommandLetterChance))
        event.Key = std::string(1, CommandLetters[static_cast<std::size_t>(
                                       Uniform(0, static_cast<int>(CommandLetters.size()) - 1))]);
    else
        event.Key = keys_[static_cast<std::size_t>(Uniform(0, static_cast<int>(keys_.size()) - 1))];
    return event;
}

// Small moves around the last place (to reach hangers and shelves), jumps anywhere on the
// picture, its edges, and positions beyond it, which the mouse driver has to confine.
MonkeyEvent MonkeyStream::NextMove() {
    const double pick = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
    if (pick < 0.45) {
        x_ = std::clamp(x_ + Uniform(-15, 15), -200, 839);
        y_ = std::clamp(y_ + Uniform(-15, 15), -200, 549);
    } else if (pick < 0.65) {
        // The figure pictures on the shelf, and the two compartment columns.
        const int place = Uniform(0, 2);
        x_ = place == 0 ? Uniform(126, 509) : place == 1 ? Uniform(16, 102) : Uniform(535, 622);
        y_ = place == 0 ? Uniform(6, 39) : Uniform(14, 303);
    } else if (pick < 0.85) {
        x_ = Uniform(0, 639);
        y_ = Uniform(0, 349);
    } else if (pick < 0.95) {
        x_ = Chance(0.5) ? Uniform(0, 3) : Uniform(618, 639);
        y_ = Chance(0.5) ? Uniform(0, 3) : Uniform(316, 349);
    } else {
        x_ = Uniform(-200, 839);
        y_ = Uniform(-200, 549);
    }
    MonkeyEvent event;
    event.Kind = MonkeyEventKind::MouseMove;
    event.X = x_;
    event.Y = y_;
    return event;
}

MonkeyEvent MonkeyStream::NextPress() {
    static constexpr int OtherMasks[] = {1, 1, 1, 2, 2, 2, 4, 5, 6};
    MonkeyEvent event;
    event.Kind = MonkeyEventKind::Buttons;
    if (Chance(BothButtonsChance))
        event.ButtonMask = Chance(0.5) ? 3 : 7;
    else
        event.ButtonMask = OtherMasks[Uniform(0, 8)];
    rightClickNext_ = event.ButtonMask == 1 && Chance(RightAfterLeftChance);
    buttonHeld_ = true;
    return event;
}

} // namespace garmentia
