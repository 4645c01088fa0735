#pragma once
#include "engine/runtime/ScenarioLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HeadlessRunner;

// The scenario interpreter: reads a scenario file (one command a line, `#`
// comments, blank lines ignored), checks every line against the registered
// commands before anything runs, then plays the lines in order. The language is
// documented in docs/scenarios.md.
class Scenario {
public:
    // Reads and checks a file. On failure *error is "file:line: ..." (or names the file).
    static bool Load(const std::string& path, std::vector<ScenarioLine>* lines, std::string* error);
    static bool Parse(std::string_view text, const std::string& file, std::vector<ScenarioLine>* lines,
                      std::string* error);
    // Runs checked lines; returns the exit code (see HeadlessRunner.h) after printing any failure.
    static int Play(HeadlessRunner& runner, const std::vector<ScenarioLine>& lines);
    // Registers the built-in commands (done by Load/Parse; safe to call again).
    static void RegisterBuiltins();
};

// "+3h", "-5m", "+1500ms", "+1h30m", "+2.5s": a signed sum of amounts with units d, h, m, s, ms,
// in milliseconds (rounded). Nothing for text that is not one.
std::optional<int64_t> ParseSignedDuration(std::string_view text);

} // namespace engine
