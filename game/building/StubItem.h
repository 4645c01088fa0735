#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemConfig.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/ItemConfig.h"
#include "game/building/ItemToBuildConfig.h"
#include "game/pet/Tappable.h"

#include <string>
#include <vector>

namespace tolvane {

// One building slot of the home: shows the empty plot or the structure its record names, offers
// the list of kinds while the dragon stands on an empty plot, and demolishes on confirmation.
class StubItem : public engine::Component, public Tappable {
public:
    BuildableItemIds itemId = BuildableItemIds::ITEM_001;
    std::vector<ItemToBuildConfig> itemsToBuildConfig;
    std::string itemsList;
    std::string assetToDisplay;
    std::string activationButton;
    std::string hightlightCircle;
    std::string destroyItemEffect;
    std::string tutorial;
    bool hasAlwaysBuiltItem = false;
    std::string destroyItemSound;
    std::string soundFlipPaper;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnObjectEnter(engine::GameObject& other);
    void OnObjectExit(engine::GameObject& other);
    // A tap on the slot (its zone covers the structure) collects what the structure made.
    void OnTapped() override;

    // The player paid for a first build of `kind`.
    void BuildItem(BuildableItems kind);
    // Re-reads the record and redraws.
    void UpdateItem();
    // The confirmed demolition.
    void DestroyItem();
    std::vector<ItemConfig> GetItemsConfig() const;
    void ShowItemsList();
    void ShowActivationButton();

    BuildableItems buildableItem() const { return buildableItem_; }
    const BuildableItemConfig& config() const { return config_; }
    engine::GameObject* displayedItem() const { return item_.get(); }

private:
    void Redraw();
    void CloseOffers();
    BuildableItems buildableItem_ = BuildableItems::NONE;
    BuildableItemConfig config_;
    engine::WeakRef<engine::GameObject> item_, highlight_, listPanel_, button_, effect_;
    bool dragonInside_ = false;
};

} // namespace tolvane
