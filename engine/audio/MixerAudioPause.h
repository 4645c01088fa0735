#pragma once
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPause.h"

namespace engine {

// The mixer's global pause as the switch the game's sound setting drives.
class MixerAudioPause : public AudioPause {
public:
    explicit MixerAudioPause(AudioMixer& mixer) : mixer_(mixer) {}
    void SetPaused(bool paused) override { mixer_.SetPaused(paused); }
    bool Paused() const override { return mixer_.Paused(); }

private:
    AudioMixer& mixer_;
};

} // namespace engine
