#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tolvane {

// The family an upgrade belongs to (only the runner has upgrades).
enum class UpgradeType : int32_t { RUNNER = 0 };

// The runner's permanent upgrades; the names are part of the stored keys.
enum class Upgrade : int32_t {
    LIFE = 0,
    INVINCIBLE_DURATION = 1,
    INVINCIBLE_DELAY = 2,
    MAGNET_DURATION = 3,
    MAGNET_DELAY = 4
};

inline constexpr std::array<std::string_view, 5> kUpgradeNames = {"LIFE", "INVINCIBLE_DURATION", "INVINCIBLE_DELAY",
                                                                  "MAGNET_DURATION", "MAGNET_DELAY"};
inline constexpr std::array<Upgrade, 5> kAllUpgrades = {Upgrade::LIFE, Upgrade::INVINCIBLE_DURATION,
                                                        Upgrade::INVINCIBLE_DELAY, Upgrade::MAGNET_DURATION,
                                                        Upgrade::MAGNET_DELAY};

// The member name of an upgrade, or "" for a value that is none.
constexpr std::string_view UpgradeName(Upgrade u) {
    const auto i = static_cast<size_t>(u);
    return i < kUpgradeNames.size() ? kUpgradeNames[i] : std::string_view{};
}

} // namespace tolvane
