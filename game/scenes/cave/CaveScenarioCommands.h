#pragma once

namespace tolvane {

// Scenario commands for the treasure cave: `cave tap-dragon` throws at the dragon as a finger would,
// `cave expect-dragon STATE` checks what the dragon plays or is about to play.
class CaveScenarioCommands {
public:
    static void Register();
};

} // namespace tolvane
