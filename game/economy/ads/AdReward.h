#pragma once
#include <string>

namespace tolvane {

// The reward a rewarded advertisement says the player earned (the game ignores its amount).
struct AdReward {
    double amount = 0.0;
    std::string type;
};

} // namespace tolvane
