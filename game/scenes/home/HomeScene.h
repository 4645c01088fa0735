#pragma once

namespace engine {
class World;
}

namespace tolvane {

// The home scene ("GameRegular"): the dragon's clearing with its lake, forests, cauldron, shop,
// ball field and building slots, the dragon itself, the three cameras and the scene's controller.
class HomeScene {
public:
    static void Register();
    static void Build(engine::World& world);
};

} // namespace tolvane
