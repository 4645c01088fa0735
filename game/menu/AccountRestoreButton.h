#pragma once

namespace engine {
class World;
}

namespace tolvane {

// The account section's "bring back my old dragon": shown until an import has been done;
// over an existing dragon it warns first that the dragon will be replaced.
class AccountRestoreButton {
public:
    static bool IsShown();
    static void RestoreDragon(engine::World& world);
};

} // namespace tolvane
