#pragma once

namespace engine {
class World;
}

namespace tolvane {

// The home scene's HUD as scene content: the need bars, the action panels of every mode, the
// time-acceleration and evolution buttons, all wired to UIGame.
class HomeHud {
public:
    static void Build(engine::World& world);
    // Adds the HUD to the home scene's builder (call after the home scene has registered).
    static void Attach();
};

} // namespace tolvane
