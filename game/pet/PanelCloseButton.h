#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/core/AdditionalAction.h"

#include <string>

namespace tolvane {

// The close button of a panel: plays its click, then hides (or removes) the panel once the
// click has been heard, then runs its action.
class PanelCloseButton : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> panelToClose;
    AdditionalAction action;
    std::string clickClip = "click";

    void ClosePanel();
    void DestroyPanel();
    void InvokeAdditionalAction();
};

} // namespace tolvane
