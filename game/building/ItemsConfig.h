#pragma once
#include "engine/core/Component.h"
#include "game/building/ItemConfig.h"

#include <vector>

namespace tolvane {

// Placed once above the building slots of a scene: the icon of every kind.
class ItemsConfig : public engine::Component {
public:
    std::vector<ItemConfig> itemsConfig;

    const std::vector<ItemConfig>& GetItemsConfig() const { return itemsConfig; }
    // The icon of the first record of the kind; empty when there is none.
    static std::string SpriteOf(const std::vector<ItemConfig>& records, BuildableItems item) {
        for (const ItemConfig& c : records)
            if (c.item == item) return c.sprite;
        return {};
    }
};

} // namespace tolvane
