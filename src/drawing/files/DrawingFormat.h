#pragma once
// The drawing file format, the one description the game and its tools share.
//
// A drawing file is a header line, then records. A record is a record line of six fields
// (pair count, sound setting, extent x, extent y, a spare text, the record's name), the pairs
// x,y (x >= 0 a position, x < 0 a command of code -x with argument y), the terminator pair
// and the end marker. Items are separated by commas or line ends; files are written with
// ten pairs to a line and every line ended by CR LF.
#include <cstddef>
#include <string>
#include <string_view>

#include "drawing/EngineState.h" // PenCode, the codes of command pairs (-code, argument)

namespace garmentia {

// Colours 0-15 are set by the codes of the digits "0"-"9" and the letters "A"-"F".
constexpr bool IsColourDigitCode(int code) {
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F');
}
constexpr int ColourOfDigitCode(int code) {
    return code <= '9' ? code - '0' : code - 'A' + 10;
}
constexpr int ColourDigitCode(int colour) {
    return colour < 10 ? '0' + colour : 'A' + colour - 10;
}

// Both coordinates of the pair that ends every record's pairs.
inline constexpr int TerminatorCoordinate = -30;
inline constexpr std::string_view EndMarker = "<END>";
// The name of an unnamed record, and what the spare field is always written as.
inline constexpr std::string_view UnnamedRecord = "Spare";
inline constexpr int PairsPerLine = 10;
// The longest record name an import may bring: far above any name a drawing is given, and
// ten of them keep a rewritten item drawing file small.
inline constexpr std::size_t LongestRecordName = 255;
inline constexpr std::string_view DrawingLineEnd = "\r\n";

struct RecordLine {
    int PairCount = 0;
    std::string SoundField;
    int ExtentX = 0;
    int ExtentY = 0;
    std::string SpareField;
    std::string Name;
};

} // namespace garmentia
