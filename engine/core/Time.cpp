/*
 * Keeps the game's clocks in one global state. BeginFrame advances the real and the scaled clock
 * once per frame, while BeginFixedStep and EndFixedStep bracket a fixed step, during which time()
 * and deltaTime() answer from the fixed clock. Real time since start-up is read live from the
 * monotonic clock.
 */
#include "engine/core/Time.h"

#include "engine/core/Clocks.h"

namespace engine {

namespace {
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    uint64_t frameCount = 0;
    bool inFixed = false;
    bool startupKnown = false;
    double startup = 0.0;
};
TimeState g;

// Takes the zero point of real time on the first call and keeps it until Reset.
double Startup() {
    if (!g.startupKnown) {
        g.startup = Monotonic().Seconds();
        g.startupKnown = true;
    }
    return g.startup;
}
} // namespace

double Time::time() { return g.inFixed ? g.fixedTime : g.time; }
float Time::deltaTime() { return g.inFixed ? g.fixedDeltaTime : g.deltaTime; }
float Time::unscaledDeltaTime() { return g.unscaledDeltaTime; }
double Time::unscaledTime() { return g.unscaledTime; }
double Time::realtimeSinceStartup() { return Monotonic().Seconds() - Startup(); }
float Time::timeScale() { return g.timeScale; }
void Time::setTimeScale(float scale) {
    // NaN fails the comparison too, so it is refused like a negative scale.
    if (scale >= 0.0f) g.timeScale = scale;
}
float Time::fixedDeltaTime() { return g.fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) g.fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return g.maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) g.maximumDeltaTime = seconds;
}
double Time::fixedTime() { return g.fixedTime; }
uint64_t Time::frameCount() { return g.frameCount; }
bool Time::inFixedTimeStep() { return g.inFixed; }

void Time::Reset() {
    // The fixed step and the maximum delta go back to their defaults as well.
    g = TimeState{};
    Startup();
}

void Time::BeginFrame(double realDeltaSeconds) {
    Startup();
    if (realDeltaSeconds < 0.0) realDeltaSeconds = 0.0;
    g.unscaledDeltaTime = float(realDeltaSeconds);
    g.unscaledTime += realDeltaSeconds;
    double scaled = realDeltaSeconds;
    // Clamped before scaling: a 0.5 s frame at scale 2 advances game time by 1/3 * 2 = 0.667 s,
    // while the unscaled clock gets the full 0.5.
    if (scaled > g.maximumDeltaTime) scaled = g.maximumDeltaTime;
    scaled *= g.timeScale;
    g.deltaTime = float(scaled);
    g.time += scaled;
    ++g.frameCount;
}

void Time::BeginFixedStep() {
    // Advanced before the step runs, so the first step at the default length reads 0.02, not 0.
    g.fixedTime += g.fixedDeltaTime;
    g.inFixed = true;
}
void Time::EndFixedStep() { g.inFixed = false; }

} // namespace engine
