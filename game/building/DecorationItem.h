#pragma once
#include "engine/core/Component.h"
#include "game/building/IBuiltItem.h"

#include <string>

namespace tolvane {

// A decoration only stands there; it remembers its slot.
class DecorationItem : public engine::Component, public IBuiltItem {
public:
    void SetItemId(const std::string& itemId) override { itemId_ = itemId; }
    void Initialize(const std::string&) override {}
    const std::string& ItemId() const { return itemId_; }

private:
    std::string itemId_;
};

} // namespace tolvane
