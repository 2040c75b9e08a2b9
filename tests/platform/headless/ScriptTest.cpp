/*
 * Checks the script language that drives a headless run, from single key names up to whole files.
 * Key names are turned into the bytes the game receives and back again, and script text is turned
 * into events with a time in microseconds, where waits and presses move the time on and other
 * lines happen at the current moment. Errors are compared as complete messages, so their wording
 * and line numbers are part of what is fixed here. The last case works with real files, to check
 * what is refused before any parsing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/Script.h"
#include "support/ScratchFolder.h"

namespace garmentia {
namespace {

// Builds a key of a zero byte followed by its scan code. The string is made from a list of
// characters because a C string would end at the zero, and the cast is needed as codes such as 141
// do not fit a signed char.
std::string TwoByte(int scanCode) {
    return std::string{'\0', static_cast<char>(scanCode)};
}

struct KeyCase {
    std::string Name;
    std::string Key;
    int KeyCode; // what PollKey makes of it: 255 + scan code for two-byte keys
};

// Besides the usual spellings, the table holds ctrl+enter and space in small letters, so the names
// of special keys are not bound to one case.
TEST(ScriptKeysTest, EveryNamedKeyGivesItsBytesAndKeyCode) {
    const KeyCase cases[] = {
        {"Up", TwoByte(72), 327},
        {"Down", TwoByte(80), 335},
        {"Left", TwoByte(75), 330},
        {"Right", TwoByte(77), 332},
        {"Home", TwoByte(71), 326},
        {"PgUp", TwoByte(73), 328},
        {"End", TwoByte(79), 334},
        {"PgDn", TwoByte(81), 336},
        {"Ctrl+Up", TwoByte(141), 396},
        {"Ctrl+Down", TwoByte(145), 400},
        {"Ctrl+Left", TwoByte(115), 370},
        {"Ctrl+Right", TwoByte(116), 371},
        {"Ctrl+Home", TwoByte(119), 374},
        {"Ctrl+PgUp", TwoByte(132), 387},
        {"Ctrl+End", TwoByte(117), 372},
        {"Ctrl+PgDn", TwoByte(118), 373},
        {"Enter", "\r", 13},
        {"Esc", "\x1b", 27},
        {"Tab", "\t", 9},
        {"Backspace", "\b", 8},
        {"a", "a", 97},
        {"Ctrl+a", "\x01", 1},
        {"ctrl+enter", "\n", 10},
        {"space", " ", 32},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto key = KeyFromName(c.Name);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(*key, c.Key);
        // Without the unsigned cast, a scan code above 127 would turn negative where char is
        // signed: Ctrl+Up must give 255 + 141 = 396.
        const int code = key->size() == 2 ? 255 + static_cast<unsigned char>((*key)[1])
                                          : static_cast<unsigned char>((*key)[0]);
        EXPECT_EQ(code, c.KeyCode);
    }
}

// A modifier needs a key that has a Ctrl form, so Ctrl+5 and Ctrl+Space fail although Space alone
// is a key. Two plain letters are not a key either.
TEST(ScriptKeysTest, RejectsNamesThatAreNoKey) {
    for (const char* name : {"", "Jump", "Ctrl+", "Ctrl+5", "Ctrl+Space", "ab"})
        EXPECT_FALSE(KeyFromName(name).has_value()) << name;
}

// Recordings name every key the game can be sent; the name must read back as the same key.
TEST(ScriptKeysTest, EveryKeyWithANameReadsBackAsItself) {
    // All 256 byte values are tried both as a one-byte key and as a scan code, and those without a
    // name are skipped. The count keeps the test from passing emptily if NameOfKey stopped naming
    // keys.
    int named = 0;
    for (int first = 0; first < 256; ++first) {
        for (const std::string& key : {std::string(1, static_cast<char>(first)), TwoByte(first)}) {
            const auto name = NameOfKey(key);
            if (!name) continue;
            ++named;
            EXPECT_EQ(KeyFromName(*name), key) << *name;
        }
    }
    // Printable characters, Ctrl+letters, and the named keys with their Ctrl forms.
    EXPECT_GE(named, 94 + 26 + 14);
    // The result of KeyFromName is used unchecked, so a name added here must be one that it
    // accepts.
    for (const char* name : {"Enter", "Ctrl+Enter", "Space", "Ctrl+PgUp", "F12", "Ctrl+Tab",
                             "Ctrl+Backspace", "Ctrl+z", "~", "!"})
        EXPECT_TRUE(NameOfKey(*KeyFromName(name)).has_value()) << name;
    for (const std::string& key : {std::string(1, '\0'), std::string("\x1c"), std::string("\x80"),
                                   TwoByte(59), std::string("ab")})
        EXPECT_FALSE(NameOfKey(key).has_value());
}

TEST(ScriptTest, PlacesEveryEventOnTheVirtualTimeLine) {
    // The time starts at 0 and the first wait takes it to 1.5 s. Typing takes no time, and its
    // space is a key press of its own. The press holds both buttons for 50 ms, so the lines after
    // it fall at 1.55 s, and the last wait puts the end at 3.55 s. Spaces around a line and the
    // carriage return are dropped, and the music lines fill their own fields instead of adding
    // events.
    const Script script = ParseScript("# a comment\n"
                                      "\n"
                                      "key Ctrl+Up\n"
                                      "wait 1.5\n"
                                      "type a b\n"
                                      "mouse 639 349\r\n"
                                      "press both\n"
                                      "  shot closet.png  \n"
                                      "little-hands on\n"
                                      "music recorded\n"
                                      "music 17\n"
                                      "wait 2\n"
                                      "end\n"
                                      "# comments may follow\n");
    const std::vector<std::pair<std::int64_t, ScriptEvent>> expected = {
        {0, ScriptEvent::KeyPress(TwoByte(141))},      {1'500'000, ScriptEvent::KeyPress("a")},
        {1'500'000, ScriptEvent::KeyPress(" ")},       {1'500'000, ScriptEvent::KeyPress("b")},
        {1'500'000, ScriptEvent::MouseMove(639, 349)}, {1'500'000, ScriptEvent::Buttons(3)},
        {1'550'000, ScriptEvent::Buttons(0)},          {1'550'000, ScriptEvent::Shot("closet.png")},
        {1'550'000, ScriptEvent::LittleHands(true)},
    };
    ASSERT_EQ(script.Events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // The expected events are built without a time, so it is filled in before the comparison,
        // which then covers the time as well.
        ScriptEvent want = expected[i].second;
        want.At = expected[i].first;
        EXPECT_EQ(script.Events[i], want);
    }
    EXPECT_EQ(script.EndMicroseconds, 3'550'000);
    EXPECT_TRUE(script.MusicRecorded);
    EXPECT_EQ(script.MusicDraws, std::vector<std::uint64_t>{17});
}

// A drag holds the button across moves; a press meanwhile goes down and up over it.
TEST(ScriptTest, DownHoldsButtonsUntilTheirUp) {
    // The mask has left as 1, right as 2 and middle as 4. With left held, pressing right gives 3
    // and 50 ms later 1 again; middle then makes 5, and releasing left leaves 4. The second
    // release of left changes nothing but still adds an event with mask 4.
    const Script script = ParseScript("down left\nmouse 5 6\nwait 1\npress right\n"
                                      "down middle\nup left\nup left\nup middle\n");
    const std::vector<std::pair<std::int64_t, int>> expected = {
        {0, 1},         {1'000'000, 3}, {1'050'000, 1}, {1'050'000, 5},
        {1'050'000, 4}, {1'050'000, 4}, {1'050'000, 0},
    };
    std::vector<std::pair<std::int64_t, int>> buttons;
    // Only button events are gathered, so the mouse move, which has index 1, is checked separately
    // below.
    for (std::size_t i = 0; i < script.Events.size(); ++i)
        if (script.Events[i].Kind == ScriptEventKind::Buttons)
            buttons.emplace_back(script.Events[i].At, script.Events[i].ButtonMask);
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(script.Events[1], ScriptEvent::MouseMove(5, 6));
}

// Typed lines are held as text and unpacked on reading: every character keeps its place
// and time among the other events, however long the line.
TEST(ScriptTest, LongTypedLinesKeepEveryCharacterInPlace) {
    const std::string text(100'000, 'x');
    const Script script =
        ParseScript("type " + text + "\nwait 1\nkey Up\ntype ab\nshot s.png\ntype c\n");
    // The five further events are Up, a, b, the shot and c; the wait moves the time but is not an
    // event.
    ASSERT_EQ(script.Events.size(), text.size() + 5);
    EXPECT_EQ(script.Events[0].Key, "x");
    EXPECT_EQ(script.Events[99'999].Key, "x");
    EXPECT_EQ(script.Events[99'999].At, 0);
    EXPECT_EQ(script.Events[100'000].Key, TwoByte(72));
    EXPECT_EQ(script.Events[100'000].At, 1'000'000);
    EXPECT_EQ(script.Events[100'001].Key, "a");
    EXPECT_EQ(script.Events[100'002].Key, "b");
    EXPECT_EQ(script.Events[100'003].ShotName, "s.png");
    EXPECT_EQ(script.Events[100'004].Key, "c");
}

// A closing wait still counts, 2 + 0.25 s, even though no event follows it.
TEST(ScriptTest, WithoutEndInputStopsAfterTheLastLine) {
    EXPECT_EQ(ParseScript("wait 2\nkey a\nwait 0.25\n").EndMicroseconds, 2'250'000);
    EXPECT_EQ(ParseScript("").EndMicroseconds, 0);
}

TEST(ScriptTest, ReportsTheFirstBadLineWithItsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"key a\n\n# x\nwait 1\nkey b\nkey c\njump 3\n", "script line 7: unknown event 'jump 3'"},
        {"key F1", "script line 1: unknown key 'F1'"},
        {"key", "script line 1: unknown key ''"},
        {"wait -1", "script line 1: wait needs a number of seconds, 0 to 86400"},
        {"wait soon", "script line 1: wait needs a number of seconds, 0 to 86400"},
        {"type", "script line 1: type needs a text"},
        {"mouse 640 0", "script line 1: mouse needs X 0-639 and Y 0-349"},
        {"mouse 10", "script line 1: mouse needs X 0-639 and Y 0-349"},
        {"press up", "script line 1: press needs left, right, middle or both"},
        {"down", "script line 1: down needs left, right, middle or both"},
        {"up sideways", "script line 1: up needs left, right, middle or both"},
        {"shot ../x.png", "script line 1: shot needs a plain file name ending in .png"},
        {"shot x.bmp", "script line 1: shot needs a plain file name ending in .png"},
        {"end\nkey a", "script line 2: nothing may follow 'end'"},
        {"little-hands", "script line 1: little-hands needs on or off"},
        {"little-hands yes", "script line 1: little-hands needs on or off"},
        {"music", "script line 1: music needs 'recorded' or a count of random numbers"},
        {"music -3", "script line 1: music needs 'recorded' or a count of random numbers"},
        {"end now", "script line 1: unknown event 'end now'"},
        {"Key a", "script line 1: unknown event 'Key a'"},
        {"key a\x01\x1b[2J\tb\xff", "script line 1: unknown key 'a\\x01\\x1B[2J\\x09b\\xFF'"},
        {"jumping0123456789012345678901234567890123456789 and more",
         "script line 1: unknown event 'jumping012345678901234567890123456789012...'"},
        {"key a\rkey b\r\rjump", "script line 4: unknown event 'jump'"},
        {"key a\r\n\r\njump\r\n", "script line 3: unknown event 'jump'"},
    };
    for (const auto& [text, message] : cases) {
        // Only ScriptError is caught, so an exception of another type would escape and fail the
        // test.
        try {
            ParseScript(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ScriptError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

TEST(ScriptTest, LinesMayEndInLfCrLfOrALoneCr) {
    // The last text mixes endings and has none after its final line. The second key's time shows
    // that the wait was read as a line of its own.
    for (const char* text : {"key a\nwait 1\nkey b\n", "key a\r\nwait 1\r\nkey b\r\n",
                             "key a\rwait 1\rkey b\r", "key a\rwait 1\r\nkey b"}) {
        const Script script = ParseScript(text);
        ASSERT_EQ(script.Events.size(), 2u) << text;
        EXPECT_EQ(script.Events[1].Key, "b");
        EXPECT_EQ(script.Events[1].At, 1'000'000);
    }
}

// What cannot be a script is refused before the game starts, with the reason, and never
// waited on or taken into memory whole: a FIFO without a writer, a sparse file of
// gigabytes. A script of the largest size still plays.
TEST(ScriptTest, OnlyARegularFileOfBoundedSizeIsReadAsAScript) {
    const ScratchFolder scratch{"garmentia-script"};
    const std::filesystem::path& folder = scratch.Root;
    const std::string fifo = (folder / "fifo").string(), huge = (folder / "huge").string();
    const std::string largest = (folder / "largest").string(), over = (folder / "over").string();
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that does not
    // look at the kind of file first would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The text ends inside a comment on purpose: growing the file adds zero bytes, which continue
    // that comment, so the script stays valid with a single key event at any size.
    for (const std::string& path : {huge, largest, over})
        WriteTextFile(path, "key a\n# the rest is one comment line\n#");
    // The shift is done in uintmax_t because 40 GiB overflows an int. Growing a file this way
    // usually takes up no disk space for the added part.
    std::filesystem::resize_file(huge, std::uintmax_t{40} << 30);
    // These two sizes fix the limit exactly: a file of LargestScriptBytes is read, and one byte
    // more is refused.
    std::filesystem::resize_file(largest, LargestScriptBytes);
    std::filesystem::resize_file(over, LargestScriptBytes + 1);
    struct Case {
        std::string Path, Message;
    };
    // A path that does not exist gets another message than one that exists but is not a regular
    // file, such as the folder and the FIFO.
    const std::vector<Case> refused = {
        {"/nonexistent/garmentia.script", "cannot read the script /nonexistent/garmentia.script"},
        {folder.string(), "the script " + folder.string() + " is not a readable file"},
        {fifo, "the script " + fifo + " is not a readable file"},
        {huge, "the script " + huge + " is larger than 64 MiB"},
        {over, "the script " + over + " is larger than 64 MiB"},
    };
    for (const Case& c : refused) {
        try {
            ReadScriptFile(c.Path);
            ADD_FAILURE() << c.Path << " was read";
        } catch (const ScriptError& error) {
            EXPECT_EQ(std::string(error.what()), c.Message);
        }
    }
    EXPECT_EQ(ReadScriptFile(largest).Events.size(), 1u);
}

} // namespace
} // namespace garmentia
