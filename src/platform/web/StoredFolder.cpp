#include "platform/web/StoredFolder.h"

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/Errors.h"
#include "platform/FileLayer.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

// Digest of the shipped version each stored copy was made from, by folded file name.
using ShippedVersions = std::map<std::string, std::uint64_t>;

std::optional<std::string> ReadFile(const fs::path& folder, const std::string& name) {
    std::string bytes;
    if (DirectoryFileLayer(folder.string()).ReadWhole(name, bytes) != NoError) return {};
    return bytes;
}

// The stored copy's bytes, or none when there is no copy; a copy that is there but cannot be
// read is neither.
struct StoredCopy {
    bool Readable = true;
    std::optional<std::string> Bytes;
};

StoredCopy ReadStoredCopy(DirectoryFileLayer& folder, const std::optional<std::string>& name) {
    if (!name) return {};
    std::string bytes;
    const int error = folder.ReadWhole(*name, bytes);
    if (error == FileNotFound) return {};
    if (error != NoError) return {false, {}};
    return {true, std::move(bytes)};
}

// A line is the digest in hex, a blank and the name; anything else is no record.
ShippedVersions ReadRecord(const std::string& text) {
    ShippedVersions versions;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos) continue;
        std::uint64_t digest = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + blank, digest, 16);
        if (error != std::errc{} || end != line.data() + blank) continue;
        versions[FoldedFileName(line.substr(blank + 1))] = digest;
    }
    return versions;
}

// Through a hidden temporary, so a write cut short never passes for the file. Not the file
// layer's rewrite: in the page each of its syncs compares the whole folder with the
// browser's storage and writes what changed, and a first visit copies every shipped file;
// the filled folder goes to the storage once instead (KeepStoredFolder).
bool WriteFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = path.parent_path() / ("." + path.filename().string() + ".copy");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

std::string RecordText(const ShippedVersions& versions) {
    std::string text;
    for (const auto& [name, digest] : versions) {
        char digits[17] = {};
        std::to_chars(digits, digits + 16, digest, 16);
        text += std::string(digits) + " " + name + "\n";
    }
    return text;
}

// What a start does with the stored copy of a shipped file, and which shipped version the
// copy stands for afterwards.
struct CopyDecision {
    bool Write = false;
    std::optional<std::uint64_t> Recorded;
};

// A missing copy is written; so is one the game never rewrote when the shipped version
// changed. A copy that no record speaks for and that equals the shipped file is noted as
// made from it.
CopyDecision DecideCopy(const std::optional<std::string>& stored, std::uint64_t shippedDigest,
                        std::optional<std::uint64_t> recorded) {
    if (!stored) return {true, shippedDigest};
    const std::uint64_t storedDigest = ContentDigest(*stored);
    if (!recorded) {
        if (storedDigest == shippedDigest) return {false, shippedDigest};
        return {false, {}};
    }
    if (storedDigest == *recorded && shippedDigest != *recorded) return {true, shippedDigest};
    return {false, recorded};
}

} // namespace

std::uint64_t ContentDigest(std::string_view bytes) {
    std::uint64_t digest = 0xcbf29ce484222325u;
    for (const char byte : bytes) {
        digest ^= static_cast<unsigned char>(byte);
        digest *= 0x100000001b3u;
    }
    return digest;
}

FillOutcome FillStoredFolder(const fs::path& shipped, const fs::path& folder,
                             const fs::path& record) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        return {"cannot make the stored folder " + folder.string(), {}};
    const std::string recordText =
        ReadFile(record.parent_path(), record.filename().string()).value_or("");
    ShippedVersions versions = ReadRecord(recordText);
    DirectoryFileLayer stored(folder.string());
    FillOutcome outcome;
    for (const auto& entry : fs::directory_iterator(shipped, error)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        const std::optional<std::string> bytes = ReadFile(shipped, name);
        if (!bytes) return {"cannot read the shipped " + name, {}};
        const std::optional<std::string> storedEntry = stored.FindEntry(name);
        const StoredCopy copy = ReadStoredCopy(stored, storedEntry);
        // Taken for missing, it would be replaced, and every drawing the game merged into it
        // lost; its record stays as it was for a start that can read it again.
        if (!copy.Readable) {
            outcome.Unreadable.push_back(*storedEntry);
            continue;
        }
        const std::string storedName = storedEntry.value_or(name);
        const std::string key = FoldedFileName(name);
        std::optional<std::uint64_t> recorded;
        if (const auto found = versions.find(key); found != versions.end())
            recorded = found->second;
        const CopyDecision decision = DecideCopy(copy.Bytes, ContentDigest(*bytes), recorded);
        if (decision.Write && !WriteFile(folder / storedName, *bytes))
            return {"cannot write " + storedName, {}};
        if (decision.Recorded)
            versions[key] = *decision.Recorded;
        else
            versions.erase(key);
    }
    if (error) return {"cannot read the shipped data in " + shipped.string(), {}};
    if (!WriteFile(record, RecordText(versions))) return {"cannot write " + record.string(), {}};
    return outcome;
}

} // namespace garmentia
