/*
 * Checks how LoadBitImage unpacks a bit-image file into 16-bit words and which error it gives for
 * a damaged or oversized one. BitImageFile builds the file in memory, the file layer serves it by
 * name, and the target is compared word by word afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/SequentialFiles.h"
#include "support/FailingFileLayer.h"

using namespace garmentia;

namespace {

// A bit-image file: mark, a saved segment and offset that mean nothing here, the length.
std::string BitImageFile(std::size_t length, const std::string& data, int mark = 253) {
    // The length is stored low byte first, so 300 becomes 2C 01. It is not checked against the
    // data, which lets a case announce more or fewer bytes than follow.
    std::string file = {static_cast<char>(mark),
                        '\x12',
                        '\x34',
                        '\x56',
                        '\x78',
                        static_cast<char>(length & 0xFF),
                        static_cast<char>(length >> 8)};
    return file + data;
}

TEST(FilesBitImage, CopiesTheDataLowByteFirstAndKeepsTheWordsBeyond) {
    FailingFileLayer layer;
    layer.Files["GARMCSR.GRH"] = BitImageFile(3, "\x11\x22\x33"
                                                 "extra");
    std::vector<std::uint16_t> target = {0xFFFF, 0xABCD, 0x9999};
    EXPECT_EQ(LoadBitImage(layer, "garmcsr.grh", target, 6), NoError);
    // Three bytes fill the first word and the low half of the second, so 0xABCD becomes 0xAB33 and
    // keeps its high byte. The text after the announced length is ignored.
    EXPECT_EQ(target, (std::vector<std::uint16_t>{0x2211, 0xAB33, 0x9999}));

    std::vector<std::uint16_t> small;
    layer.Files["BIG.GRH"] = BitImageFile(300, std::string(300, '\x5A'));
    EXPECT_EQ(LoadBitImage(layer, "BIG.GRH", small, 300), NoError);
    ASSERT_EQ(small.size(), 150u) << "grows to the data within the capacity";
    EXPECT_EQ(small[149], 0x5A5A);
}

TEST(FilesBitImage, FailuresLeaveTheTargetUnchanged) {
    struct Case {
        std::string File;
        std::size_t CapacityBytes;
        int Error;
    };
    // In order: a wrong mark, an empty file, a header one byte short, a length of 11 over a
    // capacity of 10, and five data bytes where eight are announced.
    const std::vector<Case> cases = {
        {BitImageFile(2, "ab", 252), 10, BadFileMode},
        {"", 10, BadFileMode},
        {BitImageFile(2, "ab").substr(0, 6), 10, InputPastEnd},
        {BitImageFile(11, std::string(11, 'x')), 10, OutOfMemory},
        {BitImageFile(8, "short"), 10, InputPastEnd},
    };
    for (const Case& c : cases) {
        FailingFileLayer layer;
        layer.Files["SHEET.GRH"] = c.File;
        std::vector<std::uint16_t> target = {1, 2};
        EXPECT_EQ(LoadBitImage(layer, "SHEET.GRH", target, c.CapacityBytes), c.Error);
        EXPECT_EQ(target, (std::vector<std::uint16_t>{1, 2}));
    }
    FailingFileLayer empty;
    std::vector<std::uint16_t> target = {1, 2};
    EXPECT_EQ(LoadBitImage(empty, "SHEET.GRH", target, 10), FileNotFound);
    EXPECT_EQ(target, (std::vector<std::uint16_t>{1, 2}));
}

} // namespace
