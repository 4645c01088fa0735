#pragma once
#include "engine/render/Color.h"
#include "game/care/EggStadium.h"

#include <string_view>

namespace tolvane {

// The egg's choices in the store: the stage reached and the two colours picked with potions.
// The dragon loader colours the dragon from these keys. Every write flushes at once.
class EggMemory {
public:
    static constexpr std::string_view CURRENT_STADIUM = "key_current_egg_stadium";
    static constexpr std::string_view COLOR_SCALES = "dragon_hatch_scales_color";
    static constexpr std::string_view COLOR_PARTS = "dragon_hatch_parts_color";
    // The green scale potion and the second (golden) parts potion.
    static constexpr engine::Color DEFAULT_SCALES_COLOR{59.0f / 255.0f, 189.0f / 255.0f, 23.0f / 255.0f, 1.0f};
    static constexpr engine::Color DEFAULT_PARTS_COLOR{215.0f / 255.0f, 133.0f / 255.0f, 0.0f, 1.0f};

    static void setStadium(EggStadium stadium);
    // A missing, empty or unknown name reads as BEGINNING.
    static EggStadium getStadium();
    // Channels 0..1; stored as RRGGBBAA hex. A stored text that is not a colour reads as opaque black.
    static void setScalesColor(float r, float g, float b, float a);
    static engine::Color getScalesColor();
    static void setPartsColor(float r, float g, float b, float a);
    static engine::Color getPartsColor();
};

} // namespace tolvane
