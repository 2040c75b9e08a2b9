/*
 * Turns the text of a script into a Script: events stamped with a position, and beside them seeds,
 * music notes and clock steps. ReadScriptFile loads the text and ParseScript gives it to a one-use
 * ScriptParser, which takes it line by line, picks a parser by the first word and keeps a running
 * position that stamps what it adds. That position is microseconds on an ordinary script and a
 * count of looks after `looks counted`. ScriptEvents packs the events into one small record per
 * script line with the text in one shared string, and builds a ScriptEvent only when it is asked
 * for by index. Problems in the text or the file come out as ScriptError.
 */
#include "platform/headless/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/Display.h"
#include "platform/Errors.h"
#include "platform/FileLayer.h"

namespace garmentia {
namespace {

constexpr std::string_view Blanks = " \t";

// The result is a view into the caller's text and copies nothing. Text of blanks alone gives an
// empty view, which the parser skips as an empty line.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits "word rest of line" at the first run of blanks.
std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view line) {
    // The line must come trimmed at its front, or the word would be empty. "wait  2.5" gives
    // "wait" and "2.5"; a line of one word gives an empty rest, so a missing argument reaches the
    // parsers as empty text.
    const auto end = line.find_first_of(Blanks);
    if (end == std::string_view::npos) return {line, {}};
    return {line.substr(0, end), Trim(line.substr(end))};
}

// A piece of a script line fit for a message: at most 40 characters, control bytes and
// bytes above 126 shown as \xNN, so a stray binary file cannot flood or garble the terminal.
std::string Shown(std::string_view text) {
    // The limit counts bytes of the input, not of the output: 50 bytes of 0xFF come out as 40
    // escapes of four characters each, followed by "...".
    constexpr std::size_t Longest = 40;
    std::string shown;
    for (const char character : text.substr(0, Longest)) {
        // A plain char may be signed; without the cast a byte such as 0xFF would be negative and
        // print with more than two hex digits.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 32 && byte < 127) {
            shown += character;
            continue;
        }
        // Backslash, x, two digits and the closing zero.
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
        // CR LF must go as one end, or each such line would be followed by an empty one and the
        // counts in the error messages would run ahead. From "a\r\nb" three characters are removed
        // and "b" is left.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return line;
}

// Accepts the text only when the number fills it entirely: "", "12x", " 5" and "+5" all give
// nothing, and so does a number too large for the type. As a double, from_chars also reads "inf"
// and "nan", so callers that need a finite value must check for it.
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
    // strtod would take a leading plus, which from_chars refuses.
    if (!digitsOnly || text.front() == '+') return std::nullopt;
    // strtod needs a closing zero, which a view into the script does not have.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The character test lets "1-2" through, but strtod stops after the 1 and the end does not
    // match. A number too large, such as "1e999", comes back infinite and is refused too.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}
#endif

// Reads one script and is then spent: Parse moves the script out and resets none of the other
// state. The fields carry over from line to line, so the lines must be parsed in their order in
// the text.
class ScriptParser {
  public:
    Script Parse(std::string_view text);

  private:
    // A view, so that a literal problem stays whole in the program: built into a string at
    // the call, it would be stored in pieces, which the package checker reads as misspelt.
    [[noreturn]] void Fail(std::string_view problem) const {
        // Since this never returns, the parsers may use their optional values right after the
        // check that calls it.
        throw ScriptError("script line " + std::to_string(lineNumber_) + ": " +
                          std::string(problem));
    }
    void ParseLine(std::string_view line);
    void ParseWait(std::string_view argument);
    void ParseKey(std::string_view argument);
    void ParseType(std::string_view argument);
    void ParseMouse(std::string_view argument);
    void ParsePress(std::string_view argument);
    void ParseButtonChange(std::string_view word, std::string_view argument);
    void ParseShot(std::string_view argument);
    void ParseSeed(std::string_view argument);
    void ParseMusic(std::string_view argument);
    void ParseLittleHands(std::string_view argument);
    void ParseSwitch(std::string_view argument);
    void ParseLooksCounted();
    void ParseLook(std::string_view argument);
    void ParseClock(std::string_view argument);
    void ParseRead(std::string_view argument);
    // `+MICROSECONDS` on from the clock's last recorded time, at look `now_`, reading `read`.
    void AddClockStep(std::string_view stepText, std::uint64_t read, std::string_view line);
    void ParseCalendar(std::string_view argument);
    void ParseMusicCheck(std::string_view argument);
    // A timed line (`wait`, `press`) has no place among the game's looks, nor a look on a
    // time line.
    void ExpectTimed(std::string_view word, bool timed) const;

    Script script_;
    std::int64_t now_ = 0; // microseconds on the time line, or on the game's looks the look
    int lineNumber_ = 0;
    int heldButtons_ = 0; // by `down` and not yet `up`
    bool ended_ = false;
    bool anyLine_ = false; // a line other than a comment came before
};

// Parses the lines in order, then sets where the script ends. No `end` line is needed. A closing
// `wait 2` counts, moving the end two seconds past the last event.
Script ScriptParser::Parse(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = Trim(TakeLine(text));
        // Raised before blank and comment lines are skipped, so the count in a message matches
        // what an editor shows.
        ++lineNumber_;
        if (line.empty() || line.front() == '#') continue;
        if (ended_) Fail("nothing may follow 'end'");
        ParseLine(line);
        anyLine_ = true;
    }
    if (script_.OnLooks) {
        script_.EndLook = now_;
        // On the game's looks the position is no time, so the end time comes from the last clock
        // step. The backend lets the game idle for its minute from there.
        if (!script_.ClockSteps.empty())
            script_.EndMicroseconds = script_.ClockSteps.back().Microseconds;
    } else {
        script_.EndMicroseconds = now_;
    }
    // A member is not moved on return by itself; without the move the whole script would be
    // copied.
    return std::move(script_);
}

// Words match exactly. `looks` with any other argument, or `end` with one, matches no case and
// ends as an unknown event.
void ScriptParser::ParseLine(std::string_view line) {
    const auto [word, argument] = SplitFirstWord(line);
    if (word == "looks" && argument == "counted") return ParseLooksCounted();
    if (word == "look") return ParseLook(argument);
    if (word == "clock") return ParseClock(argument);
    if (word == "read") return ParseRead(argument);
    if (word == "calendar") return ParseCalendar(argument);
    if (word == "wait") return ParseWait(argument);
    if (word == "key") return ParseKey(argument);
    if (word == "type") return ParseType(argument);
    if (word == "mouse") return ParseMouse(argument);
    if (word == "press") return ParsePress(argument);
    if (word == "down" || word == "up") return ParseButtonChange(word, argument);
    if (word == "shot") return ParseShot(argument);
    if (word == "seed") return ParseSeed(argument);
    if (word == "music") return ParseMusic(argument);
    if (word == "little-hands") return ParseLittleHands(argument);
    if (word == "switch") return ParseSwitch(argument);
    if (word == "end" && argument.empty()) {
        ended_ = true;
        return;
    }
    Fail("unknown event '" + Shown(line) + "'");
}

void ScriptParser::ExpectTimed(std::string_view word, bool timed) const {
    // `timed` says which kind of script the word belongs to, so the two being equal is the
    // mismatch: `wait` (true) in a script on looks (true) fails, and so does `look` (false) in a
    // timed one (false).
    if (timed == script_.OnLooks)
        Fail(std::string(word) + (timed ? " has no place in a script on the game's looks"
                                        : " belongs in a script on the game's looks"));
}

// On the game's looks, the line's position is its look: the parser's `now` counts looks.
void ScriptParser::ParseLooksCounted() {
    // Anything stamped before the switch would be in microseconds and all after it in looks.
    // Comments may come first, as they do not set `anyLine_`.
    if (anyLine_) Fail("'looks counted' must come before any other line");
    script_.OnLooks = true;
}

// `look N +MICROSECONDS`: N looks on, where the clock reads that much more than last noted.
void ScriptParser::ParseLook(std::string_view argument) {
    ExpectTimed("look", false);
    const auto [countText, clockText] = SplitFirstWord(argument);
    const auto looks = ParseNumber<std::int64_t>(countText);
    // The upper bound is tested by subtraction, because adding first could already overflow.
    if (!looks || *looks < 1 || *looks > std::numeric_limits<std::int64_t>::max() - now_)
        Fail("look needs a positive count of looks");
    now_ += *looks;
    // Reading 0 marks a step taken at the look itself, before the game reads the clock again.
    // Without a step the look only moves the position.
    if (!clockText.empty()) AddClockStep(clockText, 0, "look");
}

// `read R +MICROSECONDS`: from the game's R-th reading of the clock since the look.
void ScriptParser::ParseRead(std::string_view argument) {
    ExpectTimed("read", false);
    const auto [readText, clockText] = SplitFirstWord(argument);
    const auto read = ParseNumber<std::uint64_t>(readText);
    // The backend walks the steps once, forwards, so within one look the readings must rise. After
    // `look 2 +100`, `read 3 +50` is accepted, as the look's own step has reading 0; a second
    // `read 3` at that look is refused.
    const bool afterLast = script_.ClockSteps.empty() || script_.ClockSteps.back().Look < now_ ||
                           (read && script_.ClockSteps.back().Read < *read);
    if (!read || *read == 0 || !afterLast)
        Fail("read needs the count of readings since the look, after the last one noted");
    AddClockStep(clockText, *read, "read");
}

// The line gives a difference but the step keeps the absolute time: with 1000 noted last, "+250"
// stores 1250. `line` is only the word to name in the message.
void ScriptParser::AddClockStep(std::string_view stepText, std::uint64_t read,
                                std::string_view line) {
    constexpr std::int64_t LongestStepMicroseconds = std::int64_t{86'400} * 1'000'000;
    const auto step = !stepText.empty() && stepText.front() == '+'
                          ? ParseNumber<std::int64_t>(stepText.substr(1))
                          : std::nullopt;
    // A bare "+" leaves no number to parse, and "+-5" parses as -5 and is caught by the test for
    // negatives.
    if (!step || *step < 0 || *step > LongestStepMicroseconds)
        Fail(std::string(line) + " needs its clock as +MICROSECONDS, at most a day");
    const std::int64_t last =
        script_.ClockSteps.empty() ? 0 : script_.ClockSteps.back().Microseconds;
    script_.ClockSteps.push_back({now_, last + *step, read});
}

// Seconds with up to six decimals, read as whole microseconds without a double's rounding.
void ScriptParser::ParseClock(std::string_view argument) {
    ExpectTimed("clock", false);
    const auto point = argument.find('.');
    const std::string_view whole = argument.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : argument.substr(point + 1);
    const auto seconds = ParseNumber<std::int64_t>(whole);
    // An empty fraction is read as 0 so that "12" passes; "12." is caught below by its point.
    const auto digits = ParseNumber<std::int64_t>(fraction.empty() ? "0" : fraction);
    // ParseNumber takes a minus sign, so without this test "3.-5" would pass.
    const bool plainDigits = fraction.find_first_not_of("0123456789") == std::string_view::npos;
    if (!seconds || !digits || *seconds < 0 || *seconds > 1'000'000'000 || fraction.size() > 6 ||
        (point != std::string_view::npos && fraction.empty()) || !plainDigits)
        Fail("clock needs seconds with at most six decimals");
    // The fraction is scaled by its number of digits, so leading zeros count: "12.05" has the
    // digits 5 and size 2, four multiplications by ten make 50,000, and the whole is 12,050,000
    // microseconds.
    std::int64_t fractionMicroseconds = *digits;
    for (std::size_t place = fraction.size(); place < 6; ++place)
        fractionMicroseconds *= 10;
    const std::int64_t microseconds = *seconds * 1'000'000 + fractionMicroseconds;
    // The same time twice is allowed.
    if (!script_.ClockSteps.empty() && script_.ClockSteps.back().Microseconds > microseconds)
        Fail("the clock never goes back");
    script_.ClockSteps.push_back({now_, microseconds, 0});
}

// Sets the date and second of day that the backend starts its clock from, in place of the one in
// its settings. A later `calendar` line replaces an earlier one.
void ScriptParser::ParseCalendar(std::string_view argument) {
    ExpectTimed("calendar", false);
    const auto [dateText, secondText] = SplitFirstWord(argument);
    const auto second = ParseNumber<int>(secondText);
    int year = 0;
    unsigned month = 0, day = 0;
    char end = 0;
    const std::string date(dateText);
    // The last %c catches anything left after the day: "1999-12-31x" fills four fields instead of
    // three and is refused.
    const bool read = std::sscanf(date.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &end) == 3;
    const std::chrono::year_month_day calendar{std::chrono::year{year}, std::chrono::month{month},
                                               std::chrono::day{day}};
    // ok() refuses dates that do not exist, such as 1999-02-30. The second runs from 0 to 86399.
    if (!read || !calendar.ok() || !second || *second < 0 || *second >= 86400)
        Fail("calendar needs a date YYYY-MM-DD and a second of the day");
    script_.Calendar = CalendarStart{*second, calendar};
}

// Notes the look together with which offer of the music event, counted from 1 since that look, was
// taken. The backend compares only the next noted pair with its own counts, so the pairs must
// stand in the order of play.
void ScriptParser::ParseMusicCheck(std::string_view argument) {
    const auto check = ParseNumber<std::uint64_t>(argument);
    if (!check || *check == 0) Fail("music needs the count of the event's offers since the look");
    script_.MusicChecks.push_back({now_, *check});
}

void ScriptParser::ParseWait(std::string_view argument) {
    ExpectTimed("wait", true);
    const auto seconds = ParseNumber<double>(argument);
    // The finite test is needed for "nan", which is neither below 0 nor above 86400 and would slip
    // through both comparisons.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0 || *seconds > 86400.0)
        Fail("wait needs a number of seconds, 0 to 86400");
    // Rounded, not cut off, as the product of a decimal fraction can fall just short of the whole
    // microsecond meant.
    now_ += std::llround(*seconds * 1e6);
}

// The name is looked up here, so an unknown key stops the script before the game runs; the event
// keeps the key found, not its name.
void ScriptParser::ParseKey(std::string_view argument) {
    const auto key = KeyFromName(argument);
    if (!key) Fail("unknown key '" + Shown(argument) + "'");
    script_.Events.AddKey(now_, *key);
}

// Every byte of the text becomes a key press of its own, all at the same position; the backend
// spreads them by delivering one at a time. Blanks inside the text are kept, those at its ends
// were trimmed with the line.
void ScriptParser::ParseType(std::string_view argument) {
    if (argument.empty()) Fail("type needs a text");
    script_.Events.AddTyped(now_, argument);
}

void ScriptParser::ParseMouse(std::string_view argument) {
    const auto [xText, yText] = SplitFirstWord(argument);
    const auto x = ParseNumber<int>(xText);
    const auto y = ParseNumber<int>(yText);
    // Negative values must stop here, since the event record keeps the coordinates unsigned.
    if (!x || !y || *x < 0 || *x > Display::LastX || *y < 0 || *y > Display::LastY)
        Fail("mouse needs X 0-" + std::to_string(Display::LastX) + " and Y 0-" +
             std::to_string(Display::LastY));
    script_.Events.AddMouseMove(now_, *x, *y);
}

// One bit per button, so masks can be joined and taken apart: "both" is left and right, 1 | 2. An
// unknown name gives 0, which the callers report.
int ButtonMaskNamed(std::string_view name) {
    if (name == "left") return 1;
    if (name == "right") return 2;
    if (name == "both") return 3;
    if (name == "middle") return 4;
    return 0;
}

// A press goes down and comes up again 50 ms later, over any buttons held by `down`.
void ScriptParser::ParsePress(std::string_view argument) {
    ExpectTimed("press", true);
    const int mask = ButtonMaskNamed(argument);
    if (mask == 0) Fail("press needs left, right, middle or both");
    // The events carry the state of all the buttons, not the change. With left held (1), `press
    // right` sends 3 and then 1, so the drag goes on.
    script_.Events.AddButtons(now_, heldButtons_ | mask);
    // Moves the position itself, so whatever follows comes at the release or later. This is why
    // `press` is refused on looks, where the position counts no time.
    now_ += ButtonReleaseMicroseconds;
    script_.Events.AddButtons(now_, heldButtons_);
}

// `down` holds buttons until their `up`, for drags and for recorded play.
void ScriptParser::ParseButtonChange(std::string_view word, std::string_view argument) {
    const int mask = ButtonMaskNamed(argument);
    if (mask == 0) Fail(std::string(word) + " needs left, right, middle or both");
    // `down both` makes 3, and `up left` after it leaves 2. Neither takes time, so both words work
    // in either kind of script.
    heldButtons_ = word == "down" ? heldButtons_ | mask : heldButtons_ & ~mask;
    script_.Events.AddButtons(now_, heldButtons_);
}

void ScriptParser::ParseShot(std::string_view argument) {
    constexpr std::string_view Extension = ".png";
    // The backend joins the name to its shots folder, so a name without separators keeps the
    // picture directly in it. Needing more than the extension refuses a bare ".png".
    const bool plainName = argument.find_first_of("/\\ \t") == std::string_view::npos;
    if (!plainName || argument.size() <= Extension.size() || !argument.ends_with(Extension))
        Fail("shot needs a plain file name ending in .png");
    script_.Events.AddShot(now_, argument);
}

// Seeds come in the order the game seeds its random numbers, whenever that is.
void ScriptParser::ParseSeed(std::string_view argument) {
    const auto seed = ParseNumber<double>(argument);
    // "inf" and "nan" can parse as numbers but are no use as seeds.
    if (!seed || !std::isfinite(*seed)) Fail("seed needs a number");
    script_.Seeds.push_back(*seed);
}

// `music recorded`: the script notes every music event of its run; `music N`: one ran
// after N random numbers.
void ScriptParser::ParseMusic(std::string_view argument) {
    // The same word counts something else here: offers of the event since the look, not random
    // numbers drawn.
    if (script_.OnLooks) return ParseMusicCheck(argument);
    if (argument == "recorded") {
        // Without this line the backend goes by the music queue and ignores the noted counts. With
        // it and no counts, no music event runs at all.
        script_.MusicRecorded = true;
        return;
    }
    const auto draws = ParseNumber<std::uint64_t>(argument);
    if (!draws) Fail("music needs 'recorded' or a count of random numbers");
    // The counts must not fall: the backend passes over any that lie below the numbers already
    // drawn.
    script_.MusicDraws.push_back(*draws);
}

// The player switched the little-hands way of playing on or off (the window's key).
void ScriptParser::ParseLittleHands(std::string_view argument) {
    // Checked first because the comparison below would take any other word as off.
    if (argument != "on" && argument != "off") Fail("little-hands needs on or off");
    script_.Events.AddLittleHands(now_, argument == "on");
}

// Switch play from here on: `switch off`, `switch one SECONDS` or `switch two`.
void ScriptParser::ParseSwitch(std::string_view argument) {
    const std::optional<SwitchPlay> choice = ParseSwitchPlay(argument);
    if (!choice) Fail("switch needs off, two, or one and a scan interval of 0.5 to 5 seconds");
    script_.Events.AddSwitch(now_, *choice);
}

} // namespace

// Finds the script line that holds the event and builds the event from it. The index must be below
// the number of events. Lines are sorted by FirstEvent, starting at 0, so the search for the first
// line beyond the index never stops at the beginning, and the line before it is the right one.
// With a key, "abc" typed and a key, FirstEvent is 0, 1 and 4: index 2 stops at 4, steps back to 1
// and gives character 1 of the text, "b".
ScriptEvent ScriptEvents::operator[](std::size_t index) const {
    const auto after = std::upper_bound(
        lines_.begin(), lines_.end(), static_cast<std::uint64_t>(index),
        [](std::uint64_t wanted, const Line& line) { return wanted < line.FirstEvent; });
    const Line& line = *(after - 1);
    // Left uncalled until a case needs it, since only for Key, Typed and Shot are First and Count
    // a place in the shared text. For a mouse move they are coordinates, and substr could throw on
    // them.
    const auto text = [this, &line] {
        return std::string_view(text_).substr(line.First, line.Count);
    };
    ScriptEvent event;
    switch (line.Kind) {
    case LineKind::Key:
        event = ScriptEvent::KeyPress(std::string(text()));
        break;
    case LineKind::Typed:
        event = ScriptEvent::KeyPress(
            std::string(1, text()[static_cast<std::size_t>(index - line.FirstEvent)]));
        break;
    case LineKind::MouseMove:
        event = ScriptEvent::MouseMove(static_cast<int>(line.First), static_cast<int>(line.Count));
        break;
    case LineKind::Buttons:
        event = ScriptEvent::Buttons(static_cast<int>(line.First));
        break;
    case LineKind::Shot:
        event = ScriptEvent::Shot(std::string(text()));
        break;
    case LineKind::LittleHands:
        event = ScriptEvent::LittleHands(line.First != 0);
        break;
    case LineKind::Switch:
        event = ScriptEvent::SwitchChoice(
            {static_cast<int>(line.First), static_cast<double>(line.Count) / 1e6});
        break;
    }
    // Set last, because each case above replaces the whole event. All characters of one typed line
    // share this time.
    event.At = line.At;
    return event;
}

// `first` and `count` mean what the kind makes of them, and operator[] must unpack them the same
// way. Lines must be added in order of time, as the backend looks only at the next event to see
// whether one is due.
void ScriptEvents::AddLine(std::int64_t atMicroseconds, LineKind kind, std::uint32_t first,
                           std::uint32_t count, std::uint64_t events) {
    // `count_` is still the number of events before this line, which is the index of its first
    // one; it is raised afterwards.
    lines_.push_back({atMicroseconds, count_, first, count, kind});
    count_ += events;
}

void ScriptEvents::AddText(std::int64_t atMicroseconds, LineKind kind, std::string_view text,
                           std::uint64_t events) {
    constexpr std::size_t Largest = std::numeric_limits<std::uint32_t>::max();
    // Offsets into the text are 32 bits wide. The test subtracts, so it cannot overflow, and text_
    // never grows past Largest.
    if (text.size() > Largest - text_.size())
        throw ScriptError("the script holds more text than 4 GB");
    // The line goes in before the text, while the size of text_ is still the offset where this
    // text will begin.
    AddLine(atMicroseconds, kind, static_cast<std::uint32_t>(text_.size()),
            static_cast<std::uint32_t>(text.size()), events);
    text_ += text;
}

void ScriptEvents::AddKey(std::int64_t atMicroseconds, std::string_view key) {
    AddText(atMicroseconds, LineKind::Key, key, 1);
}

void ScriptEvents::AddTyped(std::int64_t atMicroseconds, std::string_view text) {
    // An empty text would leave a record that holds no event.
    if (!text.empty()) AddText(atMicroseconds, LineKind::Typed, text, text.size());
}

// The coordinates go straight into the record's two numbers and take no shared text. They must not
// be negative.
void ScriptEvents::AddMouseMove(std::int64_t atMicroseconds, int x, int y) {
    AddLine(atMicroseconds, LineKind::MouseMove, static_cast<std::uint32_t>(x),
            static_cast<std::uint32_t>(y), 1);
}

void ScriptEvents::AddButtons(std::int64_t atMicroseconds, int buttonMask) {
    AddLine(atMicroseconds, LineKind::Buttons, static_cast<std::uint32_t>(buttonMask), 0, 1);
}

void ScriptEvents::AddLittleHands(std::int64_t atMicroseconds, bool on) {
    AddLine(atMicroseconds, LineKind::LittleHands, on ? 1 : 0, 0, 1);
}

void ScriptEvents::AddSwitch(std::int64_t atMicroseconds, SwitchPlay choice) {
    // Whole microseconds fit the 32-bit field easily at the intervals a script may ask for: 5
    // seconds is 5,000,000.
    AddLine(atMicroseconds, LineKind::Switch, static_cast<std::uint32_t>(choice.Switches),
            static_cast<std::uint32_t>(std::llround(choice.ScanSeconds * 1e6)), 1);
}

void ScriptEvents::AddShot(std::int64_t atMicroseconds, std::string_view name) {
    AddText(atMicroseconds, LineKind::Shot, name, 1);
}

// A new parser for each text, so no state passes from one script to the next.
Script ParseScript(std::string_view text) {
    return ScriptParser{}.Parse(text);
}

// Reads the file up to the size limit and parses it; each failure gets a message that names the
// path. ScriptError from the parser passes through unchanged.
Script ReadScriptFile(const std::string& path) {
    std::string text;
    switch (ReadRegularFile(path, text, LargestScriptBytes)) {
    case NoError:
        return ParseScript(text);
    case PathFileAccessError:
        // A folder, a FIFO or a device: it would run as an empty script, or never end.
        throw ScriptError("the script " + path + " is not a readable file");
    case DeviceIoError: {
        std::error_code error;
        // On failure file_size returns the largest possible number, which would look like a huge
        // file; `error` tells the two apart.
        if (std::filesystem::file_size(path, error) > LargestScriptBytes && !error)
            throw ScriptError("the script " + path + " is larger than " +
                              std::to_string(LargestScriptBytes >> 20) + " MiB");
        // Any other read error gets the general message.
        [[fallthrough]];
    }
    default:
        throw ScriptError("cannot read the script " + path);
    }
}

} // namespace garmentia
