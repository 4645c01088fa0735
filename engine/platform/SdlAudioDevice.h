#pragma once
#include "engine/audio/AudioMixer.h"

#include <cstdint>
#include <memory>

namespace engine {

// The sound card for the window build: opens SDL's default output, pulls the mixer from the audio thread
// and installs the mixer for the game. With no device the game simply stays silent.
class SdlAudioDevice {
public:
    static constexpr int kRate = 44100;

    // The open device with its mixer installed, or nullptr (logged, not an error) when there is no audio.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    AudioMixer& Mixer() { return mixer_; }

private:
    SdlAudioDevice() : mixer_(kRate) {}
    static void Callback(void* self, uint8_t* stream, int bytes);
    AudioMixer mixer_;
    uint32_t device_ = 0;
};

} // namespace engine
