/*
 * Drives a ParticleEmitter from the component callbacks: Awake may start it, and LateUpdate
 * advances it with the object's current world matrix. Enabling and disabling keep a registry
 * shared by all worlds, which Active filters down to one world.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}
// Seeds follow construction order (1, 2, 3...), so effects with equal settings still differ from
// each other.
std::uint32_t NextSeed() {
    static std::uint32_t seed = 1;
    return seed++;
}
} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, bool playOnAwake)
    : emitter_(std::move(settings), NextSeed()), playOnAwake_(playOnAwake) {}

// Erasing an absent pointer does nothing, so this is harmless after OnDisable and leaves no
// dangling entry without it.
ParticleSystem::~ParticleSystem() { std::erase(Registry(), this); }

void ParticleSystem::Awake() {
    if (playOnAwake_) emitter_.Play();
}

void ParticleSystem::OnEnable() {
    auto& all = Registry();
    // Keeps entries unique; a duplicate would make Active list the effect twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void ParticleSystem::OnDisable() { std::erase(Registry(), this); }

void ParticleSystem::LateUpdate() {
    const float dt = useGameTime ? Time::deltaTime() : Time::unscaledDeltaTime();
    emitter_.Update(dt, gameObject().transform().localToWorldMatrix());
    // Checked after the update, so the object goes in the frame its last particle dies. A looping
    // effect is kept even when stopped, while a one-shot that has not been played already counts
    // as finished.
    if (destroyWhenDone && !emitter_.IsAlive() && !emitter_.Settings().looping) world().Destroy(gameObject());
}

std::vector<ParticleSystem*> ParticleSystem::Active(const World& world) {
    std::vector<ParticleSystem*> out;
    for (ParticleSystem* p : Registry())
        if (&p->world() == &world && p->isActiveAndEnabled() && !p->destroyed()) out.push_back(p);
    return out;
}

} // namespace engine
