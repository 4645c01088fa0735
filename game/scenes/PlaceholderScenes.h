#pragma once

namespace tolvane {

// Stand-in scenes so every scene name can be loaded (headless runs, scenarios)
// before the real scenes exist: each holds one object named after its scene.
class PlaceholderScenes {
public:
    // Registers a builder for every scene name that has none yet.
    static void Register();
};

} // namespace tolvane
