#pragma once
#include "engine/audio/AudioMixer.h"

#include <memory>
#include <vector>

namespace engine {

// The sound output in the browser: the page's Web Audio context pulls the mixer through `tl_audio_mix`
// (see page.js), once the first touch or key has allowed the page to play sound.
class WebAudioDevice {
public:
    // The rate asked of the browser; the mixer follows whatever rate the context opens at.
    static constexpr int kRate = 44100;

    // Installs the mixer for the game (the page starts the audio context when it may).
    static std::unique_ptr<WebAudioDevice> Open();
    ~WebAudioDevice();
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    // `frames` stereo frames at `rate` Hz mixed into a buffer of the device's (valid until the next call).
    float* Mix(int frames, int rate);

private:
    WebAudioDevice() : mixer_(kRate) {}
    AudioMixer mixer_;
    std::vector<float> buffer_;
};

} // namespace engine
