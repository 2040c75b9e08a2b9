#include "platform/headless/Script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Display.h"

namespace garmentia {
namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits "word rest of line" at the first run of blanks.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view line) {
    const auto end = line.find_first_of(Blanks);
    if (end == std::string_view::npos) return {line, {}};
    return {line.substr(0, end), Trim(line.substr(end))};
}

// A piece of a script line fit for a message: at most 40 characters, control bytes and
// bytes above 126 shown as \xNN, so a stray binary file cannot flood or garble the terminal.
std::string Shown(std::string_view text) {
    constexpr std::size_t Longest = 40;
    std::string shown;
    for (const char character : text.substr(0, Longest)) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 32 && byte < 127) {
            shown += character;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    }
    if (text.size() > Longest) shown += "...";
    return shown;
}

// The next line and the text after its end; a line ends at LF, CR LF or a lone CR.
std::string_view TakeLine(std::string_view& text) {
    const auto end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos) {
        text = {};
    } else {
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return line;
}

template <typename Number> std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#if !defined(__cpp_lib_to_chars)
// The web build's standard library converts only integers; there a double goes through
// strtod, given only the characters from_chars would take.
template <> std::optional<double> ParseNumber<double>(std::string_view text) {
    const bool digitsOnly =
        !text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    if (!digitsOnly || text.front() == '+') return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}
#endif

class ScriptParser {
  public:
    Script Parse(std::string_view text);

  private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw ScriptError("script line " + std::to_string(lineNumber_) + ": " + problem);
    }
    void ParseLine(std::string_view line);
    void Add(ScriptEvent event) {
        event.AtMicroseconds = nowMicroseconds_;
        script_.Events.push_back(std::move(event));
    }
    void ParseWait(std::string_view argument);
    void ParseKey(std::string_view argument);
    void ParseType(std::string_view argument);
    void ParseMouse(std::string_view argument);
    void ParsePress(std::string_view argument);
    void ParseShot(std::string_view argument);

    Script script_;
    std::int64_t nowMicroseconds_ = 0;
    int lineNumber_ = 0;
    bool ended_ = false;
};

Script ScriptParser::Parse(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = Trim(TakeLine(text));
        ++lineNumber_;
        if (line.empty() || line.front() == '#') continue;
        if (ended_) Fail("nothing may follow 'end'");
        ParseLine(line);
    }
    script_.EndMicroseconds = nowMicroseconds_;
    return std::move(script_);
}

void ScriptParser::ParseLine(std::string_view line) {
    const auto [word, argument] = SplitFirstWord(line);
    if (word == "wait") return ParseWait(argument);
    if (word == "key") return ParseKey(argument);
    if (word == "type") return ParseType(argument);
    if (word == "mouse") return ParseMouse(argument);
    if (word == "press") return ParsePress(argument);
    if (word == "shot") return ParseShot(argument);
    if (word == "end" && argument.empty()) {
        ended_ = true;
        return;
    }
    Fail("unknown event '" + Shown(line) + "'");
}

void ScriptParser::ParseWait(std::string_view argument) {
    const auto seconds = ParseNumber<double>(argument);
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0 || *seconds > 86400.0)
        Fail("wait needs a number of seconds, 0 to 86400");
    nowMicroseconds_ += std::llround(*seconds * 1e6);
}

void ScriptParser::ParseKey(std::string_view argument) {
    const auto key = KeyFromName(argument);
    if (!key) Fail("unknown key '" + Shown(argument) + "'");
    Add(ScriptEvent::KeyPress(*key));
}

void ScriptParser::ParseType(std::string_view argument) {
    if (argument.empty()) Fail("type needs a text");
    for (char character : argument)
        Add(ScriptEvent::KeyPress(std::string(1, character)));
}

void ScriptParser::ParseMouse(std::string_view argument) {
    const auto [xText, yText] = SplitFirstWord(argument);
    const auto x = ParseNumber<int>(xText);
    const auto y = ParseNumber<int>(yText);
    if (!x || !y || *x < 0 || *x >= Display::Width || *y < 0 || *y >= Display::Height)
        Fail("mouse needs X 0-639 and Y 0-349");
    Add(ScriptEvent::MouseMove(*x, *y));
}

void ScriptParser::ParsePress(std::string_view argument) {
    int mask = 0;
    if (argument == "left") mask = 1;
    if (argument == "right") mask = 2;
    if (argument == "both") mask = 3;
    if (argument == "middle") mask = 4;
    if (mask == 0) Fail("press needs left, right, middle or both");
    Add(ScriptEvent::Buttons(mask));
    nowMicroseconds_ += ButtonReleaseMicroseconds;
    Add(ScriptEvent::Buttons(0));
}

void ScriptParser::ParseShot(std::string_view argument) {
    constexpr std::string_view Extension = ".png";
    const bool plainName = argument.find_first_of("/\\ \t") == std::string_view::npos;
    if (!plainName || argument.size() <= Extension.size() || !argument.ends_with(Extension))
        Fail("shot needs a plain file name ending in .png");
    Add(ScriptEvent::Shot(std::string(argument)));
}

} // namespace

Script ParseScript(std::string_view text) {
    return ScriptParser{}.Parse(text);
}

Script ReadScriptFile(const std::string& path) {
    // A folder opens like a file here and reads as nothing: it would run as an empty script.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ScriptError("the script " + path + " is not a readable file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ScriptError("cannot read the script " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return ParseScript(text.str());
}

} // namespace garmentia
