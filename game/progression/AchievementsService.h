#pragma once
#include "engine/core/Component.h"
#include "game/core/RealTimer.h"
#include "game/progression/AchievementNotifier.h"

#include <deque>
#include <string>

namespace tolvane {

// The scene's achievements service (on the object tagged "AchievementsService"):
// announces unlocked achievements one a second, the first a second after the
// unlock. It waits in real time, so banners still appear while a result panel
// has stopped game time.
class AchievementsService : public engine::Component, public AchievementNotifier {
public:
    static constexpr float DELAY_SECONDS = 1.0f;

    // Template of the banner; it must carry an AchievementNotification.
    std::string achievementNotification = "ui/achievementNotification";

    void ShowAchievementNotifications(const std::vector<AchievementId>& unlocked) override;
    size_t waiting() const { return queue_.size(); }

    void Update() override;

private:
    std::deque<AchievementId> queue_;
    RealTimer timer_;
};

} // namespace tolvane
