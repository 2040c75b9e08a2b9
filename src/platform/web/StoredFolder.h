#pragma once
// The game's folder in the browser's storage, which outlives the page. The page ships the
// data files; each start fills the stored folder from them: a file it lacks (under any
// letter case) is copied, a shipped file that changed since it was copied replaces the
// stored one unless the game rewrote that one since, and everything else the folder holds
// (rewritten drawing files, imports) is kept. A record beside the folder notes which shipped
// version each copy came from, by a digest of its bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace garmentia {

// FNV-1a, 64 bits: the same bytes always give the same digest, in every build.
std::uint64_t ContentDigest(std::string_view bytes);

// Fills `folder` from `shipped`, keeping the record in the file `record`. Returns "" or one
// line saying why the folder cannot be played in.
std::string FillStoredFolder(const std::filesystem::path& shipped,
                             const std::filesystem::path& folder,
                             const std::filesystem::path& record);

} // namespace garmentia
