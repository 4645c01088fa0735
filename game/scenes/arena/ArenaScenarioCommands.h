#pragma once
#include <cstdint>

namespace tolvane {

// Scenario commands for the arena: fixed dice for the board, and a player's fingers on the first
// possible move (`arena seed N`, `arena tap-hint`, `arena flick-hint`, `arena wait-turn`).
class ArenaScenarioCommands {
public:
    static void Register();
    // The dice the next battle starts with (0: the wall clock's).
    static uint32_t Seed();
};

} // namespace tolvane
