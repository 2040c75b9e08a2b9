// PNG files for the web build, which has no libpng: the picture goes into "stored" deflate
// blocks (no compression), which every PNG reader takes. Pictures are saved rarely and
// stay in the page's memory, so their size matters less than carrying no library.
#include <array>
#include <cstdio>

#include "platform/Errors.h"
#include "platform/PngWriter.h"

namespace garmentia {
namespace {

// A stored block gives its length in 16 bits, so longer data has to be split.
constexpr std::size_t StoredBlockLimit = 65535;

// Passing an earlier result as crc continues that checksum, because the inversion on entry undoes
// the one on return. The table is built once, on the first call.
std::uint32_t Crc32(const std::uint8_t* bytes, std::size_t count, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < count; ++i)
        crc = table[(crc ^ bytes[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

// Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half. The single
// byte 97 makes both sums 98 and gives 0x00620062.
std::uint32_t Adler32(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers the four type letters and the data.
// The start is kept as an index because the inserts may move the vector's storage.
void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + typeAt, data.size() + 4));
}

// Rows of filter byte 0 and RGB bytes, wrapped as a zlib stream of stored blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint32_t>& rgb, int width, int height) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 3 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t colour = rgb[static_cast<std::size_t>(y * width + x)];
            raw.push_back(static_cast<std::uint8_t>(colour >> 16));
            raw.push_back(static_cast<std::uint8_t>(colour >> 8));
            raw.push_back(static_cast<std::uint8_t>(colour));
        }
    }
    // The two bytes name deflate with a 32K window; read as one big-endian number they must divide
    // by 31, so neither can change alone.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    // A 640x350 picture has 350 rows of 1921 bytes, 672350 in all: ten full blocks and a last one
    // of 17000. The test for 0 lets even empty data produce the final block that the stream needs.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += StoredBlockLimit) {
        const std::size_t length = std::min(StoredBlockLimit, raw.size() - at);
        const bool last = at + length >= raw.size();
        // Bit 0 marks the final block and the two type bits above it stay 0 for "stored"; the rest
        // of the byte is padding, since the length starts on a byte boundary.
        zlib.push_back(last ? 1 : 0);
        const auto length16 = static_cast<std::uint16_t>(length);
        // The length and its complement go low byte first, unlike the numbers of PNG itself: 17000
        // is written as 68 42 97 bd.
        for (const std::uint16_t field : {length16, static_cast<std::uint16_t>(~length16)}) {
            zlib.push_back(static_cast<std::uint8_t>(field));
            zlib.push_back(static_cast<std::uint8_t>(field >> 8));
        }
        zlib.insert(zlib.end(), raw.begin() + static_cast<long>(at),
                    raw.begin() + static_cast<long>(at + length));
        if (last) break;
    }
    // The checksum is taken over the rows before they were split, without the block headers.
    PutBigEndian(zlib, Adler32(raw));
    return zlib;
}

// The signs are tested first, since a negative size would turn huge in the cast. Pixels beyond
// width times height are allowed and ignored.
bool Fits(const std::vector<std::uint32_t>& rgb, int width, int height) {
    return width > 0 && height > 0 &&
           rgb.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

std::vector<std::uint8_t> PngBytes(const std::vector<std::uint32_t>& rgb, int width, int height) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(rgb, width, height));
    PutChunk(png, "IEND", {});
    return png;
}

} // namespace

// The stream stays open for the caller, who also has to notice errors that show only when it is
// flushed.
int WritePngStream(std::FILE* file, const std::vector<std::uint32_t>& rgb, int width, int height) {
    if (!Fits(rgb, width, height)) return IllegalFunctionCall;
    const std::vector<std::uint8_t> png = PngBytes(rgb, width, height);
    return std::fwrite(png.data(), 1, png.size(), file) == png.size() ? NoError
                                                                      : PathFileAccessError;
}

int WritePng(const std::string& path, const std::vector<std::uint32_t>& rgb, int width,
             int height) {
    // Checked before opening, because "wb" would already have emptied an existing file.
    if (!Fits(rgb, width, height)) return IllegalFunctionCall;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return PathFileAccessError;
    const int written = WritePngStream(file, rgb, width, height);
    // Closing writes out what is still buffered, so it can fail after a write that seemed
    // complete; the file is closed on either result.
    return std::fclose(file) == 0 ? written : PathFileAccessError;
}

int WriteVisiblePagePng(const std::string& path, const Display& display) {
    std::vector<std::uint32_t> rgb;
    display.RenderVisibleRgb(rgb);
    return WritePng(path, rgb, Display::Width, Display::Height);
}

} // namespace garmentia
