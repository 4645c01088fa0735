#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace tolvane {

// A scene's sound source for button feedback and other short clips; silent without an audio device.
class FeedbackSound : public engine::Component, public engine::SoundPlayer {
public:
    static constexpr const char* BUTTON_CLIP = "click";

    ~FeedbackSound() override;
    void Play(std::string_view clip = BUTTON_CLIP, float volume = 1.0f);
    void PlayOneShot(std::string_view clip, float volume = 1.0f) override { Play(clip, volume); }
    // Length in seconds of a named clip (0 when unknown).
    static float ClipLength(std::string_view clip);
    // The scene's feedback sound, when it has one.
    static FeedbackSound* Find(engine::World& world);
    // Plays the button clip through the scene's feedback sound, if any.
    static void Button(engine::World& world);

    void OnDestroy() override { source_.reset(); }

private:
    std::unique_ptr<engine::AudioSource> source_;
};

} // namespace tolvane
