#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/IProductionItem.h"
#include "game/economy/Resource.h"

#include <string>

namespace tolvane {

// A production structure's clock: a unit of `resource` every productionTimeBase ms of real time,
// kept in the store (origin and count), so it goes on while the game is closed; tapping collects.
class ProductionItem : public engine::Component, public IProductionItem {
public:
    static constexpr const char* UPDATE = "ProductionItem.Update";

    std::string onCollectSound;
    Resource resource = Resource::APPLE;
    float collectionItemY = 0.0f;

    void Start() override;
    void OnDestroy() override;

    void SetItemId(const std::string& itemId) override;
    // A construction just completed: production starts now, keeping units stored before an upgrade.
    void Initialize(const std::string& itemId) override;
    void Collect() override;
    int32_t GetMaxProduction() override;
    int32_t GetProducedCollectables() override;
    void SetProducedCollectables(int32_t quantity) override;
    int64_t GetLastCollectTime() override;
    void ResetCollectTime() override;
    void SetLastCollectTime(int64_t time) override;
    void SetItemConfig(const BuildableItemConfig& config) override { itemConfig_ = config; }
    void SetReadyToCollectIndicator(const std::string& indicator) override { readyToCollectIndicator_ = indicator; }

    // Restarts the once-a-second update.
    void Reset();
    void UpdateProduction();
    void ShowIndicator();
    // A tap on the structure: collect, with its sound.
    void CollectByTap();

    BuildableItemIds itemId() const { return itemId_; }
    const BuildableItemConfig& itemConfig() const { return itemConfig_; }
    engine::GameObject* indicator() const { return collectionIndicator_.get(); }

private:
    void HideIndicator();
    BuildableItemIds itemId_ = BuildableItemIds::ITEM_001;
    BuildableItemConfig itemConfig_;
    std::string readyToCollectIndicator_;
    engine::WeakRef<engine::GameObject> collectionIndicator_;
};

} // namespace tolvane
