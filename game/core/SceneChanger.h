#pragma once
#include "engine/core/Component.h"
#include "game/core/ScreenFade.h"
#include "game/core/TlScenes.h"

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

    // Remembers the scene and plays the fade-out.
    void FadeToLevel(TlScenes scene);
    // The end of the fade-out: loads the remembered scene.
    void OnFadeComplete();

    float Opacity() const { return animator.Opacity(); }

    // Puts a scene changer, on an object named and tagged "SceneChanger", into a scene being built.
    static SceneChanger& AddTo(engine::World& world);
};

} // namespace tolvane
