#pragma once
// The picture key (F12, or Print Screen), which is no key for the game: it keeps the
// picture on view as a PNG file in the user's pictures folder, in a Garmentia folder of its
// own (in a headless run, in the shots folder), named by the date and time. A click says
// it is done; a folder that cannot take it gets a one-line message on the command row.
// Neither changes the game: the pointer, the screen and the keys are as they were.
#include <filesystem>
#include <string>

#include "library/LibraryState.h"
#include "platform/ScreenServices.h"

namespace garmentia {

// For the loops that wait for input: when the picture key was pressed since the last call,
// saves the picture without the pointer (`pointer` put with XOR at `pointerAt`, as the
// caller shows it) and returns true.
bool TakePictureIfAsked(LibraryState& state, ScreenServices& services, const ImageBlock& pointer,
                        Point pointerAt);

// Where pictures go: the services' own folder when they have one, else the user's.
std::filesystem::path PictureFolderOf(const ScreenServices& services);

// "Garmentia-2027-06-15-10-00-05" from the date "06-15-2027" and the time "10:00:05".
std::string PictureStem(const std::string& dateText, const std::string& timeText);

inline const std::string PictureNotSavedMessage = "< The picture could not be saved! >";

} // namespace garmentia
