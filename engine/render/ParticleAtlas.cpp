/*
 * Paints the particle sprites by formula into one row of square cells and tells where each sprite
 * lies in it. Build samples Shape at the pixel centres of a cell and stores the result as alpha
 * over white, so colour can come from the particles' vertices. Build and UvRect must agree on the
 * order of the cells.
 */
#include "engine/render/ParticleAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Smoothstep: 0 up to e0, 1 from e1 on, with a flat slope at both ends so that edges show no
// crease. The two limits must differ.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Alpha of each sprite at a point of its cell, coordinates -1..1.
float Shape(ParticleSprite sprite, float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    switch (sprite) {
    case ParticleSprite::SoftDot: {
        const float core = 1.0f - Smooth(0.0f, 1.0f, r);
        // Squaring pulls the brightness towards the middle: halfway out the fade is 0.5 and the
        // alpha 0.25.
        return core * core;
    }
    case ParticleSprite::Sparkle: {
        // A four-pointed star with a glowing centre.
        const float ax = std::fabs(x), ay = std::fabs(y);
        // The first product is the vertical arm, thin in x and fading along y; the second is the
        // same with the axes swapped. They add up where they cross, hence the clamp below.
        const float arms = std::max(1.0f - Smooth(0.0f, 0.08f, ax) * 1.0f, 0.0f) * (1.0f - Smooth(0.2f, 1.0f, ay)) +
                           std::max(1.0f - Smooth(0.0f, 0.08f, ay) * 1.0f, 0.0f) * (1.0f - Smooth(0.2f, 1.0f, ax));
        const float glow = (1.0f - Smooth(0.0f, 0.45f, r));
        return std::clamp(arms + glow * glow, 0.0f, 1.0f);
    }
    case ParticleSprite::Drop: {
        // A tall soft ellipse: drawn stretched along the motion.
        const float e = std::sqrt(x * x * 9.0f + y * y);
        return 1.0f - Smooth(0.6f, 1.0f, e);
    }
    case ParticleSprite::Bubble: {
        // A thin bright rim, a faint inside and a highlight at the top left.
        const float rim = Smooth(0.72f, 0.86f, r) * (1.0f - Smooth(0.9f, 0.98f, r));
        const float hx = x + 0.35f, hy = y + 0.35f;
        const float hl = 1.0f - Smooth(0.0f, 0.22f, std::sqrt(hx * hx + hy * hy));
        return std::clamp(rim * 0.9f + 0.12f * (1.0f - Smooth(0.85f, 0.95f, r)) + hl * 0.9f, 0.0f, 1.0f);
    }
    case ParticleSprite::Puff: {
        // A lumpy cloud: three overlapping soft blobs.
        auto blob = [](float px, float py, float cx, float cy, float rad) {
            const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
            return 1.0f - Smooth(rad * 0.3f, rad, d);
        };
        // The largest blob wins instead of the sum, so overlaps do not show as brighter patches.
        const float v =
            std::max({blob(x, y, -0.25f, 0.1f, 0.6f), blob(x, y, 0.25f, 0.15f, 0.55f), blob(x, y, 0.0f, -0.2f, 0.65f)});
        return v * 0.85f;
    }
    }
    return 0.0f;
}
} // namespace

Image ParticleAtlas::Build() {
    // Clear pixels are white too, so filtering at a sprite's edge does not mix in a dark fringe.
    Image img(kCell * kCells, kCell, 0xFFFFFF00u);
    // This order has to follow the enum's values, because UvRect finds a cell by casting the
    // sprite to its index.
    const ParticleSprite sprites[kCells] = {ParticleSprite::SoftDot, ParticleSprite::Sparkle, ParticleSprite::Drop,
                                            ParticleSprite::Bubble, ParticleSprite::Puff};
    for (int c = 0; c < kCells; ++c)
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                // One pixel of clear border stops bleeding between cells.
                const float fx = (static_cast<float>(x) + 0.5f) / (kCell * 0.5f) - 1.0f;
                const float fy = (static_cast<float>(y) + 0.5f) / (kCell * 0.5f) - 1.0f;
                // Scaling the coordinates by 1.04 shrinks the shapes slightly: pixel 1 samples at
                // about -0.99, so a round sprite has faded out by the time it meets the clear
                // border.
                const float a = (x == 0 || y == 0 || x == kCell - 1 || y == kCell - 1)
                                    ? 0.0f
                                    : Shape(sprites[c], fx * 1.04f, fy * 1.04f);
                // Adding 0.5 rounds to the nearest step: alpha 0.5 is stored as 128.
                img.SetPixel(c * kCell + x, y,
                             0xFFFFFF00u | static_cast<std::uint32_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f));
            }
    return img;
}

glm::vec4 ParticleAtlas::UvRect(ParticleSprite sprite) {
    const int i = static_cast<int>(sprite);
    // With five cells, the sprite at index 2 spans u from 0.4 to 0.6 and the full height.
    const float w = 1.0f / static_cast<float>(kCells);
    return glm::vec4(w * static_cast<float>(i), 0.0f, w * static_cast<float>(i + 1), 1.0f);
}

} // namespace engine
