#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class World;

// The sun of a scene: a directional light shining along its object's forward (+z).
// Switching it off (the day light at night) leaves only the ambient light.
class Light : public Component {
public:
    Color color = Color::FromRgb(0xFFF1DC);
    float intensity = 0.85f;

    // The enabled light of a world (the first made), or nullptr.
    static Light* Main(const World& world);
};

} // namespace engine
