#pragma once
#include <cstdint>

namespace tolvane {

// Milliseconds on the monotonic clock. Every "now minus last" throttle inside one
// run of the app (tap guard, shop clicks, snores, steps) measures with it: on the
// wall clock a clock set back would leave those buttons dead for the difference.
class RunClock {
public:
    static int64_t NowMs();
};

} // namespace tolvane
