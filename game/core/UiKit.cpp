#include "game/core/UiKit.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace tolvane {

using engine::Color;

engine::Button& UiKit::TextButton(engine::Widget& parent, const std::string& name, std::string_view text,
                                  uint32_t top, uint32_t bottom, glm::vec2 size) {
    auto& b = parent.Add<engine::Button>(name);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.gradient = true;
    b.cornerRadius = size.y * 0.32f;
    b.outlineColor = Color(1, 1, 1, 0.55f);
    b.outlineWidth = 4;
    b.shadowColor = Color(0, 0, 0, 0.3f);
    b.shadowOffset = {0, 10};
    b.transform.sizeDelta = size;
    auto& label = b.GetLabel();
    label.style.size = size.y * 0.36f;
    label.style.color = Color(1, 1, 1, 1);
    label.shadowed = true;
    label.SetText(std::string(text));
    return b;
}

engine::Button& UiKit::IconButton(engine::Widget& parent, const std::string& name, std::string_view icon,
                                  uint32_t top, uint32_t bottom, float diameter) {
    auto& b = parent.Add<engine::Button>(name);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.gradient = true;
    b.cornerRadius = diameter / 2;
    b.outlineColor = Color(1, 1, 1, 0.7f);
    b.outlineWidth = 5;
    b.shadowColor = Color(0, 0, 0, 0.3f);
    b.transform.sizeDelta = {diameter, diameter};
    Icon(b, name + "-icon", icon, diameter * 0.6f);
    return b;
}

engine::Panel& UiKit::Icon(engine::Widget& parent, const std::string& name, std::string_view icon, float size) {
    auto& p = parent.Add<engine::Panel>(name);
    p.raycastTarget = false;
    p.transform.sizeDelta = {size, size};
    if (auto sprite = engine::Assets::LoadSprite(icon)) {
        p.Icon(sprite->texture, sprite->height > 0 ? float(sprite->width) / float(sprite->height) : 1.0f);
        p.preserveAspect = true;
    } else {
        p.color = Color(0, 0, 0, 0);
    }
    return p;
}

engine::Label& UiKit::Text(engine::Widget& parent, const std::string& name, std::string_view text, float size,
                           uint32_t rgb) {
    auto& l = parent.Add<engine::Label>(name, std::string(text), size);
    l.style.color = Color::FromRgb(rgb);
    return l;
}

engine::Panel& UiKit::Backdrop(engine::Widget& parent, float alpha) {
    auto& dim = parent.Add<engine::Panel>("backdrop");
    dim.transform = engine::RectTransform::Stretch();
    dim.color = Color(0.05f, 0.04f, 0.12f, alpha);
    dim.onClick = [] {};  // swallows taps meant for what is behind
    return dim;
}

engine::Panel& UiKit::Card(engine::Widget& parent, const std::string& name, glm::vec2 size) {
    auto& card = parent.Add<engine::Panel>(name);
    card.transform = engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, size);
    card.color = Color::FromRgb(CREAM);
    card.bottomColor = Color::FromRgb(CREAM_DARK);
    card.gradient = true;
    card.cornerRadius = 56;
    card.outlineColor = Color::FromRgb(0xE0B877);
    card.outlineWidth = 8;
    card.shadowColor = Color(0, 0, 0, 0.4f);
    card.shadowBlur = 40;
    card.shadowOffset = {0, 18};
    card.onClick = [] {};
    return card;
}

engine::Button& UiKit::CloseCross(engine::Widget& card) {
    auto& close = card.Add<engine::Button>("close-button");
    close.transform = engine::RectTransform::At({1, 0}, {28, -28}, {120, 120});
    close.color = Color::FromRgb(RED);
    close.bottomColor = Color::FromRgb(RED_DARK);
    close.gradient = true;
    close.cornerRadius = 60;
    close.outlineColor = Color(1, 1, 1, 0.9f);
    close.outlineWidth = 6;
    close.GetLabel().style.size = 64;
    close.GetLabel().style.color = Color(1, 1, 1, 1);
    close.SetLabel("\xC3\x97");  // ×
    return close;
}

void UiKit::Localize(engine::World& world, engine::GameObject& owner, engine::Label& label, std::string_view key) {
    auto& holder = world.CreateObject(std::string(key), &owner.transform());
    holder.AddComponent<engine::LocalizedText>(std::string(key)).SetLabel(&label);
}

} // namespace tolvane
