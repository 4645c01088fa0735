#pragma once
#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace tolvane {

// The cave's heaps of treasure as data: for each layout, the mounds of gold (a dome each) and how
// much lies scattered on them. Layout 0 is the bare floor; every other layout keeps the mound the
// dragon lies on, at the same height, and adds more and bigger heaps around and behind it.
struct CaveHeaps {
    // One dome of gold: its centre on the floor, its radius and height.
    struct Mound {
        float x, z, radius, height;
    };
    // One layout: its mounds, the coins and gems strewn over them, and the chests, goblets and crowns.
    struct Layout {
        std::vector<Mound> mounds;
        int coins = 0;
        int gems = 0;
        int chests = 0;
        int goblets = 0;
        int crowns = 0;
    };

    // Where the dragon lies: the top of the middle mound.
    static constexpr float DRAGON_MOUND_HEIGHT = 1.1f;

    static const std::vector<Layout>& Layouts();
    // The height of a layout's gold at a point of the floor (0 where there is none).
    static float HeightAt(const Layout& layout, float x, float z);
};

} // namespace tolvane
