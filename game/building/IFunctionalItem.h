#pragma once
#include "game/building/IBuiltItem.h"
#include "game/core/AdditionalAction.h"

namespace tolvane {

// A structure that the player enters (its properties panel offers an enter button).
class IFunctionalItem : public IBuiltItem {
public:
    virtual void HandleOnEnterButton() = 0;
    virtual AdditionalAction GetOnEnterAction() = 0;
};

} // namespace tolvane
