#pragma once
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/ItemConfig.h"
#include "game/core/AdditionalAction.h"
#include "game/pet/GameplayBasePanel.h"

#include <string>
#include <vector>

namespace engine {
class ScrollView;
class Widget;
} // namespace engine

namespace tolvane {

// The list of kinds an empty slot offers, sorted by the trainer level they need.
class BuildableItemsList : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "building/itemsList";

    engine::Widget* itemsList = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    std::string requirementsPanel;
    engine::WeakRef<engine::GameObject> buildableItemStub;
    std::vector<ItemConfig> itemsConfig;
    std::vector<BuildableItems> itemsToBuild;
    BuildableItemIds itemId = BuildableItemIds::ITEM_001;
    // Closed by its cross or a touch outside it (the slot shows its button again).
    AdditionalAction onDismiss;

    void Start() override;
    void HandleAdReward() override {}
    void Dismiss();

private:
    // Only with --debug: build every slot, or clear them all.
    void AddDebugControls(engine::Widget& card);
};

} // namespace tolvane
