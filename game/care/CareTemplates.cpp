#include "game/care/CareTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/care/CareSound.h"
#include "game/care/PotionSplash.h"

namespace tolvane {

namespace {

using engine::Color;

void PoopSplat(engine::GameObject& root) {
    auto s = engine::ParticlePresets::Burst(Color::FromRgb(0xFFF3B0));
    s.burst = 30;
    root.AddComponent<engine::ParticleSystem>(s);
    auto bubbles = engine::ParticlePresets::Splash(Color::FromRgb(0xBFE9FF));
    bubbles.burst = 20;
    root.world().CreateObject("SplatBubbles", &root.transform()).AddComponent<engine::ParticleSystem>(bubbles);
    root.AddComponent<PotionSplash>().lifetime = 1.2f;
}

} // namespace

void CareTemplates::Register() {
    CareSound::RegisterClips();
    engine::Templates::Register("care/poopSplat", PoopSplat);
}

} // namespace tolvane
