#pragma once
#include "game/minigames/runner/RunnerStartType.h"

#include <string_view>

namespace tolvane {

// The one thing the runner's flow keeps of its own: how the next run starts.
class RunnerMemory {
public:
    static constexpr std::string_view MEM_START_TYPE = "runnerXXmem-start-type";

    // RESET when nothing (or no known name) is stored.
    static RunnerStartType GetStartType();
    static void SetStartType(RunnerStartType type);
};

} // namespace tolvane
