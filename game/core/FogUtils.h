#pragma once
#include "engine/render/RenderSettings.h"

namespace tolvane {

// The scenes' fog presets, applied to the scene's render settings.
class FogUtils {
public:
    static constexpr engine::Color FOG_COLOR = engine::Color::FromRgba(engine::PackRgba(83, 109, 118, 255));
    static constexpr engine::Color EGG_GAME_FOG_COLOR = engine::Color::FromRgba(engine::PackRgba(72, 85, 73, 255));

    // Fog on, in the home scene's blue-grey.
    static void EnableFog(engine::FogSettings& fog);
    // Linear fog from 75 to 225 (the home scene's wide view).
    static void SetDefaultDistances(engine::FogSettings& fog);
    // Linear fog from 25 to 100 (the close view at the cauldron).
    static void SetFeederDistances(engine::FogSettings& fog);
    // The egg scene's green-grey fog from 25 to 300.
    static void EnableEggGameFog(engine::FogSettings& fog);
};

} // namespace tolvane
