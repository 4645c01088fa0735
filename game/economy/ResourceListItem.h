#pragma once
#include "engine/ui/Panel.h"
#include "game/economy/BackpackContents.h"

namespace engine {
class Label;
}

namespace tolvane {

// One resource in the backpack: its icon and "x N" (the wallet's amount, or a haul's).
class ResourceListItem : public engine::Panel {
public:
    static constexpr float WIDTH = 288.0f;
    static constexpr float HEIGHT = 120.0f;

    explicit ResourceListItem(const BackpackEntry& entry);

    const BackpackEntry& entry() const { return entry_; }
    const engine::Label& quantityLabel() const { return *quantityLabel_; }

private:
    BackpackEntry entry_;
    engine::Label* quantityLabel_ = nullptr;
};

} // namespace tolvane
