#include "game/core/BackgroundMusic.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"

#include <algorithm>

namespace tolvane {

BackgroundMusic::~BackgroundMusic() = default;

void BackgroundMusic::Start() {
    engine::AudioMixer* mixer = engine::GetAudioMixer();
    if (!mixer || clip.empty()) return;
    engine::ClipPtr tune = engine::SoundLibrary::Instance().Get(clip);
    if (!tune) return;
    source_ = mixer->CreateSource();
    source_->SetClip(std::move(tune));
    source_->SetLoop(true);
    source_->SetVolume(volume);
    source_->Play();
}

void BackgroundMusic::OnDestroy() { source_.reset(); }

void BackgroundMusic::SetRelativeVolume(float v) {
    if (source_) source_->SetVolume(volume * std::clamp(v, 0.0f, 1.0f));
}

} // namespace tolvane
