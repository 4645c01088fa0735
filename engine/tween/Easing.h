#pragma once
#include "engine/tween/Ease.h"

#include <optional>
#include <string_view>

namespace engine {

// Maps a tween's linear progress (0..1) to its eased progress, so every mover shares the same curves.
class Easing {
public:
    // t is clamped to 0..1; the result is exactly 0 at the start and exactly 1 at the end.
    static float Evaluate(Ease ease, float t);
    // Looks an ease up by its lower-case name ("linear", "easeOutQuad", "easeOutBounce" ...), for content files.
    static std::optional<Ease> FromName(std::string_view name);
};

} // namespace engine
