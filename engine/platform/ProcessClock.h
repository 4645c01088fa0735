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
};

} // namespace engine
