#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace tolvane {

// A scene's looping tune ("music-home", "music-adventure"); silent without an audio device.
class BackgroundMusic : public engine::Component {
public:
    std::string clip;
    float volume = 0.6f;

    BackgroundMusic() = default;
    explicit BackgroundMusic(std::string clipName) : clip(std::move(clipName)) {}
    ~BackgroundMusic() override;

    void Start() override;
    void OnDestroy() override;
    // The music's volume, 0..1 of `volume` (what RangeMusicMuter turns down).
    void SetRelativeVolume(float v);
    engine::AudioSource* Source() const { return source_.get(); }

private:
    std::unique_ptr<engine::AudioSource> source_;
};

} // namespace tolvane
