#pragma once
#include "game/minigames/runner/UpgradeItemConfig.h"

#include <cstdint>

namespace engine {
class Button;
class Label;
class Panel;
class Widget;
class World;
}

namespace tolvane {

// One row of the upgrades shop: the upgrade's icon, title, level and next step, and the buy button
// with the next level's price, greyed out while the player cannot afford it.
class UpgradeListItem {
public:
    UpgradeItemConfig config;
    engine::Panel* upgradeIcon = nullptr;
    engine::Label* influenceLabel = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* prizeLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Panel* currencyImage = nullptr;
    engine::Button* buyButton = nullptr;
    int32_t priceAtLevel = 0;
    int maxLevel = 0;
    int level = 1;

    // Builds the row's widgets into `list` (named "upgrade-" and the upgrade's name).
    void Build(engine::Widget& list, engine::World& world);
    void Refresh();
    void RefreshPrice();
    // The player's press: buys the next level when affordable, refuses with a sound otherwise.
    void Buy(engine::World& world);
};

} // namespace tolvane
