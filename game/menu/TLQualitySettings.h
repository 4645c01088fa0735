#pragma once
#include <string_view>

namespace tolvane {

// The graphics quality the player chose in the settings (BEST unless they picked FAST), kept
// for the renderer to follow.
class TLQualitySettings {
public:
    enum class Quality { BEST = 0, FAST = 1 };
    static constexpr std::string_view QUALITY_SETTING = "tlXXsettXXquality";

    // A missing key or a text that names no member reads as BEST.
    static Quality GetQuality();
    static void SetQuality(Quality quality);
    static std::string_view Name(Quality quality);
};

} // namespace tolvane
