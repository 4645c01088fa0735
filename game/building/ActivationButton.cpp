/*
 * Creates the shared button from a template and ties its press to the caller's action. Show clears
 * any earlier button by name, and the caller keeps the weak reference it returns to pass to Hide
 * later.
 */
#include "game/building/ActivationButton.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "game/building/BuildingNames.h"
#include "game/core/ButtonAction.h"

#include <string>

namespace tolvane {

void ActivationButton::DestroyNamed(engine::World& world, std::string_view name) {
    while (engine::GameObject* old = world.Find(name, true)) {
        // If a destroyed object can still be found by name, Find would keep returning it and the
        // loop would never end.
        if (old->destroyed()) break;
        world.Destroy(old);
    }
}

engine::WeakRef<engine::GameObject> ActivationButton::Show(engine::World& world, std::string_view templateName,
                                                           AdditionalAction onPress) {
    DestroyNamed(world, BuildingNames::ACTIVATION_BUTTON);
    engine::GameObject* button = world.Instantiate(templateName);
    // When the template gives no object the result is an empty reference, and the previous button
    // is already gone.
    if (!button) return {};
    button->SetName(std::string(BuildingNames::ACTIVATION_BUTTON));
    ButtonAction* action = button->GetComponent<ButtonAction>();
    if (!action) action = &button->AddComponent<ButtonAction>();
    action->onClick = std::move(onPress);
    // The drawn button presses the same action.
    if (auto* element = button->GetComponent<engine::UiElement>())
        if (auto* widget = dynamic_cast<engine::Button*>(element->Root())) {
            // The widget's handler holds the action weakly, so a press after the action is gone
            // does nothing.
            auto press = action->Weak(action);
            widget->onClick = [press] {
                if (press) press->Click();
            };
        }
    return button->Weak();
}

void ActivationButton::Hide(engine::World& world, engine::WeakRef<engine::GameObject>& button) {
    if (engine::GameObject* b = button.get()) world.Destroy(b);
    button.reset();
}

} // namespace tolvane
