#pragma once
#include "game/core/AdditionalAction.h"
#include "game/economy/ResourceItemConfig.h"
#include "game/pet/GameplayBasePanel.h"

#include <vector>

namespace engine {
class ScrollView;
class Widget;
} // namespace engine

namespace tolvane {

class FoodListItem;

// The food shop: a free-coins video first, then one tile per food sorted by its name in the
// player's language; each tap buys one unit. Opened from the feeder's last tile and the shop hut.
class FoodShop : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "ui/foodShop";
    static constexpr const char* NAME = "FoodShopPanel";

    std::vector<ResourceItemConfig> itemsToSell;

    // Run once when the shop closes (the feeder rebuilds its list).
    void AddAction(AdditionalAction action) { additionalAction_ = std::move(action); }
    void ClosePanel();
    // A watched video: 500 coins through the granter.
    void HandleAdReward() override;

    void Start() override;

    const std::vector<FoodListItem*>& items() const { return items_; }
    engine::Widget* listContent() const { return listContent_; }

private:
    void Build();
    AdditionalAction additionalAction_;
    std::vector<FoodListItem*> items_;
    engine::Widget* listContent_ = nullptr;
    bool closed_ = false;
};

} // namespace tolvane
