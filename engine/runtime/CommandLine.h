#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The process's command-line options. Every option is registered before parsing
// (the engine's own, then the game's: `--debug`, `--services off`, ...); anything
// unregistered makes Parse fail, so a mistyped option never passes silently.
// Forms accepted: `--name`, `--name VALUE`, `--name=VALUE`. A repeated option keeps
// its last value.
class CommandLine {
public:
    // takesValue: the option needs a value (valueName is its name in the usage text).
    static void Register(std::string name, bool takesValue, std::string help, std::string valueName = "VALUE");
    static bool IsRegistered(std::string_view name);

    // Parses argv (argv[0] is the program). On failure returns false and says why in *error.
    static bool Parse(int argc, const char* const* argv, std::string* error);
    static bool Parse(const std::vector<std::string>& args, std::string* error);

    static bool Has(std::string_view name);
    static std::optional<std::string> Value(std::string_view name);
    static std::string Value(std::string_view name, std::string_view fallback);

    // One line per registered option.
    static std::string Usage();
    // Forgets parsed values; with registrations too, all of it (tests).
    static void Reset(bool registrations = false);
};

} // namespace engine
