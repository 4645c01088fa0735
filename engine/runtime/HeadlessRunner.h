#pragma once
#include "engine/core/Clocks.h"
#include "engine/runtime/SceneChangeLog.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

// The process's exit codes in headless runs.
namespace exit_code {
constexpr int kOk = 0;
constexpr int kFailed = 1; // an expectation of the scenario did not hold
constexpr int kUsage = 2; // a bad command line
constexpr int kBadScenario = 3; // the scenario file is missing or has a line that does not parse
} // namespace exit_code

// How a headless run is set up (`tolvane --headless ...`).
struct HeadlessOptions {
    std::optional<int64_t> nowMs; // the wall clock's start; the system clock when absent
    std::string scene; // the first scene; the game's start scene when empty
    long long frames = -1; // frames played before the scenario; -1: 1 without a scenario, else 0
    double fps = 60.0; // frames per second of the virtual clocks
    std::string scenario; // a scenario file to play
    bool frameReport = false; // print frame-time figures at the end
};

// Plays the game without a window or audio device, on virtual clocks: the wall
// clock starts at the chosen time and advances with each frame's time step (and
// with scenario `wall` jumps); the monotonic clock advances with each frame.
class HeadlessRunner {
public:
    // Registers --headless, --now, --scene, --frames, --fps, --scenario and --frame-report.
    static void RegisterOptions();
    // Reads the parsed command line into options; false (with *error) for values that do not parse.
    static bool OptionsFromCommandLine(HeadlessOptions* out, std::string* error);

    explicit HeadlessRunner(HeadlessOptions options);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    // The whole run: first scene, frames, scenario, final shutdown, report. Returns the exit code.
    int Run();

    World& world() { return *world_; }
    const HeadlessOptions& options() const { return options_; }
    double frameStep() const { return 1.0 / options_.fps; }
    // Plays frames; while the app is paused only the clocks move. Stops early when the game quits.
    void PlayFrames(long long frames);
    // Moves the wall clock alone (the monotonic clock and game time stay).
    void JumpWall(int64_t ms);
    int64_t wallNowMs() const { return wall_.NowMs(); }
    bool quit() const;

private:
    void PrintReport() const;
    int64_t WallNow() const;

    HeadlessOptions options_;
    ManualWallClock wall_;
    ManualMonotonicClock mono_;
    int64_t wallStart_ = 0;
    int64_t wallJumps_ = 0;
    double played_ = 0.0;
    std::unique_ptr<World> world_;
    std::vector<double> frameCpuUs_;
    SceneChangeLog sceneChanges_;
};

} // namespace engine
