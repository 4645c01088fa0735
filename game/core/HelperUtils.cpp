/*
 * Keeps the hint switch and the per-hint counters in TLMemory; the per-hint keys are a fixed
 * prefix plus the hint's name.
 */
#include "game/core/HelperUtils.h"

#include "game/core/TLMemory.h"

namespace tolvane {

namespace {
std::string Key(std::string_view prefix, std::string_view name) { return std::string(prefix) + std::string(name); }
} // namespace

bool HelperUtils::AreHelpersEnabled() {
    return TLMemory::getBool(KEY_ARE_HELPERS_ENABLED, ARE_HELPERS_ENABLED_BY_DEFAULT);
}

// With nothing stored the read gives the default true, so the first toggle stores false.
void HelperUtils::ToggleHelpers() { TLMemory::setBool(KEY_ARE_HELPERS_ENABLED, !AreHelpersEnabled()); }

void HelperUtils::IncrementDisplays(std::string_view name, int32_t maxDisplays) {
    const int32_t count = GetDisplays(name);
    // Stops at INT32_MAX, as adding one more would overflow.
    const int32_t next = count < INT32_MAX ? count + 1 : count;
    TLMemory::setInt(Key(KEY_DISPLAYS_COUNTER_PREFIX, name), next);
    // With maxDisplays 3, the fourth call makes next 4 and sets the flag.
    if (next > maxDisplays) TLMemory::setBool(Key(KEY_IS_DISABLED_PREFIX, name), true);
}

int32_t HelperUtils::GetDisplays(std::string_view name) {
    return TLMemory::getInt(Key(KEY_DISPLAYS_COUNTER_PREFIX, name), 0);
}

bool HelperUtils::IsDisabled(std::string_view) { return false; }

} // namespace tolvane
