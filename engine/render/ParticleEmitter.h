#pragma once
#include "engine/render/ParticleSettings.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// One live particle.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float sizeScale = 1.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
    float phase = 0.0f;
};

// A corner of a camera-facing particle quad as the GPU receives it.
struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::uint32_t rgba;
};

// Simulates one effect on the CPU: emission, motion, colour and size over lifetime. Deterministic per seed.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, std::uint32_t seed = 1);

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Stops and removes every particle.
    void Clear();
    // Emits n particles right now (taps, splashes on contact).
    void Emit(int n);
    bool IsEmitting() const { return emitting_; }
    // True while emitting or while particles remain (an effect object may be destroyed after this turns false).
    bool IsAlive() const { return emitting_ || !particles_.empty(); }

    // Advances by dt seconds with the emitter placed by `emitterToWorld`.
    void Update(float dt, const glm::mat4& emitterToWorld = glm::mat4(1.0f));

    const std::vector<Particle>& Particles() const { return particles_; }

    // Appends camera-facing quads (six vertices each) for the live particles; `uvRect` is the sprite's atlas cell.
    void AppendQuads(const glm::vec3& cameraRight, const glm::vec3& cameraUp, const glm::vec4& uvRect,
                     std::vector<ParticleVertex>& out) const;

private:
    float Random01();
    float Random(float lo, float hi) { return lo + (hi - lo) * Random01(); }
    void Spawn(const glm::mat4& emitterToWorld);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    glm::mat4 lastTransform_{1.0f};
    std::uint64_t rng_;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
    bool emitting_ = false;
    int pendingBurst_ = 0;
};

} // namespace engine
