/*
 * Checks three descriptions of a brush against one another, each resting on the one before.
 * Literal offset lists pin down BuildBrushFootprint for small sizes. Its offsets then serve as the
 * reference for the row runs of BrushRows, and those runs in turn as the reference for the bands.
 * When several tests fail together, start with the earliest, since the later ones compare against
 * what it checks.
 */
#include "drawing/geometry/BrushFootprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace garmentia {
namespace {

// Shape is a plain int so that the table can also hold 0 and 8, which name no brush and must give
// an empty footprint.
struct FootprintCase {
    int Shape;
    int Size;
    BrushUse Use;
    std::vector<BrushOffset> Expected;
};

class BrushFootprintTest : public ::testing::TestWithParam<FootprintCase> {};

TEST_P(BrushFootprintTest, CoversTheOffsetsInDrawingOrder) {
    const FootprintCase& c = GetParam();
    EXPECT_EQ(BuildBrushFootprint(BrushShape{c.Shape}, c.Size, c.Use), c.Expected);
}

constexpr BrushUse Stroke = BrushUse::Stroke;
constexpr BrushUse Stamp = BrushUse::Stamp;

// Size 0 leaves the single offset {0, 0} for the shapes tried with it, except shape 1, which
// leaves nothing. An even size can be lopsided: shape 3 at size 4 runs from -2 to 1, whereas shape
// 7 at size 2 reaches one offset each way.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BrushFootprintTest,
    ::testing::Values(FootprintCase{1, 0, Stroke, {}}, FootprintCase{1, 1, Stroke, {{0, 0}}},
                      FootprintCase{1, 2, Stroke, {{-1, 0}, {0, 0}, {1, 0}}},
                      FootprintCase{1, 3, Stroke, {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}},
                      FootprintCase{1, 3, Stamp, {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}},
                      FootprintCase{1,
                                    4,
                                    Stroke,
                                    {{-2, 0},
                                     {-1, -1},
                                     {-1, 0},
                                     {-1, 1},
                                     {0, -1},
                                     {0, 0},
                                     {0, 1},
                                     {1, -1},
                                     {1, 0},
                                     {1, 1},
                                     {2, 0}}},
                      FootprintCase{2, 0, Stroke, {{0, 0}}},
                      FootprintCase{2, 3, Stroke, {{0, -1}, {0, 0}, {0, 1}}},
                      FootprintCase{3, 4, Stroke, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}}},
                      FootprintCase{4, 3, Stroke, {{-1, 1}, {0, 0}, {1, -1}}},
                      FootprintCase{5, 3, Stroke, {{-1, -1}, {0, 0}, {1, 1}}},
                      FootprintCase{5, 0, Stamp, {{0, 0}}},
                      FootprintCase{6, 2, Stroke, {{-1, -1}, {-1, 0}, {0, -1}, {0, 0}}},
                      FootprintCase{6, 0, Stroke, {{0, 0}}},
                      FootprintCase{7, 2, Stroke, {{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}},
                      FootprintCase{7, 0, Stamp, {{0, 0}}}, FootprintCase{0, 5, Stroke, {}},
                      FootprintCase{8, 5, Stamp, {}}));

// Stamps use the slightly larger threshold: at size 13 it takes in (0, +-6), a stroke not.
TEST(BrushFootprint, RoundStampsReachFurtherThanStrokes) {
    const std::vector<BrushOffset> stroke =
        BuildBrushFootprint(BrushShape::Round, 13, BrushUse::Stroke);
    const std::vector<BrushOffset> stamp =
        BuildBrushFootprint(BrushShape::Round, 13, BrushUse::Stamp);
    // The two extra offsets are (0, 6) and (0, -6). Only the first is looked up below; the second
    // is held by this count alone.
    EXPECT_EQ(stroke.size() + 2, stamp.size());
    EXPECT_EQ(std::count(stroke.begin(), stroke.end(), BrushOffset{0, 6}), 0);
    EXPECT_EQ(std::count(stamp.begin(), stamp.end(), BrushOffset{0, 6}), 1);
}

// The rows must tell exactly the offsets the loops visit, for every shape and size, so that
// a brush spread row by row draws what a brush drawn offset by offset draws.
TEST(BrushFootprint, RowsHoldExactlyTheOffsetsOfTheLoops) {
    std::vector<int> sizes;
    for (int size = -6; size <= 70; ++size)
        sizes.push_back(size);
    // Larger sizes are only sampled, because the offset list of a filled shape grows with the
    // square of the size.
    for (const int size : {127, 128, 255, 256, 1001, -30000})
        sizes.push_back(size);
    for (int shape = 0; shape <= 8; ++shape)
        for (const int size : sizes)
            for (const BrushUse use : {BrushUse::Stroke, BrushUse::Stamp}) {
                std::vector<BrushOffset> offsets =
                    BuildBrushFootprint(BrushShape{shape}, size, use);
                const BrushRows rows(BrushShape{shape}, size, use);
                std::vector<BrushOffset> fromRows;
                // Starts one row early and ends one row late, so a run reported outside FirstRow
                // to LastRow adds offsets and fails the comparison.
                for (int j = rows.FirstRow() - 1; j <= rows.LastRow() + 1; ++j) {
                    const auto run = rows.Run(j);
                    if (!run) continue;
                    for (int i = run->First; i <= run->Last; ++i)
                        fromRows.push_back({i, j});
                }
                // The offsets arrive column by column but fromRows is built row by row, so they
                // are sorted by J and then I. Duplicates stay in, so an offset listed twice fails
                // too.
                const auto byRow = [](const BrushOffset& a, const BrushOffset& b) {
                    return a.J != b.J ? a.J < b.J : a.I < b.I;
                };
                std::sort(offsets.begin(), offsets.end(), byRow);
                ASSERT_EQ(fromRows, offsets) << "shape " << shape << " size " << size;
                // The rows that cover something are those CoveredRows names.
                const Range<int> covered = rows.CoveredRows();
                for (int j = rows.FirstRow() - 1; j <= rows.LastRow() + 1; ++j) {
                    // Holds in both directions, so covered rows can have no gap between them, and
                    // a brush that covers nothing must name a range that takes in none of the rows
                    // walked.
                    EXPECT_EQ(rows.Run(j).has_value(), j >= covered.First && j <= covered.Last)
                        << "shape " << shape << " size " << size << " row " << j;
                }
            }
}

// Bands stand in for the rows wherever a brush has them: together they must cover each row
// exactly as Run does, for every size a drawing can hold.
TEST(BrushFootprint, BandsCoverExactlyTheRowsTheyStandFor) {
    std::vector<int> sizes;
    for (int size = -6; size <= 40; ++size)
        sizes.push_back(size);
    // Runs are compared here instead of single offsets, so the work grows with the rows and not
    // the area, and the limits of a 16-bit size are affordable.
    for (const int size : {255, 256, 32767, -32768})
        sizes.push_back(size);
    for (int shape = 0; shape <= 8; ++shape)
        for (const int size : sizes) {
            const BrushRows rows(BrushShape{shape}, size, BrushUse::Stroke);
            const auto bands = rows.Bands();
            // Having no bands is accepted for shapes 1 and 7 only. Where these do offer bands,
            // they are checked like the others.
            if (!bands) {
                EXPECT_TRUE(shape == 1 || shape == 7) << "only round and diamond go by rows";
                continue;
            }
            for (int j = rows.FirstRow() - 2; j <= rows.LastRow() + 2; ++j) {
                std::vector<BrushRun> pieces, merged;
                // A band's ends are given for row 0 and move by Shear each row: with First and
                // Last 0 and Shear -1, row 1 is covered at -1 alone.
                for (const BrushBand& band : *bands)
                    if (j >= band.FirstRow && j <= band.LastRow)
                        pieces.push_back({band.First + band.Shear * j, band.Last + band.Shear * j});
                std::sort(pieces.begin(), pieces.end(),
                          [](BrushRun a, BrushRun b) { return a.First < b.First; });
                // Joins pieces that overlap or touch: 0..2 and 3..5 become 0..5, while 0..2 and
                // 4..5 stay apart and fail against the single expected run. The max keeps the end
                // when a piece lies inside the one before, as 1..2 does in 0..5.
                for (const BrushRun piece : pieces)
                    if (!merged.empty() && piece.First <= merged.back().Last + 1)
                        merged.back().Last = std::max(merged.back().Last, piece.Last);
                    else
                        merged.push_back(piece);
                std::vector<BrushRun> expected;
                if (const auto run = rows.Run(j)) expected.push_back(*run);
                ASSERT_EQ(merged, expected)
                    << "shape " << shape << " size " << size << " row " << j;
            }
        }
}

} // namespace
} // namespace garmentia
