#pragma once
#include "game/progression/AchievementId.h"

#include <vector>

namespace tolvane {

// The scene's achievements service: announces freshly unlocked achievements, in order.
class AchievementNotifier {
public:
    virtual ~AchievementNotifier() = default;
    virtual void ShowAchievementNotifications(const std::vector<AchievementId>& unlocked) = 0;
};

} // namespace tolvane
