/*
 * Fires the cave dragon's animation triggers and its delayed growl. Start falls back to the
 * scene's sound player and sets a repeating timer for idle variants, while PlayAngry and PlayHappy
 * react to calls from outside. The random choices all go through Pick and one generator, so Seed
 * affects them together.
 */
#include "game/minigames/cave/CaveDragon.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "game/core/FeedbackSound.h"
#include "game/minigames/cave/CaveSound.h"
#include "game/pet/Animations.h"

namespace tolvane {

std::vector<std::string> CaveDragon::DefaultAngerSounds() {
    return {std::string(CaveSound::GROWLS[0]), std::string(CaveSound::GROWLS[1]), std::string(CaveSound::GROWLS[2])};
}

engine::Animator* CaveDragon::Anim() const { return GetComponentInChildren<engine::Animator>(); }

int CaveDragon::Pick(std::size_t count) {
    // Both ends are inclusive, so count must be at least 1; PlayAngry returns early on an empty
    // list for this reason.
    std::uniform_int_distribution<int> pick(0, int(count) - 1);
    return pick(rng_);
}

void CaveDragon::Start() {
    if (!aud) aud = FeedbackSound::Find(world());
    InvokeRepeating(
        "performRandomIdle", [this] { performRandomIdle(); }, FIRST_IDLE_DELAY, RANDOM_IDLE_DELAY);
}

void CaveDragon::performRandomIdle() {
    if (engine::Animator* a = Anim())
        a->SetTrigger(Animations::idleHash[std::size_t(Pick(Animations::idleHash.size()))]);
}

void CaveDragon::PlayAngry() {
    if (engine::Animator* a = Anim()) a->SetTrigger(Animations::HAPPY6_ANGRY);
    if (angerSounds.empty()) return;
    // Chosen and copied now, so changing angerSounds during the delay cannot affect the pending
    // growl.
    const std::string clip = angerSounds[std::size_t(Pick(angerSounds.size()))];
    Invoke(
        [this, clip] {
            if (aud) aud->PlayOneShot(clip);
        },
        ANGER_SOUND_DELAY);
}

void CaveDragon::PlayHappy() {
    if (engine::Animator* a = Anim())
        a->SetTrigger(Animations::happyHash[std::size_t(Pick(Animations::happyHash.size()))]);
}

} // namespace tolvane
