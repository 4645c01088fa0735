/*
 * Keeps the choice as text under one memory key; Name writes the spelling that GetQuality compares
 * with, so the two must change together.
 */
#include "game/menu/TLQualitySettings.h"

#include "game/core/TLMemory.h"

namespace tolvane {

TLQualitySettings::Quality TLQualitySettings::GetQuality() {
    return TLMemory::getString(QUALITY_SETTING, "BEST") == "FAST" ? Quality::FAST : Quality::BEST;
}

void TLQualitySettings::SetQuality(Quality quality) { TLMemory::setString(QUALITY_SETTING, Name(quality)); }

std::string_view TLQualitySettings::Name(Quality quality) { return quality == Quality::FAST ? "FAST" : "BEST"; }

} // namespace tolvane
