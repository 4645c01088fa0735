/*
 * Adds a repeating timer to the production structure's own start; each tick decides at random
 * whether an apple falls.
 */
#include "game/building/AppleTreeActions.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace tolvane {

void AppleTreeActions::Start() {
    ProductionItem::Start();
    InvokeRepeating(
        "AppleTree.Fall",
        [this] {
            // About half the ticks pass, so an apple falls every 60 seconds on average.
            if (std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_) > 0.5f) FallApple();
        },
        FALL_PERIOD, FALL_PERIOD);
}

void AppleTreeActions::FallApple() {
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->SetTrigger("fallApple");
    if (!fallingApple.empty()) world().Instantiate(fallingApple, &transform());
}

} // namespace tolvane
