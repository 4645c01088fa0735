#pragma once
#include "engine/render/Color.h"

#include <cstdint>
#include <string_view>

namespace tolvane {

// The two colours the egg's potions gave the dragon, as the store keeps them: the egg writes them, the
// dragon's model and its portraits read them.
class DragonColours {
public:
    static constexpr std::string_view KEY_SCALES = "dragon_hatch_scales_color";
    static constexpr std::string_view KEY_BELLY = "dragon_hatch_parts_color";
    // The green scale potion and the second (golden) parts potion.
    static constexpr engine::Color DEFAULT_SCALES{59.0f / 255.0f, 189.0f / 255.0f, 23.0f / 255.0f, 1.0f};
    static constexpr engine::Color DEFAULT_BELLY{215.0f / 255.0f, 133.0f / 255.0f, 0.0f, 1.0f};

    static engine::Color Scales();
    static engine::Color Belly();
    static void SetScales(const engine::Color& c);
    static void SetBelly(const engine::Color& c);
    // Both colours packed into one number: what a picture of the dragon depends on.
    static std::uint64_t Key();
};

} // namespace tolvane
