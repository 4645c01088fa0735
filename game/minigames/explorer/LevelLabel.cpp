/*
 * Keeps an interface label over a point of the world by projecting that point onto the screen in
 * LateUpdate. The text field holds the wording, so SetText may come before Start, which builds the
 * label from it.
 */
#include "game/minigames/explorer/LevelLabel.h"

#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "game/core/UiKit.h"

#include <glm/geometric.hpp>

namespace tolvane {

void LevelLabel::SetText(std::string t) {
    text = std::move(t);
    if (label_) label_->SetText(text);
}

void LevelLabel::Start() {
    engine::GameObject& holder = world().CreateObject(gameObject().name() + "-label", &transform());
    holder_ = &holder;
    auto& label = holder.AddComponent<engine::UiElement>().Build<engine::Label>(gameObject().name() + "-level", text);
    label.style.size = 40;
    label.style.color = engine::Color(1, 1, 1, 1);
    label.shadowed = true;
    label.style.align = engine::TextAlign::CENTER;
    // Lets touches pass through to whatever lies under the text.
    label.raycastTarget = false;
    label.transform = engine::RectTransform::At({0, 0}, {0, 0}, {220, 60});
    // Hidden until LateUpdate has found its place, or it would show at the corner first.
    label.active = false;
    label_ = &label;
}

void LevelLabel::LateUpdate() {
    if (!label_) return;
    engine::CameraComponent* cam = engine::CameraComponent::Main(world());
    engine::UiRoot* ui = engine::UiRoot::Find(world());
    if (!cam || !ui) return;
    const glm::vec3 at = transform().position() + offset;
    const glm::vec3 eye = cam->transform().position();
    // Measures the depth along the view: a point behind the camera gives a negative number, and
    // one closer than 0.5 is hidden too.
    const bool ahead = glm::dot(at - eye, cam->transform().forward()) > 0.5f;
    const auto shown =
        ahead && glm::length(at - eye) <= maxDistance ? cam->WorldToScreenPoint(at, ui->Canvas().Size()) : std::nullopt;
    label_->active = shown.has_value();
    if (shown) label_->transform.anchoredPosition = *shown;
}

void LevelLabel::OnDisable() {
    // LateUpdate no longer runs to hide the label once this component is disabled.
    if (label_) label_->active = false;
}

} // namespace tolvane
