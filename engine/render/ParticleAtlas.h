#pragma once
#include "engine/render/Image.h"
#include "engine/render/ParticleSettings.h"

#include <glm/glm.hpp>

namespace engine {

// The soft procedural pictures every particle is drawn with, in one texture so all effects share it.
class ParticleAtlas {
public:
    static constexpr int kCell = 64;
    static constexpr int kCells = 5;

    // The atlas picture (white shapes with alpha; particles colour them).
    static Image Build();
    // The uv rectangle (u0, v0, u1, v1) of a sprite's cell.
    static glm::vec4 UvRect(ParticleSprite sprite);
};

} // namespace engine
