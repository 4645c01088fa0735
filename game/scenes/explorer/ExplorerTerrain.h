#pragma once
#include <glm/vec2.hpp>

namespace tolvane {

// The shape of the exploration's world: a green plateau round the start, rolling hills, a lake
// with a beach, and mountains closing the world in.
class ExplorerTerrain {
public:
    static constexpr float SIZE = 360.0f; // x and z, centred on the origin
    static constexpr float CELL = 4.0f;
    static constexpr float WATER_LEVEL = 18.0f;
    static constexpr glm::vec2 LAKE{70.0f, 60.0f};
    static constexpr float LAKE_RADIUS = 42.0f;

    static float HeightAt(float x, float z);
    // 0 on dry land, up to 1 in the middle of the lake.
    static float LakeFactor(float x, float z);
};

} // namespace tolvane
