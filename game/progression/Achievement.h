#pragma once
#include "game/economy/ResourceRequirement.h"
#include "game/progression/AchievementGrade.h"
#include "game/progression/AchievementId.h"
#include "game/progression/Stat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// One row of the achievement table: which counter, how far, what it pays.
struct Achievement {
    AchievementId id = AchievementId::EVOLUTION_FIRST_BABY;
    AchievementGrade grade = AchievementGrade::NONE;
    std::string title; // translation key
    std::string description; // translation key of a text with one placeholder for the threshold
    std::string iconPathName;
    std::vector<ResourceRequirement> reward;
    int32_t valueToAchieve = 0;
    std::string androidId; // the game services' identifier
    std::string iosId; // kept for the record format; never read
    Stat stat = Stat::RUNNER_SCORE;

    // From this many steps on, the game services count the achievement's progress step by
    // step (and a backlog of steps is kept for them); below it, it is only unlocked.
    static constexpr int32_t INCREMENTAL_FROM = 2;
    bool Incremental() const { return valueToAchieve >= INCREMENTAL_FROM; }
};

} // namespace tolvane
