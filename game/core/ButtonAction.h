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
    void Click() {
        if (!DelayedTouch::TryTouch()) return;
        if (onClick) onClick();
    }
};

} // namespace tolvane
