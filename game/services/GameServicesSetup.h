#pragma once
#include "game/services/LocalGameServices.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace tolvane {

// Builds the game's services client: what is registered with it (the fifty
// achievements, the eight leaderboards) and where its data lives.
class GameServicesSetup {
public:
    // The achievements as the services know them: incremental ones count in the
    // same steps the game sends (tens for the reduced counters).
    static std::vector<LocalGameServices::AchievementDefinition> AchievementDefinitions();
    static std::vector<std::string> LeaderboardDefinitions();
    // The local services beside `storePath`; `available` false answers like a device without them.
    static std::unique_ptr<LocalGameServices> Create(const std::filesystem::path& storePath, bool available);
};

} // namespace tolvane
