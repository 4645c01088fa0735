/*
 * Adds the "cave" command to scenario scripts, so a script can throw at the dragon and check its
 * animation. The first lambda judges the arguments and the second runs the matching helper. Each
 * helper finds the dragon afresh and returns an empty string on success, or a sentence naming what
 * failed.
 */
#include "game/scenes/cave/CaveScenarioCommands.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/CameraComponent.h"
#include "engine/runtime/ScenarioCommands.h"
#include "engine/runtime/ScenarioLine.h"
#include "engine/ui/UiRoot.h"
#include "game/minigames/cave/CaveDragon.h"

#include <string>

namespace tolvane {

namespace {
using C = engine::ScenarioContext;
using L = engine::ScenarioLine;

engine::GameObject* Dragon(engine::World& w) {
    CaveDragon* d = w.FindObjectOfType<CaveDragon>();
    return d ? &d->gameObject() : nullptr;
}

void Send(engine::UiRoot& ui, engine::PointerEvent::Type type, glm::vec2 p) {
    engine::PointerEvent e;
    e.type = type;
    e.position = p;
    ui.Push(e);
}

std::string TapDragon(C& c) {
    engine::World& w = c.world();
    engine::GameObject* dragon = Dragon(w);
    if (!dragon) return "no dragon in the cave";
    engine::CameraComponent* camera = engine::CameraComponent::Main(w);
    if (!camera) return "no camera draws the cave";
    // The middle of its body, where a pebble meets it.
    glm::vec3 target = dragon->transform().position();
    // Without a BoxCollider the target stays at the dragon's origin.
    if (auto* body = dragon->GetComponent<engine::BoxCollider>())
        target = dragon->transform().TransformPoint(body->center());
    engine::UiRoot& ui = engine::UiRoot::Of(w);
    const glm::vec2 size = ui.Canvas().Size();
    const auto p = camera->WorldToScreenPoint(target, size);
    // Refuses a point off the canvas, its edges still counting as in view; p is tested first
    // because the comparisons dereference it.
    if (!p || p->x < 0 || p->y < 0 || p->x > size.x || p->y > size.y) return "the dragon is not in view";
    Send(ui, engine::PointerEvent::Type::DOWN, *p);
    // Frames run between press and release so the two arrive as separate steps of a touch, and
    // once more so the release is handled before the command ends.
    c.PlayFrames(2);
    Send(ui, engine::PointerEvent::Type::UP, *p);
    c.PlayFrames(1);
    return {};
}

std::string ExpectDragon(C& c, const std::string& state) {
    engine::GameObject* dragon = Dragon(c.world());
    if (!dragon) return "no dragon in the cave";
    auto* anim = dragon->GetComponentInChildren<engine::Animator>();
    if (!anim) return "the dragon has no animator";
    // During a transition either side counts, so the check needn't hit the exact frame of the
    // change.
    const auto now = anim->GetCurrentAnimatorStateInfo(), next = anim->GetNextAnimatorStateInfo();
    if (now.IsName(state) || next.IsName(state)) return {};
    return "the dragon plays \"" + std::string(now.name) + "\"";
}

} // namespace

void CaveScenarioCommands::Register() {
    engine::ScenarioCommands::Register(
        "cave", "cave tap-dragon | cave expect-dragon STATE",
        [](const L& l) -> std::string {
            if (l.args.size() == 1 && l.args[0] == "tap-dragon") return {};
            if (l.args.size() == 2 && l.args[0] == "expect-dragon") return {};
            return "tap-dragon, or expect-dragon and an animation state";
        },
        [](C& c, const L& l) -> std::string {
            // args[1] exists only in the two-word form, so this relies on the check above having
            // accepted the line.
            return l.args[0] == "tap-dragon" ? TapDragon(c) : ExpectDragon(c, l.args[1]);
        });
}

} // namespace tolvane
