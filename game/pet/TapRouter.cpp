/*
 * While enabled, makes the interface pick scene objects with a physics ray from the main camera,
 * and passes the object taps it reports to a Tappable. OnEnable registers the listener and
 * installs two callbacks on the UiRoot; OnDisable removes the listener and puts ScenePicker
 * callbacks in their place, so the two have to run as a pair.
 */
#include "game/pet/TapRouter.h"

#include "engine/core/World.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/ScenePicker.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/pet/Tappable.h"

namespace tolvane {

void TapRouter::OnEnable() {
    engine::UiRoot& ui = engine::UiRoot::Of(world());
    ui.Gestures().AddListener(this);
    listening_ = true;
    // The callbacks are kept by the UiRoot, so they capture the world instead of this component
    // and look up the camera and the interface at each call.
    engine::World* w = &world();
    // Taps on the 3D scene hit what the active camera shows.
    ui.Gestures().SetRayCast([w](glm::vec2 p) -> std::optional<engine::GestureRecognizer::Pick> {
        engine::CameraComponent* camera = engine::CameraComponent::Main(*w);
        engine::UiRoot* root = engine::UiRoot::Find(*w);
        if (!camera || !root) return std::nullopt;
        const auto hit = engine::Physics::Raycast(*w, camera->ScreenPointToRay(p, root->Canvas().Size()), 300.0f);
        if (!hit || !hit->gameObject) return std::nullopt;
        return engine::GestureRecognizer::Pick{hit->gameObject, hit->point};
    });
    ui.projectToCanvas = [w](const engine::GameObject& o) -> std::optional<glm::vec2> {
        engine::CameraComponent* camera = engine::CameraComponent::Main(*w);
        engine::UiRoot* root = engine::UiRoot::Find(*w);
        if (!camera || !root) return std::nullopt;
        return camera->WorldToScreenPoint(o.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f),
                                          root->Canvas().Size());
    };
}

void TapRouter::OnDisable() {
    if (!listening_) return;
    // Find may return null here, and then there is nothing left to unregister from.
    if (engine::UiRoot* ui = engine::UiRoot::Find(world())) {
        ui->Gestures().RemoveListener(this);
        // Back to the interface's own picking for the scenes that follow.
        engine::World* w = &world();
        ui->Gestures().SetRayCast(
            [ui, w](glm::vec2 p) { return engine::ScenePicker::Pick(*w, p, ui->Canvas().Size()); });
        ui->projectToCanvas = [ui, w](const engine::GameObject& o) {
            return engine::ScenePicker::Project(*w, o, ui->Canvas().Size());
        };
    }
    listening_ = false;
}

void TapRouter::OnObjectTap(const engine::ObjectTapGesture& tap) {
    if (!tap.object) return;
    // The nearest object going upwards wins, and its first Tappable alone gets the tap. Returning
    // at once also means that the hierarchy is not walked any further after OnTapped, which may
    // have changed it.
    for (engine::Transform* t = &tap.object->transform(); t; t = t->parent()) {
        for (Tappable* target : t->gameObject().GetComponents<Tappable>()) {
            target->OnTapped();
            return;
        }
    }
}

} // namespace tolvane
