#pragma once
#include "game/care/Elements.h"

#include <cstdint>
#include <string>

namespace tolvane {

// The two colours of a first-edition dragon, each 0xRRGGBB.
struct DragonSkin {
    int32_t colorBase = 0;
    int32_t colorParts = 0;
};

// A first-edition dragon as its snapshot left it in the staging keys.
struct OldTolvaneData {
    bool hasDragon = false;
    std::string name;
    int64_t age = 0; // birth time, Unix milliseconds
    int32_t coins = 0;
    DragonSkin skin;
    Elements element = Elements::FIRE;

    // Reads the staging keys; without the dragon flag every other field keeps its default.
    static OldTolvaneData Read();
};

} // namespace tolvane
