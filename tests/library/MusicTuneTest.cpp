/*
 * Checks the random tunes through the music string that the tune call returns, and in places
 * through the audio log. ReadTune splits that string into melody and bass so that ranges, steps
 * and endings can be tested without knowing the random notes. The shared state carries two things
 * from one tune to the next, whether a tune has been started and the last melody note, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <regex>

#include "library/MusicTune.h"
#include "support/SoundTestRig.h"

using namespace garmentia;

namespace {

// The tempo is part of the head, so a tune searched for it must have been played at 250.
const std::string Head = " MN L32N0T250";

// The notes of a tune string after its head, told apart by length: the bass is always
// written as a 1/32 note, the melody never is.
struct TuneNotes {
    // Melody and MelodyLengths run in parallel; a length is the divisor of a whole note, so 1 is
    // the longest.
    std::vector<int> Melody, MelodyLengths, Bass;
};

TuneNotes ReadTune(const std::string& tune) {
    TuneNotes notes;
    static const std::regex pair("L(\\d+)N(\\d+)");
    // The tune must contain Head. Cutting there keeps the head's own L32N0 from being read as a
    // bass note.
    const std::string body = tune.substr(tune.find(Head) + Head.size());
    for (std::sregex_iterator it(body.begin(), body.end(), pair), end; it != end; ++it) {
        const int length = std::stoi((*it)[1]);
        const int note = std::stoi((*it)[2]);
        if (length == 32) {
            notes.Bass.push_back(note);
        } else {
            notes.Melody.push_back(note);
            notes.MelodyLengths.push_back(length);
        }
    }
    return notes;
}

class MusicTune : public SoundTestRig {
  protected:
    std::string Tune(int noteCount, int tempo = 250) {
        return PlayRandomTune(state, services, SoundOnLevel, noteCount, BackgroundMusicPrefix,
                              tempo);
    }
};

TEST_F(MusicTune, TempoIsClampedTo32Through255) {
    const std::pair<int, int> cases[] = {{20, 32}, {300, 255}, {32, 32}, {255, 255}, {120, 120}};
    for (auto [given, kept] : cases) {
        const std::string music = Tune(1, given);
        // Finding the text at position 0 makes this a prefix test. The closing L belongs to the
        // first note and ends the number, so a tempo of 32 cannot pass for 325.
        EXPECT_EQ(music.rfind("MB MN L32N0T" + std::to_string(kept) + "L", 0), 0u) << music;
    }
}

TEST_F(MusicTune, CountZeroMeansTwelveOnlyOnTheFirstCall) {
    const TuneNotes first = ReadTune(Tune(0));
    EXPECT_GE(first.Melody.size(), 12u) << "a rising ending replays a place";
    EXPECT_EQ(first.MelodyLengths.back(), 1);
    // A later call with count 0 gives the prefix and the head with no notes after them.
    EXPECT_EQ(Tune(0), BackgroundMusicPrefix + Head);
}

TEST_F(MusicTune, LevelZeroTouchesNothing) {
    EXPECT_EQ(PlayRandomTune(state, services, 0.0f, 0, BackgroundMusicPrefix, 999), "");
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(state.Library.TuneStarted) << "a silent call does not count as the first";
    // The silent call left TuneStarted false, so this one still counts as the first and turns
    // count 0 into twelve.
    EXPECT_GE(ReadTune(PlayRandomTune(state, services, -1.0f, 0, BackgroundMusicPrefix, MusicTempo))
                  .Melody.size(),
              12u)
        << "only exactly 0 is silent for the tunes";
}

TEST_F(MusicTune, AnEmptyPrefixPlaysOnInTheSameMode) {
    Tune(3);
    const std::size_t queued = Played().size();
    EXPECT_EQ(PlayRandomTune(state, services, SoundOnLevel, 3, "", MusicTempo).rfind(Head, 0), 0u);
    EXPECT_GT(Played().size(), queued + 3) << "the tune without a prefix still played";
    EXPECT_TRUE(services.Audio.Log().back().Background) << "background mode carries over";
}

TEST_F(MusicTune, NotesStayInRangeAndMoveSmoothlyAcrossTunes) {
    services.Randomize(3.0);
    // 0 stands for no note yet. It is set outside the loop because the limit of five between
    // neighbours also holds from the end of one tune to the start of the next.
    int previous = 0;
    for (int tune = 0; tune < 150; ++tune) {
        const TuneNotes notes = ReadTune(Tune(tune % 10 + 1));
        ASSERT_FALSE(notes.Melody.empty());
        for (std::size_t i = 0; i < notes.Melody.size(); ++i) {
            const int note = notes.Melody[i];
            EXPECT_GE(note, 23);
            EXPECT_LE(note, 45);
            EXPECT_GE(notes.MelodyLengths[i], 1);
            EXPECT_LE(notes.MelodyLengths[i], 16);
            if (previous == 0) {
                EXPECT_GE(note, 24) << "the first note of the program";
                EXPECT_LE(note, 28) << "the first note of the program";
            } else {
                EXPECT_LE(std::abs(note - previous), 5) << "tune " << tune << " note " << i;
            }
            previous = note;
        }
        for (int bass : notes.Bass) {
            // These limits are the melody's 23 and 45 less an octave of 12.
            EXPECT_GE(bass, 11);
            EXPECT_LE(bass, 33);
        }
        EXPECT_EQ(notes.MelodyLengths.back(), 1) << "every tune ends on a whole note";
        if (notes.Melody.size() >= 2) {
            EXPECT_LE(notes.Melody.back(), notes.Melody[notes.Melody.size() - 2]);
        }
        EXPECT_EQ(state.Library.PreviousNote, previous);
    }
}

TEST_F(MusicTune, BassFallsOnEveryThirdPlaceAnOctaveBelow) {
    services.Randomize(11.0);
    const std::string music = Tune(9);
    // Up to the ending the places are 1, 2, 3...: a bass pair stands before place 3 and 6.
    static const std::regex third("L\\d+N(\\d+)L\\d+N(\\d+)L32N(\\d+)L\\d+N(\\d+)");
    std::smatch match;
    const std::string body = music.substr(music.find(Head) + Head.size());
    ASSERT_TRUE(std::regex_search(body, match, third)) << body;
    // The search could also match further on; position 0 ties the bass to the third place of the
    // tune.
    EXPECT_EQ(match.position(0), 0) << body;
    // Group 3 is the bass and group 4 the melody note it stands before.
    EXPECT_EQ(std::stoi(match[3]), std::stoi(match[4]) - 12);
}

} // namespace
