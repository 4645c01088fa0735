#pragma once
#include <cstdint>

namespace tolvane {

// Where a battle (or an exploration) stands: the pause and result panels read and set it.
enum class GameState : int32_t { READY_TO_START = 0, STARTED = 1, PAUSED = 2, FINISHED = 3 };

} // namespace tolvane
