#pragma once

namespace tolvane {

// Everything the game registers with the engine before a run starts: its scenes,
// templates, command-line options and scenario commands. Called once by main().
class GameSetup {
public:
    static void Register();
};

} // namespace tolvane
