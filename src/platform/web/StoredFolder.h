#pragma once
// The game's folder in the browser's storage, which outlives the page. The page ships the
// data files; each start fills the stored folder from them: a file it lacks (under any
// letter case) is copied, a shipped file that changed since it was copied replaces the
// stored one unless the game rewrote that one since, and everything else the folder holds
// (rewritten drawing files, imports) is kept, and so is a stored copy that is there but
// cannot be read (too large for the game, say): it is never taken for missing. A record beside the
// folder notes which shipped version each copy came from, by a digest of its bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace garmentia {

// FNV-1a, 64 bits: the same bytes always give the same digest, in every build.
std::uint64_t ContentDigest(std::string_view bytes);

struct FillOutcome {
    // "" or one line saying why the folder cannot be played in.
    std::string Failure;
    // The stored copies of shipped files that could not be read, kept as they are.
    std::vector<std::string> Unreadable;
};

// Fills `folder` from `shipped`, keeping the record in the file `record`.
FillOutcome FillStoredFolder(const std::filesystem::path& shipped,
                             const std::filesystem::path& folder,
                             const std::filesystem::path& record);

} // namespace garmentia
