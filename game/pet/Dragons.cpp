/*
 * Drives the dragon's sleep, waking and idle animations and copies its position and droppings from
 * the scene into DragonMemory. The functions keep no state of their own; callers pass the dragon
 * or the world. goSleep and wakeUp change the animator, the stored record and the sleep signs
 * together, while goSleepInstantly changes only the pose and the signs.
 */
#include "game/pet/Dragons.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonDreamingMist.h"
#include "game/pet/SleepZzz.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/FetchPositionSource.h"
#include "game/pet/Game.h"

#include <vector>

namespace tolvane {

namespace {
// An animator on the dragon itself wins over one on a child; the result can be null.
engine::Animator* AnimatorOf(engine::GameObject& dragon) {
    if (auto* a = dragon.GetComponent<engine::Animator>()) return a;
    return dragon.GetComponentInChildren<engine::Animator>();
}
} // namespace

void Dragons::SaveDragonPosition(engine::World& world) {
    engine::GameObject* dragon = world.FindWithTag(Tags::DRAGON);
    if (!dragon) return;
    glm::vec3 position = dragon->transform().position();
    engine::GameObject* gameObject = world.FindWithTag(Tags::GAME);
    Game* game = gameObject ? gameObject->GetComponent<Game>() : nullptr;
    if (game && game->getGameMode() == GameMode::BALL_FETCHING) {
        // A ball game never moves the dragon's home spot: keep where it stood when the game began.
        engine::GameObject* fetchObject = world.FindWithTag(Tags::FETCHING_BALL_GAME);
        FetchPositionSource* fetch = fetchObject ? fetchObject->GetComponent<FetchPositionSource>() : nullptr;
        // Without the start position nothing is stored, so the record keeps its earlier spot
        // instead of taking one from the middle of a game.
        if (!fetch) return;
        position = fetch->DragonStartPosition();
    }
    DragonMemory::SetLastPosition(position);
}

void Dragons::SaveDragonPoops(engine::World& world) {
    std::vector<glm::vec3> positions;
    for (engine::GameObject* poop : world.FindGameObjectsWithTag(Tags::POOP))
        positions.push_back(poop->transform().position());
    // An empty list is passed on too, so droppings that were removed also leave the record.
    DragonMemory::SetPoopsPositions(positions);
}

void Dragons::goSleep(engine::GameObject& dragon) {
    if (engine::Animator* a = AnimatorOf(dragon)) {
        a->SetTrigger(Animations::sleepHash);
        a->SetBool(Animations::SLEEP_FLAG, true);
    }
    // Stands outside the animator check, so the record changes even for a dragon that has no
    // animator.
    DragonMemory::putDragonToSleep();
    ShowSleep(dragon, true);
}

void Dragons::goSleepInstantly(engine::GameObject& dragon) {
    if (engine::Animator* a = AnimatorOf(dragon)) {
        a->SetTrigger(Animations::initialSleepHash);
        a->SetBool(Animations::INITIAL_SLEEP_FLAG, true);
        // Evaluating with zero seconds applies the request now, without waiting for time to pass.
        a->Evaluate(0.0f);
    }
    ShowSleep(dragon, true);
}

void Dragons::wakeUp(engine::GameObject& dragon) {
    if (engine::Animator* a = AnimatorOf(dragon)) {
        // A sleep request still pending would put the dragon straight back to bed.
        a->ResetTrigger(Animations::initialSleepHash);
        // Both kinds of sleep are undone here, since the caller does not say which one put the
        // dragon to bed.
        a->ResetTrigger(Animations::sleepHash);
        a->SetTrigger(Animations::wakeUpHash);
        a->SetBool(Animations::INITIAL_SLEEP_FLAG, false);
        a->SetBool(Animations::SLEEP_FLAG, false);
    }
    DragonMemory::wakeUpDragon();
    ShowSleep(dragon, false);
}

void Dragons::ShowSleep(engine::GameObject& dragon, bool asleep) {
    // Either sign may be missing; the other is still switched.
    if (auto* mist = dragon.GetComponentInChildren<DragonDreamingMist>(true)) asleep ? mist->Show() : mist->Hide();
    if (auto* zzz = dragon.GetComponentInChildren<SleepZzz>(true)) asleep ? zzz->Show() : zzz->Hide();
}

void Dragons::playIdle(engine::GameObject& dragon, int index) {
    // The bounds come from idleHash itself. A negative index must be stopped before the cast
    // below, which would turn -1 into a huge number.
    if (index < 0 || index >= int(Animations::idleHash.size())) return;
    if (engine::Animator* a = AnimatorOf(dragon)) a->SetTrigger(Animations::idleHash[std::size_t(index)]);
}

} // namespace tolvane
