#pragma once
#include <cstdint>

namespace tolvane {

// What a colouring potion dyes: the dragon's scales or its body parts (horns, spikes, wings).
enum class ColoringPotions : int32_t {
    SCALES = 0,
    PARTS = 1,
};

} // namespace tolvane
