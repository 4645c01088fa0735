#pragma once
#include "game/minigames/arena/BattleResult.h"

namespace tolvane {

// The ways out of a battle: back to the monster grid, or back to the exploration with the result.
class ArenaReturn {
public:
    // Set when the menu should open on the monster grid (coming back from a battle).
    static bool isGettingBackFromArena;
    static void ToGrid();
    // Clears the battle's keys, stores the result and the exploration's state, and fades there.
    static void ToExploration(BattleResult result);
};

} // namespace tolvane
