#include "game/core/ScrollHint.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"

namespace tolvane {

namespace {
constexpr float ARROW = 96;
}

ScrollHint& ScrollHint::Over(engine::Widget& parent, engine::ScrollView& scroll, float step) {
    auto& hint = parent.Add<ScrollHint>(scroll, step);
    hint.transform = scroll.transform;
    return hint;
}

ScrollHint::ScrollHint(engine::ScrollView& scroll, float step)
    : Widget(scroll.Name() + "-hint"), scroll_(&scroll), step_(step) {
    // The hint itself takes no touch: drags over the cards still reach the list.
    raycastTarget = false;
    back_ = &Arrow("scroll-back", "\u2039", 0, -1);
    on_ = &Arrow("scroll-on", "\u203A", 1, 1);
    Update(0);
}

engine::Button& ScrollHint::Arrow(const char* name, const char* glyph, float side, float direction) {
    auto& b = UiKit::TextButton(*this, std::string(Name()) + "-" + name, glyph, UiKit::ORANGE, UiKit::ORANGE_DARK,
                                {ARROW, ARROW});
    b.cornerRadius = ARROW / 2;
    // Mostly over the list's edge, a little over the margin beyond it.
    b.transform = engine::RectTransform::At({side, 0.5f}, {(side > 0 ? 1.0f : -1.0f) * ARROW * 0.2f, 0},
                                            {ARROW, ARROW});
    b.transform.pivot = {side, 0.5f};
    b.GetLabel().style.size = 84;
    engine::ScrollView* scroll = scroll_;
    const float step = step_ * direction;
    b.onClick = [this, scroll, step] {
        if (!DelayedTouch::TryTouch()) return;
        if (engine::World* world = engine::World::Current()) FeedbackSound::Button(*world);
        scroll->SetOffset(scroll->Offset() + glm::vec2(step, 0));
        Update(0);
    };
    return b;
}

void ScrollHint::Update(float) {
    const float offset = scroll_->Offset().x, most = scroll_->MaxOffset().x;
    // A few units of slack, so a list resting at an end shows no arrow towards it.
    back_->active = offset > 4;
    on_->active = most - offset > 4;
}

} // namespace tolvane
