#include "drawing/geometry/ScratchVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drawing/geometry/NestedSearch.h"

namespace garmentia {
namespace {

// Kept buffers are handed on as they were left, but never to two live users at once.
TEST(ScratchVector, KeptBuffersAreHandedOnAsLeftButNeverShared) {
    {
        KeptScratch<int> a(4), b(4);
        a[0] = 7;
        b[0] = 9;
        EXPECT_EQ(a[0], 7);
    }
    KeptScratch<int> c(2), d(8);
    std::vector<int> handedOn{c[0], d[0]};
    std::sort(handedOn.begin(), handedOn.end());
    EXPECT_EQ(handedOn, (std::vector<int>{7, 9}));
}

// Two row caches alive at once (the brush's and an arc's, or two brushes') each keep their
// own rows, however the first was filled before the second came.
TEST(ScratchVector, RowCachesAliveTogetherKeepTheirOwnRows) {
    const BrushRows round(BrushShape::Round, 41, BrushUse::Stamp);
    const BrushRows diamond(BrushShape::Diamond, 41, BrushUse::Stamp);
    const BrushRowCache first(round, round.FirstRow(), round.LastRow());
    for (int j = round.FirstRow(); j <= round.LastRow(); ++j)
        first.Row(j);
    const BrushRowCache second(diamond, diamond.FirstRow(), diamond.LastRow());
    for (int j = diamond.FirstRow(); j <= diamond.LastRow(); ++j)
        EXPECT_EQ(second.Row(j), diamond.Run(j).value_or(BrushRun{})) << "row " << j;
    for (int j = round.FirstRow(); j <= round.LastRow(); ++j)
        EXPECT_EQ(first.Row(j), round.Run(j).value_or(BrushRun{})) << "row " << j;
}

} // namespace
} // namespace garmentia
