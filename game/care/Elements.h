#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tolvane {

// The dragon's element; stored by member name, NONE while none has been chosen.
enum class Elements : int32_t {
    FIRE = 0,
    ICE = 1,
    AIR = 2,
    THUNDER = 3,
    POISON = 4,
    WATER = 5,
    EARTH = 6,
    NONE = 7,
};

inline constexpr std::array<std::string_view, 8> kElementNames = {
    "FIRE", "ICE", "AIR", "THUNDER", "POISON", "WATER", "EARTH", "NONE",
};

constexpr std::string_view ElementName(Elements element) { return kElementNames[static_cast<size_t>(element)]; }

// The element named `name`; anything else (empty text included) is NONE.
constexpr Elements ParseElement(std::string_view name) {
    for (size_t i = 0; i < kElementNames.size(); ++i)
        if (kElementNames[i] == name) return static_cast<Elements>(i);
    return Elements::NONE;
}

} // namespace tolvane
