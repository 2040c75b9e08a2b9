/*
 * Keeps numbered text files wholly in memory between Open and Close. Open loads an input file at
 * once, and reads then move its Position through the text; output only gathers in Text and reaches
 * the file layer when Close writes it, so that is where a write error shows. ScanItem holds the
 * rules for comma-separated items and serves both ReadItem forms and LineHoldsItem. Find guards
 * each read and write by checking number and mode.
 */
#include "platform/SequentialFiles.h"

#include <charconv>
#include <cstdint>

#include "platform/Errors.h"

namespace garmentia {
namespace {

constexpr int HighestFileNumber = 255;
constexpr char EndOfFileMark = '\x1a';

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// One line end: CR LF, LF or a lone CR.
void SkipLineEnd(std::string_view text, std::size_t& position) {
    // At most one line end is taken, so a following empty line stays for ReadLine to return.
    if (position < text.size() && text[position] == '\r') ++position;
    if (position < text.size() && text[position] == '\n') ++position;
}

// Blanks and empty lines in front of an item carry nothing.
void SkipToItem(std::string_view text, std::size_t& position) {
    // Commas are not skipped, so ",5" still yields an empty item before the 5.
    while (position < text.size() && (IsBlank(text[position]) || IsLineEnd(text[position]))) {
        ++position;
    }
}

// Without a separator the result is the text's size, which callers can use as an end position.
std::size_t FindSeparator(std::string_view text, std::size_t from) {
    std::size_t found = text.find_first_of(",\r\n", from);
    return found == std::string_view::npos ? text.size() : found;
}

void ConsumeSeparator(std::string_view text, std::size_t& position) {
    if (position >= text.size()) return;
    if (text[position] == ',') {
        ++position;
    } else {
        SkipLineEnd(text, position);
    }
}

struct Item {
    // A view into the scanned text, valid only while that text stays unchanged.
    std::string_view Text;
    // Lets callers tell "12" in quotes from a bare 12: ParseInteger refuses the quoted one and
    // LineHoldsItem passes over it.
    bool Quoted = false;
};

// Reads the next item and its separator; false at the end of the text.
bool ScanItem(std::string_view text, std::size_t& position, Item& item) {
    SkipToItem(text, position);
    if (position >= text.size()) return false;
    if (text[position] == '"') {
        std::size_t start = position + 1;
        // Commas inside quotes belong to the item, but a line end closes it even without a second
        // quote.
        std::size_t close = text.find_first_of("\"\r\n", start);
        if (close == std::string_view::npos) close = text.size();
        item = {text.substr(start, close - start), true};
        // Whatever stands between the closing quote and the separator is dropped: "A,B" x,7 yields
        // A,B and then 7.
        position = FindSeparator(text, close);
    } else {
        std::size_t end = FindSeparator(text, position);
        std::string_view raw = text.substr(position, end - position);
        // Leading blanks went in SkipToItem, so only trailing ones are left to trim.
        while (!raw.empty() && IsBlank(raw.back()))
            raw.remove_suffix(1);
        item = {raw, false};
        position = end;
    }
    // One separator goes with its item, so "1,,2" reads as 1, an empty item and 2, while "1," at
    // the end of the text yields just the 1.
    ConsumeSeparator(text, position);
    return true;
}

// A decimal integer with an optional sign, in the 16-bit range; empty reads as 0.
int ParseInteger(const Item& item, int& value) {
    if (item.Quoted) return TypeMismatch;
    std::string_view digits = item.Text;
    if (digits.empty()) {
        value = 0;
        return NoError;
    }
    bool negative = digits.front() == '-';
    if (digits.front() == '+' || negative) digits.remove_prefix(1);
    // A sign needs a digit straight after it; "-" and "+-5" are mismatches.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return TypeMismatch;
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // from_chars passes over all the digits even when the number is too large, so this test can
    // come first: twenty nines give Overflow, and the same digits followed by x give TypeMismatch.
    if (end != digits.data() + digits.size()) return TypeMismatch;
    if (error == std::errc::result_out_of_range) return Overflow;
    // The negative side reaches one further: -32768 is accepted, 32768 is not.
    if (magnitude > (negative ? 32768u : 32767u)) return Overflow;
    value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
    return NoError;
}

} // namespace

bool LineHoldsItem(std::string_view line, std::string_view item) {
    // Whole items are compared, so 12 is found in "3, 12 ,5" but not in "3,123".
    std::size_t position = 0;
    Item found;
    while (ScanItem(line, position, found))
        if (!found.Quoted && found.Text == item) return true;
    return false;
}

struct SequentialFiles::OpenFile {
    std::string Name;
    FileMode Mode = FileMode::Input;
    std::string Text; // the whole input file, or what has been written so far
    std::size_t Position = 0;
};

// A number that is not open and one open in the other mode give different errors. The file pointer
// is set only on NoError.
int SequentialFiles::Find(int number, FileMode mode, OpenFile*& file) const {
    if (number < 1 || number > HighestFileNumber) return BadFileNumber;
    auto found = files_.find(number);
    if (found == files_.end()) return BadFileNumber;
    if (found->second->Mode != mode) return BadFileMode;
    file = found->second.get();
    return NoError;
}

int SequentialFiles::Open(int number, std::string_view name, FileMode mode,
                          std::size_t largestBytes) {
    if (number < 1 || number > HighestFileNumber) return BadFileNumber;
    if (files_.count(number) != 0) return FileAlreadyOpen;
    if (name.empty()) return BadFileName;
    auto file = std::make_shared<OpenFile>();
    file->Name = std::string(name);
    file->Mode = mode;
    if (mode == FileMode::Input) {
        // The file joins files_ only at the end, so a failed load leaves the number free for
        // another Open.
        if (int error = layer_.ReadWhole(name, file->Text)) return error;
        if (file->Text.size() > largestBytes) return DeviceIoError;
        // Only a single mark at the very end is removed; one further inside stays part of the
        // text.
        if (!file->Text.empty() && file->Text.back() == EndOfFileMark) file->Text.pop_back();
    }
    files_[number] = std::move(file);
    return NoError;
}

int SequentialFiles::ReadItem(int number, int& value) {
    OpenFile* file = nullptr;
    if (int error = Find(number, FileMode::Input, file)) return error;
    Item item;
    if (!ScanItem(file->Text, file->Position, item)) return InputPastEnd;
    // The position has already moved past the item, so after a TypeMismatch or Overflow the next
    // read takes the following item.
    return ParseInteger(item, value);
}

int SequentialFiles::ReadItem(int number, std::string& text) {
    OpenFile* file = nullptr;
    if (int error = Find(number, FileMode::Input, file)) return error;
    Item item;
    if (!ScanItem(file->Text, file->Position, item)) return InputPastEnd;
    text = std::string(item.Text);
    return NoError;
}

int SequentialFiles::ReadLine(int number, std::string& line) {
    OpenFile* file = nullptr;
    if (int error = Find(number, FileMode::Input, file)) return error;
    std::string_view text = file->Text;
    if (file->Position >= text.size()) return InputPastEnd;
    std::size_t end = text.find_first_of("\r\n", file->Position);
    if (end == std::string_view::npos) end = text.size();
    // Blanks, quotes and commas are kept, and an empty line gives "". After a ReadItem this
    // returns the rest of that line: with "1,abc", reading the 1 leaves "abc".
    line = std::string(text.substr(file->Position, end - file->Position));
    file->Position = end;
    SkipLineEnd(text, file->Position);
    return NoError;
}

bool SequentialFiles::AtEnd(int number) const {
    OpenFile* file = nullptr;
    // A number that cannot be read counts as ended, which stops a loop that reads until AtEnd.
    if (Find(number, FileMode::Input, file) != NoError) return true;
    // Looks ahead on a copy, so asking consumes nothing. Remaining blank lines count as the end
    // here, though ReadLine would still return them.
    std::size_t position = file->Position;
    SkipToItem(file->Text, position);
    return position >= file->Text.size();
}

int SequentialFiles::Write(int number, std::string_view text) {
    OpenFile* file = nullptr;
    if (int error = Find(number, FileMode::Output, file)) return error;
    file->Text.append(text);
    return NoError;
}

int SequentialFiles::WriteLine(int number, std::string_view text) {
    OpenFile* file = nullptr;
    if (int error = Find(number, FileMode::Output, file)) return error;
    file->Text.append(text);
    file->Text.append("\r\n");
    return NoError;
}

int SequentialFiles::Close(int number) {
    if (number < 1 || number > HighestFileNumber) return BadFileNumber;
    auto found = files_.find(number);
    if (found == files_.end()) return NoError; // closing a closed number is harmless
    // The entry is taken out before the write, so the number is free again even when writing
    // fails, and CloseAll's loop always gets shorter.
    std::shared_ptr<OpenFile> file = std::move(found->second);
    files_.erase(found);
    if (file->Mode != FileMode::Output) return NoError;
    return layer_.WriteWholeAtomically(file->Name, file->Text);
}

void SequentialFiles::CloseAll() {
    while (!files_.empty())
        Close(files_.begin()->first);
}

int SequentialFiles::Delete(std::string_view name) {
    // A name open in either mode, under any number, blocks the removal.
    for (const auto& [number, file] : files_) {
        if (SameFileName(file->Name, name)) return FileAlreadyOpen;
    }
    return layer_.Remove(name);
}

} // namespace garmentia
