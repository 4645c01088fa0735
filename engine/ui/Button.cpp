/*
 * Gives a panel press behaviour: pointer events set a pressed flag, and Update turns that flag and
 * interactable into a tint and a scale. The caption is an ordinary child label, looked up on each
 * use rather than stored, so it can be replaced freely.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Label.h"

#include <cmath>

namespace engine {

Button::Button(std::string name, std::string label) : Panel(std::move(name)) {
    transform.sizeDelta = {360, 120};
    color = Color::FromRgb(0x4CB6F5);
    bottomColor = Color::FromRgb(0x2E8FE0);
    gradient = true;
    cornerRadius = 36;
    shadowColor = Color(0, 0, 0, 0.25f);
    shadowBlur = 18;
    shadowOffset = {0, 8};
    if (!label.empty()) SetLabel(std::move(label));
}

// Searches direct children only. One named "Label" wins over an earlier label with another name;
// failing that, the first label found is used.
Label* Button::FindLabel() const {
    for (const auto& c : Children())
        if (auto* l = dynamic_cast<Label*>(c.get()); l && c->Name() == "Label") return l;
    for (const auto& c : Children())
        if (auto* l = dynamic_cast<Label*>(c.get())) return l;
    return nullptr;
}

Label& Button::GetLabel() {
    if (Label* l = FindLabel()) return *l;
    auto& l = Add<Label>("Label", "", 46);
    l.transform = RectTransform::Stretch(16, 8, 16, 8);
    l.style.wrap = false;
    l.style.minSize = 24;
    l.shadowed = true;
    return l;
}

void Button::SetLabel(std::string text) { GetLabel().SetText(std::move(text)); }

std::string Button::VisibleLabel() const {
    const Label* l = FindLabel();
    return l ? l->VisibleLabel() : std::string();
}

void Button::PointerDown(const PointerData& e) {
    if (interactable) pressed_ = true;
    Widget::PointerDown(e);
}

void Button::PointerUp(const PointerData& e) {
    // Cleared even when not interactable, so a button disabled while held does not stay pressed.
    pressed_ = false;
    Widget::PointerUp(e);
}

void Button::Click(const PointerData& e) {
    if (interactable) Widget::Click(e);
}

void Button::Update(float dt) {
    tint = !interactable ? disabledTint : pressed_ ? pressedTint : normalTint;
    // Eases towards the target scale: quick down, springy back up.
    float target = pressed_ && interactable ? pressedScale : 1.0f;
    // Exponential approach, so the speed does not depend on frame rate. At 60 frames a second a
    // press covers about 39% of the remaining distance per frame and a release about 26%.
    float k = 1.0f - std::exp(-dt * (pressed_ ? 30.0f : 18.0f));
    visualScale += (target - visualScale) * k;
    // The approach alone would keep creeping closer, so the last thousandth is snapped.
    if (std::abs(visualScale - target) < 0.001f) visualScale = target;
}

} // namespace engine
