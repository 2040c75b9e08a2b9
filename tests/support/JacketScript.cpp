/*
 * Reads the script from the source tree at each call, so editing it needs no rebuild.
 */
#include "support/JacketScript.h"

#include "support/Paths.h"
#include "support/WholeFile.h"

namespace garmentia {

std::string JacketScript() {
    return ReadWholeFile(SourceDir() / "tests" / "support" / "jacket.script");
}

} // namespace garmentia
