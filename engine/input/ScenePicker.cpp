/*
 * Converts between canvas points and scene objects through the world's main camera, keeping no
 * state of its own. Picking asks physics first and tries mesh bounds only when that gives no
 * object; projecting goes from an object's centre to the canvas.
 */
#include "engine/input/ScenePicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

std::optional<GestureRecognizer::Pick> ScenePicker::Pick(World& world, glm::vec2 canvasPoint, glm::vec2 canvasSize) {
    CameraComponent* camera = CameraComponent::Main(world);
    if (!camera || canvasSize.x <= 0 || canvasSize.y <= 0) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(canvasPoint, canvasSize);
    if (auto hit = Physics::Raycast(world, ray); hit && hit->gameObject)
        return GestureRecognizer::Pick{hit->gameObject, hit->point};
    // The nearest bounds win, and on a tie the first found stays. The point is on the ray at the
    // bounds, not on the mesh surface.
    std::optional<GestureRecognizer::Pick> best;
    float bestDistance = 0;
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        if (auto d = r->worldBounds().Intersect(ray); d && (!best || *d < bestDistance)) {
            bestDistance = *d;
            best = GestureRecognizer::Pick{&r->gameObject(), ray.At(*d)};
        }
    }
    return best;
}

std::optional<glm::vec2> ScenePicker::Project(const World& world, const GameObject& object, glm::vec2 canvasSize) {
    CameraComponent* camera = CameraComponent::Main(world);
    if (!camera) return std::nullopt;
    glm::vec3 centre = object.transform().position();
    // The bounds' centre is preferred, as an object's origin can lie at its edge.
    if (auto* r = object.GetComponent<MeshRenderer>()) centre = r->worldBounds().Centre();
    auto p = camera->WorldToScreenPoint(centre, canvasSize);
    if (!p || p->x < 0 || p->y < 0 || p->x >= canvasSize.x || p->y >= canvasSize.y) return std::nullopt;
    return p;
}

} // namespace engine
