#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace tolvane {

// The dragon's voice and steps, played from its animation events. Snores and
// (in exploration) steps are throttled on the monotonic clock.
class Sounds : public engine::Component {
public:
    static constexpr int64_t SNORE_DELAY = 10000;
    static constexpr int64_t STEPS_DELAY = 400;
    // Steps choose among the first clips only.
    static constexpr size_t STEP_VARIANTS = 8;

    // Clip names (scene content) and the source that plays them.
    std::vector<std::string> step;
    std::string wingsSound, yawnSound, shakeHead, refuseSound, angry;
    std::vector<std::string> snorings;
    bool isExplorerMode = false;
    engine::SoundPlayer* source = nullptr;

    // One of the snores, at most once per SNORE_DELAY; nothing when there are none.
    void snore();
    // One of the first min(8, n) step clips; in explorer mode at most once per STEPS_DELAY.
    void playStepSound();
    void playWingSound();
    void yawn();
    void ShakeHead();
    void SayNo();
    void PlayAngry();

    void Seed(uint32_t seed) { rng_.seed(seed); }
    // The clips asked for lately, oldest first (also without an audio device): what the dragon
    // has just said, for checks.
    const std::vector<std::string>& Played() const { return played_; }
    static constexpr size_t PLAYED_KEPT = 16;

    // The synthesised set (eight steps, two snores, wings, yawn, ...) for whatever the scene left empty.
    void UseBuiltInClips();
    // Without a source from the scene, plays through a source of its own on the app's mixer.
    void Start() override;

private:
    void Play(const std::string& clip);
    size_t Pick(size_t n);

    std::mt19937 rng_{std::random_device{}()};
    std::unique_ptr<engine::AudioSource> ownSource_;
    std::unique_ptr<engine::SoundPlayer> ownPlayer_;
    std::vector<std::string> played_;
    bool snored_ = false, stepped_ = false;
    int64_t lastSnore_ = 0, lastStep_ = 0;
};

} // namespace tolvane
