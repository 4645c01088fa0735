#pragma once

namespace tolvane {

// Stand-in scenes so every scene name can be loaded (headless runs, scenarios)
// before the real scenes exist: each holds one object named after its scene, says
// "coming soon" and leads back where the player came from. The game's buttons never
// open one: TlSceneManager counts them as not built.
class PlaceholderScenes {
public:
    // Registers a stand-in for every scene name that has no builder yet.
    static void Register();
};

} // namespace tolvane
