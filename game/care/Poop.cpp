/*
 * Cleans a dropping exactly once, whether by a tap or by the dragon's touch. Both paths end in
 * DestroyPoop, whose result tells the caller whether this call did the cleaning. The object
 * outlives its cleaning for the length of the sound, so it is first made untouchable, untagged and
 * forgotten by the store.
 */
#include "game/care/Poop.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/care/CareSound.h"
#include "game/care/PoopManager.h"
#include "game/care/PoopRules.h"
#include "game/core/GameClock.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/pet/DragonMemory.h"
#include "game/progression/PetPointsRewards.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/StatsMemory.h"

#include <random>

namespace tolvane {

void Poop::Awake() { creationTime = GameClock::GetTime(); }

bool Poop::DestroyPoop() {
    if (cleaned_) return false;
    cleaned_ = true;
    // Gone for every later tap and contact, and from the store, before anything else happens.
    for (auto* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(false);
    // No longer a dropping for anyone who stores or counts them while its splat plays.
    gameObject().SetTag(std::string(engine::GameObject::kUntagged));
    // The stored list has no identifiers, so the entry is found by position.
    PoopRules::ForgetStoredPoop(transform().position());

    std::string clip;
    if (!smashClips.empty()) {
        static std::mt19937 rng{std::random_device{}()};
        clip = smashClips[std::uniform_int_distribution<size_t>(0, smashClips.size() - 1)(rng)];
    }
    CareSound::Play(clip, 1.0f);
    PetTrainer::AddExp(PetPointsRewards::CLEAN_POOP);
    StatsMemory::IncrementStat(Stat::POOPS_CLEANER, 1);
    const float length = CareSound::Length(clip);
    world().Destroy(&gameObject(), length);
    // The second store comes half a second after the object's destruction: a clip of 0.8 s gives
    // 1.3 s. Without a manager, the removal above has already updated the list.
    if (engine::GameObject* poops = world().Find(Names::POOPS))
        if (auto* manager = poops->GetComponent<PoopManager>()) manager->UpdatePoopsMemory(length + 0.5f);
    if (!fxDestroyPoop.empty())
        world().Instantiate(fxDestroyPoop, transform().position() + glm::vec3(0.0f, 1.0f, 0.0f),
                            transform().rotation());
    return true;
}

void Poop::MakeDragonDirtier() { DragonMemory::updateHealth(PoopRules::DIRT_HEALTH); }

void Poop::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag(Tags::DRAGON)) OnDragonContact();
}

bool Poop::OnDragonContact() {
    // A dropping created at 10000 ms ignores the dragon at 14999 and accepts it from 15000. A
    // refused contact changes nothing; it takes a new trigger entry to try again.
    if (cleaned_ || !PoopRules::CanBeSteppedIn(creationTime, GameClock::GetTime())) return false;
    // Health is charged only after a successful cleaning, so repeated contacts can't charge it
    // twice.
    if (!DestroyPoop()) return false;
    MakeDragonDirtier();
    return true;
}

} // namespace tolvane
