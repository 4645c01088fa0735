#pragma once
#include "engine/render/Color.h"
#include "game/building/BuildableItemIds.h"
#include "game/building/BuildableItemRequirements.h"
#include "game/core/AdditionalAction.h"
#include "game/pet/GameplayBasePanel.h"

#include <string>

namespace engine {
class Button;
class Label;
class Widget;
} // namespace engine

namespace tolvane {

// The construction site's panel: the time left, finishing now for diamonds, or for a video.
class ItemUnderConstructionTimer : public GameplayBasePanel {
public:
    static constexpr const char* TEMPLATE = "building/timerPanel";

    BuildableItemIds itemId = BuildableItemIds::ITEM_001;
    BuildableItemRequirements requirements;
    engine::Label* timerLabel = nullptr;
    engine::Label* timerTitleLabel = nullptr;
    engine::Label* diamondsCounter = nullptr;
    engine::Label* xSignCounter = nullptr;
    engine::Widget* buildWithDiamondsImage = nullptr;
    engine::Button* buildWithDiamonds = nullptr;
    engine::Button* buildWithVideo = nullptr;
    std::string successfulBuyClip = "building/buy";
    std::string notEnoughCurrencyClip = "building/noMoney";
    engine::Color redColor = engine::Color::FromRgb(0xFF0000);
    // Runs when the player closes the panel (the site shows its button again).
    AdditionalAction onClose;

    void Start() override;
    void UpdateTimer();
    void BuildWithDiamonds();
    void BuildWithVideoAd();
    void HandleAdReward() override;
    void Close();

private:
    void BuildUi();
    void RefreshPrice(int64_t remaining);
    bool rewarded_ = false;
};

} // namespace tolvane
