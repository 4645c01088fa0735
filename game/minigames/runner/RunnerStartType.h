#pragma once
#include <cstdint>

namespace tolvane {

// How the next run starts: from the menu with the help panel, or again at once.
enum class RunnerStartType : int32_t { RESET = 0, FIRST_RUN = 1 };

} // namespace tolvane
