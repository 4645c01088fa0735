#pragma once
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItems.h"
#include "game/core/AdditionalAction.h"
#include "game/pet/GameplayBasePanel.h"

#include <string>

namespace engine {
class Button;
class Label;
class Panel;
} // namespace engine

namespace tolvane {

// What the three properties panels of a finished structure share: its name, purpose and level,
// the upgrade (while below the kind's highest level) and the demolition behind its confirmation.
class ItemPropertiesPanelBase : public GameplayBasePanel {
public:
    BuildableItems buildableItem = BuildableItems::NONE;
    BuildableItemIds itemId = BuildableItemIds::ITEM_001;
    engine::WeakRef<engine::GameObject> stubItem;
    engine::WeakRef<engine::GameObject> builtItem;
    AdditionalAction showActivationButton;
    AdditionalAction showPropertiesPanel;
    AdditionalAction onEnterButton;
    std::string onCollectSound;
    std::string destroyPanel;
    std::string levelUpPanel;
    engine::Label* nameLabel = nullptr;
    engine::Label* typeLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Button* levelUpButton = nullptr;

    void Start() override;
    void OnDestroy() override;
    void HandleAdReward() override {}

    void Close();
    void LevelUp();
    void Demolish();

protected:
    // The part between the title and the buttons (production figures, the enter button).
    virtual void BuildBody(engine::Panel& card) {}
    // The production and decoration panels show the level; the functional one does not.
    virtual bool ShowsLevel() const { return true; }
    // The demolition is confirmed: the record is cleared and the panels close.
    virtual void CloseAfterDemolition();

private:
    engine::WeakRef<engine::GameObject> destroyPanel_;
};

} // namespace tolvane
