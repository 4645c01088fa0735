#pragma once
#include "engine/render/ParticleSettings.h"

namespace engine {

// Ready-made looks for the game's effects; callers tint them (potion splashes, element bursts).
class ParticlePresets {
public:
    // A one-shot pop of bright dots flying outwards (taps on the egg, rewards).
    static ParticleSettings Burst(const Color& color = Color::FromRgb(0xFFD35A));
    // Slow twinkling stars around a point (magic, evolution, gems).
    static ParticleSettings Sparkles(const Color& color = Color::FromRgb(0xFFF6B0));
    // Streaks falling over an area of `width` x `width` from `height` above the emitter.
    static ParticleSettings Rain(float width = 12.0f, float height = 10.0f);
    // Wobbly bubbles drifting up (washing).
    static ParticleSettings Bubbles();
    // White vapour rising and spreading (the cauldron, the hatch).
    static ParticleSettings Steam();
    // Grey puffs (chimneys, the campfire, a monster's defeat).
    static ParticleSettings Smoke();
    // A steady flame licking upwards from a point (a campfire, a torch).
    static ParticleSettings Flame(const Color& color = Color::FromRgb(0xFFB23F));
    // A one-shot crown of drops thrown up and falling back (a potion breaking, a drop landing).
    static ParticleSettings Splash(const Color& color = Color::FromRgb(0x6EC6FF));
};

} // namespace engine
