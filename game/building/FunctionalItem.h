#pragma once
#include "engine/core/Component.h"
#include "game/building/IFunctionalItem.h"

#include <string>

namespace tolvane {

// A functional structure with nothing to enter yet: it remembers its slot and its enter does nothing.
class FunctionalItem : public engine::Component, public IFunctionalItem {
public:
    void SetItemId(const std::string& itemId) override { itemId_ = itemId; }
    void Initialize(const std::string&) override {}
    void HandleOnEnterButton() override {}
    AdditionalAction GetOnEnterAction() override { return {}; }
    const std::string& ItemId() const { return itemId_; }

private:
    std::string itemId_;
};

} // namespace tolvane
