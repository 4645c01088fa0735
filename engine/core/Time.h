#pragma once
#include <cstdint>

namespace engine {

// The frame's clocks as game code reads them. Game time runs at timeScale times
// real time (0 freezes it: game-time waits, repeating invocations and FixedUpdate
// stop); unscaled values follow real time. The world advances them once per frame.
// The wall clock of stored timestamps is engine::Wall(), not this.
class Time {
public:
    // Seconds of game time since the start of the run, as of this frame.
    static double time();
    // Game seconds since the previous frame (clamped to maximumDeltaTime); the fixed step inside FixedUpdate.
    static float deltaTime();
    // Real seconds since the previous frame, unaffected by the time scale.
    static float unscaledDeltaTime();
    static double unscaledTime();
    // Real seconds since start-up, read from the monotonic clock at the moment of the call.
    static double realtimeSinceStartup();

    static float timeScale();
    // Negative scales are refused (kept at the current value).
    static void setTimeScale(float scale);

    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static double fixedTime();
    // Frames started since the run began (the first frame is 1).
    static uint64_t frameCount();
    static bool inFixedTimeStep();

    // Back to a fresh run (time scale 1, clocks at zero, startup = the monotonic clock now).
    static void Reset();

private:
    friend class World;
    static void BeginFrame(double realDeltaSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
};

} // namespace engine
