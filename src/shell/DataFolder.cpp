/*
 * Picks the folder the game plays in, fills it where needed and makes it the current directory.
 * EnterDataFolder gathers the real surroundings and ChooseDataFolder decides from what it is
 * handed. A current folder with GARMENT.DAT wins before anything is created; otherwise
 * FillUserFolder copies what MissingFiles lists and the user's folder is tested afterwards. No
 * state is kept in memory: the files on disk tell the next start what is still to be copied.
 */
#include "shell/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FileLayer.h"

namespace garmentia {
namespace {

namespace fs = std::filesystem;

// An unset variable gives a null pointer, which std::string must not be built from; it becomes the
// same empty text as a variable set to nothing.
std::string Variable(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The installed files the user's folder holds under no letter case, GARMENT.DAT last.
std::vector<fs::path> MissingFiles(const fs::path& folder, const fs::path& installed) {
    const DirectoryFileLayer present(folder.string());
    std::vector<fs::path> missing;
    // Held back until the loop ends, since a directory is read in no fixed order. HoldsGameData
    // looks for this file alone, so a half-filled folder must not have it yet.
    bool closetDataMissing = false;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(installed, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsRegularFile(entry.path()) || present.FindEntry(name)) continue;
        if (SameFileName(name, ClosetDataFileName))
            closetDataMissing = true;
        else
            missing.push_back(entry.path());
    }
    // A folder that cannot be opened makes the loop run zero times, and without this check would
    // pass for one with nothing missing.
    if (error) throw DataFolderError("cannot read the installed data in " + installed.string());
    if (closetDataMissing) missing.push_back(installed / std::string(ClosetDataFileName));
    return missing;
}

// Through a hidden temporary, so a copy cut short never passes for a data file.
void CopyIntoFolder(const fs::path& source, const fs::path& folder) {
    const fs::path target = folder / source.filename();
    // In the target's own folder, so the rename stays within one file system: A.DAT is first
    // written as .A.DAT.copy.
    const fs::path temporary = folder / ("." + source.filename().string() + ".copy");
    std::error_code error;
    fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error);
    // The installed files may be read-only; the player's copies are rewritten in place.
    if (!error)
        fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, error);
    if (!error) fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        throw DataFolderError("cannot copy " + source.string() + " to " + folder.string() + ": " +
                              error.message());
    }
}

} // namespace

bool HoldsGameData(const fs::path& folder) {
    return DirectoryFileLayer(folder.string()).FindEntry(ClosetDataFileName).has_value();
}

fs::path UserDataFolder(const EnvironmentLookup& environment) {
    const fs::path dataHome = Variable(environment, "XDG_DATA_HOME");
    // Relative values are to be ignored, as the desktop's base directory rules say.
    if (dataHome.is_absolute()) return dataHome / "garmentia";
    const fs::path home = Variable(environment, "HOME");
    // Without this the result would be the relative .local/share/garmentia, under whatever folder
    // the game was started in.
    if (home.empty()) return {};
    return home / ".local" / "share" / "garmentia";
}

fs::path InstalledDataFolder(const fs::path& executable) {
    // /opt/game/bin/play gives /opt/game/share/garmentia: the first parent drops the program's
    // name, the second its folder.
    return (executable.parent_path().parent_path() / "share" / "garmentia").lexically_normal();
}

fs::path RunningExecutable(const char* argumentZero) {
    std::error_code error;
    const fs::path running = fs::read_symlink("/proc/self/exe", error);
    if (!error) return running;
    return fs::absolute(argumentZero, error);
}

void FillUserFolder(const fs::path& folder, const fs::path& installed) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        throw DataFolderError("cannot make the folder " + folder.string() + ": " +
                              (error ? error.message() : "a file is in the way"));
    // A failed copy throws and ends the loop; files already copied stay and are skipped by the
    // next call.
    for (const fs::path& source : MissingFiles(folder, installed))
        CopyIntoFolder(source, folder);
}

DataFolderChoice ChooseDataFolder(const fs::path& current, const fs::path& installed,
                                  const EnvironmentLookup& environment) {
    if (HoldsGameData(current)) return {current, ""};
    const std::string missing = "no " + std::string(ClosetDataFileName) + " in " + current.string();
    const fs::path user = UserDataFolder(environment);
    if (user.empty())
        return {current, missing + ", and neither XDG_DATA_HOME nor HOME is set for the "
                                   "player's own folder"};
    std::error_code error;
    if (fs::is_directory(installed, error)) FillUserFolder(user, installed);
    // Tested whether or not a fill ran: an earlier fill may serve with the installed data gone,
    // and installed data may itself lack the file.
    if (!HoldsGameData(user))
        return {current, missing + " or " + user.string() + ", and no installed data in " +
                             installed.string()};
    return {user, ""};
}

DataFolderChoice EnterDataFolder(const char* argumentZero) {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    const DataFolderChoice choice = ChooseDataFolder(
        current, InstalledDataFolder(RunningExecutable(argumentZero)), std::getenv);
    // A choice with a NoData line also names the current folder, so it leaves here without a
    // change of directory.
    if (choice.Folder == current) return choice;
    fs::current_path(choice.Folder, error);
    if (error)
        throw DataFolderError("cannot work in " + choice.Folder.string() + ": " + error.message());
    return choice;
}

} // namespace garmentia
