/*
 * Splits the start-up into steps, each lasting from one mark to the next. Fine timing comes from a
 * steady clock counted from static initialisation; the first mark adds the time from process start
 * to that point, measured once through the kernel's clocks. Finish closes the list, after which
 * the sums and the report no longer change.
 */
#include "engine/core/StartupTrace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#if defined(__linux__)
#include <unistd.h>
#endif

namespace engine {

namespace {
const auto gInit = std::chrono::steady_clock::now();

struct Trace {
    std::vector<StartupTrace::Step> steps;
    // Where the last step ended, and so where the one under way began.
    double lastMs = -1.0; // since the process start; below 0 before the first mark
    bool finished = false;
};

Trace& Get() {
    static Trace t;
    return t;
}

// The process start in seconds since boot, from /proc/self/stat (field 22, in clock ticks); below 0 where
// that cannot be read.
double ProcessStartSinceBoot() {
#if defined(__linux__)
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return -1.0;
    // The command name stands in parentheses and may itself hold spaces or a ')', so fields are
    // counted from the last one.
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
    // With 100 ticks a second, 12345 ticks give 123.45 seconds.
    return hz > 0 ? static_cast<double>(ticks) / static_cast<double>(hz) : -1.0;
#else
    return -1.0;
#endif
}
} // namespace

double StartupTrace::MillisecondsSinceInit() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gInit).count();
}

double StartupTrace::MillisecondsSinceStart() {
#if defined(CLOCK_BOOTTIME)
    const double start = ProcessStartSinceBoot();
    timespec now{};
    // Both values count from boot: a start at 123.45 s and a clock at 130.50 s give 7050 ms.
    if (start >= 0.0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double since =
            (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start) * 1000.0;
        if (since >= 0.0) return since;
    }
#endif
    return MillisecondsSinceInit();
}

void StartupTrace::Mark(const char* step, Owner owner) {
    Trace& t = Get();
    if (t.finished) return;
    if (t.lastMs < 0.0) {
        // The loader's and the libraries' work before ours began, read once at the first mark.
        const double before = std::max(0.0, MillisecondsSinceStart() - MillisecondsSinceInit());
        // This becomes the front step, whose length later marks use as their offset, so it must
        // stay first.
        t.steps.push_back({"process start to init", before, Owner::Ours});
        t.lastMs = before;
    }
    // Shifts the time since init to count from the process start. With 30 ms before init and a
    // first mark 50 ms after it, now is 80 and the step gets 80 - 30 = 50 ms.
    const double now = MillisecondsSinceInit() + t.steps.front().ms;
    t.steps.push_back({step, now - t.lastMs, owner});
    t.lastMs = now;
    static const bool log = std::getenv("TOLVANE_TRACE_STARTUP") != nullptr;
    if (log) std::fprintf(stderr, "[tolvane] start-up: %7.1f ms %s\n", now, step);
}

void StartupTrace::Finish(const char* step, Owner owner) {
    // Marked before the flag is set, since Mark ignores calls on a finished trace.
    Mark(step, owner);
    Get().finished = true;
}

bool StartupTrace::Finished() { return Get().finished; }

const std::vector<StartupTrace::Step>& StartupTrace::Steps() { return Get().steps; }

double StartupTrace::OursMs() {
    double ours = 0.0;
    for (const Step& s : Steps())
        if (s.owner == Owner::Ours) ours += s.ms;
    return ours;
}

std::string StartupTrace::Report() {
    double driver = 0.0;
    std::string out = "start-up trace:";
    char buf[160];
    for (const Step& s : Steps()) {
        // A name too long for the buffer is cut short, not written past its end.
        std::snprintf(buf, sizeof buf, " %s %.1f ms%s;", s.name.c_str(), s.ms,
                      s.owner == Owner::Driver ? " (driver)" : "");
        out += buf;
        if (s.owner == Owner::Driver) driver += s.ms;
    }
    std::snprintf(buf, sizeof buf, " ours %.1f ms, driver %.1f ms, in all %.1f ms", OursMs(), driver,
                  OursMs() + driver);
    out += buf;
    return out;
}

} // namespace engine
