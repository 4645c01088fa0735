#include "game/scenes/GalleryController.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "game/scenes/GalleryScene.h"

#include <cmath>

namespace tolvane {

void GalleryController::Start() {
    ApplyPhase(false);
    DrawOverlay(0.0f);
    engine::SceneRenderer::SetOverlay(&overlay_);
}

void GalleryController::OnDestroy() {
    if (engine::SceneRenderer::Overlay() == &overlay_) engine::SceneRenderer::SetOverlay(nullptr);
}

void GalleryController::DrawOverlay(float t) {
    // A canvas 1080 units wide, as tall as the screen's shape asks.
    const float w = 1080.0f;
    const float h = w * static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    engine::Batch2D& b = overlay_;
    b.Begin(w, h);
    const std::uint32_t panel = night_ ? 0x2A3566E0u : 0xFFFFFFE6u;
    const std::uint32_t shade = 0x00000030u;

    // Two need bars at the top: a heart and a drumstick with rounded gauges.
    const char* icons[2] = {"icon-heart", "icon-chicken-thigh"};
    const std::uint32_t fills[2][2] = {{0xFF8A9BFFu, 0xFF5C77FFu}, {0xFFD36BFFu, 0xFFAA3DFFu}};
    for (int i = 0; i < 2; ++i) {
        const float x = 40.0f + static_cast<float>(i) * 430.0f, y = 70.0f;
        b.AddRoundedRect(x + 4, y + 8, 400, 110, 55, shade);
        b.AddRoundedRect(x, y, 400, 110, 55, panel);
        b.AddRoundedRect(x + 120, y + 35, 250, 40, 20, night_ ? 0x1A2245FFu : 0xEDE7F6FFu);
        const float level = 0.55f + 0.35f * std::sin(t * 0.8f + static_cast<float>(i) * 1.7f);
        b.AddRoundedGradientRect(x + 120, y + 35, 250 * level, 40, 20, fills[i][0], fills[i][1]);
        b.AddRoundedRect(x + 132, y + 41, std::max(0.0f, 250 * level - 24), 12, 6, 0xFFFFFF70u);
        b.AddCircle(x + 55, y + 55, 50, night_ ? 0x3B4A85FFu : 0xFFF3E6FFu);
        if (auto s = engine::Assets::LoadSprite(icons[i])) b.AddQuad(s->texture, x + 15, y + 15, x + 95, y + 95, 0, 0, 1, 1);
    }
    // A radial timer at the right.
    b.AddCircle(w - 110, 125, 62, shade);
    b.AddCircle(w - 114, 119, 62, panel);
    b.AddArc(w - 114, 119, 44, 16, -1.5708f, -1.5708f + 6.2832f, night_ ? 0x1A2245FFu : 0xEDE7F6FFu);
    b.AddArc(w - 114, 119, 44, 16, -1.5708f, -1.5708f + 6.2832f * (0.5f + 0.5f * std::sin(t)), 0x7C6CFFFFu);

    // A tray of items at the bottom.
    const char* tray[5] = {"icon-apple", "icon-coin", "icon-diamond", "elements_fire", "flag_en"};
    const float trayY = h - 250.0f;
    b.AddRoundedRect(44, trayY + 10, 992, 200, 60, shade);
    b.AddRoundedRect(40, trayY, 1000, 200, 60, panel);
    for (int i = 0; i < 5; ++i) {
        const float cx = 140.0f + static_cast<float>(i) * 200.0f, cy = trayY + 100.0f;
        b.AddRoundedGradientRect(cx - 80, cy - 80, 160, 160, 40, night_ ? 0x4A5A9AFFu : 0xFFF6E8FFu, night_ ? 0x35437AFFu : 0xFFE3C2FFu);
        if (auto s = engine::Assets::LoadSprite(tray[i])) {
            const float sw = 120.0f, sh = sw * static_cast<float>(s->height) / static_cast<float>(std::max(1, s->width));
            b.AddQuad(s->texture, cx - sw / 2, cy - sh / 2, cx + sw / 2, cy + sh / 2, 0, 0, 1, 1);
        }
    }
}

void GalleryController::ApplyPhase(bool night) {
    night_ = night;
    engine::RenderSettings& rs = engine::RenderSettings::Current();
    const engine::FogSettings fog = rs.fog;
    rs = night ? engine::RenderSettings::Night() : engine::RenderSettings::Day();
    rs.fog = fog;
    rs.fog.color = night ? engine::Color::FromRgb(0x18224A) : engine::Color::FromRgb(0xBFE3F5);
    for (engine::GameObject* o : nightOnly) o->SetActive(night);
    if (lantern) lantern->material().emissive = night ? engine::Color(1.0f, 0.78f, 0.35f, 1.0f) : engine::Color(1.0f, 0.78f, 0.35f, 0.15f);
}

void GalleryController::Update() {
    const float t = static_cast<float>(engine::Time::time());
    const bool night = static_cast<int>(std::floor(t / GalleryScene::kPhaseSeconds)) % 2 == 1;
    if (night != night_) ApplyPhase(night);
    if (t >= nextShot_) {
        for (engine::ParticleSystem* p : oneShots) p->Play();
        nextShot_ = t + 1.0f;
    }
    DrawOverlay(t);
    const float dt = engine::Time::deltaTime();
    for (engine::GameObject* o : spinners) o->transform().Rotate(glm::vec3(0.0f, 40.0f * dt, 0.0f), true);
}

} // namespace tolvane
