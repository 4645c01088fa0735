/*
 * Keeps one borrowed pointer for the whole program; nothing here deletes it.
 */
#include "engine/audio/AudioPause.h"

namespace engine {

namespace {
AudioPause* installed = nullptr;
}

AudioPause* GetAudioPause() { return installed; }
void SetAudioPause(AudioPause* pause) { installed = pause; }

} // namespace engine
