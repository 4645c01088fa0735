#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

namespace engine {

// Linear distance fog, as the scenes' presets set it.
struct FogSettings {
    bool enabled = false;
    Color color = Color::FromRgb(0x536D76);
    float start = 75.0f;
    float end = 225.0f;
};

// The sky behind everything: a vertical gradient with a sun or moon glow, and stars at night.
struct SkySettings {
    Color zenith = Color::FromRgb(0x4FA3E8);
    Color horizon = Color::FromRgb(0xBFE6FF);
    Color ground = Color::FromRgb(0xDCEFD8);
    glm::vec3 sunDirection = glm::normalize(glm::vec3(-0.45f, 0.5f, 0.75f)); // towards the sun or moon
    Color sunColor = Color::FromRgb(0xFFF4D6);
    float sunSize = 0.035f; // disc radius in radians
    float sunGlow = 0.35f; // halo strength
    float stars = 0.0f; // 0 by day, 1 for a clear night
    float clouds = 0.6f; // soft cloud band amount

    // A bright, friendly daytime sky.
    static SkySettings Day();
    // A deep blue starry night with a moon.
    static SkySettings Night();
};

// The sun: a directional light.
struct DirectionalLight {
    bool enabled = true;
    glm::vec3 direction =
        glm::normalize(glm::vec3(0.45f, -0.75f, 0.5f)); // the way the light travels (from behind the left shoulder)
    Color color = Color::FromRgb(0xFFF1DC);
    float intensity = 0.85f;
};

// Lighting, fog and sky of one scene.
struct RenderSettings {
    DirectionalLight sun;
    Color ambientSky = Color::FromRgb(0xB4CBE6); // ambient from above (soft blue)
    Color ambientGround = Color::FromRgb(0xA89880); // ambient from below (warm bounce)
    float ambientIntensity = 0.62f;
    FogSettings fog;
    SkySettings sky = SkySettings::Day();
    bool drawSky = true;
    Color clearColor = Color::FromRgb(0xBFE6FF); // used when the sky is off

    // Day lighting with the day sky.
    static RenderSettings Day();
    // Night lighting: moonlight and a starry sky.
    static RenderSettings Night();

    // The loaded scene's settings: scene code changes the fog, sky and light here.
    // They return to Day() when a scene is unloaded, before the next one is built.
    static RenderSettings& Current();
};

} // namespace engine
