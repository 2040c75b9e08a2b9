/*
 * Wires the services to the rig's own backend and files, and turns an error code from the mode
 * change into an exception.
 */
#include "support/TestRig.h"

#include <stdexcept>
#include <utility>

namespace garmentia {

TestRig::TestRig(std::string commandLine) : services(backend, files, std::move(commandLine)) {}

void TestRig::ShowGraphicsScreen() {
    if (int error = services.Screen.SetGraphicsMode(0, 0))
        throw std::runtime_error("the graphics screen failed with error " + std::to_string(error));
}

} // namespace garmentia
