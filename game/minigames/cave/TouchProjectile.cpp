/*
 * Turns a pebble's collisions into effects and sounds, chosen by the tag of the object hit and the
 * strength of the impulse. A strong hit on the dragon also calls its PlayAngry. Effect and PlayOne
 * skip empty names, so an unset effect or sound is simply left out.
 */
#include "game/minigames/cave/TouchProjectile.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Collision.h"
#include "engine/core/World.h"
#include "game/core/FeedbackSound.h"
#include "game/core/Tags.h"
#include "game/minigames/cave/CaveDragon.h"

#include <glm/geometric.hpp>

namespace tolvane {

void TouchProjectile::Start() {
    if (!audioSource) audioSource = FeedbackSound::Find(world());
}

void TouchProjectile::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    // Both limits are exclusive: an impulse of exactly 12 on the dragon or 4 on terrain does not
    // count.
    const float strength = glm::length(collision.impulse);
    const glm::vec3 at = transform().position();
    if (other->CompareTag(Tags::DRAGON) && strength > COLLISION_IMPULSE_STRONG_MAGNITUDE) {
        Effect(fxHitEffect, at);
        PlayOne(onHitSfx);
        if (auto* dragon = other->GetComponent<CaveDragon>()) dragon->PlayAngry();
    } else if (other->CompareTag(Tags::WATER) && collisionsWithWater <= 0) {
        Effect(fxWaterHitEffect, at + glm::vec3(0.0f, WATER_EFFECT_RISE, 0.0f));
        // Nothing here resets the count, so each pebble splashes once, however softly it lands.
        ++collisionsWithWater;
        PlayOne(onWaterHitSfx);
    } else if (other->CompareTag(Tags::TERRAIN) && strength > COLLISION_IMPULSE_MIN_MAGNITUDE) {
        Effect(fxHitEffect, at);
        PlayOne(onHitSfx);
    }
}

void TouchProjectile::Effect(const std::string& effect, const glm::vec3& at) {
    if (!effect.empty()) world().Instantiate(effect, at, glm::quat(1, 0, 0, 0));
}

void TouchProjectile::PlayOne(const std::vector<std::string>& clips) {
    if (!audioSource || clips.empty()) return;
    // The upper bound is inclusive, hence the minus one; the empty check above keeps it from
    // wrapping around.
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    const std::string& clip = clips[pick(rng_)];
    if (!clip.empty()) audioSource->PlayOneShot(clip);
}

} // namespace tolvane
