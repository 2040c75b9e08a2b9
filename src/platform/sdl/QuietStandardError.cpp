/*
 * Points standard error at /dev/null for an object's lifetime, then restores it from a duplicate,
 * so nested objects must end in reverse order.
 */
#include "platform/sdl/QuietStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace garmentia {

QuietStandardError::QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

} // namespace garmentia
