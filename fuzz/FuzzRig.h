#pragma once
// What every fuzz target shares: the test rig with a clock that runs fast, the input as text
// or as pieces, and the one way a target reports a broken promise of the reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/TestRig.h"

namespace garmentia {

struct FuzzRig : TestRig {
    explicit FuzzRig(std::string commandLine = "") : TestRig(std::move(commandLine)) {
        backend.YieldStepSeconds = 5.0; // a drawing's longest pause passes in a few steps
        ShowGraphicsScreen();
    }
};

inline std::string InputText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Targets that read several files take them from one input cut at 0xFF bytes, a byte that
// none of the game's text files gives a meaning.
inline std::vector<std::string> InputPieces(std::string_view input) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t cut = input.find('\xFF');
        pieces.emplace_back(input.substr(0, cut));
        if (cut == std::string_view::npos) return pieces;
        input.remove_prefix(cut + 1);
    }
}

// Aborts with the broken promise, so libFuzzer keeps the input as a crash.
[[noreturn]] inline void Broken(const char* promise) {
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

} // namespace garmentia
