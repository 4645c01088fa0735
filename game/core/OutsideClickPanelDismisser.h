#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"

namespace tolvane {

// A full-screen catcher behind a panel: a tap outside the panel dismisses it.
class OutsideClickPanelDismisser : public engine::Component {
public:
    OnPanelDismiss onPanelDismiss;
    void HandleOutsideClick();
};

} // namespace tolvane
