/*
 * Looks up a world's light afresh on each call, with nothing cached.
 */
#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace engine {

Light* Light::Main(const World& world) {
    for (Light* l : world.FindObjectsOfType<Light>())
        if (l->enabled()) return l;
    return nullptr;
}

} // namespace engine
