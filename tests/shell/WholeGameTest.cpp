/*
 * Plays the game from title to exit with scripted input on a virtual clock, then checks what was
 * shown, heard and returned. Watch hangs a callback on the run that notes in a Seen when each
 * screen first appears, so it has to be called before Play. Play takes the script and, optionally,
 * the command line words. Once it returns, the tests compare the recorded times and texts, the
 * audio log, the final state and the exit status.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/StartUp.h"
#include "support/GameRun.h"
#include "support/ScreenText.h"

namespace garmentia {
namespace {

// What a run showed, on the virtual clock: watched after every wait step.
struct Seen {
    // The times start at -1, meaning never seen. Watch tests for a negative value to record only
    // the first sighting, and the tests use >= 0 to ask whether a screen appeared at all.
    double GraphicsFrom = -1;                // the credits screen was set
    double QuestionFrom = -1;                // "Do you want the sound on" stood on the credits
    double ClosetFrom = -1;                  // page 1, the closet, was shown
    double ClosingFrom = -1, ClosingTo = -1; // the 40-column closing screen
    std::string ClosingTitle, ClosingBox;
    CellContents ClosingTitleCell, ClosingBoxCell;
    std::string ErrorRow;
    CellContents ErrorCell;
};

// The callback keeps a reference to seen, so seen has to live until the run has finished playing.
void Watch(GameRun& run, Seen& seen) {
    run.OnStep = [&seen](ScreenServices& services, double now) {
        const Display& screen = services.Screen;
        if (screen.Mode() == ScreenMode::Graphics) {
            if (seen.GraphicsFrom < 0) seen.GraphicsFrom = now;
            if (seen.QuestionFrom < 0 && screen.VisiblePage() == 0 &&
                ReadTextCell(screen, {39, 35}, 0).Character == 'D')
                seen.QuestionFrom = now;
            if (seen.ClosetFrom < 0 && screen.VisiblePage() == 1) seen.ClosetFrom = now;
        } else if (screen.TextColumns() == 40) {
            if (seen.ClosingFrom < 0) {
                seen.ClosingFrom = now;
                // Row 5, columns 12 to 29: 18 characters, exactly the length of "Thanks for
                // playing". The box line below spans the same columns, and its color is taken at
                // column 16, the G after four blanks.
                seen.ClosingTitle = ReadTextRow(screen, 5, 12, 29);
                seen.ClosingTitleCell = ReadTextCell(screen, {5, 12});
                seen.ClosingBox = ReadTextRow(screen, 11, 12, 29);
                seen.ClosingBoxCell = ReadTextCell(screen, {11, 16});
            }
            // Overwritten on every step while the closing screen stands, so ClosingTo minus
            // ClosingFrom is how long it was shown.
            seen.ClosingTo = now;
        } else if (seen.ErrorRow.empty() && ReadTextCell(screen, {20, 23}).Character == '<') {
            seen.ErrorRow = ReadTextRow(screen, 20);
            seen.ErrorCell = ReadTextCell(screen, {20, 25});
        }
    };
}

// Counts the music notes that start before the given second; the default of 1e9 lets the whole log
// through.
int MusicNotes(GameRun& run, double beforeSeconds = 1e9) {
    int notes = 0;
    for (const ToneRecord& record : run.Services().Audio.Log())
        if (record.FromMusic && record.StartSeconds < beforeSeconds) ++notes;
    return notes;
}

int Tones(GameRun& run) {
    int tones = 0;
    for (const ToneRecord& record : run.Services().Audio.Log())
        if (!record.FromMusic && record.Audible()) ++tones;
    return tones;
}

TEST(WholeGameTest, TitleStaysThreeSecondsAndCreditsSixMoreBeforeTheQuestion) {
    GameRun run("TitleAndCredits");
    Seen seen;
    Watch(run, seen);
    // The answer comes at 12 s, well after the question, which is due by 3.2 + 6.3 = 9.5 s at the
    // latest. The other tests can therefore answer from 9.5 s on.
    run.Play("wait 12\nkey y\nwait 6\nkey Esc\n");
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_GE(seen.GraphicsFrom, 3.0);
    EXPECT_LT(seen.GraphicsFrom, 3.2);
    EXPECT_GE(seen.QuestionFrom - seen.GraphicsFrom, 6.0);
    EXPECT_LT(seen.QuestionFrom - seen.GraphicsFrom, 6.3);
    EXPECT_GT(seen.ClosetFrom, 12.0) << "the closet waits for the answer";
    EXPECT_GT(MusicNotes(run, seen.QuestionFrom), 8) << "music plays through title and credits";
}

TEST(WholeGameTest, EscInTheGameShowsTheClosingScreenForFourSecondsAndEndsWithStatusZero) {
    GameRun run("EscInTheGame");
    Seen seen;
    Watch(run, seen);
    run.Play("wait 10\nkey n\nwait 6\nkey Esc\n");
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Errors, "");
    EXPECT_EQ(seen.ClosingTitle, "Thanks for playing");
    EXPECT_EQ(seen.ClosingTitleCell.Foreground, 14);
    EXPECT_EQ(seen.ClosingTitleCell.Background, 6);
    EXPECT_EQ(seen.ClosingBox, "    Garmentia     ");
    EXPECT_EQ(seen.ClosingBoxCell.Foreground, 13);
    EXPECT_EQ(seen.ClosingBoxCell.Background, 2);
    EXPECT_NEAR(seen.ClosingTo - seen.ClosingFrom, 4.0, 0.05);
    const Display& screen = run.Services().Screen;
    EXPECT_EQ(screen.TextColumns(), 80);
    EXPECT_EQ(screen.Foreground(), 7);
    EXPECT_EQ(screen.Background(), 0);
}

// One answer as a script line, with the sound level expected in the state after the run.
struct Answer {
    std::string Line;
    float SoundLevel;
    bool Leaves; // Esc or both buttons: out at once, without the closing screen
};

TEST(WholeGameTest, EachAnswerToTheSoundQuestion) {
    const Answer answers[] = {
        {"key Enter", 2.0f, false},  {"key y", 2.0f, false},        {"key Y", 2.0f, false},
        {"press left", 2.0f, false}, {"press middle", 2.0f, false}, {"key n", 0.0f, false},
        {"key N", 0.0f, false},      {"press right", 0.0f, false},  {"key Esc", 2.0f, true},
        {"press both", 2.0f, true},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.Line);
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the index, 0 to 9, and each run gets its own name.
        GameRun run("Answer-" + std::to_string(&answer - answers));
        Seen seen;
        Watch(run, seen);
        // Starting with "quiet" keeps the title's music silent, so any notes counted below belong
        // to the yes phrase.
        run.Play("wait 9.5\n" + answer.Line + "\nwait 6\nkey Esc\n", {"quiet"});
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.State().SoundLevel, answer.SoundLevel) << "applied before Esc is tested";
        EXPECT_EQ(seen.ClosetFrom >= 0, !answer.Leaves);
        EXPECT_EQ(seen.ClosingFrom >= 0, !answer.Leaves);
        EXPECT_EQ(run.Services().Screen.TextColumns(), 80);
        if (answer.Leaves) {
            // The alert, at full level although the game was started quiet.
            EXPECT_GT(Tones(run), 0);
            // The script itself lasts until 9.5 + 6 = 15.5 s, so ending before 12 s shows that the
            // answer alone ended the game.
            EXPECT_LT(run.ElapsedSeconds(), 12.0);
        }
        // A yes plays one phrase of its own, never refilled; a no plays nothing at all.
        const int notes = MusicNotes(run);
        if (answer.SoundLevel == 0.0f)
            EXPECT_EQ(notes, 0);
        else
            EXPECT_GT(notes, 0);
    }
}

// The yes phrase is queued behind whatever the title's music has queued by then, and
// never holds the game up: the closet comes at once, however long the player waited.
TEST(WholeGameTest, TheClosetFollowsAnyAnswerAtOnce) {
    struct Case {
        double AnswerSeconds;
        std::string Line;
    };
    const Case cases[] = {{9.5, "key y"},
                          {12.3, "key Enter"},
                          {17.9, "press left"},
                          {25.0, "key n"},
                          {31.7, "key y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line + " at " + std::to_string(c.AnswerSeconds));
        GameRun run("AnswerAtOnce-" + std::to_string(&c - cases));
        Seen seen;
        Watch(run, seen);
        run.Play("wait " + std::to_string(c.AnswerSeconds) + "\n" + c.Line + "\nwait 6\nkey Esc\n");
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_GE(seen.ClosetFrom, c.AnswerSeconds);
        // For the answer at 25.0 s, page 1 has to be showing before 25.1 s.
        EXPECT_LT(seen.ClosetFrom - c.AnswerSeconds, 0.1);
    }
}

TEST(WholeGameTest, QuietInAnyCaseInsideALongerWordPlaysNoMusicAtAll) {
    for (const char* word : {"QUIET", "quiet", "unQuIeTly", "xxquietxx"}) {
        SCOPED_TRACE(word);
        GameRun run(std::string("Quiet-") + word);
        // Answering no keeps the yes phrase out of the log, so a single note would have to come
        // from the music that the word should silence.
        run.Play("wait 9.5\nkey n\nwait 1\nkey Esc\n", {word});
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(MusicNotes(run), 0);
    }
}

TEST(WholeGameTest, KeysTypedDuringTitleAndCreditsAnswerTheQuestionAndNeverHang) {
    GameRun run("KeysDuringWaits");
    Seen seen;
    Watch(run, seen);
    // The 15-key buffer keeps a-o; the question takes the "n", the closet sees the "o".
    run.Play("wait 0.5\ntype abcdefghijklmnopqrstuvwxyz\nkey Up\npress left\n"
             "wait 4\ntype yyy\npress right\nkey Ctrl+Home\nend\n");
    EXPECT_EQ(run.ExitStatus, 0) << "the idle minute after the script ended the run";
    // Zero means the buffered "n" answered; a "y" or the early left press would have given 2.0.
    EXPECT_EQ(run.State().SoundLevel, 0.0f);
    // The early keys do not cut the waits short: 3 s of title and 6 s of credits still pass first.
    EXPECT_GE(seen.ClosetFrom, 9.0);
    EXPECT_EQ(run.State().VisiblePage, 1);
}

TEST(WholeGameTest, AnEmptyFolderEndsWithTheDataFileMessageStatusOneAndWritesNothing) {
    GameRun run("EmptyFolder", GameFolder::Empty);
    Seen seen;
    Watch(run, seen);
    run.Play("wait 1\nkey a\n");
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Errors, "< GARMENT.DAT not found or corrupt! >\n");
    // The row is read without column limits, so the message is searched for within it rather than
    // compared whole.
    EXPECT_NE(seen.ErrorRow.find("< GARMENT.DAT not found or corrupt! >"), std::string::npos);
    EXPECT_EQ(seen.ErrorCell.Foreground, 14);
    EXPECT_EQ(seen.ErrorCell.Background, 4);
    EXPECT_NEAR(run.ElapsedSeconds(), 4.0 + 2.6, 1.0) << "about 4 s after the message";
    EXPECT_TRUE(run.Listing().empty());
}

TEST(WholeGameTest, AMissingPointerFileEndsWithAOneLineReportAndStatusOne) {
    GameRun run("NoPointerFile");
    run.Remove("GARMCSR.GRH");
    // Listed after the removal, so the comparison at the end shows whether the run itself added or
    // removed files.
    const auto before = run.Listing();
    run.Play("wait 20\nkey Esc\n");
    EXPECT_EQ(run.ExitStatus, 1);
    // Has to stop the test here: for an empty text, find gives npos and size() - 1 wraps round to
    // the same value, so the next check would pass. With text present, that check demands that the
    // first line break is also the last character.
    ASSERT_FALSE(run.Errors.empty());
    EXPECT_EQ(run.Errors.find('\n'), run.Errors.size() - 1) << run.Errors;
    EXPECT_EQ(run.Listing(), before);
}

} // namespace
} // namespace garmentia
