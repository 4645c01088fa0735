#pragma once
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemConfig.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItems.h"
#include "game/core/AdditionalAction.h"
#include "game/pet/GameplayBasePanel.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class Panel;
class Widget;
} // namespace engine

namespace tolvane {

class TrainerLock;

// A kind's price and construction time for its next build from the slot's level: the first build
// on an empty slot, an upgrade of a finished structure. Its button pays and starts the work.
class ItemRequirementsPanel : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "building/requirementsPanel";
    // The width of the row of cost tiles.
    static constexpr float ROW_WIDTH = 800;

    AdditionalAction onBuildButtonAction;
    AdditionalAction onLevelUpButtonAction;
    AdditionalAction onCloseButtonAction;
    BuildableItemConfig itemConfig;
    BuildableItemRequirements requirements;
    BuildableItems buildableItem = BuildableItems::NONE;
    BuildableItemIds itemId = BuildableItemIds::ITEM_001;
    std::string itemSprite;
    std::string itemName;
    engine::WeakRef<engine::GameObject> itemToBuildContainer;

    TrainerLock* trainerLock = nullptr;
    engine::Widget* requirementResourcesList = nullptr;
    engine::Button* buildButtonImage = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* purposeLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* timeLabel = nullptr;

    void Start() override;
    void HandleAdReward() override {}
    // The build (or upgrade) button.
    void Build();
    void ClosePanel();

    // The price the button charges: the table's at level 0, level-scaled after.
    std::vector<ResourceRequirement> Price() const;

private:
    void BuildUi();
    int32_t level_ = 0;
};

} // namespace tolvane
