#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace tolvane {

// A scene's looping tune ("music-home", "music-adventure"); silent without an audio device.
class BackgroundMusic : public engine::Component {
public:
    std::string clip;
    float volume = 0.6f;

    BackgroundMusic() = default;
    explicit BackgroundMusic(std::string clipName) : clip(std::move(clipName)) {}
    ~BackgroundMusic() override;

    static constexpr const char* HOME_TUNE = "music-home";
    static constexpr const char* ADVENTURE_TUNE = "music-adventure";
    // The tune a scene plays: the calm one at home and in the menus, the brisk one in
    // the arena, the runner and the exploration; none in the egg scene's quiet.
    static const char* TuneFor(std::string_view sceneName);
    // Puts the scene's tune and the sound switch into a scene being built.
    static void AddTo(engine::World& world, std::string_view sceneName);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The music's volume, 0..1 of `volume` (what RangeMusicMuter turns down).
    void SetRelativeVolume(float v);
    float RelativeVolume() const { return relative_; }
    engine::AudioSource* Source() const { return source_.get(); }

private:
    void TryPlay();
    std::unique_ptr<engine::AudioSource> source_;
    float relative_ = 1.0f;
    bool started_ = false;
};

} // namespace tolvane
