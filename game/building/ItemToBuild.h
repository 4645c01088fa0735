#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemConfig.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItems.h"

#include <string>

namespace tolvane {

// A kind's structure on one slot: decides from the record whether to show the chosen kind, its
// construction site or the finished structure, runs the construction clock and completes it.
class ItemToBuild : public engine::Component {
public:
    static constexpr float CHECK_FIRST = 1.0f, CHECK_PERIOD = 5.0f;
    static constexpr float SHOW_BUILT_AFTER = 2.5f, INITIALIZE_AFTER = 0.25f, DONE_EFFECT_LIFETIME = 10.0f;

    BuildableItemIds itemId = BuildableItemIds::ITEM_001;
    engine::WeakRef<engine::GameObject> stubItem;
    bool isItemAlwaysBuilt = false;
    std::string toBuildItem;
    std::string itemUnderConstruction;
    std::string builtItem;
    std::string constructionDoneEffect;
    std::string underConstructionEffect;
    std::string soundConstructionDone;

    void Start() override;
    // Starts building this slot now and shows the site.
    void BuildItem();

    bool isBuilt() const { return isBuilt_; }
    bool isUnderConstruction() const { return isUnderConstruction_; }
    engine::GameObject* displayedItem() const { return item_.get(); }

    // The share of the construction still to go, in percent, for the site's gauge.
    static int64_t RemainingPercent(int64_t remaining, const BuildableItemRequirements& requirements, int32_t level);

private:
    void ContinueConstruction();
    void CheckConstruction();
    void CompleteConstruction();
    void ShowBuilt();
    void Replace(const std::string& model);
    BuildableItems buildableItem_ = BuildableItems::NONE;
    BuildableItemConfig config_;
    bool isBuilt_ = false;
    bool isUnderConstruction_ = false;
    engine::WeakRef<engine::GameObject> item_, underConstructionFx_, doneFx_;
};

} // namespace tolvane
