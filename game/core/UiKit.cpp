/*
 * Builds the game's buttons, tiles, cards and labels by adding engine widgets to a given parent
 * and filling in their look from the theme constants. Larger builders rest on smaller ones: a tile
 * holds an icon button, which holds a picture, while the keyed label and button start with empty
 * text and hand it to Localize. The class keeps no state. Radii and text sizes are worked out
 * once, at creation, so a widget resized afterwards keeps the old ones.
 */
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

engine::Button& UiKit::TextButton(engine::Widget& parent, const std::string& name, std::string_view text, uint32_t top,
                                  uint32_t bottom, glm::vec2 size) {
    auto& b = parent.Add<engine::Button>(name);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.gradient = true;
    // Radius and caption scale with the height: at the default 150 the corners get 150 * 0.32 = 48
    // and the text 150 * 0.36 = 54.
    b.cornerRadius = size.y * BUTTON_RADIUS_SHARE;
    b.outlineColor = Color(1, 1, 1, 0.55f);
    b.outlineWidth = BUTTON_EDGE;
    b.shadowColor = Color(0, 0, 0, 0.3f);
    b.shadowOffset = {0, BUTTON_SHADOW_DROP};
    b.transform.sizeDelta = size;
    auto& label = b.GetLabel();
    label.style.size = size.y * BUTTON_TEXT_SHARE;
    label.style.color = Color(1, 1, 1, 1);
    label.shadowed = true;
    label.SetText(std::string(text));
    return b;
}

engine::Button& UiKit::IconButton(engine::Widget& parent, const std::string& name, std::string_view icon, uint32_t top,
                                  uint32_t bottom, float diameter) {
    auto& b = parent.Add<engine::Button>(name);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.gradient = true;
    // Half the side turns the square into a circle; the picture takes 0.6 of it, 96 for the
    // default diameter of 160.
    b.cornerRadius = diameter / 2;
    b.outlineColor = Color(1, 1, 1, 0.7f);
    b.outlineWidth = ICON_EDGE;
    b.shadowColor = Color(0, 0, 0, 0.3f);
    b.transform.sizeDelta = {diameter, diameter};
    Icon(b, name + "-icon", icon, diameter * ICON_SHARE);
    return b;
}

// Both cases set the same fields, so a second call with the other `chosen` fully undoes the first.
void UiKit::MarkChoice(engine::Panel& tile, const Choice& look, bool chosen) {
    tile.gradient = true;
    tile.color = Color::FromRgb(chosen ? look.chosenTop : look.top);
    tile.bottomColor = Color::FromRgb(chosen ? look.chosenBottom : look.bottom);
    tile.outlineColor = chosen ? Color::FromRgb(CHOSEN_FRAME) : Color(1, 1, 1, 0.55f);
    tile.outlineWidth = chosen ? 10.0f : 4.0f;
}

// Returns the inner button, not the slot around it, so moving or hiding the whole tile means going
// through the slot.
engine::Button& UiKit::IconTile(engine::Widget& parent, const std::string& name, std::string_view icon, uint32_t top,
                                uint32_t bottom, float diameter, glm::vec2 slot, float captionSize,
                                engine::Label** caption) {
    auto& tile = parent.Add<engine::Widget>(name + "-slot");
    tile.transform.sizeDelta = slot;
    tile.raycastTarget = true;
    auto& b = IconButton(tile, name, icon, top, bottom, diameter);
    b.transform = engine::RectTransform::At({0.5f, 0}, {0, 0}, {diameter, diameter});
    b.transform.pivot = {0.5f, 0};
    // The caption hangs under the button as its child: a touch on it presses the button.
    const float gap = CAPTION_GAP;
    auto& text = Text(b, name + "-caption", "", captionSize, WHITE);
    text.raycastTarget = true;
    // The caption takes what the slot leaves under the button: with diameter 160 and a slot of 200
    // by 230 it starts at 164 and is 66 high. The slot has to be taller than diameter plus gap.
    text.transform = engine::RectTransform::At({0.5f, 0}, {0, diameter + gap}, {slot.x, slot.y - diameter - gap});
    text.transform.pivot = {0.5f, 0};
    // Gaps of the tile beside the caption press the button too.
    engine::Button* press = &b;
    // The handler holds a plain pointer, so the button must exist for as long as the tile can be
    // clicked.
    tile.onClickPointer = [press](const engine::PointerData& e) { press->Click(e); };
    if (caption) *caption = &text;
    return b;
}

engine::Panel& UiKit::Icon(engine::Widget& parent, const std::string& name, std::string_view icon, float size) {
    auto& p = parent.Add<engine::Panel>(name);
    p.raycastTarget = false;
    p.transform.sizeDelta = {size, size};
    if (auto sprite = engine::Assets::LoadSprite(icon)) {
        // The aspect ratio is width over height, 200 by 100 giving 2; a zero height falls back to
        // 1 instead of dividing by zero.
        p.Icon(sprite->texture, sprite->height > 0 ? float(sprite->width) / float(sprite->height) : 1.0f);
        p.preserveAspect = true;
    } else {
        // Without a picture the panel stays but is fully transparent, so callers still get a
        // widget of the requested size.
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
    dim.color = Color::FromRgb(DIM).WithAlpha(alpha);
    dim.onClick = [] {}; // swallows taps meant for what is behind
    return dim;
}

engine::Panel& UiKit::Card(engine::Widget& parent, const std::string& name, glm::vec2 size) {
    return Card(parent, name, engine::RectTransform::At({0.5f, 0.5f}, {0, 0}, size));
}

engine::Panel& UiKit::Card(engine::Widget& parent, const std::string& name, const engine::RectTransform& rect) {
    auto& card = parent.Add<engine::Panel>(name);
    card.transform = rect;
    card.color = Color::FromRgb(CREAM);
    card.bottomColor = Color::FromRgb(CREAM_DARK);
    card.gradient = true;
    card.cornerRadius = CARD_RADIUS;
    card.outlineColor = Color::FromRgb(CARD_EDGE);
    card.outlineWidth = CARD_EDGE_WIDTH;
    card.shadowColor = Color(0, 0, 0, 0.4f);
    card.shadowBlur = CARD_SHADOW_BLUR;
    card.shadowOffset = {0, CARD_SHADOW_DROP};
    card.onClick = [] {};
    return card;
}

engine::Button& UiKit::CloseCross(engine::Widget& card) {
    auto& close = card.Add<engine::Button>("close-button");
    // Positive offsets go right and down, so 28 and -28 push the cross outward from the corner.
    close.transform = engine::RectTransform::At({1, 0}, {CLOSE_INSET, -CLOSE_INSET}, {CLOSE_SIZE, CLOSE_SIZE});
    close.color = Color::FromRgb(RED);
    close.bottomColor = Color::FromRgb(RED_DARK);
    close.gradient = true;
    close.cornerRadius = CLOSE_SIZE / 2;
    close.outlineColor = Color(1, 1, 1, 0.9f);
    close.outlineWidth = CLOSE_EDGE;
    close.GetLabel().style.size = CLOSE_TEXT_SIZE;
    close.GetLabel().style.color = Color(1, 1, 1, 1);
    close.SetLabel("\xC3\x97"); // ×
    return close;
}

engine::Label& UiKit::KeyText(engine::GameObject& owner, engine::Widget& parent, const std::string& name,
                              std::string_view key, const engine::RectTransform& rect, float size, uint32_t rgb) {
    auto& label = Text(parent, name, "", size, rgb);
    label.transform = rect;
    Localize(owner.world(), owner, label, key);
    return label;
}

engine::Button& UiKit::KeyButton(engine::GameObject& owner, engine::Widget& parent, const std::string& name,
                                 std::string_view key, const engine::RectTransform& rect, uint32_t top,
                                 uint32_t bottom) {
    // TextButton derives radius and caption size from the height, so the rect's size goes in
    // first: a height of 100 gives 32 and 36. The rect must therefore carry a real size, not just
    // anchors.
    auto& button = TextButton(parent, name, "", top, bottom, rect.sizeDelta);
    button.transform = rect;
    Localize(owner.world(), owner, button.GetLabel(), key);
    return button;
}

void UiKit::Localize(engine::World& world, engine::GameObject& owner, engine::Label& label, std::string_view key) {
    // The holder lives under the owner, apart from the label's own parent, and is given a plain
    // pointer, so the label must not go away before the holder. Each call adds another holder;
    // call it once per label.
    auto& holder = world.CreateObject(std::string(key), &owner.transform());
    holder.AddComponent<engine::LocalizedText>(std::string(key)).SetLabel(&label);
}

} // namespace tolvane
