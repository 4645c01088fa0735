#pragma once
#include "game/core/AdditionalAction.h"
#include "game/pet/GameplayBasePanel.h"

namespace tolvane {

// The diamonds market: a video that pays 3 diamonds, beside the diamonds the player owns.
class BlackMarket : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "ui/blackMarket";
    static constexpr const char* NAME = "BlackMarketPanel";

    void AddAction(AdditionalAction action) { additionalAction_ = std::move(action); }
    // Runs the closing action once and closes the panel.
    void ClosePanel();
    // A watched video: 3 diamonds through the granter.
    void HandleAdReward() override;

    void Start() override;

private:
    AdditionalAction additionalAction_;
    bool closed_ = false;
};

} // namespace tolvane
