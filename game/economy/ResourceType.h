#pragma once
#include <cstdint>

namespace tolvane {

// What a resource is used for: lists such as the feeder and the food shop pick by it.
enum class ResourceType : int32_t {
    MATERIAL = 0,
    CURRENCY = 1,
    FOOD = 2,
};

} // namespace tolvane
