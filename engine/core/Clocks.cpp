/*
 * Reads the system clocks and lets the whole process swap them. Wall and Monotonic check a pointer
 * on every call and use a built-in clock when it is null. The pointers are borrowed, so a
 * replacement must outlive its use.
 */
#include "engine/core/Clocks.h"

#include <chrono>

namespace engine {

int64_t SystemWallClock::NowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

static int64_t SteadyNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

SystemMonotonicClock::SystemMonotonicClock() : startNs_(SteadyNs()) {}
double SystemMonotonicClock::Seconds() const { return double(SteadyNs() - startNs_) * 1e-9; }

namespace {
const WallClock* g_wall = nullptr;
const MonotonicClock* g_mono = nullptr;
}

const WallClock& Wall() {
    static SystemWallClock system;
    return g_wall ? *g_wall : system;
}
const MonotonicClock& Monotonic() {
    // Built on the first call to Monotonic, so its seconds count from then.
    static SystemMonotonicClock system;
    return g_mono ? *g_mono : system;
}
void SetWallClock(const WallClock* clock) { g_wall = clock; }
void SetMonotonicClock(const MonotonicClock* clock) { g_mono = clock; }

} // namespace engine
