/*
 * Turns an upgrade's stored level into its value in a run, the text for its next step and the
 * price of that step. All three rest on the factor raised to a power that follows the level,
 * except for the value of LIFE, which is the level itself.
 */
#include "game/minigames/runner/UpgradesInfluence.h"

#include "engine/i18n/NumberFormat.h"
#include "game/core/Utils.h"
#include "game/minigames/runner/RunnerUpgradeValues.h"
#include "game/minigames/runner/UpgradesMemory.h"

#include <cmath>
#include <limits>

namespace tolvane {

namespace {

float Pow(float f, int n) { return std::pow(f, static_cast<float>(n)); }

// The base of the step a level adds, per upgrade (0 for LIFE and for no upgrade).
float StepBase(Upgrade upgrade) {
    switch (upgrade) {
    case Upgrade::INVINCIBLE_DURATION: return RunnerUpgradeValues::INVINCIBLE_DEFAULT_DURATION;
    // The delays are kept in milliseconds, so 20000 becomes 20 s and shares its unit with the
    // durations.
    case Upgrade::INVINCIBLE_DELAY: return static_cast<float>(RunnerUpgradeValues::INVINCIBLE_DEFAULT_DELAY) / 1000.0f;
    case Upgrade::MAGNET_DURATION: return RunnerUpgradeValues::MAGNET_DEFAULT_DURATION;
    case Upgrade::MAGNET_DELAY: return static_cast<float>(RunnerUpgradeValues::MAGNET_DEFAULT_DELAY) / 1000.0f;
    default: return 0.0f;
    }
}

} // namespace

float UpgradesInfluence::ValueAtLevel(float baseValue, int level, float factor) {
    return Pow(factor, level) * baseValue;
}

float UpgradesInfluence::GetInfluenceDifference(float defaultValue, int level, float factor) {
    // The growth between two neighbouring powers: with 2 s, level 1 and factor 1.5 it is 4.5 - 3 =
    // 1.5.
    return Pow(factor, level + 1) * defaultValue - Pow(factor, level) * defaultValue;
}

float UpgradesInfluence::DelayAtLevel(float base, int level, float factor) {
    // Level 1 gives the base itself, as the two products cancel out. With base 20 and factor 1.1,
    // level 2 gives 20 - (24.2 - 22) = 17.8.
    return base - (base * Pow(factor, level) - base * factor);
}

int UpgradesInfluence::GetInfluence(Upgrade upgrade) {
    switch (upgrade) {
    case Upgrade::LIFE: return 100;
    case Upgrade::INVINCIBLE_DURATION:
    case Upgrade::INVINCIBLE_DELAY:
    case Upgrade::MAGNET_DURATION:
    case Upgrade::MAGNET_DELAY: return 10;
    default: return 0;
    }
}

float UpgradesInfluence::GetUpgradeValue(Upgrade upgrade, float f) {
    const int level = UpgradesMemory::GetUpgradeLevel(upgrade);
    switch (upgrade) {
    case Upgrade::LIFE: return static_cast<float>(level);
    case Upgrade::INVINCIBLE_DURATION:
    case Upgrade::MAGNET_DURATION: return ValueAtLevel(StepBase(upgrade), level + 1, f);
    case Upgrade::INVINCIBLE_DELAY:
    case Upgrade::MAGNET_DELAY: return DelayAtLevel(StepBase(upgrade), level, f);
    default: return 0.0f;
    }
}

std::string UpgradesInfluence::GetInfluenceDescription(Upgrade upgrade, float f) {
    const int level = UpgradesMemory::GetUpgradeLevel(upgrade);
    switch (upgrade) {
    // LIFE has no base in seconds, so its text is the bare power; a factor of 1 reads "+1" at
    // every level.
    case Upgrade::LIFE: return "+" + GetValueString(Pow(f, level));
    case Upgrade::INVINCIBLE_DURATION:
    case Upgrade::MAGNET_DURATION:
        return Utils::FormatTranslation(TextKey("upgrade/seconds"),
                                        "+" + GetValueString(GetInfluenceDifference(StepBase(upgrade), level, f)));
    case Upgrade::INVINCIBLE_DELAY:
    case Upgrade::MAGNET_DELAY:
        // For a factor above 1 the difference is positive, so the minus is written by hand to show
        // the delay getting shorter.
        return Utils::FormatTranslation(TextKey("upgrade/seconds"),
                                        "-" + GetValueString(GetInfluenceDifference(StepBase(upgrade), level, f)));
    default: return {};
    }
}

int32_t UpgradesInfluence::PriceAtLevel(int32_t basePrice, int level, float factor) {
    // With base 100 and factor 1.5, level 3 costs 100 × 2.25 = 225.
    const float price = static_cast<float>(basePrice) * Pow(factor, level - 1);
    // Converting a float outside int32_t's range is undefined, so NaN, infinity and huge prices
    // end at the maximum. That maximum rounds up to 2^31 as a float, hence >= rather than >.
    if (!std::isfinite(price) || price >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (price <= 0.0f) return 0;
    // In the default rounding mode halves go to the even number, so 112.5 becomes 112.
    return static_cast<int32_t>(std::nearbyint(price));
}

std::string UpgradesInfluence::GetValueString(float value) { return engine::NumberFormat::UpTo(value, 3); }

} // namespace tolvane
