#pragma once
#include <cstdint>

namespace tolvane {

// The kinds of obstacle a slot on a tile may hold: a block to go around (VERTICAL, DOUBLE),
// a bar to slide under (HIGH) and a hurdle to fly over (LOW).
enum class RunnerObstacleType : int32_t { VERTICAL = 0, HIGH = 1, LOW = 2, DOUBLE = 3 };

} // namespace tolvane
