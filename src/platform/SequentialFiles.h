#pragma once
// Numbered sequential files: read item by item or line by line, written as text.
// Items are separated by commas or line ends; blanks and empty lines before an item are
// skipped; a quoted text runs to its closing quote (the rest up to the next separator is
// dropped), an unquoted one to the next comma or line end, trailing blanks trimmed; numbers
// are decimal integers with an optional sign, and an empty item reads as "" or 0.
// CR LF and LF both end lines; written lines end with CR LF. A failing read still consumes
// its item, so reading loops move on, but leaves its target unchanged and returns an error
// number. Files are numbered 1-255; an input file is read whole when it is opened.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileLayer.h"

namespace garmentia {

enum class FileMode { Input, Output };

class SequentialFiles {
  public:
    explicit SequentialFiles(FileLayer& layer) : layer_(layer) {}

    // An input file larger than `largestBytes` (at most the file layer's bound) is refused
    // with the file layer's error for a file too large, DeviceIoError.
    int Open(int number, std::string_view name, FileMode mode,
             std::size_t largestBytes = LargestFileBytes);
    // Integer item, 16-bit signed range (outside it: Overflow, target unchanged).
    int ReadItem(int number, int& value);
    int ReadItem(int number, std::string& text);
    int ReadLine(int number, std::string& line);
    // True when no item is left (only blanks, line ends and a final Ctrl-Z remain), or the
    // file is not open for reading.
    bool AtEnd(int number) const;
    int Write(int number, std::string_view text);     // raw text, no separators added
    int WriteLine(int number, std::string_view text); // text then CR LF
    // Closing a written file commits it atomically; the error of a failed commit is returned.
    int Close(int number);
    void CloseAll();                   // commits written files, errors ignored
    int Delete(std::string_view name); // FileAlreadyOpen while the file is open here
    FileLayer& Layer() { return layer_; }

  private:
    struct OpenFile;
    // The open file of that number in that mode, or an error number.
    int Find(int number, FileMode mode, OpenFile*& file) const;

    FileLayer& layer_;
    std::map<int, std::shared_ptr<OpenFile>> files_;
};

// True when one of the items of `line`, read as ReadItem reads them, is the unquoted text
// `item`: a quoted text that holds the same letters is not it.
bool LineHoldsItem(std::string_view line, std::string_view item);

// Loads a bit-image file: a 7-byte header (253, segment, offset, length low/high), then the
// data, copied into `target` (bytes, low byte of each word first); words past the data keep
// their values. Errors: FileNotFound, BadFileMode for a wrong mark, OutOfMemory when the
// data is larger than the target's capacity, InputPastEnd when the file is shorter than its
// header says. On error the target is unchanged.
int LoadBitImage(FileLayer& layer, std::string_view name, std::vector<std::uint16_t>& target,
                 std::size_t capacityBytes);

} // namespace garmentia
