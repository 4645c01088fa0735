/*
 * Builds each effect by taking a default ParticleSettings and overriding the fields that set its
 * look apart, so anything not assigned keeps the default from the struct. Results are returned by
 * value and no state is shared, which leaves callers free to adjust their copy. Smoke starts from
 * Steam and Flame from Burst, so an edit to either base also changes whatever the derived preset
 * does not set again.
 */
#include "engine/render/ParticlePresets.h"

namespace engine {

ParticleSettings ParticlePresets::Burst(const Color& color) {
    ParticleSettings s;
    s.looping = false;
    s.duration = 0.1f;
    // With no steady rate, the 40 particles of the burst are the whole emission.
    s.rate = 0.0f;
    s.burst = 40;
    s.shape = EmitShape::Sphere;
    s.shapeSize = glm::vec3(0.15f);
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 2.5f;
    s.speedMax = 5.0f;
    // A half-angle of 180 degrees covers every direction, so the default upward direction has no
    // say here.
    s.spreadDegrees = 180.0f;
    s.gravity = glm::vec3(0, -4.0f, 0);
    s.drag = 2.0f;
    s.sizeStart = 0.35f;
    s.sizeEnd = 0.05f;
    s.additive = true;
    // Keys are fractions of a particle's life: one living 0.6 s turns from white to the tint in
    // its first 0.09 s, then fades out.
    s.colorOverLifetime = ColorGradient({{0.0f, Color(1, 1, 1, 1)}, {0.15f, color}, {1.0f, color.WithAlpha(0.0f)}});
    return s;
}

ParticleSettings ParticlePresets::Sparkles(const Color& color) {
    ParticleSettings s;
    // Looping stays on by default. At 14 per second and at most 1.6 s of life, about 22 are alive
    // at once, far below the default cap.
    s.rate = 14.0f;
    s.shape = EmitShape::Sphere;
    s.shapeSize = glm::vec3(1.0f);
    s.lifetimeMin = 0.8f;
    s.lifetimeMax = 1.6f;
    s.speedMin = 0.05f;
    s.speedMax = 0.3f;
    s.spreadDegrees = 180.0f;
    s.sprite = ParticleSprite::Sparkle;
    s.sizeStart = 0.2f;
    s.sizeEnd = 0.45f;
    // Bounds of opposite sign let some stars turn one way and some the other.
    s.spinMin = -1.5f;
    s.spinMax = 1.5f;
    s.additive = true;
    s.colorOverLifetime =
        ColorGradient({{0.0f, color.WithAlpha(0.0f)}, {0.3f, color}, {0.6f, color}, {1.0f, color.WithAlpha(0.0f)}});
    return s;
}

ParticleSettings ParticlePresets::Rain(float width, float height) {
    ParticleSettings s;
    s.rate = 220.0f;
    s.maxParticles = 1500;
    s.shape = EmitShape::Box;
    s.shapeSize = glm::vec3(width, 0.5f, width);
    // Nothing slows the drops, so even the slowest and shortest-lived falls about 9 * 1.2 = 10.8
    // units, enough for the default height of 10. A much greater height needs longer lifetimes, or
    // drops vanish in mid-air.
    s.lifetimeMin = 1.2f;
    s.lifetimeMax = 1.6f;
    s.speedMin = 9.0f;
    s.speedMax = 11.0f;
    // A slight slant: 0.08 sideways per unit down, or 0.8 over a fall of 10.
    s.direction = glm::vec3(0.08f, -1.0f, 0.0f);
    s.spreadDegrees = 2.0f;
    s.sprite = ParticleSprite::Drop;
    s.sizeStart = s.sizeEnd = 0.12f;
    s.sizeJitter = 0.2f;
    s.stretch = 2.5f;
    s.floorY = -height;
    // Drops fade in over the first tenth of their life but keep their opacity to the end, as they
    // are meant to go at the floor.
    s.colorOverLifetime = ColorGradient({{0.0f, Color(0.75f, 0.88f, 1.0f, 0.0f)},
                                         {0.1f, Color(0.75f, 0.88f, 1.0f, 0.7f)},
                                         {1.0f, Color(0.75f, 0.88f, 1.0f, 0.7f)}});
    return s;
}

ParticleSettings ParticlePresets::Bubbles() {
    ParticleSettings s;
    s.rate = 8.0f;
    s.shape = EmitShape::Disc;
    s.shapeSize = glm::vec3(0.6f);
    s.lifetimeMin = 1.5f;
    s.lifetimeMax = 2.5f;
    s.speedMin = 0.5f;
    s.speedMax = 1.0f;
    s.spreadDegrees = 15.0f;
    s.wobble = 0.6f;
    s.sprite = ParticleSprite::Bubble;
    s.sizeStart = 0.15f;
    s.sizeEnd = 0.4f;
    // Opacity holds between 15% and 85% of life while the tint drifts from bluish to pinkish.
    s.colorOverLifetime = ColorGradient({{0.0f, Color(0.85f, 0.95f, 1.0f, 0.0f)},
                                         {0.15f, Color(0.85f, 0.95f, 1.0f, 0.9f)},
                                         {0.85f, Color(0.95f, 0.85f, 1.0f, 0.9f)},
                                         {1.0f, Color(1, 1, 1, 0)}});
    return s;
}

ParticleSettings ParticlePresets::Steam() {
    ParticleSettings s;
    s.rate = 10.0f;
    s.shape = EmitShape::Disc;
    s.shapeSize = glm::vec3(0.4f);
    s.lifetimeMin = 1.8f;
    s.lifetimeMax = 2.6f;
    s.speedMin = 0.8f;
    s.speedMax = 1.3f;
    s.spreadDegrees = 12.0f;
    s.drag = 0.3f;
    s.wobble = 0.3f;
    s.sprite = ParticleSprite::Puff;
    s.sizeStart = 0.4f;
    // Puffs grow to four times their width while fading, which reads as vapour thinning out.
    s.sizeEnd = 1.6f;
    s.spinMin = -0.4f;
    s.spinMax = 0.4f;
    s.colorOverLifetime =
        ColorGradient({{0.0f, Color(1, 1, 1, 0)}, {0.2f, Color(1, 1, 1, 0.55f)}, {1.0f, Color(1, 1, 1, 0)}});
    return s;
}

ParticleSettings ParticlePresets::Smoke() {
    // Keeps Steam's disc, spread, drag, wobble, sprite and spin; only timing, speed, size and
    // colour differ.
    ParticleSettings s = Steam();
    s.rate = 6.0f;
    s.lifetimeMin = 2.5f;
    s.lifetimeMax = 3.5f;
    s.speedMin = 0.6f;
    s.speedMax = 1.0f;
    s.sizeStart = 0.5f;
    s.sizeEnd = 2.0f;
    s.colorOverLifetime = ColorGradient({{0.0f, Color(0.45f, 0.43f, 0.45f, 0.0f)},
                                         {0.15f, Color(0.45f, 0.43f, 0.45f, 0.7f)},
                                         {1.0f, Color(0.7f, 0.7f, 0.72f, 0.0f)}});
    return s;
}

ParticleSettings ParticlePresets::Splash(const Color& color) {
    ParticleSettings s;
    s.looping = false;
    s.duration = 0.1f;
    s.rate = 0.0f;
    s.burst = 28;
    s.shape = EmitShape::Disc;
    s.shapeSize = glm::vec3(0.2f);
    s.lifetimeMin = 0.6f;
    s.lifetimeMax = 1.0f;
    s.speedMin = 2.5f;
    s.speedMax = 4.0f;
    s.spreadDegrees = 35.0f;
    // A drop thrown straight up at 4 units per second peaks after 4 / 12 = 0.33 s and is back at
    // its start height after 0.67 s, so lifetimes of 0.6 to 1.0 s show the fall as well.
    s.gravity = glm::vec3(0, -12.0f, 0);
    s.sprite = ParticleSprite::Drop;
    s.sizeStart = 0.22f;
    s.sizeEnd = 0.12f;
    s.stretch = 1.0f;
    s.colorOverLifetime = ColorGradient::FadeOut(color, 0.7f);
    return s;
}

ParticleSettings ParticlePresets::Flame(const Color& color) {
    ParticleSettings s = Burst(color);
    s.looping = true;
    // Bursts repeat on each loop and the inherited duration is 0.1 s, so keeping Burst's 40 would
    // add about 400 particles a second.
    s.burst = 0;
    s.rate = 30.0f;
    s.speedMin = 0.5f;
    s.speedMax = 1.4f;
    s.spreadDegrees = 12.0f;
    // Positive y makes gravity pull the flame upwards.
    s.gravity = glm::vec3(0.0f, 1.0f, 0.0f);
    s.lifetimeMin = 0.4f;
    s.lifetimeMax = 0.8f;
    s.sizeStart = 0.6f;
    s.sizeEnd = 0.1f;
    return s;
}

} // namespace engine
