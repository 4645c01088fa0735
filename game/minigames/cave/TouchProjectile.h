#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <random>
#include <string>
#include <vector>

namespace engine {
class SoundPlayer;
} // namespace engine

namespace tolvane {

// A thrown pebble: a hard knock on the dragon makes it growl, the first touch of the pool splashes,
// and a firm bounce on rock or gold knocks with a puff of dust.
class TouchProjectile : public engine::Component {
public:
    static constexpr glm::vec3 COLLISION_IMPULSE_MIN{0.0f, 4.0f, 0.0f};
    static constexpr float COLLISION_IMPULSE_MIN_MAGNITUDE = 4.0f;
    static constexpr float COLLISION_IMPULSE_STRONG_MAGNITUDE = 12.0f;
    static constexpr float WATER_EFFECT_RISE = 0.5f;

    std::string fxHitEffect;
    std::string fxWaterHitEffect;
    // Where its knocks are heard; the scene's feedback sound when not set.
    engine::SoundPlayer* audioSource = nullptr;
    std::vector<std::string> onHitSfx;
    std::vector<std::string> onWaterHitSfx;
    int32_t collisionsWithWater = 0;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Seed(uint32_t seed) { rng_.seed(seed); }

private:
    void Effect(const std::string& effect, const glm::vec3& at);
    void PlayOne(const std::vector<std::string>& clips);
    std::mt19937 rng_{std::random_device{}()};
};

} // namespace tolvane
