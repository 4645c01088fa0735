/*
 * Makes the video tile from the common shop tile and changes only what differs: an orange pill, a
 * green badge with the reward and the tap action. The host gets back the tile, pill and icon and
 * must grey them itself, as nothing here asks whether a video is ready.
 */
#include "game/economy/WatchAdFoodListItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/DelayedTouch.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ShopTile.h"

namespace tolvane {

WatchAdFoodListItem WatchAdFoodListItem::Make(engine::Widget& parent, std::string_view rewardText,
                                              std::string_view resourceSprite, std::function<void()> watchAdAction,
                                              const std::string& name, std::string_view titleKey) {
    ShopTile::Parts p = ShopTile::Make(parent, name, resourceSprite, Utils::Translate(titleKey), "ui-video",
                                       Utils::Translate(TextKey("watch")));
    // Must follow ShopTile::Make, which has already painted the pill green.
    ShopTile::ColourPill(*p.pill, UiKit::ORANGE, UiKit::ORANGE_DARK);
    p.badge->SetText(std::string(rewardText));
    p.badge->style.color = engine::Color::FromRgb(UiTheme::GREEN_DARK);
    // Testing `action` matters because calling an empty std::function throws.
    p.tile->onClick = [action = std::move(watchAdAction)] {
        if (DelayedTouch::TryTouch() && action) action();
    };
    WatchAdFoodListItem item;
    item.watchAdButton = p.tile;
    item.videoButton = p.pill;
    item.videoIcon = p.pillIcon;
    return item;
}

std::string WatchAdFoodListItem::RewardText(int32_t reward) { return "+ " + Utils::FormatNumber(reward); }

} // namespace tolvane
