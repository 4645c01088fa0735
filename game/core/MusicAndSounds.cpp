/*
 * Keeps one stored "paused" flag and copies it to the engine's audio pause. Turning sound on or
 * off does both; ConfigSound applies the stored flag again.
 */
#include "game/core/MusicAndSounds.h"

#include "engine/audio/AudioPause.h"
#include "game/core/TLMemory.h"

namespace tolvane {

namespace {
void Apply(bool paused) {
    // Without an audio pause object nothing is applied, but the stored flag remains for a later
    // ConfigSound.
    if (engine::AudioPause* audio = engine::GetAudioPause()) audio->SetPaused(paused);
}
} // namespace

void MusicAndSounds::ConfigSound() { Apply(IsSoundPaused()); }

bool MusicAndSounds::IsSoundPaused() { return TLMemory::getBool(KEY, false); }

void MusicAndSounds::TurnSoundsOn() {
    SetSoundPaused(false);
    Apply(false);
}

void MusicAndSounds::TurnSoundsOff() {
    SetSoundPaused(true);
    Apply(true);
}

void MusicAndSounds::SetSoundPaused(bool status) { TLMemory::setBool(KEY, status); }

} // namespace tolvane
