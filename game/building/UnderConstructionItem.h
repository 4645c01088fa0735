#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItemRequirements.h"

#include <cstdint>
#include <string>

namespace tolvane {

// The construction site: its model, the rising progress gauge above it, and the button that opens
// the timer panel while something stands on it.
class UnderConstructionItem : public engine::Component {
public:
    static constexpr int64_t VISIT_THROTTLE_MS = 25;

    std::string progressBar;
    float progressShiftY = 2.0f;
    std::string assetToDisplay;
    std::string activationButton;
    std::string underConstructionTimerPanel;
    std::string soundConstruction;
    BuildableItemRequirements requirements;
    BuildableItemIds itemId = BuildableItemIds::ITEM_001;
    int64_t lastVisitTimestamp = 0;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnObjectEnter();
    void OnObjectExit();
    void OpenTimerPanel();
    // The remaining share in percent (the gauge fills as it falls).
    void SetProgress(float remainingPercent);

private:
    void ShowActivationButton();
    engine::WeakRef<engine::GameObject> gauge_, button_, panel_;
    float pendingProgress_ = -1.0f;
};

} // namespace tolvane
