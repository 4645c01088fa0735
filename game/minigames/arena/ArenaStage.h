#pragma once
#include "game/economy/TlReward.h"
#include "game/minigames/arena/Enemy.h"

#include <cstdint>
#include <vector>

namespace tolvane {

// A ladder of monsters with the stage's own reward.
struct ArenaStage {
    int32_t number = 0;
    std::vector<Enemy> enemies;
    TlReward reward;
};

} // namespace tolvane
