#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvane {

// First-use hints (a pointing hand on the egg, the feeder, the ladle): one global
// switch in the settings and a display counter per hint.
class HelperUtils {
public:
    static constexpr std::string_view KEY_ARE_HELPERS_ENABLED = "XX-helper-utils-XX-are-helpers-enabled-XX-00";
    static constexpr std::string_view KEY_DISPLAYS_COUNTER_PREFIX = "XX-helper-utils-XX-displays-counter-XX-";
    static constexpr std::string_view KEY_IS_DISABLED_PREFIX = "XX-helper-utils-XX-is-disabled-XX-";
    static constexpr bool ARE_HELPERS_ENABLED_BY_DEFAULT = true;

    static bool AreHelpersEnabled();
    static void ToggleHelpers();
    // Counts one display of the hint; past maxDisplays the hint is stored as disabled.
    static void IncrementDisplays(std::string_view name, int32_t maxDisplays);
    static int32_t GetDisplays(std::string_view name);
    // Hints stay on until the global switch turns them off.
    static bool IsDisabled(std::string_view name);
};

} // namespace tolvane
