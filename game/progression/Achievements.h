#pragma once
#include "game/progression/Achievement.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tolvane {

// The fixed table of fifty achievements. Checks, the backlog synchronisation and
// the panel walk it in its row order, which is not the identifier order.
class Achievements {
public:
    static const std::vector<Achievement>& GetAchievements();
    static const Achievement& GetAchievement(AchievementId id);
    // The border image of a grade; none for NONE.
    static std::optional<std::string_view> GetAchievementGradeBorder(AchievementGrade grade);
};

} // namespace tolvane
