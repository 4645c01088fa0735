/*
 * Copies and places the lens on each call, so moving the object needs no update of the stored
 * lens; the main camera comes from a scan.
 */
#include "engine/render/CameraComponent.h"

#include "engine/core/World.h"

namespace engine {

Camera CameraComponent::Placed() const {
    Camera c = lens;
    c.SetWorldMatrix(gameObject().transform().localToWorldMatrix());
    return c;
}

CameraComponent* CameraComponent::Main(const World& world) {
    CameraComponent* best = nullptr;
    for (CameraComponent* c : world.FindObjectsOfType<CameraComponent>())
        if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

} // namespace engine
