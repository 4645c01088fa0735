/*
 * Gives milliseconds from the engine's monotonic seconds, rounded to the nearest.
 */
#include "game/core/RunClock.h"

#include "engine/core/Clocks.h"

#include <cmath>

namespace tolvane {

int64_t RunClock::NowMs() { return int64_t(std::llround(engine::Monotonic().Seconds() * 1000.0)); }

} // namespace tolvane
