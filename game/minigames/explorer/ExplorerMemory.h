#pragma once
#include "game/minigames/explorer/ExplorerState.h"

#include <string_view>

namespace tolvane {

// The exploration's stored state.
class ExplorerMemory {
public:
    static constexpr std::string_view STATE = "explorer-mem-state";

    static void SaveState(ExplorerState state);
    // A missing or unknown name reads as REGULAR.
    static ExplorerState LoadState();
};

} // namespace tolvane
