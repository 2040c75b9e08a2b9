/*
 * Queues keys first in, first out, and turns the picture and sound keys into flags before the
 * capacity test, so a full buffer cannot swallow them.
 */
#include "platform/Keyboard.h"

namespace garmentia {

void Keyboard::PushCharacter(char character) {
    if (keys_.size() >= Capacity) return;
    keys_.emplace_back(1, character);
}

void Keyboard::PushCode(std::string_view code) {
    // The byte goes through unsigned char because codes such as 134 would turn negative where char
    // is signed and miss the comparisons in PushScanCode.
    if (code.size() == 2)
        PushScanCode(static_cast<unsigned char>(code[1]));
    else if (code.size() == 1)
        PushCharacter(code[0]);
}

void Keyboard::PushScanCode(int scanCode) {
    if (scanCode == ScanCode::PictureKey) {
        pictureAsked_ = true;
        return;
    }
    if (scanCode == ScanCode::SoundKey) {
        soundAsked_ = !soundAsked_; // pressed twice before the game looked: as it was
        return;
    }
    if (keys_.size() >= Capacity) return;
    keys_.push_back(std::string{'\0', static_cast<char>(scanCode)});
}

std::string Keyboard::Read() {
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

} // namespace garmentia
