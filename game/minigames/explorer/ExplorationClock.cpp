/*
 * Turns wall-clock milliseconds into the percent of energy left, and that percent into the HUD's
 * text.
 */
#include "game/minigames/explorer/ExplorationClock.h"

#include "engine/i18n/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace tolvane {

double ExplorationClock::Energy(int64_t now) const {
    const int64_t elapsed = now - startGameTimestamp;
    if (elapsed <= 0 || gameTime <= 0) return 100.0;
    // Of 60000 ms, 15000 elapsed leaves 75 and 66000 gives -10. It is not held at 0, because Over
    // needs a value below it.
    return 100.0 - double(elapsed) * 100.0 / double(gameTime);
}

std::string ExplorationClock::EnergyText(double energy, std::string_view locale) {
    const int64_t hundredths = std::llround(std::max(std::isfinite(energy) ? energy : 0.0, 0.0) * 100.0);
    // Rounded to hundredths first: 75 gives 7500 and no decimals, 99.5 gives 9950 and one, 99.83
    // gives 9983 and two.
    const int digits = hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2;
    return engine::NumberFormat::Percent(double(hundredths) / 100.0, digits, locale);
}

} // namespace tolvane
