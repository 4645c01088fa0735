#pragma once
#include <string>
#include <vector>

namespace engine {

// The steps from the process start to the first frame, each with what it took, so that a slow start can
// be pinned on one step and our own part told from the graphics driver's (making the GL context and
// compiling shaders). Each Mark ends the step under way; the first step runs from the process start.
class StartupTrace {
public:
    enum class Owner { Ours, Driver };
    struct Step {
        std::string name;
        double ms = 0.0;
        Owner owner = Owner::Ours;
    };

    // Ends the step under way as `step`. With TOLVANE_TRACE_STARTUP set in the environment it is also
    // logged as it happens. Once the trace is finished marks change nothing.
    static void Mark(const char* step, Owner owner = Owner::Ours);
    // Marks the last step (the first frame shown); the start-up is over.
    static void Finish(const char* step, Owner owner = Owner::Ours);
    static bool Finished();
    static const std::vector<Step>& Steps();
    // One line: every step with its time, then our part, the driver's and the sum.
    static std::string Report();
    static double OursMs();

    // Milliseconds since the kernel started the process (10 ms steps on Linux), or since the program's
    // static initialisation where the process start cannot be read.
    static double MillisecondsSinceStart();
    // Milliseconds since the program's static initialisation (fine-grained, but after the loader's work).
    static double MillisecondsSinceInit();
};

} // namespace engine
