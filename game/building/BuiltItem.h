#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemConfig.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItems.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

class IBuiltItem;
class IFunctionalItem;
class IProductionItem;

// The finished structure on a slot: draws the model of its level, hands the slot to the model's
// behaviour, and offers its properties panel while the dragon stands by it.
class BuiltItem : public engine::Component {
public:
    std::vector<std::string> assetsToDisplay; // one model per level; level L shows L − 1
    std::string activationButton;
    std::string itemPropertiesPanel;
    std::string readyToCollectIndicator;
    std::string onOpenPropertiesPanelSound = "building/openPanel";
    std::string onEnterSound = "building/enter";
    std::string onCollectSound = "building/collect";

    engine::WeakRef<engine::GameObject> stubItem;
    BuildableItemIds itemId = BuildableItemIds::ITEM_001;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnObjectEnter(engine::GameObject& other);
    void OnObjectExit(engine::GameObject& other);

    void ShowActivationButton();
    void ShowPropertiesPanel();
    void ShowDecorationPropertiesPanel();
    void ShowFunctionalPropertiesPanel();
    void HidePropertiesPanel();
    void HideActivationButton();
    void PlaySound(const std::string& clip);

    // The model index for a level: L − 1, 0 below level 1, the last model beyond the list.
    static size_t ModelIndex(int32_t level, size_t models);

    // The behaviours of the shown model (nullptr when it has none of that kind).
    IProductionItem* Production() const;
    IFunctionalItem* Functional() const;
    engine::GameObject* Model() const { return instantiatedItem_.get(); }
    int64_t creationTime() const { return creationTime_; }
    BuildableItems buildableItem() const { return buildableItem_; }

private:
    void OpenPanel();
    template <class T> T* Behaviour() const;
    int64_t creationTime_ = 0;
    BuildableItems buildableItem_ = BuildableItems::NONE;
    BuildableItemConfig config_;
    engine::WeakRef<engine::GameObject> instancePropertiesPanel_, instantiatedActivationButton_, instantiatedItem_;
};

} // namespace tolvane
