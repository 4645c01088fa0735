#pragma once
#include "game/core/AdditionalAction.h"
#include "game/economy/AdPanel.h"
#include "game/minigames/runner/UpgradeListItem.h"

#include <memory>
#include <vector>

namespace engine {
class Label;
class Widget;
}

namespace tolvane {

// The upgrades shop over the runner's menu: the video row, then one row per upgrade; the rows
// follow the player's runner coins as they change.
class UpgradesShop : public AdPanel {
public:
    AdditionalAction additionalAction;
    int32_t runnerCoins = 0;
    UpgradeType upgradesOfType = UpgradeType::RUNNER;
    engine::Widget* listContent = nullptr;
    engine::Label* coinsLabel = nullptr;

    void Start() override;
    void Update() override;
    void HandleAdReward() override;
    void ClosePanel();
    void AddAction(AdditionalAction action) { additionalAction = std::move(action); }
    void DebugAddCoins();

    const std::vector<std::unique_ptr<UpgradeListItem>>& rows() const { return rows_; }

private:
    void ShowCoins();
    std::vector<std::unique_ptr<UpgradeListItem>> rows_;
};

} // namespace tolvane
