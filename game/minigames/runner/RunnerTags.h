#pragma once
#include <string_view>

namespace tolvane {

// The object tags the runner's pieces find each other by.
struct RunnerTags {
    static constexpr std::string_view PLAYER = "RunnerPlayer";
    static constexpr std::string_view COIN = "RunnerCoin";
    static constexpr std::string_view OBSTACLE = "RunnerObstacle";
    static constexpr std::string_view HIGH_OBSTACLE = "RunnerHighObstacle";
    static constexpr std::string_view LOW_OBSTACLE = "RunnerLowObstacle";
    static constexpr std::string_view TIME_MANAGER = "RunnerTimeManager";
};

} // namespace tolvane
