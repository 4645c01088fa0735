#include "engine/platform/ProcessClock.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {
const auto gInit = std::chrono::steady_clock::now();

// The process start in seconds since boot, from /proc/self/stat (field 22, in clock ticks).
double ProcessStartSinceBoot() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return -1.0;
    const auto close = line.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    // Fields after the command name start at 3 (state); the start time is field 22.
    for (int i = 3; i < 22; ++i)
        if (!(rest >> field)) return -1.0;
    unsigned long long ticks = 0;
    if (!(rest >> ticks)) return -1.0;
    const long hz = sysconf(_SC_CLK_TCK);
    return hz > 0 ? static_cast<double>(ticks) / static_cast<double>(hz) : -1.0;
}
} // namespace

double ProcessClock::MillisecondsSinceInit() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gInit).count();
}

double ProcessClock::MillisecondsSinceStart() {
    const double start = ProcessStartSinceBoot();
    timespec now{};
    if (start >= 0.0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double since =
            (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start) * 1000.0;
        if (since >= 0.0) return since;
    }
    return MillisecondsSinceInit();
}

long ProcessClock::PeakResidentKiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<long>(ru.ru_maxrss);
}

void ProcessClock::Trace(const char* step) {
    static const bool on = std::getenv("TOLVANE_TRACE_STARTUP") != nullptr;
    if (on) std::fprintf(stderr, "[tolvane] start-up: %7.1f ms %s\n", MillisecondsSinceInit(), step);
}

} // namespace engine
