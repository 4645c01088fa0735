#pragma once
#include "engine/render/Material.h"
#include "engine/render/Model.h"

#include <memory>

namespace engine {

// A soft round shadow laid on the ground under an object: grounds toy-like shapes without a shadow pass.
class SoftShadow {
public:
    // A unit disc (1 x 1 in the xz plane) just above y = 0.
    static std::shared_ptr<const Model> DiscModel();
    // The transparent, unlit material with the radial fade, darkness 0..1.
    static Material DiscMaterial(float darkness = 0.35f);
    // The radial fade itself (white, alpha from 1 in the middle to 0 at the rim), for interface shadows too.
    static TextureHandle Texture();
};

} // namespace engine
