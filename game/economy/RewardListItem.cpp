/*
 * Builds one reward row entirely in its constructor: a square icon at the left edge, then the
 * formatted amount in the space that remains.
 */
#include "game/economy/RewardListItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/IconSource.h"
#include "game/core/Utils.h"
#include "game/core/UiTheme.h"

namespace tolvane {

RewardListItem::RewardListItem(Resource resource, int32_t rewardQuantity, const std::string& sprite)
    : Widget("RewardListItem"), resource_(resource), quantity_(rewardQuantity) {
    transform.sizeDelta = {WIDTH, HEIGHT};
    auto& icon = Add<engine::Panel>("resourceImage");
    icon.transform = engine::RectTransform::At({0, 0.5f}, {0, 0}, {HEIGHT, HEIGHT});
    icon.transform.pivot = {0, 0.5f};
    // When Find comes back with the white texture, a gold disc of radius 72 / 2 = 36 takes the
    // icon's place instead of a blank square.
    const engine::TextureHandle picture = IconSource::Find(sprite);
    if (picture != engine::kWhiteTexture)
        icon.Icon(picture);
    else
        icon.Card(engine::Color::FromRgb(UiTheme::GOLD), HEIGHT / 2, engine::Color(0, 0, 0, 0));
    icon.raycastTarget = false;
    resourceImage_ = &icon;

    auto& label = Add<engine::Label>("quantityLabel", Utils::FormatNumber(rewardQuantity), 40.0f);
    // The left inset is 72 + 8 = 80, so the amount starts 8 units after the icon.
    label.transform = engine::RectTransform::Stretch(HEIGHT + 8.0f, 0, 0, 0);
    label.style.align = engine::TextAlign::LEFT;
    label.style.color = engine::Color::FromRgb(UiTheme::INK);
    label.style.wrap = false;
    label.style.minSize = 24.0f;
    quantityLabel_ = &label;
}

} // namespace tolvane
