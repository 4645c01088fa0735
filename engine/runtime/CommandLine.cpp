/*
 * Parses arguments against a table of registered options and answers queries about the result.
 * Register() has to run before Parse(), which rejects names it doesn't find in the table; Has()
 * and Value() then read what the latest Parse() stored. Both tables live in one process-wide
 * state.
 */
#include "engine/runtime/CommandLine.h"

#include <map>

namespace engine {

namespace {
struct Option {
    bool takesValue;
    std::string help;
    std::string valueName;
};
struct State {
    // std::less<> lets find() and count() take a string_view without building a string.
    std::map<std::string, Option, std::less<>> options;
    std::map<std::string, std::string, std::less<>> values;
};
State& S() {
    // Built on first call, so options can be registered even while other globals are still being
    // initialised.
    static State s;
    return s;
}
} // namespace

void CommandLine::Register(std::string name, bool takesValue, std::string help, std::string valueName) {
    // The name must include its leading dashes, because Parse() looks it up with them. Registering
    // a name again replaces its earlier entry.
    S().options[std::move(name)] = Option{takesValue, std::move(help), std::move(valueName)};
}

bool CommandLine::IsRegistered(std::string_view name) { return S().options.count(name) != 0; }

bool CommandLine::Parse(int argc, const char* const* argv, std::string* error) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

bool CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // Each parse starts afresh, but one that fails midway keeps the values stored before the bad
    // argument.
    S().values.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) return fail("unexpected argument \"" + arg + "\"");
        std::optional<std::string> inlineValue;
        // Splits at the first '=', so "--a=b=c" gives "--a" the value "b=c", and "--a=" gives it
        // an empty one.
        if (auto eq = arg.find('='); eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.resize(eq);
        }
        auto it = S().options.find(arg);
        if (it == S().options.end()) return fail("unknown option " + arg);
        if (it->second.takesValue) {
            if (inlineValue) {
                S().values[arg] = *inlineValue;
            } else {
                if (i + 1 >= args.size())
                    return fail("option " + arg + " needs a value (" + it->second.valueName + ")");
                // Takes the next argument as it is, even if it starts with dashes, and skips it in
                // the loop. When an option is repeated, the last value wins.
                S().values[arg] = args[++i];
            }
        } else {
            if (inlineValue) return fail("option " + arg + " takes no value");
            // The empty string just marks the flag as present for Has().
            S().values[arg] = "";
        }
    }
    return true;
}

bool CommandLine::Has(std::string_view name) { return S().values.count(name) != 0; }

std::optional<std::string> CommandLine::Value(std::string_view name) {
    auto it = S().values.find(name);
    if (it == S().values.end()) return std::nullopt;
    return it->second;
}

std::string CommandLine::Value(std::string_view name, std::string_view fallback) {
    auto v = Value(name);
    return v ? *v : std::string(fallback);
}

std::string CommandLine::Usage() {
    std::string out = "usage: tolvane [options]\n";
    for (auto& [name, o] : S().options) {
        std::string left = "  " + name + (o.takesValue ? " " + o.valueName : "");
        // Help texts line up at column 28; a longer left part gets a single space instead.
        if (left.size() < 28)
            left.resize(28, ' ');
        else
            left += ' ';
        out += left + o.help + "\n";
    }
    return out;
}

void CommandLine::Reset(bool registrations) {
    S().values.clear();
    if (registrations) S().options.clear();
}

} // namespace engine
