#include "game/services/GameServicesSetup.h"

#include "game/progression/Achievements.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/services/LeaderboardIds.h"

namespace tolvane {

std::vector<LocalGameServices::AchievementDefinition> GameServicesSetup::AchievementDefinitions() {
    std::vector<LocalGameServices::AchievementDefinition> out;
    for (const Achievement& a : Achievements::GetAchievements()) {
        const int32_t steps = a.valueToAchieve > 1 ? AchievementsUnlocker::AdjustValue(a.stat, a.valueToAchieve) : 0;
        out.push_back({a.androidId, steps});
    }
    return out;
}

std::vector<std::string> GameServicesSetup::LeaderboardDefinitions() {
    return {LeaderboardIds::ALL.begin(), LeaderboardIds::ALL.end()};
}

std::unique_ptr<LocalGameServices> GameServicesSetup::Create(const std::filesystem::path& storePath, bool available) {
    return std::make_unique<LocalGameServices>(LocalGameServices::FolderBesideStore(storePath), available,
                                               AchievementDefinitions(), LeaderboardDefinitions());
}

} // namespace tolvane
