#pragma once
#include "game/progression/AchievementId.h"

#include <string>
#include <string_view>

namespace tolvane {

// The achieved flags, one stored boolean per achievement.
class AchievementsMemory {
public:
    static constexpr std::string_view ACHIEVEMENT_MEM = "tl2XXachiev-mem-13279901-XX-";

    static bool IsAchieved(AchievementId id);
    static void Achieve(AchievementId id);
    static void Reset();
    static void Reset(AchievementId id);
    static std::string Key(AchievementId id);
};

} // namespace tolvane
