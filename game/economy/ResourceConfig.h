#pragma once
#include "game/economy/Resource.h"
#include "game/economy/ResourceType.h"

#include <cstdint>
#include <string>

namespace tolvane {

// How the resource service shows one resource: its kind, its icon (a named asset)
// and a priority that lists carry along.
struct ResourceConfig {
    ResourceType type = ResourceType::MATERIAL;
    Resource resource = Resource::COINS;
    std::string sprite;
    int32_t priority = 0;
};

} // namespace tolvane
