#include <gtest/gtest.h>

#include <regex>

#include "library/MusicTune.h"
#include "support/SoundTestRig.h"

using namespace garmentia;

namespace {

const std::string Head = " MN L32N0T250";

// The notes of a tune string after its head, told apart by length: the bass is always
// written as a 1/32 note, the melody never is.
struct TuneNotes {
    std::vector<int> Melody, MelodyLengths, Bass;
};

TuneNotes ReadTune(const std::string& tune) {
    TuneNotes notes;
    static const std::regex pair("L(\\d+)N(\\d+)");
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
        std::string music = "MB";
        PlayRandomTune(state, services, 2.0f, noteCount, music, tempo);
        return music;
    }
};

TEST_F(MusicTune, TempoIsClampedInTheCallersVariable) {
    const std::pair<int, int> cases[] = {{20, 32}, {300, 255}, {32, 32}, {255, 255}, {120, 120}};
    for (auto [given, kept] : cases) {
        int tempo = given;
        int count = 1;
        std::string music = "MB";
        PlayRandomTune(state, services, 2.0f, count, music, tempo);
        EXPECT_EQ(tempo, kept);
        EXPECT_EQ(music.rfind("MB MN L32N0T" + std::to_string(kept), 0), 0u) << music;
    }
}

TEST_F(MusicTune, CountZeroMeansTwelveOnlyOnTheFirstCall) {
    int count = 0;
    int tempo = 250;
    std::string music = "MB";
    PlayRandomTune(state, services, 2.0f, count, music, tempo);
    EXPECT_EQ(count, 12);
    const TuneNotes first = ReadTune(music);
    EXPECT_GE(first.Melody.size(), 12u) << "a rising ending replays a place";
    EXPECT_EQ(first.MelodyLengths.back(), 1);

    count = 0;
    music = "MB";
    PlayRandomTune(state, services, 2.0f, count, music, tempo);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(music, "MB" + Head);
}

TEST_F(MusicTune, LevelZeroTouchesNothing) {
    int count = 0;
    int tempo = 999;
    std::string music = "MB";
    PlayRandomTune(state, services, 0.0f, count, music, tempo);
    EXPECT_EQ(music, "MB");
    EXPECT_EQ(tempo, 999);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(state.Library.TuneStarted) << "a silent call does not count as the first";
    PlayRandomTune(state, services, -1.0f, count, music, tempo);
    EXPECT_EQ(count, 12) << "only exactly 0 is silent for the tunes";
}

TEST_F(MusicTune, EmptyStringOnEntryIsEmptiedAfterPlaying) {
    int count = 3;
    int tempo = 250;
    std::string music = "MB";
    PlayRandomTune(state, services, 2.0f, count, music, tempo);
    const std::size_t queued = Played().size();
    std::string empty;
    PlayRandomTune(state, services, 2.0f, count, empty, tempo);
    EXPECT_EQ(empty, "");
    EXPECT_GT(Played().size(), queued + 3) << "the empty-string tune still played";
    EXPECT_TRUE(services.Audio.Log().back().Background) << "background mode carries over";
}

TEST_F(MusicTune, NotesStayInRangeAndMoveSmoothlyAcrossTunes) {
    services.Randomize(3.0);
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
    EXPECT_EQ(match.position(0), 0) << body;
    EXPECT_EQ(std::stoi(match[3]), std::stoi(match[4]) - 12);
}

} // namespace
