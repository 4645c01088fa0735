#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Makes the game's sounds from oscillators, noise and envelopes at start-up, so the game ships real
// audio without sample files: chimes, pops, splashes, whooshes, footsteps, snores, roars, voice
// sounds and looping background tunes. The same name and seed always give the same clip.
class SoundSynth {
public:
    static constexpr int kRate = 44100;

    // Every name Make understands.
    static std::vector<std::string> Names();
    // A clip by name ("chime", "step-3", "music-home", ...); nothing for unknown names.
    static ClipPtr Make(const std::string& name);

    static ClipPtr Chime(float frequency, float seconds);
    static ClipPtr Pop(float pitch);
    static ClipPtr Splash(uint32_t seed);
    static ClipPtr Whoosh(float seconds, bool rising);
    static ClipPtr Footstep(uint32_t seed);
    static ClipPtr Snore(uint32_t seed);
    static ClipPtr Roar(float pitch, float seconds);
    static ClipPtr Click();
    static ClipPtr Coin();
    static ClipPtr Fanfare();
    static ClipPtr Refuse();
    static ClipPtr Yawn();
    static ClipPtr Wings();
    // A seamless loop: `minor` for the adventure scenes, major for home.
    static ClipPtr Tune(bool minor, float bpm, uint32_t seed);
};

} // namespace engine
