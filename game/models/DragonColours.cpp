/*
 * Reads and writes the dragon's two colours in the store, falling back to the default potions'
 * colours.
 */
#include "game/models/DragonColours.h"

#include "game/core/TLMemory.h"

namespace tolvane {

engine::Color DragonColours::Scales() { return TLMemory::getColor(KEY_SCALES, DEFAULT_SCALES); }
engine::Color DragonColours::Belly() { return TLMemory::getColor(KEY_BELLY, DEFAULT_BELLY); }
void DragonColours::SetScales(const engine::Color& c) { TLMemory::setColor(KEY_SCALES, c); }
void DragonColours::SetBelly(const engine::Color& c) { TLMemory::setColor(KEY_BELLY, c); }

std::uint64_t DragonColours::Key() {
    // Scales fill the upper 32 bits and belly the lower; widening before the shift keeps the upper
    // half.
    return (std::uint64_t(Scales().ToRgba()) << 32) | std::uint64_t(Belly().ToRgba());
}

} // namespace tolvane
