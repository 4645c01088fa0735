#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItems.h"

#include <cstdint>
#include <string>

namespace engine {
class Widget;
}

namespace tolvane {

class TrainerLock;

// One kind's tile in the list of a slot: its icon, name and trainer lock; a press opens its price.
class ItemPreview : public engine::Component {
public:
    // A card's width in the row of kinds.
    static constexpr float WIDTH = 300;

    std::string requirementsPanel;
    std::string soundFlipPaper = "building/flipPaper";
    BuildableItems buildableItem = BuildableItems::NONE;
    BuildableItemIds itemId = BuildableItemIds::ITEM_001;
    std::string sprite;
    std::string itemName;
    int32_t trainerLevel = 0;
    engine::WeakRef<engine::GameObject> buildableItemStub;
    engine::WeakRef<engine::GameObject> buildableItemsList;

    void BuildWidget(engine::Widget& list);
    void Start() override;
    void OnPress();

private:
    TrainerLock* trainerLock_ = nullptr;
};

} // namespace tolvane
