/*
 * Holds the current mixer and owns the pause switch wrapped round it, replacing both together.
 */
#include "engine/audio/AudioService.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPause.h"
#include "engine/audio/MixerAudioPause.h"

#include <memory>

namespace engine {

namespace {
AudioMixer* installed = nullptr;
std::unique_ptr<MixerAudioPause> pause;
} // namespace

AudioMixer* GetAudioMixer() { return installed; }

void SetAudioMixer(AudioMixer* mixer) {
    // The switch is uninstalled before it is destroyed, but one that somebody else installed is
    // left alone.
    if (pause && GetAudioPause() == pause.get()) SetAudioPause(nullptr);
    pause.reset();
    installed = mixer;
    if (mixer) {
        pause = std::make_unique<MixerAudioPause>(*mixer);
        SetAudioPause(pause.get());
    }
}

} // namespace engine
