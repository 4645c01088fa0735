#pragma once
#include <cstdint>

namespace tolvane {

// A flick's way on the board (up is towards row 0).
enum class Direction : int32_t { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3 };

} // namespace tolvane
