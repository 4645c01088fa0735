#pragma once

namespace tolvane {

// Scenario commands for the home scene: its look and cameras, its mode, the back key, taps on the
// ground, and checks of where things are and how many there are.
class HomeScenarioCommands {
public:
    static void Register();
};

} // namespace tolvane
