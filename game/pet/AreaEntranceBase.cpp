/*
 * Keeps an activation button alive while the object tagged as the dragon is in the zone, and
 * forwards its clicks to the subclass through two virtual methods. Enter creates the button and
 * exit destroys it, while the sleep state only switches it active or inactive. Update() polls that
 * state, so a button hidden by sleep comes back on waking without a new enter.
 */
#include "game/pet/AreaEntranceBase.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "game/core/ButtonAction.h"
#include "game/core/HomeActions.h"
#include "game/core/SpotFollower.h"
#include "game/core/Tags.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

void AreaEntranceBase::OnEnable() {
    // Read here so that Update() has a current value to compare with and acts only on a change.
    isSleeping_ = DragonMemory::isDragonSleeping();
    ApplyVisibility();
}

void AreaEntranceBase::Update() {
    const bool sleeping = DragonMemory::isDragonSleeping();
    if (sleeping != isSleeping_) {
        isSleeping_ = sleeping;
        ApplyVisibility();
    }
}

void AreaEntranceBase::OnTriggerEnter(engine::Collider& other) { OnObjectEnter(other.gameObject()); }
void AreaEntranceBase::OnTriggerExit(engine::Collider& other) { OnObjectExit(other.gameObject()); }

void AreaEntranceBase::OnObjectEnter(engine::GameObject& other) {
    if (other.CompareTag(Tags::DRAGON)) ShowButton();
    // A button made while the dragon sleeps has to be hidden at once, as Update() sees no change
    // to react to.
    ApplyVisibility();
}

void AreaEntranceBase::OnObjectExit(engine::GameObject& other) {
    if (other.CompareTag(Tags::DRAGON)) RemoveButton();
    ApplyVisibility();
}

void AreaEntranceBase::ShowButton() {
    // Dropping the previous button first keeps a repeated enter from leaving two behind.
    RemoveButton();
    engine::GameObject* button = world().Instantiate(activationButton);
    if (!button) return;
    button->SetName(std::string(ACTIVATION_BUTTON_NAME));
    ButtonAction* action = button->GetComponent<ButtonAction>();
    if (!action) action = &button->AddComponent<ButtonAction>();
    // The callbacks hold weak references, so a click arriving after the entrance is gone does
    // nothing.
    auto self = Weak(this);
    action->onClick = [self] {
        if (self) self->OnActivationButtonClick();
    };
    action->onBlocked = [self] {
        if (self) self->OnBlockedClick();
    };
    // A button drawn on the interface presses the same action.
    if (auto* element = button->GetComponent<engine::UiElement>())
        if (auto* widget = dynamic_cast<engine::Button*>(element->Root())) {
            auto press = action->Weak(action);
            widget->onClick = [press] {
                if (press) press->Click();
            };
        }
    // It floats by the spot in every camera, kept clear of the HUD.
    if (button->GetComponent<engine::UiElement>()) button->AddComponent<SpotFollower>().target = gameObject().Weak();
    // Held weakly, so a button destroyed elsewhere reads as null in the other methods.
    button_ = button->Weak();
}

void AreaEntranceBase::RemoveButton() {
    if (engine::GameObject* button = button_.get()) world().Destroy(button);
    button_.reset();
}

void AreaEntranceBase::ApplyVisibility() {
    if (engine::GameObject* button = button_.get()) button->SetActive(!isSleeping_);
}

HomeActions* AreaEntranceBase::FindHomeActions() const {
    engine::GameObject* hud = world().FindWithTag(Tags::GAME_UI_ACTIONS);
    return hud ? hud->GetComponent<HomeActions>() : nullptr;
}

} // namespace tolvane
