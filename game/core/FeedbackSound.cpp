/*
 * Plays named clips through one audio source that is created on the first Play and kept until
 * OnDestroy. Button goes through Find to the scene's component and from there to Play.
 */
#include "game/core/FeedbackSound.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"

namespace tolvane {

FeedbackSound::~FeedbackSound() = default;

void FeedbackSound::Play(std::string_view clip, float volume) {
    if (!source_) {
        engine::AudioMixer* mixer = engine::GetAudioMixer();
        // Without a mixer source_ stays null, so the next Play tries again.
        if (!mixer) return;
        source_ = mixer->CreateSource();
    }
    if (engine::ClipPtr c = engine::SoundLibrary::Instance().Get(clip)) source_->PlayOneShot(std::move(c), volume);
}

float FeedbackSound::ClipLength(std::string_view clip) {
    engine::ClipPtr c = engine::SoundLibrary::Instance().Get(clip);
    return c ? c->LengthSeconds() : 0.0f;
}

FeedbackSound* FeedbackSound::Find(engine::World& world) { return world.FindObjectOfType<FeedbackSound>(); }

void FeedbackSound::Button(engine::World& world) {
    if (FeedbackSound* s = Find(world)) s->Play();
}

} // namespace tolvane
