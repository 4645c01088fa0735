/*
 * Moves a widget each frame to the screen point of a world target. LateUpdate projects the target,
 * raises the point by the lift and lets Place hold it inside the margins, then writes the result
 * to the widget's transform.
 */
#include "game/core/SpotFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

#include <glm/common.hpp>

namespace tolvane {

glm::vec2 SpotFollower::Place(const std::optional<glm::vec2>& screen, glm::vec2 size, glm::vec2 topLeft,
                              glm::vec2 bottomRight, bool* inView) {
    // A 1080 x 1920 canvas with the default margins gives x 170..910 and y 500..1280. On a canvas
    // too small for both margins, hi is raised to lo, because clamp needs lo <= hi.
    const glm::vec2 lo = topLeft, hi = glm::max(size - bottomRight, lo);
    // Behind the camera: at the bottom edge, in the middle.
    const glm::vec2 p = screen ? *screen : glm::vec2(size.x * 0.5f, size.y);
    const glm::vec2 held = glm::clamp(p, lo, hi);
    // In view means that clamping changed nothing; a point behind the camera never counts.
    if (inView) *inView = screen && held == p;
    return held;
}

void SpotFollower::Start() { LateUpdate(); }

void SpotFollower::LateUpdate() {
    auto* element = GetComponent<engine::UiElement>();
    engine::Widget* widget = element ? element->Root() : nullptr;
    engine::GameObject* spot = target.get();
    engine::CameraComponent* camera = engine::CameraComponent::Main(world());
    engine::UiRoot* ui = engine::UiRoot::Find(world());
    // With any of these absent, the widget and inView_ keep their last values.
    if (!widget || !spot || !camera || !ui) return;
    const glm::vec2 size = ui->Canvas().Size();
    auto screen = camera->WorldToScreenPoint(spot->transform().position() + offset, size);
    // Canvas y grows downwards, so subtracting moves the point up. It happens before Place, so the
    // margins and inView_ judge the lifted point.
    if (screen) screen->y -= lift;
    const glm::vec2 at = Place(screen, size, marginTopLeft, marginBottomRight, &inView_);
    // Anchored at the top-left corner with the pivot in the middle: the position is the centre in canvas units.
    widget->transform.anchorMin = widget->transform.anchorMax = {0.0f, 0.0f};
    widget->transform.pivot = {0.5f, 0.5f};
    widget->transform.anchoredPosition = at;
}

} // namespace tolvane
