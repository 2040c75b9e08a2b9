#include "shell/WaitSeconds.h"

#include <cmath>
#include <cstdint>

namespace garmentia {
namespace {

std::int64_t TenThousandths(double seconds) {
    return std::llround(seconds * 10000.0);
}

} // namespace

void WaitSeconds(GameState& /*state*/, ScreenServices& services, double seconds) {
    const std::int64_t waitTicks = TenThousandths(seconds);
    const std::int64_t start = TenThousandths(services.Clock());
    // Past midnight the clock restarts near 0, so the difference jumps past any wait.
    while (std::llabs(TenThousandths(services.Clock()) - start) < waitTicks) {
        services.Yield();
    }
}

} // namespace garmentia
