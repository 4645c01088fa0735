/*
 * Computes ground height and lake depth directly from the layout at any point, with no stored
 * grid. HeightAt applies its layers in a fixed order: ripples, hills, flats, then lakes, so a
 * later layer overrides an earlier one and a flat cannot fill in a lake. The layout is held by
 * pointer and must outlive this object.
 */
#include "game/scenes/home/HomeTerrain.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {
// Eases from 0 to 1 with level ends; the clamp makes inputs outside that range safe to pass, and
// 0.25 gives about 0.156.
float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}
} // namespace

float HomeTerrain::LakeDepthFactor(float x, float z) const {
    float most = 0.0f;
    for (const HomeLayout::Lake& k : layout_->lakes) {
        const float dx = (x - k.centre.x) / k.radius.x;
        const float dz = (z - k.centre.y) / k.radius.y;
        const float e = std::sqrt(dx * dx + dz * dz);
        // The factor is 1 at the centre, 0.5 at e = 0.65 and 0 from e = 1.3 outwards. Where lakes
        // overlap, the deepest wins.
        most = std::max(most, 1.0f - Smooth(e / 1.3f));
    }
    return most;
}

float HomeTerrain::HeightAt(float x, float z) const {
    const HomeLayout& l = *layout_;
    // Rolling hills: soft bumps plus a gentle ripple.
    float h = l.noise * (std::sin(x * 0.031f) * std::cos(z * 0.027f) + 0.5f * std::sin(x * 0.073f + z * 0.052f));
    for (const HomeLayout::Hill& hill : l.hills) {
        const float d = std::hypot(x - hill.centre.x, z - hill.centre.y) / hill.radius;
        if (d < 1.0f) h += hill.height * Smooth(1.0f - d);
    }
    // Flats pull the ground to their height, softly at their rim.
    for (const HomeLayout::Flat& f : l.flats) {
        const float d = std::hypot(x - f.centre.x, z - f.centre.y);
        // Inside the radius the argument is negative and clamps to 0, so the weight is 1 and the
        // ground is exactly the flat's height. Halfway across the blend it is 0.5. The blend width
        // must be above zero.
        const float w = 1.0f - Smooth((d - f.radius) / f.blend);
        h += (f.height - h) * w;
    }
    // Lakes dig their hollow.
    for (const HomeLayout::Lake& k : l.lakes) {
        const float dx = (x - k.centre.x) / k.radius.x;
        const float dz = (z - k.centre.y) / k.radius.y;
        const float e = std::sqrt(dx * dx + dz * dz);
        if (e < 1.3f) {
            const float bottom = -k.depth * (1.0f - Smooth(e / 1.3f));
            // Up to e = 0.9 the old height is dropped entirely, so a lake of depth 2 has its
            // centre at -2 whatever hill was there. The min ensures that digging never raises the
            // ground.
            h = std::min(h, h * Smooth((e - 0.9f) / 0.4f) + bottom);
        }
    }
    return h;
}

} // namespace tolvane
