/*
 * Runs the gallery from the game clock: each frame it works out the phase, replays the one-shot
 * effects when due and turns the spinners. The lists hold plain pointers that are used unchecked,
 * so their objects must outlive this component; only the lantern may be null.
 */
#include "game/scenes/GalleryController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/scenes/GalleryHud.h"
#include "game/scenes/GalleryScene.h"

#include <cmath>

namespace tolvane {

void GalleryController::Start() {
    // The sample HUD is made of interface widgets, with the way into the widget gallery.
    GalleryHud::Build(world());
    // Update reacts only to a change, so the first phase is applied here, after the HUD that it
    // recolours exists.
    ApplyPhase(false);
}

void GalleryController::ApplyPhase(bool night) {
    night_ = night;
    GalleryHud::SetNight(world(), night);
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    // The presets replace all settings; the scene's own fog is put back, with a new colour.
    const engine::FogSettings fog = rs.fog;
    rs = night ? engine::RenderSettings::Night() : engine::RenderSettings::Day();
    rs.fog = fog;
    rs.fog.color = night ? engine::Color::FromRgb(0x18224A) : engine::Color::FromRgb(0xBFE3F5);
    for (engine::GameObject* o : nightOnly) o->SetActive(night);
    if (lantern)
        lantern->material().emissive =
            night ? engine::Color(1.0f, 0.78f, 0.35f, 1.0f) : engine::Color(1.0f, 0.78f, 0.35f, 0.15f);
}

void GalleryController::Update() {
    const float t = static_cast<float>(engine::Time::time());
    const bool night = static_cast<int>(std::floor(t / GalleryScene::kPhaseSeconds)) % 2 == 1;
    if (night != night_) ApplyPhase(night);
    if (t >= nextShot_) {
        for (engine::ParticleSystem* p : oneShots) p->Play();
        nextShot_ = t + 1.0f;
    }
    const float dt = engine::Time::deltaTime();
    for (engine::GameObject* o : spinners) o->transform().Rotate(glm::vec3(0.0f, 40.0f * dt, 0.0f), true);
}

} // namespace tolvane
