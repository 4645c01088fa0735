/*
 * Runs the game's World without a window, one fixed time step at a time, on clocks that move only
 * when told to. Command-line values become options, the constructor installs the clocks and
 * creates the World, and Run then loads the first scene, plays the opening frames, plays the
 * scenario and shuts the World down. Opening frames and scenario commands both go through
 * PlayFrames, which keeps the clocks, the CPU samples and the scene change log in step.
 */
#include "engine/runtime/HeadlessRunner.h"

#include "engine/core/StartupTrace.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/Scenes.h"
#include "engine/core/StartupTrace.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/Scenario.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
// Counts CPU time of the whole process, all threads together, so time spent sleeping or waiting
// does not show up in the frame figures.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The whole string must be the number: "60x" stops at the x and fails, as do an empty string, a
// leading space or plus sign, and a value out of T's range.
template <class T> bool ParseNumber(const std::string& s, T* out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

// Has to run before CommandLine::Parse, which refuses options that are not registered.
void HeadlessRunner::RegisterOptions() {
    CommandLine::Register("--headless", false, "run without a window or audio, on virtual clocks");
    CommandLine::Register("--now", true, "headless: the wall clock's start, Unix milliseconds", "EPOCH_MS");
    CommandLine::Register("--scene", true, "headless: the first scene", "NAME");
    CommandLine::Register("--frames", true, "headless: frames to play (before the scenario)", "N");
    CommandLine::Register("--fps", true, "headless: frames per second of the virtual clocks (default 60)", "F");
    CommandLine::Register("--scenario", true, "headless: play a scenario file (see docs/scenarios.md)", "FILE");
    CommandLine::Register("--frame-report", false, "headless: print frame CPU times and peak memory at the end");
}

// Values are collected in a local and assigned to *out only at the end, so a failure leaves *out
// as it was.
bool HeadlessRunner::OptionsFromCommandLine(HeadlessOptions* out, std::string* error) {
    HeadlessOptions o;
    if (auto v = CommandLine::Value("--now")) {
        int64_t ms = 0;
        if (!ParseNumber(*v, &ms)) {
            *error = "--now expects Unix milliseconds, got \"" + *v + "\"";
            return false;
        }
        o.nowMs = ms;
    }
    o.scene = CommandLine::Value("--scene", "");
    if (auto v = CommandLine::Value("--frames")) {
        long long n = 0;
        // Negative counts are refused, which keeps -1 free to mean that the option was not given.
        if (!ParseNumber(*v, &n) || n < 0) {
            *error = "--frames expects a whole number of frames, 0 or more, got \"" + *v + "\"";
            return false;
        }
        o.frames = n;
    }
    if (auto v = CommandLine::Value("--fps")) {
        double f = 0;
        // Written as !(f > 0.0) so that "nan", which from_chars accepts, is refused too; zero
        // would make frameStep() divide by zero.
        if (!ParseNumber(*v, &f) || !(f > 0.0) || f > 10000.0) {
            *error = "--fps expects frames per second above 0 (at most 10000), got \"" + *v + "\"";
            return false;
        }
        o.fps = f;
    }
    o.scenario = CommandLine::Value("--scenario", "");
    o.frameReport = CommandLine::Has("--frame-report");
    *out = std::move(o);
    return true;
}

// The clocks are set and installed before Time::Reset and the World's construction, so whatever
// these two read is already virtual time.
HeadlessRunner::HeadlessRunner(HeadlessOptions options) : options_(std::move(options)) {
    wallStart_ = options_.nowMs ? *options_.nowMs : SystemWallClock().NowMs();
    wall_.Set(wallStart_);
    SetWallClock(&wall_);
    SetMonotonicClock(&mono_);
    Time::Reset();
    world_ = std::make_unique<World>();
}

// The World goes first, while the clocks it may read are still installed. The clocks are members
// of this object, so the global pointers to them must be cleared before they die.
HeadlessRunner::~HeadlessRunner() {
    world_.reset();
    SetWallClock(nullptr);
    SetMonotonicClock(nullptr);
}

bool HeadlessRunner::quit() const { return world_->quitRequested(); }

void HeadlessRunner::PlayFrames(long long frames) {
    const double step = frameStep();
    for (long long i = 0; i < frames && !quit(); ++i) {
        played_ += step;
        mono_.Advance(step);
        wall_.Set(WallNow());
        // A paused frame still counts towards `frames`, but leaves no CPU sample and no entry in
        // the scene change log.
        if (world_->applicationPaused()) continue; // in the background: time passes, the game does not run
        double before = CpuSeconds();
        world_->Frame(step);
        const double cpuUs = (CpuSeconds() - before) * 1e6;
        frameCpuUs_.push_back(cpuUs);
        // The scene name is read after the frame, so a change made during the frame is charged to
        // that frame's time.
        sceneChanges_.Frame(cpuUs / 1000.0, world_->sceneName());
        if (!StartupTrace::Finished()) StartupTrace::Finish("first frame played");
    }
}

// Rounds the total time played, not each step: at 60 fps a step rounded to 17 ms would gain 20 ms
// every second.
int64_t HeadlessRunner::WallNow() const {
    // A scenario may jump the clock to either end of its range: it stops there.
    return SaturatingAdd(SaturatingAdd(wallStart_, wallJumps_), std::llround(played_ * 1000.0));
}

// The jump is kept in its own sum because PlayFrames recomputes the wall clock each frame; a jump
// set on the clock alone would be lost at the next frame.
void HeadlessRunner::JumpWall(int64_t ms) {
    wallJumps_ = SaturatingAdd(wallJumps_, ms);
    wall_.Set(WallNow());
}

int HeadlessRunner::Run() {
    std::string first = options_.scene.empty() ? Scenes::StartScene() : options_.scene;
    if (!first.empty()) {
        if (!Scenes::Has(first)) {
            std::fprintf(stderr, "tolvane: unknown scene \"%s\"\n", first.c_str());
            return exit_code::kUsage;
        }
        world_->LoadSceneNow(first);
        StartupTrace::Mark("first scene loaded");
    }

    std::vector<ScenarioLine> lines;
    if (!options_.scenario.empty()) {
        std::string error;
        if (!Scenario::Load(options_.scenario, &lines, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return exit_code::kBadScenario;
        }
    }

    // An explicit --frames 0 is honoured; only the -1 default picks between one frame and none.
    long long frames = options_.frames >= 0 ? options_.frames : (options_.scenario.empty() ? 1 : 0);
    PlayFrames(frames);
    int code = exit_code::kOk;
    if (!options_.scenario.empty()) code = Scenario::Play(*this, lines);

    // A failed scenario comes through here as well: its code is kept while the World shuts down
    // and the report prints.
    world_->Shutdown();
    if (options_.frameReport) PrintReport();
    return code;
}

void HeadlessRunner::PrintReport() const {
    std::vector<double> v = frameCpuUs_;
    std::sort(v.begin(), v.end());
    double mean = 0;
    for (double x : v) mean += x;
    if (!v.empty()) mean /= double(v.size());
    auto pct = [&](double p) {
        if (v.empty()) return 0.0;
        // Nearest rank: with 5 frames p50 gives ceil(2.5) - 1 = 2, the middle one; with 10 frames
        // p99 gives ceil(9.9) - 1 = 9, the slowest.
        std::size_t i = std::size_t(std::ceil(p * double(v.size()))) - 1;
        return v[std::min(i, v.size() - 1)];
    };
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("frame report: %zu frames, CPU per frame mean %.1f us, p50 %.1f us, p99 %.1f us; peak RSS %ld KiB\n",
                v.size(), mean, pct(0.50), pct(0.99), long(ru.ru_maxrss));
    std::printf("%s\n%s", StartupTrace::Report().c_str(), sceneChanges_.Report().c_str());
    std::fflush(stdout);
}

} // namespace engine
