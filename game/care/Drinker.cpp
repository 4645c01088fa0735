/*
 * Sends the dragon to the water and lets it drink, with two flags for the phase: walking_ from
 * Drink until arrival, drinking_ during the Drinking routine, neither when idle. Drink does
 * nothing while either is set. The entrance button is hidden when the walk starts and comes back
 * after drinking, or when Update sees that the walk was dropped.
 */
#include "game/care/Drinker.h"

#include "engine/core/World.h"
#include "game/care/CareSound.h"
#include "game/care/DrinkingFill.h"
#include "game/pet/DrinkerEntrance.h"
#include "game/core/Tags.h"
#include "game/pet/AnimateRegular.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"

#include <glm/geometric.hpp>

namespace tolvane {

engine::GameObject* Drinker::Dragon() {
    if (!dragonObj_)
        if (engine::GameObject* d = world().FindWithTag(Tags::DRAGON)) dragonObj_ = d->Weak();
    return dragonObj_.get();
}

bool Drinker::IsInDistance(const glm::vec3& destination) const {
    // Dragon() stores what it finds, so it cannot be const, though this check is.
    auto* self = const_cast<Drinker*>(this);
    engine::GameObject* dragon = self->Dragon();
    if (!dragon) return false;
    const glm::vec3 p = dragon->transform().position();
    // True while the dragon is still one unit or more away on the ground; height is ignored. An
    // offset of 3 by 4 gives a distance of 5, so true.
    return glm::length(glm::vec2(p.x - destination.x, p.z - destination.z)) >= 1.0f;
}

void Drinker::Drink() {
    if (walking_ || drinking_) return;
    engine::GameObject* dragon = Dragon();
    auto* mover = dragon ? dragon->GetComponent<DragonMover>() : nullptr;
    if (!mover) return;
    if (entrance) entrance->HideButton();
    walking_ = true;
    // Walking and facing the same point, so the dragon heads straight for the water's edge.
    mover->SetDestination(
        destinationPoint, destinationPoint, [this](const glm::vec3& d) { return IsInDistance(d); },
        Guard([this] { DrinkAction(); }));
}

void Drinker::Update() {
    if (!walking_) return;
    // Another command took the dragon elsewhere: the walk will never arrive.
    engine::GameObject* dragon = Dragon();
    auto* mover = dragon ? dragon->GetComponent<DragonMover>() : nullptr;
    if (!mover || !mover->goToDestination || mover->destinationPoint != destinationPoint) {
        walking_ = false;
        ShowButton();
    }
}

void Drinker::ShowButton() {
    if (entrance) entrance->ShowButton();
}

void Drinker::DrinkAction() {
    // Cleared on arrival, or Update could take the finished walk for one that was dropped.
    walking_ = false;
    drinking_ = true;
    StartRoutine(Drinking());
}

engine::Routine Drinker::Drinking() {
    co_await engine::WaitForSeconds(0.5f);
    CareSound::Play(drinkingClip, 1.0f);
    // The dragon is found anew at each use, as it may go away during the waits.
    auto anim = [this]() -> AnimateRegular* {
        engine::GameObject* d = Dragon();
        return d ? d->GetComponentInChildren<AnimateRegular>() : nullptr;
    };
    if (auto* a = anim()) a->StartEating();
    co_await engine::WaitForSeconds(1.0f);
    // Both fills run beside this routine, each with its own step count, so the pause below and the
    // button's return do not wait for them.
    StartRoutine(Fill(true, DrinkingFill::HungerSteps(DragonMemory::getHunger())));
    StartRoutine(Fill(false, DrinkingFill::EnergySteps(DragonMemory::getEnergy())));
    co_await engine::WaitForSeconds(1.0f);
    if (auto* a = anim()) a->StopEating();
    drinking_ = false;
    ShowButton();
}

engine::Routine Drinker::Fill(bool hunger, int32_t steps) {
    for (int32_t i = 0; i < steps; ++i) {
        co_await engine::WaitForSeconds(DrinkingFill::STEP_SECONDS);
        if (hunger)
            DragonMemory::updateHunger(1.0f);
        else
            DragonMemory::updateEnergy(1.0f);
    }
}

} // namespace tolvane
