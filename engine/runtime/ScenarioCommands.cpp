/*
 * Keeps the process-wide table of scenario commands and cuts free-form values out of a line's
 * text. Register fills the table, and the scenario parser and player look commands up in it by
 * name. The context's calls pass straight on to the runner.
 */
#include "engine/runtime/ScenarioCommands.h"

#include "engine/runtime/HeadlessRunner.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so other files can register commands from their static initialisers.
std::map<std::string, ScenarioCommands::Command, std::less<>>& R() {
    static std::map<std::string, ScenarioCommands::Command, std::less<>> r;
    return r;
}
} // namespace

std::string ScenarioLine::RestAfter(std::size_t words) const {
    std::size_t pos = 0;
    auto skipSpace = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    };
    skipSpace();
    // Skips words by whitespace: for "title text  two  words ", RestAfter(2) gives "two  words".
    // Too few words give an empty string.
    for (std::size_t i = 0; i < words && pos < text.size(); ++i) {
        while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t') ++pos;
        skipSpace();
    }
    std::string out = text.substr(pos);
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
    return out;
}

World& ScenarioContext::world() { return runner_.world(); }
void ScenarioContext::PlayFrames(long long frames) { runner_.PlayFrames(frames); }

void ScenarioCommands::Register(std::string name, std::string usage, Check check, Run run) {
    R()[std::move(name)] = Command{std::move(usage), std::move(check), std::move(run)};
}

// Map entries do not move, so the pointer survives later registrations; registering the same name
// changes the command it points to.
const ScenarioCommands::Command* ScenarioCommands::Find(std::string_view name) {
    auto it = R().find(name);
    return it == R().end() ? nullptr : &it->second;
}

std::vector<std::string> ScenarioCommands::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : R()) out.push_back(k);
    return out;
}

} // namespace engine
