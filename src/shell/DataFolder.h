#pragma once
// The one folder the game reads and rewrites its files in, and the step into it at start.
// A folder holding GARMENT.DAT (in any letter case) is played where it is, as developers and
// people who keep their own copy of the data do. Otherwise the game plays in the user's own
// folder, $XDG_DATA_HOME/garmentia (or ~/.local/share/garmentia), which is filled from the
// installed data, so that rewritten drawing files and merged imports never need write access
// to the installed files. Every installed file the user's folder lacks is copied at each start,
// GARMENT.DAT last: a first fill cut short is finished by the next start, and the player's own
// rewritten files and imports are never overwritten.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "closet/ClosetData.h"
#include "platform/PicturesFolder.h"

namespace garmentia {

// Says in one line why no folder can be played in.
class DataFolderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// True when `folder` has an entry named GARMENT.DAT in any letter case, whatever it is: one
// that is no readable file (a FIFO, a folder, a link to a device) is still the folder's data,
// which the game then reports as not found or corrupt rather than quietly playing elsewhere.
bool HoldsGameData(const std::filesystem::path& folder);

// $XDG_DATA_HOME/garmentia when that is an absolute path, else $HOME/.local/share/garmentia;
// empty when neither can be formed.
std::filesystem::path UserDataFolder(const EnvironmentLookup& environment);

// The data an installed program ships with: share/garmentia beside the folder of its binary,
// so a staged or moved installation finds its own data.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executable);

// The running program's path: what the system says, else `argumentZero` made absolute.
std::filesystem::path RunningExecutable(const char* argumentZero);

// Creates `folder` and copies into it every regular file of `installed` that it holds under
// no letter case. Throws DataFolderError when the folder cannot be made or a copy fails.
void FillUserFolder(const std::filesystem::path& folder, const std::filesystem::path& installed);

struct DataFolderChoice {
    std::filesystem::path Folder;
    // Empty, or one line saying that no folder holds the data and which were looked in: the
    // game then starts in the current folder and ends on its own error screen.
    std::string NoData;
};

// The folder to play in: `current` when it holds the game's data, else the user's folder,
// filled from `installed` when that folder exists; when neither holds the data afterwards,
// `current` with the NoData line.
DataFolderChoice ChooseDataFolder(const std::filesystem::path& current,
                                  const std::filesystem::path& installed,
                                  const EnvironmentLookup& environment);

// ChooseDataFolder from the current directory and the running program's installed data, then
// makes the chosen folder the current directory.
DataFolderChoice EnterDataFolder(const char* argumentZero);

} // namespace garmentia
