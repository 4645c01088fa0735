#pragma once
#include "game/care/Elements.h"
#include "game/economy/TlReward.h"
#include "game/minigames/arena/Enemies.h"

#include <cstdint>
#include <string>

namespace tolvane {

// One monster of the ladder as a battle fights it: its stats, clock, element, kind and reward.
struct Enemy {
    int32_t enemyNr = 0;
    std::string name;
    int32_t atk = 0;
    int32_t def = 0;
    int32_t movePerTurns = 0;
    int32_t health = 0;
    int64_t atkDelayInMilis = 0;
    Elements element = Elements::NONE;
    Enemies enemyType = Enemies::SKELETON;
    TlReward reward;
};

} // namespace tolvane
