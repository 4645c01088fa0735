#pragma once
#include "engine/render/ColorGradient.h"

#include <glm/glm.hpp>

#include <limits>

namespace engine {

// The picture each particle is drawn with (cells of the shared particle atlas).
enum class ParticleSprite { SoftDot, Sparkle, Drop, Bubble, Puff };

// Where new particles appear, relative to the emitter.
enum class EmitShape { Point, Sphere, Box, Disc };

// Everything that makes an effect look the way it does; presets live in ParticlePresets.
struct ParticleSettings {
    // Emission
    bool looping = true;
    float duration = 1.0f; // seconds of emission per play (and per loop)
    float rate = 10.0f; // particles per second while emitting
    int burst = 0; // particles emitted at once when play starts (and each loop)
    int maxParticles = 500;
    EmitShape shape = EmitShape::Point;
    glm::vec3 shapeSize{0.0f}; // sphere/disc: x = radius; box: full size
    // Motion
    float lifetimeMin = 1.0f, lifetimeMax = 1.5f;
    float speedMin = 1.0f, speedMax = 2.0f;
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spreadDegrees = 25.0f; // half-angle of the cone around direction (180 = everywhere)
    glm::vec3 gravity{0.0f};
    float drag = 0.0f; // velocity loss per second (0..)
    float wobble = 0.0f; // sideways sway amplitude (bubbles, steam)
    float floorY = std::numeric_limits<float>::lowest(); // particles die when they fall below it (rain)
    // Look
    ParticleSprite sprite = ParticleSprite::SoftDot;
    float sizeStart = 0.3f, sizeEnd = 0.3f;
    float sizeJitter = 0.25f; // +- fraction of random size per particle
    float spinMin = 0.0f, spinMax = 0.0f; // radians per second
    float stretch = 0.0f; // lengthens along velocity (rain streaks)
    bool additive = false; // glowing effects add light instead of covering
    ColorGradient colorOverLifetime = ColorGradient::FadeOut(Color());
    bool worldSpace = true; // particles stay where they were born when the emitter moves
};

} // namespace engine
