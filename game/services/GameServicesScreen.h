#pragma once
#include <cstdint>

namespace tolvane {

// The services' own screens the game asks for; the local services draw them with the game's UI.
enum class GameServicesScreen : int32_t {
    Achievements = 0,
    Leaderboard = 1,
    Leaderboards = 2,
    SavedGames = 3,
};

} // namespace tolvane
