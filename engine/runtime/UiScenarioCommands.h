#pragma once

namespace engine {

// The scenario commands that play a player's fingers and keyboard against the interface and the scene:
// tap, tap-object, tap-button, flick, drag, pinch, type, key and expect-text (canvas coordinates, 1080 x 1920).
class UiScenarioCommands {
public:
    // Safe to call more than once.
    static void Register();
};

} // namespace engine
