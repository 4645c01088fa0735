/*
 * Tints a splash's particles, destroys its object after its lifetime, and offers a colour that
 * stands out from the surface behind.
 */
#include "game/care/PotionSplash.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace tolvane {

void PotionSplash::SetColor(const engine::Color& c) {
    color = c;
    for (auto* p : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) p->SetColorOverLifetime(c);
}

namespace {
// The weights add up to 1, so a grey's luminance equals its channel value and its hue remainder is
// zero.
float Luminance(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
} // namespace

engine::Color PotionSplash::VisibleOn(const engine::Color& splash, const engine::Color& behind) {
    // Apart in brightness, or in hue (the colours once their brightness is taken out).
    const float ls = Luminance(splash), lb = Luminance(behind);
    const float hue = std::fabs((splash.r - ls) - (behind.r - lb)) + std::fabs((splash.g - ls) - (behind.g - lb)) +
                      std::fabs((splash.b - ls) - (behind.b - lb));
    if (std::fabs(ls - lb) >= 0.25f || hue >= 0.45f) return splash;
    // White on white differs by 0 in both measures, so it is mixed 60% towards the blue-grey,
    // giving about (0.62, 0.67, 0.80), roughly 0.33 darker than the surface.
    const engine::Color shade = Luminance(behind) > 0.5f ? engine::Color::FromRgb(0x5C74A8) : engine::Color(1, 1, 1);
    return engine::Color::Lerp(splash, shade, 0.6f).WithAlpha(splash.a);
}

void PotionSplash::Start() { world().Destroy(&gameObject(), lifetime); }

void PotionSplash::Update() { age_ += engine::Time::deltaTime(); }

} // namespace tolvane
