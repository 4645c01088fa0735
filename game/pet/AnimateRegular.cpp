/*
 * Turns timers, taps, contacts and requests from other code into triggers and flags on the
 * dragon's Animator. The animator is looked up afresh for each request, and without one the
 * request is dropped. Idle and tap reactions depend on the current game mode; with no Game object
 * both act as in REGULAR.
 */
#include "game/pet/AnimateRegular.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/pet/Animations.h"
#include "game/pet/BallPickup.h"
#include "game/pet/DestinationCircle.h"
#include "game/pet/Game.h"

namespace tolvane {

namespace {
engine::Animator* AnimatorOf(const engine::Component& c) { return c.GetComponentInChildren<engine::Animator>(); }
} // namespace

Game* AnimateRegular::FindGame() const {
    engine::GameObject* o = world().FindWithTag(Tags::GAME);
    return o ? o->GetComponent<Game>() : nullptr;
}

void AnimateRegular::Start() {
    InvokeRepeating(
        "performRandomIdle", [this] { performRandomIdle(); }, FIRST_IDLE_DELAY, RANDOM_IDLE_DELAY);
}

void AnimateRegular::performRandomIdle() {
    Game* game = FindGame();
    // The repeating call keeps running in other modes and just returns here, so idles resume by
    // themselves once the mode is REGULAR again.
    if (game && game->getGameMode() != GameMode::REGULAR) return;
    // Both bounds are inclusive, hence size minus one: three idles give indices 0 to 2.
    std::uniform_int_distribution<int> pick(0, int(Animations::idleHash.size()) - 1);
    setAnimation(Animations::idleHash[std::size_t(pick(rng_))]);
}

void AnimateRegular::OnTapped() {
    Game* game = FindGame();
    const GameMode mode = game ? game->getGameMode() : GameMode::REGULAR;
    if (mode == GameMode::REGULAR) {
        std::uniform_int_distribution<int> pick(0, int(Animations::happyHash.size()) - 1);
        setAnimation(Animations::happyHash[std::size_t(pick(rng_))]);
    } else if (mode == GameMode::EXPLORATION) {
        // A tap on the walking dragon stops it once its marker is a moment old.
        engine::GameObject* marker = world().FindWithTag(Tags::DESTINATION_CIRCLE);
        auto* circle = marker ? marker->GetComponent<DestinationCircle>() : nullptr;
        // With no marker in the world, or one still too fresh, the tap leaves the walk going.
        if (circle && circle->CanBeDismissed())
            if (engine::Animator* a = AnimatorOf(*this)) a->SetBool(Animations::WALK, false);
    }
}

void AnimateRegular::OnContact(engine::GameObject& other) {
    // Trigger zones and solid collisions both end up here, so either kind of contact can end the
    // walk.
    if (Tags::IsExcludedDragonWalk(other.tag()))
        if (engine::Animator* a = AnimatorOf(*this)) a->SetBool(Animations::WALK, false);
}

void AnimateRegular::OnTriggerEnter(engine::Collider& other) { OnContact(other.gameObject()); }

void AnimateRegular::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject) OnContact(*collision.gameObject);
}

void AnimateRegular::StartEating() {
    if (engine::Animator* a = AnimatorOf(*this)) {
        a->SetTrigger(Animations::EATING_START);
        // The trigger is fired once, while this flag stays true until StopEating() clears it.
        a->SetBool(Animations::EATING, true);
    }
}

void AnimateRegular::StopEating() {
    if (engine::Animator* a = AnimatorOf(*this)) a->SetBool(Animations::EATING, false);
}

void AnimateRegular::Negation() { setAnimation(Animations::NEGATION); }
void AnimateRegular::PlayAngry() { setAnimation(Animations::HAPPY6_ANGRY); }

void AnimateRegular::setAnimation(std::string_view trigger) {
    if (engine::Animator* a = AnimatorOf(*this)) a->SetTrigger(trigger);
}

void AnimateRegular::grabAction(engine::GameObject& ball) {
    setAnimation(Animations::eatHash);
    // The ball is held weakly because it may be destroyed during the delay; the callback then
    // finds null and picks up nothing.
    Invoke(
        "grab",
        [grabbed = ball.Weak()] {
            engine::GameObject* b = grabbed.get();
            if (auto* pickup = b ? b->GetComponent<BallPickup>() : nullptr) pickup->PickUp();
        },
        GRAB_DELAY);
}

} // namespace tolvane
