#pragma once
#include "engine/render/Color.h"

#include <string>
#include <string_view>

namespace tolvane {

// Colours (red, green, blue, alpha in 0..1) are stored as 8 upper-case hex digits RRGGBBAA.
class Colors {
public:
    // Each channel is clamped to 0..1, scaled to 0..255 and rounded (halves to even).
    static std::string colorToString(const engine::Color& color);
    // Reads the text as an HTML colour once a "#" is put in front: RGB, RGBA, RRGGBB or
    // RRGGBBAA hex digits in either case. Anything else is opaque black.
    static engine::Color stringToColor(std::string_view text);
};

} // namespace tolvane
