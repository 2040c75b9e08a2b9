// Reading a large drawing file item by item, from the disk, as the drawing loader does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Goals.h"
#include "platform/FileLayer.h"
#include "platform/SequentialFiles.h"

namespace garmentia::bench {
namespace {

constexpr std::size_t DrawingFileBytes = 200 * 1024;

// Records of point pairs, ten to a line, as the game writes them.
std::string DrawingFileText() {
    std::string text = "Garmentia drawing file\r\n";
    int pair = 0;
    while (text.size() < DrawingFileBytes) {
        // A record is 1000 pairs between this line and the <END> line; the size is checked before
        // each pair, so the last record can stop short.
        if (pair % 1000 == 0) text += "999,2,639,349,\"Spare\",\"Spare\"\r\n";
        text += std::to_string(pair % 640) + "," + std::to_string((pair * 7) % 350);
        ++pair;
        // The count has already gone up, so pairs 10, 20 and so on end a line, and <END> starts on
        // a fresh one.
        text += (pair % 10 == 0) ? "\r\n" : ",";
        if (pair % 1000 == 0) text += "-30,-30,<END>\r\n";
    }
    return text;
}

void BM_ReadDrawingFile(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "garmentia-bench";
    std::filesystem::create_directories(folder);
    const std::string text = DrawingFileText();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the loop opens the file; binary mode keeps the line ends as built.
    std::ofstream(folder / "BENCH.DWG", std::ios::binary) << text;
    DirectoryFileLayer layer(folder.string());
    SequentialFiles files(layer);
    for (auto _ : state) {
        files.Open(1, "bench.dwg", FileMode::Input);
        std::string header;
        files.ReadLine(1, header);
        int value = 0;
        std::string textItem;
        while (!files.AtEnd(1)) {
            if (files.ReadItem(1, value) != 0) files.ReadItem(1, textItem);
        }
        files.Close(1);
        benchmark::DoNotOptimize(value);
    }
    // The reporter stores this as BM_ReadDrawingFile/KiB, the key the goal looks up.
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadDrawingFile)->Unit(benchmark::kMicrosecond);

// Milliseconds per 10 KiB of drawing file.
const int registered = RegisterGoal(
    {"drawing_file_read_ms_per_10KiB", 0.2, [](const Results& results) {
         const double kib = results.Counter("BM_ReadDrawingFile/KiB");
         // 200 KiB in 2 ms gives 2 / 20 = 0.1; without the counter the result is 0, which main
         // counts as missed.
         return kib > 0 ? results.Nanos("BM_ReadDrawingFile") / 1e6 / (kib / 10.0) : 0.0;
     }});

} // namespace
} // namespace garmentia::bench
