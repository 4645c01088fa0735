/*
 * Turns a pointer's x position into a value between the limits and draws the track, fill and knob
 * from it. Presses and drags both go through SetFromPointer to SetValue, which stores by way of
 * SetValueWithoutNotify and reports only a real change. Pointer mapping and drawing share the same
 * knob travel, the width less one height, so the knob lands under the finger.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(std::string name) : Widget(std::move(name)) {
    raycastTarget = true;
    transform.sizeDelta = {600, 80};
}

float Slider::Normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

void Slider::SetValueWithoutNotify(float v) {
    // std::clamp needs its lower bound first, so the limits are sorted in case minValue is the
    // larger.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    value_ = v;
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding, so dragging within one whole number reports nothing.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Slider::SetFromPointer(glm::vec2 p) {
    const UiRect& r = WorldRect();
    float knob = r.h; // the knob's travel stops half a knob from each end
    // At 600 by 80 the travel is 520, so a press 300 from the left gives (300 - 40) / 520 = 0.5.
    // The minimum of 1 avoids dividing by zero when the slider is no wider than tall.
    float t = (p.x - r.x - knob * 0.5f) / std::max(1.0f, r.w - knob);
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::PointerDown(const PointerData& e) {
    Widget::PointerDown(e);
    SetFromPointer(e.position);
}

void Slider::Drag(const PointerData& e) {
    Widget::Drag(e);
    SetFromPointer(e.position);
}

void Slider::Draw(UiPainter& p) const {
    const UiRect& r = WorldRect();
    float trackH = r.h * 0.36f;
    UiRect track{r.x + r.h * 0.25f, r.y + (r.h - trackH) * 0.5f, r.w - r.h * 0.5f, trackH};
    p.RoundedRect(track, trackH * 0.5f, trackColor);
    float knobX = r.x + r.h * 0.5f + Normalized() * (r.w - r.h);
    UiRect fill = track;
    // Never narrower than its height, so the rounded ends keep their shape at the lowest value.
    fill.w = std::max(trackH, knobX - track.x);
    p.RoundedRect(fill, trackH * 0.5f, fillColor, fillBottomColor);
    if (!showKnob) return;
    glm::vec2 c{knobX, r.y + r.h * 0.5f};
    float radius = r.h * 0.42f;
    p.Shadow({c.x - radius, c.y - radius + 4, radius * 2, radius * 2}, radius, 12, Color(0, 0, 0, 0.3f));
    p.Circle(c, radius, knobColor);
    p.Circle(c, radius * 0.45f, fillColor * Color(1, 1, 1, 0.9f));
}

} // namespace engine
