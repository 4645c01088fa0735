#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"
#include "game/core/DelayedTouch.h"

namespace tolvane {

// What a button object does when pressed: whoever makes the button binds the
// action, the button's widget calls Click(). The shared tap guard comes first.
class ButtonAction : public engine::Component {
public:
    ButtonAction() = default;
    explicit ButtonAction(AdditionalAction action) : onClick(std::move(action)) {}

    AdditionalAction onClick;
    // Told of a press the tap guard refused (a shop entrance counts it as its previous click).
    AdditionalAction onBlocked;
    void Click() {
        if (!DelayedTouch::TryTouch()) {
            if (onBlocked) onBlocked();
            return;
        }
        if (onClick) onClick();
    }
};

} // namespace tolvane
