/*
 * Chooses a scene's tune by name and loops it once its clip is ready. Start makes the first
 * attempt and Update repeats it each frame until started_ is set, so a slow clip never holds up
 * the scene. The source belongs to this component and is released in OnDestroy.
 */
#include "game/core/BackgroundMusic.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"
#include "game/core/MusicAndSounds.h"
#include "game/core/TlSceneManager.h"

#include <algorithm>

namespace tolvane {

BackgroundMusic::~BackgroundMusic() = default;

const char* BackgroundMusic::TuneFor(std::string_view sceneName) {
    using M = TlSceneManager;
    if (sceneName == M::ARENA || sceneName == M::DRAGON_RUNNER_GAME || sceneName == M::EXPLORER ||
        sceneName == M::TREASURE_CAVE)
        return ADVENTURE_TUNE;
    if (sceneName == M::GAME_EGG || sceneName == M::FIRE_SHOOTER) return nullptr;
    return HOME_TUNE;
}

void BackgroundMusic::AddTo(engine::World& world, std::string_view sceneName) {
    // Added even to scenes without a tune.
    world.CreateObject("MusicAndSounds").AddComponent<MusicAndSounds>();
    if (const char* tune = TuneFor(sceneName)) world.CreateObject("Music").AddComponent<BackgroundMusic>(tune);
}

void BackgroundMusic::Start() { TryPlay(); }

void BackgroundMusic::Update() {
    if (!started_) TryPlay();
}

// The tune may still be in the making on the sound thread; then it starts a few frames later.
void BackgroundMusic::TryPlay() {
    engine::AudioMixer* mixer = engine::GetAudioMixer();
    if (!mixer || clip.empty()) {
        // Nothing can ever play here, so this ends the retries from Update.
        started_ = true;
        return;
    }
    engine::ClipPtr tune = engine::SoundLibrary::Instance().GetIfReady(clip);
    if (!tune) return;
    started_ = true;
    source_ = mixer->CreateSource();
    source_->SetClip(std::move(tune));
    source_->SetLoop(true);
    // Includes any relative volume set before the clip was ready; 0.6 at half gives 0.3.
    source_->SetVolume(volume * relative_);
    source_->Play();
}

void BackgroundMusic::OnDestroy() { source_.reset(); }

void BackgroundMusic::SetRelativeVolume(float v) {
    relative_ = std::clamp(v, 0.0f, 1.0f);
    if (source_) source_->SetVolume(volume * relative_);
}

} // namespace tolvane
