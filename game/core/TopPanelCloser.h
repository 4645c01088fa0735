#pragma once
#include <string_view>

namespace engine {
class World;
}

namespace tolvane {

// The device's back key first closes what lies open on top (a panel, a shop, the feeder) before a
// scene applies its own rule: it presses the close control drawn last among the visible ones.
class TopPanelCloser {
public:
    // Whether a widget of this name closes what it sits on ("close-button", "FoodShopClose", "exploration-back").
    static bool IsCloseControl(std::string_view name);
    // Presses the topmost visible close control; false when there is none.
    static bool CloseTopmost(engine::World& world);
};

} // namespace tolvane
