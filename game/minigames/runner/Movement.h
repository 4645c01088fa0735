#pragma once
#include <cstdint>

namespace tolvane {

// What a swipe asks of the runner: a lane change, flying up or sliding.
enum class Movement : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, Nothing = 4 };

} // namespace tolvane
