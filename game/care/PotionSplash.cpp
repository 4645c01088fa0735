#include "game/care/PotionSplash.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace tolvane {

void PotionSplash::SetColor(const engine::Color& c) {
    color = c;
    for (auto* p : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) p->SetColorOverLifetime(c);
}

void PotionSplash::Start() { world().Destroy(&gameObject(), lifetime); }

void PotionSplash::Update() { age_ += engine::Time::deltaTime(); }

} // namespace tolvane
