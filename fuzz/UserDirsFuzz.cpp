// The desktop's user-dirs.dirs, which the picture key reads for the pictures folder: whatever
// the text, the answer is the value of one line, and only the pictures line gives one.
#include <string>

#include "FuzzRig.h"
#include "platform/PicturesFolder.h"

using namespace garmentia;

namespace {

const std::string Home = "/home/fuzz";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = InputText(data, size);
    const std::string value = PicturesLineOf(text, Home);
    if (value.find('\n') != std::string::npos) Broken("the answer is the value of one line");
    if (value.size() > text.size() + Home.size()) Broken("the answer grows by the home at most");
    if (!value.empty() && text.find("XDG_PICTURES_DIR=") == std::string::npos)
        Broken("only the pictures line gives an answer");
    return 0;
}
