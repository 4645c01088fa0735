/*
 * Keeps the start type in TLMemory as a readable name rather than a number; reading treats
 * everything except FIRST_RUN as RESET.
 */
#include "game/minigames/runner/RunnerMemory.h"

#include "game/core/TLMemory.h"

namespace tolvane {

RunnerStartType RunnerMemory::GetStartType() {
    return TLMemory::getString(MEM_START_TYPE, "RESET") == "FIRST_RUN" ? RunnerStartType::FIRST_RUN
                                                                       : RunnerStartType::RESET;
}

void RunnerMemory::SetStartType(RunnerStartType type) {
    TLMemory::setString(MEM_START_TYPE, type == RunnerStartType::FIRST_RUN ? "FIRST_RUN" : "RESET");
}

} // namespace tolvane
