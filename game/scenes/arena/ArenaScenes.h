#pragma once

namespace tolvane {

// The arena's two scenes: the menu with the monster grid, and the battle.
class ArenaScenes {
public:
    static void Register();
};

} // namespace tolvane
