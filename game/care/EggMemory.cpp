/*
 * Keeps the egg's stage in TLMemory as a name and hands both colours on to DragonColours, which
 * owns their storage.
 */
#include "game/care/EggMemory.h"

#include "game/core/TLMemory.h"

#include <string>

namespace tolvane {

// A value outside the enum's table is stored as an empty name, which getStadium reads back as
// BEGINNING.
void EggMemory::setStadium(EggStadium stadium) { TLMemory::setString(CURRENT_STADIUM, EggStadiumName(stadium)); }

EggStadium EggMemory::getStadium() {
    return ParseEggStadium(TLMemory::getString(CURRENT_STADIUM, "")).value_or(EggStadium::BEGINNING);
}

void EggMemory::setScalesColor(float r, float g, float b, float a) {
    DragonColours::SetScales(engine::Color(r, g, b, a));
}

engine::Color EggMemory::getScalesColor() { return DragonColours::Scales(); }

void EggMemory::setPartsColor(float r, float g, float b, float a) {
    DragonColours::SetBelly(engine::Color(r, g, b, a));
}

engine::Color EggMemory::getPartsColor() { return DragonColours::Belly(); }

} // namespace tolvane
