#pragma once
#include "game/pet/AreaEntranceBase.h"

#include <cstdint>
#include <string>

namespace tolvane {

// The food shop's hut in the home scene: standing by it offers its button, which opens the shop
// (a double press within 100 ms opens it once).
class FoodShopBuilding : public AreaEntranceBase {
public:
    static constexpr int64_t CLICK_DELAY_MS = 100;
    static constexpr const char* FOOD_SHOP = "ui/foodShop";
    std::string foodShop = FOOD_SHOP;
    int64_t lastClick = 0;

    void OnActivationButtonClick() override;
};

} // namespace tolvane
