#include "game/care/EggMemory.h"

#include "game/core/TLMemory.h"

#include <string>

namespace tolvane {

void EggMemory::setStadium(EggStadium stadium) { TLMemory::setString(CURRENT_STADIUM, EggStadiumName(stadium)); }

EggStadium EggMemory::getStadium() {
    return ParseEggStadium(TLMemory::getString(CURRENT_STADIUM, "")).value_or(EggStadium::BEGINNING);
}

void EggMemory::setScalesColor(float r, float g, float b, float a) {
    TLMemory::setColor(COLOR_SCALES, engine::Color(r, g, b, a));
}

engine::Color EggMemory::getScalesColor() { return TLMemory::getColor(COLOR_SCALES, DEFAULT_SCALES_COLOR); }

void EggMemory::setPartsColor(float r, float g, float b, float a) {
    TLMemory::setColor(COLOR_PARTS, engine::Color(r, g, b, a));
}

engine::Color EggMemory::getPartsColor() { return TLMemory::getColor(COLOR_PARTS, DEFAULT_PARTS_COLOR); }

} // namespace tolvane
