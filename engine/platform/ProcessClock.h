#pragma once
#include "engine/core/StartupTrace.h"

namespace engine {

// How long this process has been running, for start-up figures.
class ProcessClock {
public:
    // Milliseconds since the kernel started the process (10 ms steps on Linux), or since the program's
    // static initialisation where the process start cannot be read.
    static double MillisecondsSinceStart() { return StartupTrace::MillisecondsSinceStart(); }
    // Milliseconds since the program's static initialisation (fine-grained, but after the loader's work).
    static double MillisecondsSinceInit() { return StartupTrace::MillisecondsSinceInit(); }
    // Peak resident memory of the process in KiB.
    static long PeakResidentKiB();
    // Ends a step of the start-up trace (StartupTrace::Mark); `owner` tells the driver's steps from ours.
    static void Trace(const char* step, StartupTrace::Owner owner = StartupTrace::Owner::Ours) {
        StartupTrace::Mark(step, owner);
    }
};

} // namespace engine
