/*
 * Builds one backpack cell from an entry: a card with the icon on the left and the amount on the
 * right. It keeps its own copy of the entry, so the list it came from may go away.
 */
#include "game/economy/ResourceListItem.h"

#include "engine/ui/Label.h"
#include "game/core/IconSource.h"
#include "game/core/UiTheme.h"

namespace tolvane {

ResourceListItem::ResourceListItem(const BackpackEntry& entry) : Panel("ResourceListItem"), entry_(entry) {
    using engine::Color;
    using engine::RectTransform;
    transform.sizeDelta = {WIDTH, HEIGHT};
    Card(Color::FromRgb(UiTheme::CREAM), UiTheme::SMALL_ROW_RADIUS);
    outlineColor = Color::FromRgb(UiTheme::ROW_EDGE);
    outlineWidth = 3.0f;
    raycastTarget = false;

    auto& icon = Add<engine::Panel>("resourceImage");
    icon.transform = RectTransform::At({0, 0.5f}, {16.0f, 0}, {88.0f, 88.0f});
    icon.raycastTarget = false;
    // The white texture is taken to mean no picture. A gold disc is drawn instead: radius 44 is
    // half of the 88 side.
    const engine::TextureHandle picture = IconSource::Find(entry.sprite);
    if (picture != engine::kWhiteTexture)
        icon.Icon(picture);
    else
        icon.Card(Color::FromRgb(UiTheme::GOLD), 44.0f, Color(0, 0, 0, 0));

    auto& label = Add<engine::Label>("quantityLabel", BackpackContents::AmountText(entry.quantity), 44.0f);
    // The icon ends at 16 + 88 = 104, so starting at 118 leaves a gap of 14.
    label.transform = RectTransform::Stretch(118.0f, 0, 12.0f, 0);
    label.style.align = engine::TextAlign::LEFT;
    label.style.color = Color::FromRgb(UiTheme::INK);
    label.style.minSize = 26.0f;
    quantityLabel_ = &label;
}

} // namespace tolvane
