#pragma once
#include "game/economy/ResourceRequirement.h"
#include "game/progression/AchievementGrade.h"
#include "game/progression/AchievementId.h"
#include "game/progression/Stat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane {

// An achievement as the player reads it: texts translated, the threshold filled in.
// The icon stays a name; the list item loads the picture.
struct AchievementDescription {
    AchievementId id = AchievementId::EVOLUTION_FIRST_BABY;
    AchievementGrade grade = AchievementGrade::NONE;
    std::string title;
    std::string description;
    std::string iconSprite;
    std::vector<ResourceRequirement> reward;
    int32_t valueToAchieve = 0;
    std::string androidId;
    std::string iosId;
    Stat stat = Stat::RUNNER_SCORE;
};

} // namespace tolvane
