#pragma once

namespace engine {

// How long this process has been running, for start-up figures.
class ProcessClock {
public:
    // Milliseconds since the kernel started the process (10 ms steps on Linux), or since the program's
    // static initialisation where the process start cannot be read.
    static double MillisecondsSinceStart();
    // Milliseconds since the program's static initialisation (fine-grained, but after the loader's work).
    static double MillisecondsSinceInit();
    // Peak resident memory of the process in KiB.
    static long PeakResidentKiB();
    // With TOLVANE_TRACE_STARTUP set in the environment, logs `step` with the time since initialisation, so a
    // slow start can be pinned on one step; does nothing otherwise.
    static void Trace(const char* step);
};

} // namespace engine
