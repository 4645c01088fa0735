/*
 * Supplies the day and night looks and holds the one shared settings object. Day is simply the
 * member defaults, so changing a default changes Day and also every field Night leaves alone.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

SkySettings SkySettings::Day() { return SkySettings{}; }

SkySettings SkySettings::Night() {
    SkySettings s;
    s.zenith = Color::FromRgb(0x0B1638);
    s.horizon = Color::FromRgb(0x2B3F78);
    s.ground = Color::FromRgb(0x1A2240);
    s.sunDirection = glm::normalize(glm::vec3(0.45f, 0.45f, 0.8f));
    s.sunColor = Color::FromRgb(0xEEF2FF);
    s.sunSize = 0.045f;
    s.sunGlow = 0.25f;
    s.stars = 1.0f;
    s.clouds = 0.15f;
    return s;
}

RenderSettings RenderSettings::Day() { return RenderSettings{}; }

RenderSettings RenderSettings::Night() {
    RenderSettings r;
    r.sky = SkySettings::Night();
    r.sun.direction = glm::normalize(glm::vec3(-0.45f, -0.6f, 0.6f));
    r.sun.color = Color::FromRgb(0x9FB4FF);
    r.sun.intensity = 0.55f;
    r.ambientSky = Color::FromRgb(0x3A4C8C);
    r.ambientGround = Color::FromRgb(0x1E2238);
    r.ambientIntensity = 0.6f;
    // The same colour as the night sky's zenith; change both together to keep them matched.
    r.clearColor = Color::FromRgb(0x0B1638);
    return r;
}

// Returned by reference and starting out equal to Day, so a change made through it is seen by
// every later reader.
RenderSettings& RenderSettings::Current() {
    static RenderSettings current;
    return current;
}

} // namespace engine
