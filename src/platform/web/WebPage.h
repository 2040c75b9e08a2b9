#pragma once
// The page around the game: the folders of the page's file system, the game's folder in
// the browser's storage, and what the page shows between two games.
#include <string>
#include <vector>

namespace garmentia {

namespace PageFolder {
// The data the page ships, unpacked from garmentia.data.
inline constexpr const char* Shipped = "/shipped";
// Kept in the browser's storage (IndexedDB): the game's folder and the record of the
// shipped versions it was filled from (StoredFolder.h).
inline constexpr const char* Stored = "/stored";
inline constexpr const char* Game = "/stored/game";
inline constexpr const char* ShippedVersions = "/stored/shipped-versions";
// Where the picture key saves; the page hands every picture saved there to the browser's
// downloads.
inline constexpr const char* Pictures = "/pictures";
} // namespace PageFolder

// Mounts the browser's storage at PageFolder::Stored and loads what it keeps, before the
// game starts. When the browser keeps nothing for the page, the files last as long as the
// page, and the page says so.
void OpenStoredFolder();

// Writes the stored folder back to the browser's storage. (The game's own rewrites are
// written back as they finish: the file layer syncs the folder after each, and in the page a
// sync is a write to the storage.)
void KeepStoredFolder();

// The stored copies a start kept because it could not read them (StoredFolder.h): the page
// says so under the picture until a start reads them again.
void NoteUnreadableStoredFiles(const std::vector<std::string>& names);

// A game begins in `gameFolder`, where the page places imports; the page watches
// PageFolder::Pictures for the picture key's files, and refuses at its picker what the game
// would not read (ImportFileName, LargestFileBytes).
void AnnounceGame(const std::string& gameFolder);

// The words of the game's command line the page gives a start: QUIET while the page
// remembers the sound off, so that the title and the credits are silent too. (The start's
// question settles the sound anew; the page's control then asks the game's sound key for
// the remembered choice.)
std::vector<std::string> PageWords();

// The game ended with `exitStatus`: the page offers "Play again", and this returns when the
// player takes it.
void AwaitPlayAgain(int exitStatus);

} // namespace garmentia
