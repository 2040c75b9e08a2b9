// The artist mode and the picture key in whole games played headless on the real data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace garmentia {
namespace {

using PagePixels = std::vector<std::uint8_t>;

// The visible page at the first wait step at or after each of the times given.
struct Snapshots {
    std::vector<double> Times;
    std::vector<PagePixels> Pages;

    void Watch(GameRun& run) {
        run.OnStep = [this](ScreenServices& services, double now) {
            if (Pages.size() >= Times.size() || now < Times[Pages.size()]) return;
            const std::uint8_t* page = services.Screen.PageData(services.Screen.VisiblePage());
            Pages.emplace_back(page, page + Display::Width * Display::Height);
        };
    }
};

int DifferingPixels(const PagePixels& a, const PagePixels& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differing += a[i] != b[i] ? 1 : 0;
    return differing;
}

// The closet is up 8 s after the sound question is answered at 10 s.
const std::string ToTheCloset = "wait 10\nkey n\nwait 8\n";

// Without a mouse the main loop's pointer comes back where it was; with one it would follow
// the mouse, which the mode leaves in its paint box.
TEST(ArtistGame, EnteringAndFinishingAtOnceLeavesTheClosetAsItWas) {
    HeadlessSettings noMouse;
    noMouse.MouseInstalled = false;
    GameRun run("ArtistAThenF", GameFolder::DataCopy, noMouse);
    Snapshots snapshots{{17.5, 21.5}, {}};
    snapshots.Watch(run);
    run.Play(ToTheCloset + "key a\nwait 2\nkey f\nwait 2\nkey Esc\n", {"quiet"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Errors;
    ASSERT_EQ(snapshots.Pages.size(), 2u);
    EXPECT_EQ(DifferingPixels(snapshots.Pages[0], snapshots.Pages[1]), 0);
}

TEST(ArtistGame, ThePictureKeySavesIntoTheShotsFolderAndChangesNothing) {
    GameRun run("PictureKeyInGame");
    Snapshots snapshots{{17.5, 18.8}, {}};
    snapshots.Watch(run);
    run.Play(ToTheCloset + "key F12\nwait 1\nkey F12\nkey a\nwait 1\nkey PrtSc\nwait 1\n"
                           "key f\nwait 2\nkey Esc\n",
             {"quiet"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Errors;
    ASSERT_EQ(snapshots.Pages.size(), 2u);
    EXPECT_EQ(DifferingPixels(snapshots.Pages[0], snapshots.Pages[1]), 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(run.ShotsFolder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Garmentia-2027-06-15-10-00-18.png",
                                               "Garmentia-2027-06-15-10-00-19.png",
                                               "Garmentia-2027-06-15-10-00-20.png"}));
}

} // namespace
} // namespace garmentia
