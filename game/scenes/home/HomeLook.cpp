/*
 * Switches the shared render settings, the scene's lights and the night group between two looks.
 * Awake chooses, a forced look winning over the clock, and Apply does the work and remembers the
 * choice for Start to repeat. The forced value belongs to no instance, so it outlasts the scene.
 */
#include "game/scenes/home/HomeLook.h"

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameClock.h"

#include <ctime>

namespace tolvane {

namespace {
std::optional<bool> forced;
} // namespace

bool HomeLook::IsNight(int64_t unixMs) {
    const std::time_t seconds = std::time_t(unixMs / 1000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return false;
    // The night wraps past midnight, hence "or": 23 and 5 are night, 6 and 19 are day.
    return local.tm_hour >= NIGHT_FROM_HOUR || local.tm_hour < DAY_FROM_HOUR;
}

void HomeLook::Force(std::optional<bool> night) { forced = night; }

void HomeLook::Awake() { Apply(forced ? *forced : IsNight(GameClock::GetTime())); }

// The lights are found again once every object has awoken.
void HomeLook::Start() { Apply(night_); }

void HomeLook::Apply(bool night) {
    night_ = night;
    engine::RenderSettings& current = engine::RenderSettings::Current();
    // Copied by value first, because assigning a whole preset would overwrite the scene's fog;
    // night then changes only its colour.
    const engine::FogSettings fog = current.fog;
    current = night ? engine::RenderSettings::Night() : engine::RenderSettings::Day();
    current.fog = fog;
    if (night) {
        // A friendly moonlit night: bright enough to play in.
        current.fog.color = engine::Color::FromRgb(0x2A3B5C);
        current.ambientIntensity = 0.8f;
        current.ambientSky = engine::Color::FromRgb(0x5D72B8);
        current.ambientGround = engine::Color::FromRgb(0x34405E);
    }
    for (engine::Light* sun : world().FindObjectsOfType<engine::Light>(true)) {
        sun->color = night ? engine::Color::FromRgb(0xA9C1FF) : engine::Color::FromRgb(0xFFF1DC);
        sun->intensity = night ? 0.5f : 0.85f;
    }
    if (engine::GameObject* lights = world().Find(NIGHT_LIGHTS, true)) lights->SetActive(night);
}

} // namespace tolvane
