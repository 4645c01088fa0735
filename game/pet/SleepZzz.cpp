/*
 * Builds a widget with three labels under an object of its own, then in each late update moves it
 * to the head's place on screen and animates the letters from one shared clock. Show and Hide
 * bracket its life: the weak holder reference tells whether it exists, and the raw widget and
 * label pointers are used only while it does.
 */
#include "game/pet/SleepZzz.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "game/models/DragonModel.h"
#include "game/pet/DragonLookup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tolvane {

void SleepZzz::Show() {
    if (Showing()) return;
    engine::GameObject& holder = world().CreateObject("SleepZzz");
    auto& root = holder.AddComponent<engine::UiElement>().Build<engine::Widget>(std::string(WIDGET));
    root.transform = engine::RectTransform::At({0, 0}, {0, 0}, {240, 260});
    root.transform.pivot = {0, 1};
    root.raycastTarget = false;
    const float sizes[] = {96, 76, 60};
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        auto& l = root.Add<engine::Label>("sleep-z-" + std::to_string(i), i == 0 ? "Z" : "z", sizes[i]);
        l.transform = engine::RectTransform::At({0, 1}, {0, 0}, {120, 120});
        l.style.color = engine::Color(1, 1, 1, 0);
        l.shadowed = true;
        l.shadowTint = engine::Color(0.1f, 0.15f, 0.4f, 0.6f);
        l.raycastTarget = false;
        letters_[i] = &l;
    }
    root_ = &root;
    holder_ = holder.Weak();
    time_ = 0.0f;
    // Runs one update now, so the widget is placed, or switched off, without waiting for the next
    // frame.
    LateUpdate();
}

void SleepZzz::Hide() {
    if (engine::GameObject* h = holder_.get()) world().Destroy(h);
    holder_ = {};
    root_ = nullptr;
    letters_ = {};
}

void SleepZzz::OnDestroy() { Hide(); }

void SleepZzz::LateUpdate() {
    if (!Showing() || !root_) return;
    time_ += engine::Time::deltaTime();
    engine::CameraComponent* camera = engine::CameraComponent::Main(world());
    engine::UiRoot* ui = engine::UiRoot::Find(world());
    engine::Transform* head = DragonLookup::FindPart(transform(), DragonModel::HEAD);
    const glm::vec3 above = (head ? head->position() : transform().position()) + glm::vec3(0.0f, 0.8f, 0.0f);
    const auto at = camera && ui ? camera->WorldToScreenPoint(above, ui->Canvas().Size()) : std::nullopt;
    // Without a camera, an interface or a screen position the widget is hidden, but time_ has
    // already moved on, so the letters come back in mid-cycle.
    root_->active = at.has_value();
    if (!at) return;
    root_->transform.anchoredPosition = *at + glm::vec2(20.0f, 0.0f);
    // Each letter rises up and to the right and fades, a third of a cycle after the one before.
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const float phase = std::fmod(time_ / CYCLE_SECONDS + float(i) / float(letters_.size()), 1.0f);
        // Fades in over the first 20% of the cycle and out over the last 35%: phase 0.1 gives 0.5,
        // phase 0.5 gives 1, phase 0.825 gives 0.5 again.
        const float alpha = std::clamp(std::min(phase / 0.2f, (1.0f - phase) / 0.35f), 0.0f, 1.0f);
        letters_[i]->style.color = engine::Color(1, 1, 1, alpha);
        letters_[i]->transform.anchoredPosition = {60.0f * phase + 12.0f * std::sin(phase * 9.0f), -170.0f * phase};
    }
}

} // namespace tolvane
