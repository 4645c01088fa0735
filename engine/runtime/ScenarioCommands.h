#pragma once
#include "engine/runtime/ScenarioLine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HeadlessRunner;
class World;

// What a scenario command can do while it runs.
class ScenarioContext {
public:
    explicit ScenarioContext(HeadlessRunner& runner) : runner_(runner) {}
    HeadlessRunner& runner() { return runner_; }
    World& world();
    // Plays frames at the runner's frame step (the clocks run on while the app is paused).
    void PlayFrames(long long frames);
    // Ends the scenario after this command (the run then shuts down normally).
    void Stop() { stopped_ = true; }
    bool stopped() const { return stopped_; }

private:
    HeadlessRunner& runner_;
    bool stopped_ = false;
};

// The scenario language's commands, by name. The built-in ones are registered by
// the interpreter; later code adds its own without touching it:
//
//   engine::ScenarioCommands::Register("screenshot", "screenshot FILE",
//       [](const engine::ScenarioLine& l) { return l.args.size() == 1 ? "" : "one file name"; },
//       [](engine::ScenarioContext& ctx, const engine::ScenarioLine& l) -> std::string { ...; return {}; });
//
// check runs on every line before the scenario starts: it returns "" when the line is
// well formed, else what it expected (the runner reports "file:line: expected ...").
// run returns "" on success, else what went wrong (an expectation that failed: the
// runner reports it with file and line and exits 1).
class ScenarioCommands {
public:
    using Check = std::function<std::string(const ScenarioLine&)>;
    using Run = std::function<std::string(ScenarioContext&, const ScenarioLine&)>;
    // A scenario command: its usage text, the check run at parse time and what it does when played.
    struct Command {
        std::string usage;
        Check check;
        Run run;
    };

    static void Register(std::string name, std::string usage, Check check, Run run);
    static const Command* Find(std::string_view name);
    static std::vector<std::string> Names();
};

} // namespace engine
