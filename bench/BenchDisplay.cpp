// Display speed: flood fill against memset, the pointer's XOR put, and random lines.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "Goals.h"
#include "platform/Display.h"

namespace garmentia::bench {
namespace {

// One byte per pixel, the size of the buffer that the memset baseline clears.
constexpr std::size_t PageBytes = Display::Width * Display::Height;

void BM_DisplayMemsetPage(benchmark::State& state) {
    std::vector<std::uint8_t> page(PageBytes);
    int value = 0;
    for (auto _ : state) {
        // The increment comes before the mask, so the byte written runs 1, 2 and so on to 15, then
        // 0, and differs from pass to pass.
        std::memset(page.data(), ++value & 15, page.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DisplayMemsetPage)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DisplayFillWholePage(benchmark::State& state) {
    Display display;
    display.SetGraphicsMode(0, 0);
    int colour = 1;
    for (auto _ : state) {
        // Alternating colours make every pass fill the whole page again.
        colour = 3 - colour;
        // The colour alternates 2, 1, 2 and never equals the border colour 15, so no pass leaves a
        // border that would stop the next.
        display.Fill({320, 175}, colour, 15);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DisplayFillWholePage)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DisplayPutXor14x25(benchmark::State& state) {
    Display display;
    display.SetGraphicsMode(0, 0);
    // The modulo keeps colours within 1 to 15: row 14 draws in 15 and row 15 in 1 again. None is
    // 0, which would change nothing under XOR.
    for (int y = 0; y < 25; ++y)
        display.Line({0, y}, {13, 24 - y}, y % 15 + 1);
    ImageBlock pointer(212);
    display.GetImage({0, 0}, {13, 24}, pointer);
    for (auto _ : state) {
        // A second XOR at the same place undoes the first, so the screen just alternates between
        // two states however many passes run.
        display.PutImage({301, 150}, pointer, RasterOp::Xor);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DisplayPutXor14x25)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Display10000RandomLines(benchmark::State& state) {
    Display display;
    display.SetGraphicsMode(0, 0);
    // The fixed seed gives the same lines on every run, which keeps timings comparable.
    std::mt19937 random(42);
    std::vector<Point> ends(20000);
    for (Point& end : ends)
        end = {static_cast<int>(random() % Display::Width),
               static_cast<int>(random() % Display::Height)};
    for (auto _ : state) {
        // Ends are taken in pairs, so 20,000 points make 10,000 lines. As i is always even, the
        // colours are 0, 2, 4 up to 14.
        for (std::size_t i = 0; i < ends.size(); i += 2)
            display.Line(ends[i], ends[i + 1], static_cast<int>(i % 16));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Display10000RandomLines)->Unit(benchmark::kMillisecond);

const int fillGoal =
    RegisterGoal({"display_fill_page_vs_memset_ratio", 10.0, [](const Results& results) {
                      // Repetitions(5) adds this suffix to the benchmark's name, so the count here
                      // must change along with the registration. A fill of 8,000 ns over a memset
                      // of 1,000 ns gives 8.0.
                      const double memsetNanos = results.Nanos("BM_DisplayMemsetPage/repeats:5");
                      return memsetNanos > 0
                                 ? results.Nanos("BM_DisplayFillWholePage/repeats:5") / memsetNanos
                                 : 0.0;
                  }});
const int putGoal = RegisterGoal({"display_put_xor_14x25_ns", 2000.0, [](const Results& results) {
                                      return results.Nanos("BM_DisplayPutXor14x25/repeats:5");
                                  }});
// The goal is in nanoseconds, 20e6 being 20 ms, although the benchmark displays milliseconds.
// Registered without repetitions, its name has no suffix.
const int linesGoal =
    RegisterGoal({"display_10000_random_lines_ns", 20e6, [](const Results& results) {
                      return results.Nanos("BM_Display10000RandomLines");
                  }});

} // namespace
} // namespace garmentia::bench
