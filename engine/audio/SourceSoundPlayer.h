#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/SoundPlayer.h"

#include <functional>
#include <string_view>

namespace engine {

// Plays named clips as one-shots of an audio source; the names are resolved by
// whoever loads the scene's sounds. An unknown name plays nothing.
class SourceSoundPlayer : public SoundPlayer {
public:
    using Resolver = std::function<ClipPtr(std::string_view name)>;

    SourceSoundPlayer(AudioSource& source, Resolver resolve) : source_(source), resolve_(std::move(resolve)) {}
    // Names resolved through the game's sound library.
    explicit SourceSoundPlayer(AudioSource& source)
        : SourceSoundPlayer(source, [](std::string_view name) { return SoundLibrary::Instance().Get(name); }) {}

    void PlayOneShot(std::string_view clipName, float volume = 1.0f) override {
        if (!resolve_) return;
        if (ClipPtr clip = resolve_(clipName)) source_.PlayOneShot(std::move(clip), volume);
    }

private:
    AudioSource& source_;
    Resolver resolve_;
};

} // namespace engine
