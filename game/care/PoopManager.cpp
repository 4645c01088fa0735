/*
 * Listens for taps while enabled, casts a ray from the camera through each tap that didn't begin
 * on the UI, and cleans the dropping it meets. It also writes the positions of the uncleaned
 * droppings among its children to the dragon's memory, on request after a delay.
 */
#include "game/care/PoopManager.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiRoot.h"
#include "game/care/Poop.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/pet/DragonMemory.h"

#include <vector>

namespace tolvane {

void PoopManager::OnEnable() {
    // The flag pairs each registration with one removal, even if enabling is repeated.
    if (listening_) return;
    engine::UiRoot::Of(world()).Gestures().AddListener(this);
    listening_ = true;
}

void PoopManager::OnDisable() {
    if (!listening_) return;
    // The UI root may already be gone, in which case only the flag is cleared.
    if (auto* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
    listening_ = false;
}

void PoopManager::OnTap(const engine::TapGesture& tap) {
    if (tap.beganOverUi) return;
    TryToHitPoop(tap.position);
}

bool PoopManager::TryToHitPoop(const glm::vec2& canvasPoint) {
    auto* camera = engine::CameraComponent::Main(world());
    auto* ui = engine::UiRoot::Find(world());
    if (!camera || !ui) return false;
    const engine::Ray ray = camera->ScreenPointToRay(canvasPoint, ui->Canvas().Size());
    // The mask limits the ray to the collectables layer, so objects on other layers don't block
    // the tap.
    auto hit = engine::Physics::Raycast(world(), ray, TAP_RAY_LENGTH, Layers::Mask(Layers::COLLECTABLES));
    if (!hit || !hit->gameObject || !hit->gameObject->CompareTag(Tags::POOP)) return false;
    // The collider that was hit may sit on a child of the object that holds the Poop.
    Poop* poop = hit->gameObject->GetComponentInParent<Poop>();
    return poop && poop->DestroyPoop();
}

void PoopManager::UpdatePoopsMemory(float delay) {
    Invoke([this] { StorePoops(); }, delay);
}

void PoopManager::StorePoops() {
    std::vector<glm::vec3> positions;
    for (Poop* p : gameObject().GetComponentsInChildren<Poop>(true))
        if (!p->cleaned()) positions.push_back(p->transform().position());
    DragonMemory::SetPoopsPositions(positions);
}

} // namespace tolvane
