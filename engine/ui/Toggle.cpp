/*
 * Keeps an on/off state that changes at once, while knob_ trails behind it in Update and drives
 * both the knob's position and the blend of the pill's colour.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Toggle::Toggle(std::string name, bool on) : Widget(std::move(name)), on_(on), knob_(on ? 1.0f : 0.0f) {
    raycastTarget = true;
    transform.sizeDelta = {150, 84};
}

void Toggle::SetIsOnWithoutNotify(bool on) { on_ = on; }

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    if (onValueChanged) onValueChanged(on_);
}

void Toggle::Click(const PointerData& e) {
    if (!interactable) return;
    // onValueChanged runs before the base class handles the click.
    SetIsOn(!on_);
    Widget::Click(e);
}

void Toggle::Update(float dt) {
    float target = on_ ? 1.0f : 0.0f;
    // The exponential makes the slide independent of frame rate, covering about 27% of the
    // remaining way at dt 0.016; the next line ends it exactly on the target.
    knob_ += (target - knob_) * (1.0f - std::exp(-dt * 20.0f));
    if (std::abs(knob_ - target) < 0.002f) knob_ = target;
}

void Toggle::Draw(UiPainter& p) const {
    const UiRect& r = WorldRect();
    float h = std::min(r.h, r.w * 0.6f);
    UiRect pill{r.x, r.y + (r.h - h) * 0.5f, r.w, h};
    Color c = Color::Lerp(offColor, onColor, knob_);
    if (!interactable) c = c * Color(0.8f, 0.8f, 0.8f, 0.7f);
    p.RoundedRect(pill, h * 0.5f, c);
    float radius = h * 0.5f - 6;
    glm::vec2 centre{pill.x + h * 0.5f + knob_ * (pill.w - h), pill.y + h * 0.5f};
    p.Shadow({centre.x - radius, centre.y - radius + 3, radius * 2, radius * 2}, radius, 10, Color(0, 0, 0, 0.3f));
    p.Circle(centre, radius, Color(1, 1, 1, 1));
}

} // namespace engine
