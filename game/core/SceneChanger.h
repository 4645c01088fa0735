#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/core/ScreenFade.h"
#include "game/core/TlScenes.h"

namespace engine {
class Panel;
class UiRoot;
} // namespace engine

namespace tolvane {

// One per scene (tagged "SceneChanger"): fades the scene in when it starts and out
// before the next one loads. The fade keeps running while the game is paused.
class SceneChanger : public engine::Component {
public:
    TlScenes sceneToLoad = TlScenes::MAIN_MENU;
    bool shouldFadeIn = true;
    // The fade animation (its length is scene content).
    ScreenFade animator{0.5f};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Remembers the scene and plays the fade-out.
    void FadeToLevel(TlScenes scene);
    // The end of the fade-out: loads the remembered scene.
    void OnFadeComplete();

    float Opacity() const { return animator.Opacity(); }

    static constexpr const char* FADE_WIDGET = "ScreenFade";

    // Puts a scene changer, on an object named and tagged "SceneChanger", into a scene being built.
    static SceneChanger& AddTo(engine::World& world);

private:
    // The black screen over the whole interface; it also takes every tap while it shows.
    void SyncOverlay();
    engine::WeakRef<engine::UiRoot> ui_;
    engine::Panel* overlay_ = nullptr;
};

} // namespace tolvane
