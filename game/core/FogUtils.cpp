/*
 * The presets overwrite fields of the caller's fog settings. EnableFog leaves the distances alone
 * and the two distance setters leave the switch and colour alone, while EnableEggGameFog sets all
 * four.
 */
#include "game/core/FogUtils.h"

namespace tolvane {

void FogUtils::EnableFog(engine::FogSettings& fog) {
    fog.enabled = true;
    fog.color = FOG_COLOR;
}

void FogUtils::SetDefaultDistances(engine::FogSettings& fog) {
    fog.start = 75.0f;
    fog.end = 225.0f;
}

void FogUtils::SetFeederDistances(engine::FogSettings& fog) {
    fog.start = 25.0f;
    fog.end = 100.0f;
}

void FogUtils::EnableEggGameFog(engine::FogSettings& fog) {
    fog.enabled = true;
    fog.color = EGG_GAME_FOG_COLOR;
    fog.start = 25.0f;
    fog.end = 300.0f;
}

} // namespace tolvane
