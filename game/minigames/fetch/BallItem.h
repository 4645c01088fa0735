#pragma once
#include "game/economy/ResourceRequirement.h"
#include "game/minigames/fetch/Balls.h"

#include <cstdint>
#include <string>

namespace tolvane {

// One ball on the ball shop's shelf: its name (a text key), picture, price and the trainer level
// that unlocks it; `bought` offers it as owned from the start.
struct BallItem {
    std::string name;
    std::string image;
    bool bought = false;
    Balls ballType = Balls::BASIC;
    ResourceRequirement prize;
    int32_t requiredTrainerLevel = 0;
};

} // namespace tolvane
