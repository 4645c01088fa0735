#pragma once
#include "game/core/Utils.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Panel;
class Widget;
} // namespace engine

namespace tolvane {

// The video tile that opens a shop's list: what a watched video pays ("+ 500" under a coin),
// "Free coins" and a Watch pill. The whole tile runs the host panel's video; the host tints
// the pill and the video icon grey while no video can be shown.
class WatchAdFoodListItem {
public:
    static constexpr const char* NAME = "WatchAdFoodListItem";

    engine::Button* watchAdButton = nullptr;
    engine::Panel* videoButton = nullptr;
    engine::Panel* videoIcon = nullptr;

    // `rewardText` is shown as the tile's badge ("+ 500"), `resourceSprite` is its picture and
    // `titleKey` names what it gives ("freeCoins", "freeDiamonds").
    static WatchAdFoodListItem Make(engine::Widget& parent, std::string_view rewardText,
                                    std::string_view resourceSprite, std::function<void()> watchAdAction,
                                    const std::string& name = NAME, std::string_view titleKey = TextKey("freeCoins"));
    // "+ 500": the reward as the tile shows it, with the language's separators.
    static std::string RewardText(int32_t reward);
};

} // namespace tolvane
