#include "engine/platform/web/WebAudioDevice.h"

#include "engine/audio/AudioService.h"

#include <emscripten/emscripten.h>

namespace {
engine::WebAudioDevice* g_device = nullptr;
}

// Called by the page's audio processor for every block it plays, with the rate the browser really plays
// at; silence before the game is up.
extern "C" EMSCRIPTEN_KEEPALIVE float* tl_audio_mix(int frames, int rate) {
    if (!g_device || frames <= 0 || frames > 16384) return nullptr;
    return g_device->Mix(frames, rate);
}

namespace engine {

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open() {
    std::unique_ptr<WebAudioDevice> device(new WebAudioDevice());
    SetAudioMixer(&device->mixer_);
    g_device = device.get();
    return device;
}

WebAudioDevice::~WebAudioDevice() {
    if (g_device == this) g_device = nullptr;
    if (GetAudioMixer() == &mixer_) SetAudioMixer(nullptr);
}

float* WebAudioDevice::Mix(int frames, int rate) {
    if (rate != mixer_.OutputRate()) mixer_.SetOutputRate(rate);
    buffer_.resize(size_t(frames) * 2);
    mixer_.Mix(buffer_.data(), frames);
    return buffer_.data();
}

} // namespace engine
