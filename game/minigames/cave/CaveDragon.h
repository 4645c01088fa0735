#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Animator;
class SoundPlayer;
} // namespace engine

namespace tolvane {

// The dragon in its cave: an idle variant now and then, and an angry growl when a pebble hits it.
class CaveDragon : public engine::Component {
public:
    static constexpr float RANDOM_IDLE_DELAY = 30.0f;
    static constexpr float FIRST_IDLE_DELAY = 10.0f;
    static constexpr float ANGER_SOUND_DELAY = 0.5f;

    // Where its growls are heard; the scene's feedback sound when not set.
    engine::SoundPlayer* aud = nullptr;
    std::vector<std::string> angerSounds = DefaultAngerSounds();

    void Start() override;
    void performRandomIdle();
    void PlayAngry();
    void PlayHappy();

    void Seed(uint32_t seed) { rng_.seed(seed); }
    static std::vector<std::string> DefaultAngerSounds();

private:
    engine::Animator* Anim() const;
    int Pick(std::size_t count);
    std::mt19937 rng_{std::random_device{}()};
};

} // namespace tolvane
