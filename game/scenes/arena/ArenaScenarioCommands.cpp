/*
 * Lets a scripted scenario fix the board's dice and play the hinted move with simulated touches.
 * Register installs a syntax check together with Run, which stores the seed, waits for the battle
 * to settle, or reads a hint and pushes pointer events into the scene's UiRoot with frames played
 * between them. Each command answers with an empty string on success and an error text otherwise.
 * The seed is only stored here, so it must be set before the battle scene that reads it is built.
 */
#include "game/scenes/arena/ArenaScenarioCommands.h"

#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/runtime/ScenarioCommands.h"
#include "engine/runtime/ScenarioLine.h"
#include "engine/ui/UiRoot.h"
#include "game/minigames/arena/GameSystem.h"

#include <string>

namespace tolvane {

namespace {
using C = engine::ScenarioContext;
using L = engine::ScenarioLine;

uint32_t g_seed = 0;

void Send(engine::UiRoot& ui, engine::PointerEvent::Type type, glm::vec2 p) {
    engine::PointerEvent e;
    e.type = type;
    e.position = p;
    ui.Push(e);
}

// A finger pressed and lifted on p, as `tap` does.
void Tap(C& c, glm::vec2 p) {
    auto& ui = engine::UiRoot::Of(c.world());
    Send(ui, engine::PointerEvent::Type::DOWN, p);
    c.PlayFrames(2);
    Send(ui, engine::PointerEvent::Type::UP, p);
    c.PlayFrames(1);
}

// A quick stroke from a towards b, as `drag` does.
void Stroke(C& c, glm::vec2 a, glm::vec2 b) {
    auto& ui = engine::UiRoot::Of(c.world());
    Send(ui, engine::PointerEvent::Type::DOWN, a);
    c.PlayFrames(1);
    for (int i = 1; i <= 6; ++i) {
        Send(ui, engine::PointerEvent::Type::MOVE, a + (b - a) * (float(i) / 6.0f));
        // The sixth move lands exactly on b and the lift follows before another frame plays, so
        // the finger does not rest at the end of the stroke.
        if (i == 6) Send(ui, engine::PointerEvent::Type::UP, b);
        c.PlayFrames(1);
    }
}

std::string Run(C& c, const L& l) {
    const std::string& what = l.args[0];
    // Handled before the GameSystem lookup, so a seed can be given while no battle exists yet.
    if (what == "seed") {
        g_seed = static_cast<uint32_t>(std::stoul(l.args[1]));
        return {};
    }
    auto* system = c.world().FindObjectOfType<GameSystem>();
    if (!system) return "no battle in this scene";
    if (what == "wait-turn") {
        for (int i = 0; i < 60 * 20 && (system->Battle().IsDoing() || system->Battle().DestroyedGems() > 0); ++i)
            c.PlayFrames(1);
        return system->Battle().IsDoing() ? "the move did not settle within 20 s" : "";
    }
    const MatchList hints = system->Battle().Board().FindHint();
    // The move is made from the first two hint entries, so a shorter list cannot give one.
    if (hints.size() < 2) return "the board has no move";
    const glm::vec2 a = system->GemCentre(hints[0].point), b = system->GemCentre(hints[1].point);
    if (what == "tap-hint") {
        Tap(c, a);
        Tap(c, b);
    } else {
        // Past the neighbour, so the stroke is long enough to read as a flick.
        Stroke(c, a, a + (b - a) * 0.9f);
    }
    return system->Battle().IsDoing() ? "" : "the move did not start";
}
} // namespace

uint32_t ArenaScenarioCommands::Seed() { return g_seed; }

void ArenaScenarioCommands::Register() {
    if (engine::ScenarioCommands::Find("arena")) return;
    engine::ScenarioCommands::Register(
        "arena", "arena seed N|tap-hint|flick-hint|wait-turn",
        [](const L& l) -> std::string {
            // Run reads the arguments without counting them and treats whatever is left as
            // flick-hint, so wrong counts and unknown words have to be refused here.
            if (l.args.size() == 2 && l.args[0] == "seed" && !l.args[1].empty() &&
                l.args[1].find_first_not_of("0123456789") == std::string::npos)
                return {};
            if (l.args.size() == 1 &&
                (l.args[0] == "tap-hint" || l.args[0] == "flick-hint" || l.args[0] == "wait-turn"))
                return {};
            return "seed N, tap-hint, flick-hint or wait-turn";
        },
        Run);
}

} // namespace tolvane
