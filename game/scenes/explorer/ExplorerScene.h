#pragma once

namespace engine {
class World;
}

namespace tolvane {

// The exploration's scene: the world to walk and fly over, the dragon with its stick and fly
// buttons, the follow camera, the energy and life bars, and the controller.
class ExplorerScene {
public:
    static void Register();
    static void Build(engine::World& world);
};

} // namespace tolvane
