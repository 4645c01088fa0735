#include "engine/platform/SdlAudioDevice.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace engine {

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogInfo(std::string("audio: no sound system (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer's format holds.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->device_ == 0) {
        LogInfo(std::string("audio: no output device (") + SDL_GetError() + "), playing silently");
        return nullptr;
    }
    // The synthesised sounds are made alongside start-up, so nothing stalls the first time it plays.
    SoundLibrary::Instance().PreloadInBackground();
    SetAudioMixer(&device->mixer_);
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (GetAudioMixer() == &mixer_) SetAudioMixer(nullptr);
    if (device_) SDL_CloseAudioDevice(device_);
}

} // namespace engine
