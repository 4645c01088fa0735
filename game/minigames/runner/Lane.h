#pragma once
#include <cstdint>

namespace tolvane {

// The three lanes of the runner's track, left to right.
enum class Lane : int32_t { LEFT = 0, CENTER = 1, RIGHT = 2 };

} // namespace tolvane
