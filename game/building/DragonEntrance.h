#pragma once
#include "engine/core/Component.h"
#include "game/building/IFunctionalItem.h"

#include <string>

namespace tolvane {

// The runner's entrance building: entering it leads to the runner menu, unless the
// dragon is too tired (then the HUD's not-enough-energy panel opens).
class DragonEntrance : public engine::Component, public IFunctionalItem {
public:
    void HandleOnEnterButton() override;
    AdditionalAction GetOnEnterAction() override;
    void SetItemId(const std::string& itemId) override { itemId_ = itemId; }
    void Initialize(const std::string&) override {}

    const std::string& ItemId() const { return itemId_; }

private:
    std::string itemId_;
};

} // namespace tolvane
