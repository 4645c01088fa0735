#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"

namespace tolvane {

// What a button object made from a template does when pressed: whoever makes the
// button binds the action, the button's widget calls Click().
class ButtonAction : public engine::Component {
public:
    AdditionalAction onClick;
    void Click() {
        if (onClick) onClick();
    }
};

} // namespace tolvane
