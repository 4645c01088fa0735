#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
}

namespace tolvane {

// The runner's menu: run, the upgrades shop, the achievements, home; the best score beneath.
class RunnerMainMenu : public engine::Component {
public:
    static constexpr const char* UPGRADES_PANEL = "RunnerUpgradesPanel";
    static constexpr int32_t DEBUG_COINS = 1000;
    std::string upgradesShopPrefab;

    void ToGame();
    void OpenUpgradesShop();
    void OpenAchievements();
    void ExitGame();
    void OnBackKey();
    void DebugAddCoins();
};

// Shows the best final score, kept up to date.
class RunnerBestScore : public engine::Component {
public:
    engine::Label* label = nullptr;
    void Update() override;

private:
    int32_t shown_ = -1;
};

} // namespace tolvane
