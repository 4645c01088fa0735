#pragma once
#include <cstdint>

namespace tolvane {

// What the home scene is doing: the plain pet view, the exploration walk on the map, or a ball game.
enum class GameMode : int32_t {
    REGULAR = 0,
    EXPLORATION = 1,
    BALL_FETCHING = 2,
};

} // namespace tolvane
