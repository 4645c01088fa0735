#pragma once
#include "game/economy/AdPanel.h"
#include "game/economy/TlReward.h"
#include "game/minigames/arena/BattleResult.h"

#include <string_view>

namespace engine {
class World;
}

namespace tolvane {

// The panel at the end of a battle: won or lost, what it earned, and the ways on (the monster
// grid, the next monster or the same one again; back to the exploration in its mode). Its video
// pays three times the monster's coins and experience once, then leads to the grid.
class BattleResultPanelHandler : public AdPanel {
public:
    static constexpr std::string_view NAME = "BattleResultPanel";

    static BattleResultPanelHandler* Open(engine::World& world, BattleResult result, const TlReward& reward);

    void HandleMenuButton();
    void HandleNextButton();
    void HandleContinueButton();
    void HandleBackKey();
    void HandleAdReward() override;
    void Update() override;

    BattleResult result = BattleResult::WON;
    TlReward reward;

private:
    bool leaving_ = false;
    bool videoPaid_ = false;
};

} // namespace tolvane
