#pragma once

namespace tolvane {

// The physics layers the game's ray casts look at.
class Layers {
public:
    static constexpr int TERRAIN = 9;
    static constexpr int COLLECTABLES = 12;

    // The ray-cast mask of one layer (layer 9 is mask 512).
    static constexpr unsigned Mask(int layer) { return 1u << unsigned(layer); }
};

} // namespace tolvane
