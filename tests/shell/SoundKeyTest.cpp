// The sound key (F8) switches the game's sound off and on again wherever the game looks for
// input, the closet and the artist mode alike; little hands answers the sound question with
// whatever comes first.
#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

// The yes answer's phrase has played out when the keys come.
const std::string ToTheClosetWithSound = "wait 9.5\nkey y\nwait 12\n";
const std::string OpenJackets = "mouse 60 75\nwait 0.2\npress left\nwait 3\n";

// The script time its `wait` lines add up to.
double ScriptSeconds(const std::string& script) {
    double seconds = 0.0;
    for (std::size_t at = script.find("wait "); at != std::string::npos;
         at = script.find("wait ", at + 1))
        seconds += std::stod(script.substr(at + 5));
    return seconds;
}

// Audible tones that began at or after `fromSeconds`.
int TonesFrom(GameRun& run, double fromSeconds) {
    int count = 0;
    for (const ToneRecord& tone : run.Services().Audio.Log())
        if (tone.Audible() && tone.StartSeconds >= fromSeconds) ++count;
    return count;
}

TEST(SoundKeyTest, TheSoundKeySwitchesTheSoundOffAndOnAgainAnywhere) {
    const struct {
        const char* Name;
        std::string Keys;
        float Level;
    } cases[] = {
        {"off in the closet", "key F8\nwait 1\n", 0.0f},
        {"off and on again", "key F8\nwait 1\nkey F8\nwait 1\n", SoundOnLevel},
        {"off in the artist mode", "key a\nwait 3\nkey F8\nwait 1\nkey f\nwait 3\n", 0.0f},
        {"pressed twice at once", "key F8\nkey F8\nwait 1\n", SoundOnLevel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRun run(std::string("SoundKey-") + std::to_string(&c - cases));
        const std::string before = ToTheClosetWithSound + c.Keys;
        run.Play(before + OpenJackets + "end\n");
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.State().SoundLevel, c.Level);
        // The door's rattle is heard only with the sound on.
        EXPECT_EQ(TonesFrom(run, ScriptSeconds(before)) > 0, c.Level > 0.0f);
    }
}

// Little hands: the first key, click or tap answers; only "N" and the right button say no.
// The default game waits for an answer it knows, as before.
TEST(SoundKeyTest, LittleHandsAnswersTheSoundQuestionWithAnyKey) {
    const struct {
        std::string Answer;
        float Level;
    } cases[] = {
        {"key Space\n", SoundOnLevel},
        {"press left\n", SoundOnLevel},
        {"key a\n", SoundOnLevel},
        {"key Down\n", SoundOnLevel},
        {"key n\n", 0.0f},
        {"press right\n", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        GameRun run("SoundQuestion-" + std::to_string(&c - cases));
        run.LittleHands = true;
        run.Play("wait 9.5\n" + c.Answer + "wait 3\nend\n");
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.State().SoundLevel, c.Level);
        EXPECT_EQ(ReadTextRow(run.Services().Screen, CommandBarRow, 5, 13), "[ <C>lose")
            << "the closet was reached";
    }
    GameRun plain("SoundQuestion-Default");
    plain.Play("wait 9.5\nkey Space\nwait 3\nend\n");
    EXPECT_EQ(ReadTextRow(plain.Services().Screen, CommandBarRow, 30, 50), "[Press <Esc> to quit]")
        << "the default game's question waits on";
}

// A window's kept "off" starts the game silent as QUIET does; with little hands the first
// key, click or tap then keeps it off, and only the Y key turns it on. The default game asks
// as it always does. Every answer and switch is noted for the window to keep.
TEST(SoundKeyTest, AKeptOffStartsSilentAndLittleHandsKeepsItOff) {
    const struct {
        std::string Answer;
        bool LittleHands;
        float Level;
    } cases[] = {
        {"key Space\n", true, 0.0f}, {"press left\n", true, 0.0f},
        {"key a\n", true, 0.0f},     {"key y\n", true, SoundOnLevel},
        {"key n\n", true, 0.0f},     {"key y\n", false, SoundOnLevel},
        {"key n\n", false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer + (c.LittleHands ? " with little hands" : ""));
        GameRun run("SoundKept-" + std::to_string(&c - cases));
        run.LittleHands = c.LittleHands;
        run.SoundChoice = false;
        run.Play("wait 9.5\n" + c.Answer + "wait 3\nend\n");
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(TonesFrom(run, 0.0) > 0, c.Level > 0.0f) << "silent from the title on";
        EXPECT_EQ(run.State().SoundLevel, c.Level);
        EXPECT_EQ(run.Services().SoundChoice, std::optional(c.Level > 0.0f));
    }
    GameRun switched("SoundKept-Switched");
    switched.Play(ToTheClosetWithSound + "key F8\nwait 1\nend\n");
    EXPECT_EQ(switched.Services().SoundChoice, std::optional(false)) << "the sound key's choice";
}

} // namespace
} // namespace garmentia
