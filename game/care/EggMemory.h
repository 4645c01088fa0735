#pragma once
#include "engine/render/Color.h"
#include "game/care/EggStadium.h"
#include "game/models/DragonColours.h"

#include <string_view>

namespace tolvane {

// The egg's choices in the store: the stage reached and the two colours picked with potions.
// The colours themselves are DragonColours'. Every write flushes at once.
class EggMemory {
public:
    static constexpr std::string_view CURRENT_STADIUM = "key_current_egg_stadium";
    static constexpr std::string_view COLOR_SCALES = DragonColours::KEY_SCALES;
    static constexpr std::string_view COLOR_PARTS = DragonColours::KEY_BELLY;
    static constexpr engine::Color DEFAULT_SCALES_COLOR = DragonColours::DEFAULT_SCALES;
    static constexpr engine::Color DEFAULT_PARTS_COLOR = DragonColours::DEFAULT_BELLY;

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
