/*
 * Queues unlocked ids and shows them one at a time from Update, creating a banner for each once
 * the delay has passed on unscaled time.
 */
#include "game/progression/AchievementsService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/progression/AchievementList.h"
#include "game/progression/AchievementNotification.h"
#include "game/progression/Achievements.h"

namespace tolvane {

void AchievementsService::ShowAchievementNotifications(const std::vector<AchievementId>& unlocked) {
    // Restarts only for an empty queue, so later unlocks don't postpone a banner already waiting.
    if (queue_.empty()) timer_.Restart();
    queue_.insert(queue_.end(), unlocked.begin(), unlocked.end());
}

void AchievementsService::Update() {
    if (queue_.empty()) return;
    timer_.Advance(engine::Time::unscaledDeltaTime());
    while (!queue_.empty() && timer_.Passed(DELAY_SECONDS)) {
        // With a positive delay this ends the loop after one banner, even when a long frame covers
        // several delays.
        timer_.Restart();
        const AchievementId id = queue_.front();
        queue_.pop_front();
        engine::GameObject* banner = world().Instantiate(achievementNotification);
        if (!banner) continue;
        if (auto* n = banner->GetComponentInChildren<AchievementNotification>())
            n->SetDescription(AchievementList::AsDescription(Achievements::GetAchievement(id)));
    }
}

} // namespace tolvane
