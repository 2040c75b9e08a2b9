/*
 * Captures rectangles of the screen into image blocks and draws them back, checking the block's
 * words, the error codes and the pixels that land on the page. A typical test paints a known page,
 * calls GetImage, changes the page and then calls PutImage with a raster operation. A block has to
 * be large enough before a capture and complete before it is drawn, while positions may lie partly
 * off the screen.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/Display.h"
#include "platform/Errors.h"
#include "support/DisplayRig.h"
#include "support/ScreenPages.h"

using namespace garmentia;

namespace {

struct Images : DisplayRig {
    void Scatter(unsigned seed) {
        std::mt19937 random(seed);
        // Colours 0 to 15 go straight into page 0, one byte per pixel in row order. The same seed
        // gives the same picture on each run.
        for (int y = 0; y < Display::Height; ++y)
            for (int x = 0; x < Display::Width; ++x)
                display.MutablePageData(0)[y * Display::Width + x] =
                    static_cast<std::uint8_t>(random() % 16);
    }
};

} // namespace

TEST_F(Images, GetWritesThePlanarLayoutLowByteFirst) {
    // Row 0 of a 10-wide block: pixel 0 attribute 1 (plane 0), pixel 9 attribute 8 (plane 3);
    // row 1: pixel 1 attribute 6 (planes 1 and 2).
    display.SetPoint({50, 20}, 1);
    display.SetPoint({59, 20}, 8);
    display.SetPoint({51, 21}, 6);
    ImageBlock block(ImageBlock::BytesFor(10, 2));
    ASSERT_EQ(block.CapacityBytes, 4u + 2 * 4 * 2);
    // The corners come in reverse, yet the block starts at the upper left one. The leftmost pixel
    // of a byte is its top bit, so pixel 9 is 0x40 in the second byte and the word reads 0x4000.
    ASSERT_EQ(display.GetImage({59, 21}, {50, 20}, block), NoError);
    const std::vector<std::uint16_t> expected = {
        10,     2,      0x0080, 0x0000,
        0x0000, 0x4000,                 // row 0: plane 0 bytes 80 00, p1 00 00, p2 00 00, p3 00 40
        0x0000, 0x0040, 0x0040, 0x0000, // row 1: plane 1 and 2 bytes 40 00
    };
    EXPECT_EQ(block.Words, expected);
}

TEST_F(Images, PastTheScreenEdgeReadsColourZeroAndTooSmallBlocksFail) {
    display.FilledBox({0, 0}, Display::LastPoint, 15);
    ImageBlock block(ImageBlock::BytesFor(41, 41));
    ASSERT_EQ(display.GetImage({600, 7}, {640, 47}, block), NoError);
    display.FilledBox({0, 0}, Display::LastPoint, 0);
    ASSERT_EQ(display.PutImage({0, 0}, block, RasterOp::Pset), NoError);
    EXPECT_EQ(At(39, 10), 15);
    EXPECT_EQ(At(40, 10), 0) << "the column past the edge came in as colour 0";

    // 41 pixels take 6 bytes per plane row, so the block needs 4 + 41 * 4 * 6 = 988 bytes and this
    // one is a byte short.
    ImageBlock small(ImageBlock::BytesFor(41, 41) - 1);
    EXPECT_EQ(display.GetImage({0, 0}, {40, 40}, small), IllegalFunctionCall);
    ImageBlock empty;
    EXPECT_EQ(display.PutImage({0, 0}, empty, RasterOp::Xor), IllegalFunctionCall);
    // The header still says 41 by 41 with 20 words left, so the size has to be checked against the
    // data.
    ImageBlock truncated = block;
    truncated.Words.resize(20);
    EXPECT_EQ(display.PutImage({0, 0}, truncated, RasterOp::Xor), IllegalFunctionCall);
}

TEST_F(Images, RasterOperationsCombineEachPixel) {
    struct Case {
        RasterOp Op;
        int Expected; // screen 0b1010 with image 0b0110
    } cases[] = {{RasterOp::Pset, 0b0110},
                 {RasterOp::Preset, 0b1001},
                 {RasterOp::And, 0b0010},
                 {RasterOp::Or, 0b1110},
                 {RasterOp::Xor, 0b1100}};
    display.FilledBox({0, 0}, {19, 0}, 0b0110);
    ImageBlock block(ImageBlock::BytesFor(20, 1));
    ASSERT_EQ(display.GetImage({0, 0}, {19, 0}, block), NoError);
    for (const Case& c : cases) {
        // Painted anew for each case, since the previous operation left its result here. The strip
        // is wider than the image, which covers x 103 to 122.
        display.FilledBox({100, 0}, {130, 0}, 0b1010);
        ASSERT_EQ(display.PutImage({103, 0}, block, c.Op), NoError);
        EXPECT_EQ(At(102, 0), 0b1010);
        for (int x = 103; x < 123; ++x)
            ASSERT_EQ(At(x, 0), c.Expected) << static_cast<int>(c.Op) << " at " << x;
        EXPECT_EQ(At(123, 0), 0b1010);
    }
}

TEST_F(Images, XorTwiceRestoresTheScreenAlsoWhenClipped) {
    Scatter(7);
    ImageBlock pointer(212);
    ASSERT_EQ(display.GetImage({1, 1}, {14, 25}, pointer), NoError);
    const ScreenPage before = CopyFirstPage(display);
    // One position fits, one is cut at the left and top, one at the right and bottom, and the last
    // shows a single row.
    for (const Point at : {Point{109, 11}, Point{-5, -7}, Point{633, 340}, Point{300, 349}}) {
        ASSERT_EQ(display.PutImage(at, pointer, RasterOp::Xor), NoError);
        ASSERT_EQ(display.PutImage(at, pointer, RasterOp::Xor), NoError);
    }
    EXPECT_TRUE(SameFirstPage(before, display));
}

TEST_F(Images, PutClipsToTheViewportAndUsesItsOrigin) {
    Scatter(3);
    ImageBlock block(ImageBlock::BytesFor(30, 30));
    ASSERT_EQ(display.GetImage({0, 0}, {29, 29}, block), NoError);
    display.FilledBox({0, 0}, Display::LastPoint, 0);
    display.SetViewport({100, 100}, {109, 109});
    // Lands at screen (97, 97), so the viewport shows image pixels (3, 3) to (12, 12), which are
    // captured again below for comparison.
    ASSERT_EQ(display.PutImage({-3, -3}, block, RasterOp::Pset), NoError);
    display.ResetViewport();
    EXPECT_EQ(At(99, 105), 0);
    EXPECT_EQ(At(110, 105), 0);
    EXPECT_EQ(At(105, 110), 0);
    ImageBlock inside(ImageBlock::BytesFor(10, 10));
    ASSERT_EQ(display.GetImage({100, 100}, {109, 109}, inside), NoError);
    display.FilledBox({0, 0}, Display::LastPoint, 0);
    display.PutImage({0, 0}, block, RasterOp::Pset);
    ImageBlock original(ImageBlock::BytesFor(10, 10));
    display.GetImage({3, 3}, {12, 12}, original);
    EXPECT_EQ(inside.Words, original.Words);
}
