#include "game/core/SceneChanger.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"

namespace tolvane {

void SceneChanger::Start() {
    // Every scene starts at normal speed, which also ends any time acceleration.
    engine::Time::setTimeScale(1.0f);
    if (shouldFadeIn) animator.SetTrigger("FadeIn");
}

void SceneChanger::Update() {
    // A paused game (time scale 0) still fades, on real time.
    const float dt = engine::Time::timeScale() == 0.0f ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (animator.Advance(dt)) OnFadeComplete();
    SyncOverlay();
}

void SceneChanger::SyncOverlay() {
    const float opacity = animator.Opacity();
    if (!overlay_) {
        if (opacity <= 0.0f) return;
        engine::UiRoot& ui = engine::UiRoot::Of(world());
        ui_ = ui.Weak(&ui);
        auto& panel = ui.Canvas().Root().Add<engine::Panel>(FADE_WIDGET);
        panel.transform = engine::RectTransform::Stretch();
        overlay_ = &panel;
    }
    engine::UiRoot* ui = ui_.get();
    if (!ui) {
        overlay_ = nullptr;
        return;
    }
    overlay_->active = opacity > 0.0f;
    overlay_->color = engine::Color(0.0f, 0.0f, 0.0f, opacity);
    // Always drawn over everything else of the interface.
    engine::Widget& root = ui->Canvas().Root();
    if (overlay_->active && !root.Children().empty() && root.Children().back().get() != overlay_)
        root.AddChild(root.RemoveChild(overlay_));
}

void SceneChanger::OnDestroy() {
    engine::UiRoot* ui = ui_.get();
    if (ui && overlay_ && !ui->Canvas().ShuttingDown()) ui->Canvas().Root().RemoveChild(overlay_);
    overlay_ = nullptr;
}

void SceneChanger::FadeToLevel(TlScenes scene) {
    // A scene the game does not have (or has not built yet) would leave the screen covered for good.
    if (!TlSceneManager::CanEnter(scene)) return;
    sceneToLoad = scene;
    animator.SetTrigger("FadeOut");
}

void SceneChanger::OnFadeComplete() {
    // If the engine refuses the scene, show the current one again rather than a black screen.
    if (!TlSceneManager::LoadScene(sceneToLoad)) animator.SetTrigger("FadeIn");
}

} // namespace tolvane

namespace tolvane {

SceneChanger& SceneChanger::AddTo(engine::World& world) {
    engine::GameObject& holder = world.CreateObject(std::string(Tags::SCENE_CHANGER));
    holder.SetTag(std::string(Tags::SCENE_CHANGER));
    return holder.AddComponent<SceneChanger>();
}

} // namespace tolvane
