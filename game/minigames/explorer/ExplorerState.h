#pragma once
#include <cstdint>

namespace tolvane {

// How the exploration scene is entered: fresh, or coming back from a battle. Stored by name.
enum class ExplorerState : int32_t { REGULAR = 0, ARENA = 1 };

} // namespace tolvane
