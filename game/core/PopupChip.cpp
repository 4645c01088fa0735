/*
 * Builds a pill with an icon and a text, sized to the text, and animates it from its age. Update
 * runs the pop-in from the start; once Hide has set its flag, a second clock drives the rise and
 * fade. Both are computed from elapsed time and the resting position, so uneven frames do not add
 * up to drift.
 */
#include "game/core/PopupChip.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextRenderer.h"
#include "game/core/IconSource.h"
#include "game/core/UiTheme.h"

#include <algorithm>

namespace tolvane {

PopupChip::PopupChip(std::string name, const std::string& iconName, const std::string& text, engine::Color accent,
                     float y)
    : Panel(std::move(name)), y_(y) {
    using engine::Color;
    using engine::RectTransform;
    transform = RectTransform::At({0.5f, 0}, {0, y}, {360.0f, HEIGHT});
    Card(Color::FromRgb(UiTheme::CHIP), UiTheme::CHIP_RADIUS, Color(0, 0, 0, UiTheme::SHADOW_ALPHA));
    outlineColor = accent;
    outlineWidth = 6.0f;
    raycastTarget = false;
    auto& icon = Add<engine::Panel>("icon");
    icon.transform = RectTransform::At({0, 0.5f}, {20.0f, 0}, {96.0f, 96.0f});
    icon.raycastTarget = false;
    const engine::TextureHandle picture = IconSource::Find(iconName);
    // The white texture stands for "no picture"; the icon is then a disc in the accent colour, its
    // radius of 48 being half of its 96 units.
    if (picture != engine::kWhiteTexture)
        icon.Icon(picture);
    else
        icon.Card(accent, 48.0f, Color(0, 0, 0, 0));
    icon_ = &icon;
    auto& label = Add<engine::Label>("counterLabel", text, 60.0f);
    label.transform = RectTransform::Stretch(130.0f, 0, 24.0f, 0);
    label.style.align = engine::TextAlign::LEFT;
    label.style.color = Color::FromRgb(UiTheme::INK);
    label.style.minSize = 30.0f;
    label_ = &label;
    // Hug the text: a short "x 3" in a wide pill leaves an empty right half.
    if (auto* textRenderer = engine::TextRenderer::Shared()) {
        const float textWidth = textRenderer->Measure(text, label.style, 1.0f).x;
        // 130 is the label's left inset and 44 the room after the text. A text 100 wide gives 274;
        // one 40 wide would give 214 and is raised to 230. Without a text renderer the width stays
        // 360.
        transform.sizeDelta.x = std::clamp(130.0f + textWidth + 44.0f, 230.0f, 360.0f);
    }
    // Matches the scale Update gives at age 0, so the chip does not flash at full size before its
    // first update.
    visualScale = 0.6f;
}

void PopupChip::Update(float dt) {
    age_ += dt;
    // Pop in over a fifth of a second with a little overshoot.
    const float t = std::min(age_ / 0.2f, 1.0f);
    // Grows from 0.6 to 1.1 in 0.2 seconds, then loses the extra 0.1 in the next 0.1: at age 0.25
    // the scale is 1.05, from 0.3 on it is 1.
    visualScale = t < 1.0f ? 0.6f + 0.5f * t : 1.0f + std::max(0.0f, 0.1f - (age_ - 0.2f));
    if (!hiding_) return;
    hideAge_ += dt;
    const float h = std::min(hideAge_ / 0.6f, 1.0f);
    // y counts down from the top, so subtracting moves the chip up. Halfway, at 0.3 seconds, a
    // chip resting at 620 is at 560 with alpha 0.5. At the end it is transparent but not removed
    // here.
    transform.anchoredPosition.y = y_ - 120.0f * h;
    tint = engine::Color(1, 1, 1, 1.0f - h);
}

} // namespace tolvane
