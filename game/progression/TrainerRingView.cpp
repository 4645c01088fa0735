/*
 * Draws the trainer's level inside a ring and animates the ring. UpdateRing sets only the target,
 * scale and speed; Update then moves the shown value on each call, and Show turns it into a
 * fraction of the ring.
 */
#include "game/progression/TrainerRingView.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RadialFill.h"
#include "game/progression/TrainerDisplay.h"
#include "game/core/UiTheme.h"

#include <algorithm>

namespace tolvane {

TrainerRingView::TrainerRingView() : Widget("TrainerProgress") {
    using engine::Color;
    using engine::RectTransform;
    transform.sizeDelta = {180.0f, 180.0f};
    auto& disc = Add<engine::Panel>("disc");
    disc.transform = RectTransform::Stretch(18.0f, 18.0f, 18.0f, 18.0f);
    // The disc is 180 less 18 on each side, so 144 wide, and a radius of 72 makes it round.
    disc.Card(Color::FromRgb(UiTheme::CREAM), 72.0f);
    disc.raycastTarget = false;
    auto& ring = Add<engine::RadialFill>("ring");
    ring.transform = RectTransform::Stretch();
    ring.thickness = 20.0f;
    ring.fillColor = Color::FromRgb(UiTheme::EXPERIENCE_DARK);
    ring_ = &ring;
    auto& label = Add<engine::Label>("trainerLevelLabel", "1", 64.0f);
    label.transform = RectTransform::Stretch(20.0f, 20.0f, 20.0f, 20.0f);
    label.style.color = Color::FromRgb(UiTheme::INK);
    label_ = &label;
}

void TrainerRingView::ResetRing(int32_t level) {
    label_->SetText(std::to_string(level));
    // Clearing both values makes the next UpdateRing fill from zero.
    current_ = 0.0f;
    target_ = 0.0f;
    Show();
}

void TrainerRingView::UpdateRing(int32_t level, int32_t threshold, int32_t exp) {
    label_->SetText(std::to_string(level));
    // At least 1, because Show divides by it.
    max_ = static_cast<float>(std::max(threshold, 1));
    fillSpeed_ = TrainerDisplay::RingFillSpeed(threshold);
    target_ = static_cast<float>(exp);
    Show();
}

void TrainerRingView::Update(float dt) {
    // Gains are animated and stop exactly at the target, while a drop shows at once. With a
    // threshold of 976, going from 0 to 488 takes two seconds.
    if (current_ < target_)
        current_ = std::min(target_, current_ + fillSpeed_ * dt);
    else if (current_ > target_)
        current_ = target_;
    Show();
}

void TrainerRingView::Show() { ring_->value = std::clamp(current_ / max_, 0.0f, 1.0f); }

} // namespace tolvane
