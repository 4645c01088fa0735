/*
 * Holds the cave's treasure as a table of growing layouts and tells how high the gold lies at a
 * point of the floor. The table is built on the first call to Layouts and does not change
 * afterwards, so references into it stay valid. HeightAt works from a layout's mounds alone,
 * whatever is strewn over them.
 */
#include "game/scenes/cave/CaveHeaps.h"

#include <algorithm>

namespace tolvane {

const std::vector<CaveHeaps::Layout>& CaveHeaps::Layouts() {
    static const std::vector<Layout> layouts = [] {
        const Mound bed{0.0f, 0.0f, 4.2f, DRAGON_MOUND_HEIGHT};
        // Each richer layout adds to the one before it.
        const std::vector<std::vector<Mound>> added = {
            {},
            {{-4.6f, 1.8f, 1.4f, 0.45f}},
            {{4.2f, -1.6f, 2.2f, 0.9f}, {3.2f, 3.6f, 1.1f, 0.35f}},
            {{-4.8f, -3.4f, 3.0f, 1.6f}},
            {{5.4f, -5.2f, 3.6f, 2.3f}, {2.4f, 4.8f, 1.3f, 0.4f}},
            {{0.0f, -7.5f, 5.2f, 3.4f}},
            {{-7.6f, -6.4f, 4.2f, 3.0f}, {7.8f, -1.4f, 3.0f, 1.7f}},
            {{0.0f, -12.0f, 8.5f, 6.5f},
             {-9.0f, -0.6f, 3.2f, 1.6f},
             {9.5f, -8.0f, 4.4f, 3.8f},
             {5.0f, 5.4f, 1.8f, 0.6f}},
        };
        std::vector<Layout> out;
        std::vector<Mound> mounds;
        // The mounds carry over from pass to pass, so the bed, pushed at i = 1, stays first in
        // each later layout. Layout 7 ends with 14 mounds, 550 coins, 67 gems, 3 chests, 2 goblets
        // and 2 crowns.
        for (std::size_t i = 0; i < added.size(); ++i) {
            Layout l;
            if (i > 0) {
                if (i == 1) mounds.push_back(bed);
                mounds.insert(mounds.end(), added[i].begin(), added[i].end());
                l.mounds = mounds;
                l.coins = 60 + 70 * int(i);
                l.gems = 4 + 9 * int(i);
                l.chests = i >= 3 ? 1 + int(i >= 6) + int(i >= 7) : 0;
                l.goblets = i >= 4 ? 1 + int(i >= 7) : 0;
                l.crowns = i >= 5 ? 1 + int(i >= 7) : 0;
            }
            out.push_back(std::move(l));
        }
        return out;
    }();
    return layouts;
}

float CaveHeaps::HeightAt(const Layout& layout, float x, float z) {
    float h = 0.0f;
    for (const Mound& m : layout.mounds) {
        const float dx = x - m.x, dz = z - m.z;
        const float t = 1.0f - (dx * dx + dz * dz) / (m.radius * m.radius);
        // Overlapping domes take the higher one instead of adding up. Half a radius from the bed's
        // centre t is 0.75, so the gold is 0.825 high there.
        if (t > 0.0f) h = std::max(h, m.height * t);
    }
    return h;
}

} // namespace tolvane
