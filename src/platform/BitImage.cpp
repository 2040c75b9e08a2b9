/*
 * Loads a saved memory image from a file into 16-bit words, low byte first. The mark, the header
 * size, the stated length against the capacity and the bytes present are all checked before target
 * is touched, so a refused load leaves it as it was.
 */
#include <string>

#include "platform/Errors.h"
#include "platform/SequentialFiles.h"

namespace garmentia {
namespace {

constexpr unsigned char BitImageMark = 253;
constexpr std::size_t BitImageHeaderBytes = 7;

} // namespace

int LoadBitImage(FileLayer& layer, std::string_view name, std::vector<std::uint16_t>& target,
                 std::size_t capacityBytes) {
    std::string file;
    if (int error = layer.ReadWhole(name, file)) return error;
    if (file.empty() || static_cast<unsigned char>(file[0]) != BitImageMark) return BadFileMode;
    if (file.size() < BitImageHeaderBytes) return InputPastEnd;
    // The saved segment and offset (bytes 1-4) belonged to the saving machine's memory.
    std::size_t length = static_cast<unsigned char>(file[5]) |
                         (static_cast<std::size_t>(static_cast<unsigned char>(file[6])) << 8);
    if (length > capacityBytes) return OutOfMemory;
    if (file.size() - BitImageHeaderBytes < length) return InputPastEnd;
    // Grows only, never shrinks; 5 bytes need 3 words.
    if (target.size() < (length + 1) / 2) target.resize((length + 1) / 2, 0);
    for (std::size_t i = 0; i < length; ++i) {
        auto byte =
            static_cast<std::uint16_t>(static_cast<unsigned char>(file[BitImageHeaderBytes + i]));
        std::uint16_t& word = target[i / 2];
        // Replaces one half of the word, so after an odd length the last word's high byte keeps
        // its old value.
        word = (i % 2 == 0) ? static_cast<std::uint16_t>((word & 0xFF00) | byte)
                            : static_cast<std::uint16_t>((word & 0x00FF) | (byte << 8));
    }
    return NoError;
}

} // namespace garmentia
