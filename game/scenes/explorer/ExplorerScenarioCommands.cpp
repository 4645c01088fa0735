/*
 * Adds a scenario command that moves the exploration's dragon at once. One callback checks the
 * line, the other carries it out; both answer with an empty text on success and a message
 * otherwise.
 */
#include "game/scenes/explorer/ExplorerScenarioCommands.h"

#include "engine/core/World.h"
#include "engine/runtime/ScenarioCommands.h"
#include "engine/runtime/ScenarioLine.h"
#include "game/pet/DragonMover.h"
#include "game/scenes/explorer/ExplorerTerrain.h"

#include <cstdlib>
#include <string>

namespace tolvane {

namespace {
// Accepts a text that is a number from start to end: "12x" stops early and an empty text consumes
// nothing, so both fail.
bool Number(const std::string& s, float* out) {
    char* end = nullptr;
    *out = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && end != s.c_str();
}
} // namespace

void ExplorerScenarioCommands::Register() {
    engine::ScenarioCommands::Register(
        "explorer", "explorer goto X Z",
        [](const engine::ScenarioLine& l) -> std::string {
            float v;
            if (l.args.size() == 3 && l.args[0] == "goto" && Number(l.args[1], &v) && Number(l.args[2], &v)) return {};
            return "goto and two numbers";
        },
        [](engine::ScenarioContext& c, const engine::ScenarioLine& l) -> std::string {
            // The name must match the object that the exploration scene creates.
            engine::GameObject* carrier = c.world().Find("DragonController");
            if (!carrier) return "no dragon in an exploration";
            float x = 0, z = 0;
            // The results go unchecked here because the first callback has already tested both
            // arguments.
            Number(l.args[1], &x);
            Number(l.args[2], &z);
            const glm::vec3 from = carrier->transform().position();
            const glm::vec3 to(x, ExplorerTerrain::HeightAt(x, z), z);
            carrier->transform().SetRotation(DragonMover::TurnTowards(carrier->transform().rotation(), from, to, 1.0f));
            carrier->transform().SetPosition(to);
            // Two frames pass so that per-frame code can take in the new place.
            c.PlayFrames(2);
            return {};
        });
}

} // namespace tolvane
