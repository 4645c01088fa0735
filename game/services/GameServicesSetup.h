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

    // Registers `--services on|off` and the scenario commands `services` and `stat`.
    static void Register();
    // After the command line is parsed and the store is open: makes the run's services
    // and hands them to the game. False (with *error) for a `--services` value other than on/off.
    static bool Start(const std::filesystem::path& storePath, std::string* error);
    // The end of the run: the game lets go of its services.
    static void Stop();
    // The run's services (nullptr before Start and after Stop).
    static LocalGameServices* Current();
};

} // namespace tolvane
